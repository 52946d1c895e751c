/*
 * Operates the small dialogs as a user would, by typing, picking and pressing buttons, and checks
 * their results. The calculator and the split dialog show by their OK button whether the input is
 * usable, and 0 stands for no usable value. The name dialog works against a library of profiles,
 * where a name may be free, in use, or reserved for a default profile. Replies to message boxes
 * have to be arranged before the input that opens the box, since the box blocks.
 */
#include "answers.h"
#include "library.h"

#include <kamprofilehandler/kafilenamevalidator.h>
#include <kamprofilehandler/kambitratecalc.h>
#include <kamprofilehandler/kaprofilecustomsplitdialog.h>
#include <kamprofilehandler/kaprofilenamedialog.h>
#include <support/samples.h>

#include <QTextBrowser>

using namespace TestSupport;
using SplitDialog = KaProfileCustomSplitDialog;

class DialogsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { useFreshDataDir(); }

    void calculatorFindsTheBitrate_data();
    void calculatorFindsTheBitrate();
    void calculatorStartsWithTheHostsValues();
    void splitDialogRefusesWhatItCannotUse_data();
    void splitDialogRefusesWhatItCannotUse();
    void nameDialogProposesAFreeName();
    void nameDialogGuardsTheNamesInUse();
    void fileNameValidatorKnowsTheForbiddenCharacters();
};

void DialogsTest::calculatorFindsTheBitrate_data()
{
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<int>("audioKbps");
    QTest::addColumn<QString>("fileSize");
    QTest::addColumn<int>("videoKbps");
    // The size times 8192, divided by the whole seconds, less the audio: 700 * 8192 / 5400 is 1061
    // after rounding down, and 1061 - 128 = 933.
    QTest::newRow("90 minutes on a CD") << 5400000LL << 128 << "700" << 933;
    QTest::newRow("no audio") << 5400000LL << 0 << "700" << 1061;
    // 25 hours, so the hours must not wrap around at 24: 4300 * 8192 / 90000 gives 391, less 32 is
    // 359.
    QTest::newRow("longer than a day") << 90000000LL << 32 << "4300" << 359;
    // 8192 seconds cancel the factor, so the size is the bitrate itself. This shows the limit
    // exactly: 999998 is accepted and 999999 is not.
    QTest::newRow("highest") << 8192000LL << 0 << "999998" << 999998;
    QTest::newRow("one too high") << 8192000LL << 0 << "999999" << 0;
    QTest::newRow("audio takes it all") << 8192000LL << 128 << "128" << 0;
    // 524289 * 8192 is 2^32 + 8192. Cut to 32 bits it would look like a valid 8192.
    QTest::newRow("in range only if cut to 32 bits") << 1000LL << 0 << "524289" << 0;
    // 999 ms are 0 whole seconds, which must not lead to a division by zero.
    QTest::newRow("under a second") << 999LL << 0 << "700" << 0;
    // The size is 2^32 + 700, which would pass for 700 if cut to 32 bits.
    QTest::newRow("size beyond an int") << 5400000LL << 0 << "4294967996" << 0;
    QTest::newRow("no size") << 5400000LL << 0 << "" << 0;
}

void DialogsTest::calculatorFindsTheBitrate()
{
    QFETCH(qint64, durationMs);
    QFETCH(int, audioKbps);
    QFETCH(QString, fileSize);
    QFETCH(int, videoKbps);
    // The starting size of 200 and video bitrate of 1 match no expected result, so the result has
    // to come from the typed size.
    KamBitrateCalc calculator(nullptr, durationMs, 200, audioKbps, 1);
    showActive(&calculator);
    typeInto(calculator.findChild<QComboBox *>(), fileSize);

    QCOMPARE(calculator.videoBitrateInKBPS(), videoKbps);
    // The button and the tip go together: an unusable result disables OK and shows a tip, and a
    // usable one does the opposite.
    QCOMPARE(buttonOf(&calculator)->isEnabled(), videoKbps != 0);
    QCOMPARE(calculator.findChild<QTextBrowser *>("rk_bc_tips")->toPlainText().isEmpty(), videoKbps != 0);
}

void DialogsTest::calculatorStartsWithTheHostsValues()
{
    KamBitrateCalc calculator(nullptr, 5400000, 1000, 100, 2500);
    showActive(&calculator);
    const QList<QComboBox *> lists = calculator.findChildren<QComboBox *>();
    QCOMPARE(calculator.findChild<QLineEdit *>()->text(), "01:30:00");
    QCOMPARE(lists[0]->currentText(), "1000");
    // 100 is not among the audio bitrates on offer, so the dialog falls back to 32.
    QCOMPARE(calculator.audioBitrateInKBPS(), 32);
    // The host's value stays until something is changed. Calculated from the size, it would be
    // 1517 - 32 = 1485.
    QCOMPARE(calculator.videoBitrateInKBPS(), 2500);

    pickEntry(lists[1], "192");
    // Picking an entry starts the calculation: 1000 * 8192 / 5400 gives 1517, less 192 is 1325.
    QCOMPARE(calculator.videoBitrateInKBPS(), 1325);

    // No completion to "640", and no new entry.
    enterInto(lists[0], "064");
    QCOMPARE(lists[0]->currentText(), "64");
    QCOMPARE(lists[0]->count(), 6);
}

