#include <kamprofile/tracelog_p.h>
#include <support/testsupport.h>

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace TestSupport;

class TraceLogTest : public QObject
{
    Q_OBJECT

    static QString logPath(int number)
    {
        return QDir::temp().filePath(QString("tracelogtest.%1.log").arg(number));
    }

private Q_SLOTS:
    void init()
    {
        QFile::remove(logPath(1));
        QFile::remove(logPath(2));
    }

    void appendsFormattedLinesCutAt1023Bytes()
    {
        QVERIFY(WriteLog("%s=%d", "n", 7));
        WriteLog("%s", QByteArray(1500, 'x').constData());
        QCOMPARE(readFile(logPath(1)), "n=7\n" + QByteArray(1023, 'x') + '\n');
    }

    void failurePointTakesTwoLines()
    {
        logFailure("folder/file", 12);
        logFailure("folder/file", 34, "100%s");
        const QString header = R"( : \d{4}/\d\d/\d\d \d\d:\d\d:\d\d 00000000\n)";
        const QRegularExpression entries(R"(\Afolder/file\(12\))" + header + R"(\nfolder/file\(34\))" + header
                                         + R"(100%s\n\z)");
        QVERIFY(entries.match(takeTraceLog()).hasMatch());
    }

    void longLogIsCopiedButNeverShortened()
    {
        writeFile(logPath(1), QByteArray(8190, 'x'));
        WriteLog("");
        QVERIFY(!QFile::exists(logPath(2)));

        for (const int size : {8192, 8193}) {
            WriteLog("");
            QCOMPARE(readFile(logPath(1)).size(), size);
            QCOMPARE(readFile(logPath(2)), readFile(logPath(1)));
        }
    }

    void unwritableLogIsIgnored()
    {
        QVERIFY(QDir().mkdir(logPath(1)));
        QVERIFY(WriteLog("lost"));
        QVERIFY(QDir().rmdir(logPath(1)));
    }
};

KAM_TEST_MAIN(TraceLogTest)
#include "tracelogtest.moc"