void DialogsTest::splitDialogRefusesWhatItCannotUse_data()
{
    QTest::addColumn<qint64>("maxValue");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("result");
    QTest::newRow("the top") << 600LL << "600" << 600LL;
    // The text is typed key by key. "60" is within the top of 600, but the last digit would make
    // it 601 and is refused, so 60 remains.
    QTest::newRow("above the top") << 600LL << "601" << 60LL;
    QTest::newRow("below the bottom") << 600LL << "5" << 5LL;
    // The sign is left out and the digits after it count.
    QTest::newRow("plus sign") << 600LL << "+15" << 15LL;
    QTest::newRow("group separator") << 9999LL << "1,000" << 1000LL;
    // Cut to 32 bits, this top would be 20, and 5000 could not be typed.
    QTest::newRow("top beyond an int") << (1LL << 32) + 20 << "5000" << 5000LL;
    QTest::newRow("zero") << 600LL << "0" << 0LL;
    QTest::newRow("nothing") << 600LL << "" << 0LL;
}

void DialogsTest::splitDialogRefusesWhatItCannotUse()
{
    QFETCH(qint64, maxValue);
    QFETCH(QString, typed);
    QFETCH(qint64, result);
    SplitDialog dialog(SplitDialog::KAPCD_SPLIT_TIME, 10, 10, maxValue);
    showActive(&dialog);
    // Before anything is typed there is no value to confirm.
    QVERIFY(!buttonOf(&dialog)->isEnabled());

    typeInto(dialog.findChild<QLineEdit *>(), typed);
    QCOMPARE(dialog.customData(), result);
    QCOMPARE(buttonOf(&dialog)->isEnabled(), result != 0);
}

void DialogsTest::nameDialogProposesAFreeName()
{
    const Library library(0);
    // Takes the first numbered name, so the proposal has to go on to "(2)".
    addCustomProfile("MP4 - MPEG-4 Video(1)");
    QCOMPARE(KaProfileNameDialog(KaProfileNameDialog::KAP_SAVE_AS, store().templateUrl("mp4")).newName(),
             "MP4 - MPEG-4 Video(2)");

    // The name contains what QString::arg() treats as placeholders. They must come through
    // unchanged.
    KaProfileNameDialog rename(KaProfileNameDialog::KAP_RENAME, addCustomProfile("50%1 %2"));
    showActive(&rename);
    QCOMPARE(rename.newName(), "50%1 %2(1)");
    QVERIFY(buttonOf(&rename)->isEnabled());
    // Spaces around the name do not count, so the first text is the old name again and renames
    // nothing. The second is empty.
    for (const QString useless : {" 50%1 %2 ", ""}) {
        typeInto(rename.findChild<QLineEdit *>(), useless);
        QVERIFY(!buttonOf(&rename)->isEnabled());
    }
}

void DialogsTest::nameDialogGuardsTheNamesInUse()
{
    const Library library(0);
    addCustomProfile("Mine");
    KaProfileNameDialog dialog(KaProfileNameDialog::KAP_SAVE_AS, store().templateUrl("mp4"));
    auto *field = dialog.findChild<QLineEdit *>();
    QString message;
    // The answer is arranged first, because entering the name opens the message box and returns
    // only after it is closed. By then the message has been filled in.
    const auto tryName = [&](const QString &name, QDialogButtonBox::StandardButton answer) {
        showActive(&dialog);
        answerNext(answer, &message);
        enterInto(field, name);
    };

    tryName("MP4 - MPEG-4 Video", QDialogButtonBox::Ok);
    QCOMPARE(message, "You cannot use the default profile name, please choose another.");
    QVERIFY(dialog.isVisible());

    // The spaces are ignored in the comparison, so this clashes with "Mine". Declining keeps the
    // dialog open with the whole text selected, ready to be typed over.
    tryName(" Mine ", QDialogButtonBox::No);
    QVERIFY(dialog.isVisible() && !dialog.isOverride());
    QCOMPARE(field->selectedText(), " Mine ");

    tryName(" Mine ", QDialogButtonBox::Yes);
    QCOMPARE(dialog.result(), QDialog::Accepted);
    QVERIFY(dialog.isOverride());
    // The accepted name comes without the spaces that were typed.
    QCOMPARE(dialog.newName(), "Mine");
}

void DialogsTest::fileNameValidatorKnowsTheForbiddenCharacters()
{
    const KaFileNameValidator validator;
    int position = 0;
    for (const QChar forbidden : QStringLiteral(R"(\/:*?"<>|)")) {
        // Puts the character in the middle and at the end: a colon gives "a.:b c:". The dot and
        // the space are allowed and must survive the fixup.
        QString name = QStringLiteral("a.%1b c%1").arg(forbidden);
        QCOMPARE(validator.validate(name, position), QValidator::Invalid);
        validator.fixup(name);
        QCOMPARE(name, "a.b c");
        QCOMPARE(validator.validate(name, position), QValidator::Acceptable);
    }
}

KAM_TEST_MAIN(DialogsTest)
#include "dialogstest.moc"
