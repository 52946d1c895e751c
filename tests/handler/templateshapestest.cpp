// Templates of absurd shapes, as a damaged or hand-edited file has them, either go the whole road of a host,
// from loading through the editor to saving, or are refused when they are loaded. The benchmark times the
// road of the largest that a custom profile can keep.

#include "library.h"

#include <kamprofile/xmlshape_p.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;

namespace {

const QString ShapeStem = "shape";

/// @p count elements nested in each other, of which only the innermost holds @p innermost.
QByteArray nested(int count, const QByteArray &open, const QByteArray &close,
                  const QByteArray &innermost = {})
{
    return open.repeated(count) + innermost + close.repeated(count);
}

/// @p count elements side by side, each made by @p element from its number.
QByteArray sideBySide(int count, const std::function<QByteArray(const QByteArray &)> &element)
{
    QByteArray all;
    for (int i = 0; i < count; ++i)
        all += element(QByteArray::number(i));
    return all;
}

QByteArray group(const QByteArray &number, const QByteArray &items = {})
{
    return "<g" + number + R"( dtype="group" id="/g)" + number + R"("><label>Group )" + number + "</label>"
           + items + "</g" + number + '>';
}

QByteArray fewItems(const QByteArray &number)
{
    return R"(<n)" + number + R"( id="n)" + number + R"(" dtype="sliderint" min="0" max="9">3</n)" + number
           + '>' + R"(<c)" + number + R"( id="c)" + number + R"(" dtype="bool">true</c)" + number + '>'
           + R"(<l)" + number + R"( id="l)" + number + R"(" items="a,b,c">b</l)" + number + '>';
}

/// The MP4 sample with @p extra as its last children.
QByteArray profileWith(const QByteArray &extra)
{
    QByteArray profile = readFile(sampleDir() + "/mp4.format.xml");
    profile.replace(R"(unique_id="mp4")", R"(unique_id="shape")");
    profile.replace("<name>MP4</name>", "<name>Shape</name>");
    return profile.replace("</format>", extra + "</format>");
}

/// A custom profile of the layout that earlier releases wrote: the MP4 sample's name and its saved values
/// alone.
QByteArray oldCustomProfileWith(const QByteArray &extraCustoms)
{
    return R"(<format unique_id="mp4"><name>Old</name><customs visible="false">)"
           R"(<customdata key="b" value="2500"/>)"
           + extraCustoms + "</customs></format>";
}

enum class Place { Application, Custom };
enum class Outcome {
    Refused,
    Shown,
    Unsavable, ///< Shown, but its values would make a custom profile too large to be loaded again.
};

/// The samples and the file under test, in an application folder and a data folder of their own.
class Installation
{
public:
    Installation(Place place, const QByteArray &content)
    {
        const QString profiles = m_appDir.filePath("profiles");
        QDir().mkpath(profiles);
        for (const QFileInfo &sample : QDir(sampleDir()).entryInfoList(QDir::Files))
            QFile::copy(sample.filePath(), QDir(profiles).filePath(sample.fileName()));

        KaEnvironment environment = KaEnvironment::current();
        environment.appDir = m_appDir.path();
        environment.skinDir = sourcePath("examples/host/skin");
        environment.install();
        const QString data = useFreshDataDir();
        m_path = place == Place::Application
                     ? QDir::toNativeSeparators(QDir(profiles).filePath(ShapeStem + ".format.xml"))
                     : QDir::toNativeSeparators(data + "/profiles_users/1.format.xml");
        writeFile(m_path, content);
    }

    QString path() const { return m_path; }

private:
    QTemporaryDir m_appDir;
    QString m_path;
};

/// What a host does with a profile: shows it, collects it, saves it as a new profile and saves that again.
void goTheRoad(Library &library, const QString &url, Outcome outcome)
{
    KaProfilePropertyWidget *editor = library.profileWidget();
    editor->setVisibleGroup("all", true);
    editor->show();
    library.showProfileWindow(true);
    library.choose(url);
    QVERIFY(editor->rootProp());

    KamProfileData record = presetRecord(url);
    editor->getProfileData(record, true);
    const QString saved = store().saveasCustomProfile("Shape saved", record);
    if (outcome == Outcome::Unsavable) {
        QCOMPARE(saved, QString());
        QVERIFY(QDir(store().customDir()).entryList(QDir::Files).isEmpty());
        return;
    }
    QVERIFY(!saved.isEmpty());
    record.url = saved;
    record.values.insert("b", 900);
    QVERIFY(store().saveCustomProfile(record));
    library.choose(saved);
    QVERIFY(editor->rootProp());
}

} // namespace

Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Outcome)

class TemplateShapesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void absurdTemplatesAreShownOrRefused_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Outcome>("outcome");

        const auto application = [](const char *name, const QByteArray &extra, Outcome outcome) {
            QTest::newRow(name) << Place::Application << profileWith(extra) << outcome;
        };
        application("5,000 nested elements", nested(5000, "<x>", "</x>"), Outcome::Refused);
        application("5,000 nested groups", nested(5000, R"(<g dtype="group">)", "</g>"), Outcome::Refused);
        application("groups nested almost as deep as allowed",
                    nested(60, R"(<g dtype="group" id="/g">)", "</g>", R"(<n id="n" dtype="bool">true</n>)"),
                    Outcome::Shown);
        application("1,000 empty groups", sideBySide(1000, [](const QByteArray &i) { return group(i); }),
                    Outcome::Shown);
        application("1,000 groups of a few items",
                    sideBySide(1000, [](const QByteArray &i) { return group(i, fewItems(i)); }),
                    Outcome::Shown);
        // The sample and the items' parent take up a few hundred of the elements that a file may have.
        const auto items = [](int count) {
            return R"(<many dtype="group" id="/many">)"
                   + sideBySide(count,
                                [](const QByteArray &i) {
                                    return "<i" + i + R"( id="i)" + i + R"(" dtype="int">1</i)" + i + '>';
                                })
                   + "</many>";
        };
        application("as many items as a custom profile can keep", items(XmlShape::MaxElements / 2 - 500),
                    Outcome::Shown);
        application("as many items as a file may have", items(XmlShape::MaxElements - 500),
                    Outcome::Unsavable);
        application("an item more than a file may have", items(XmlShape::MaxElements), Outcome::Refused);
        application(
            "a megabyte of items side by side",
            sideBySide(60000,
                       [](const QByteArray &i) { return "<i" + i + R"( dtype="int">1</i)" + i + '>'; }),
            Outcome::Refused);
        application("a list of 100,000 entries",
                    R"(<long id="long" items=")"
                        + sideBySide(100000, [](const QByteArray &i) { return i + ','; }) + R"(">7</long>)",
                    Outcome::Shown);
        application("a megabyte of text",
                    "<desc2 id=\"desc2\" dtype=\"text\">" + QByteArray(1 << 20, 'x') + "</desc2>",
                    Outcome::Shown);
        application("20,000 translations of a label",
                    R"(<tr id="tr" dtype="bool">)"
                        + sideBySide(20000,
                                     [](const QByteArray &i) {
                                         return R"(<label lang="l)" + i + R"(">)" + i + "</label>";
                                     })
                        + "true</tr>",
                    Outcome::Refused);

        QTest::newRow("old custom profile, 5,000 nested elements in its values")
            << Place::Custom << oldCustomProfileWith(nested(5000, "<x>", "</x>")) << Outcome::Refused;
        QTest::newRow("custom profile, 1,000 groups of a few items")
            << Place::Custom
            << profileWith(sideBySide(1000, [](const QByteArray &i) { return group(i, fewItems(i)); }))
            << Outcome::Shown;
    }

    void absurdTemplatesAreShownOrRefused()
    {
        QFETCH(Place, place);
        QFETCH(QByteArray, content);
        QFETCH(Outcome, outcome);
        const Installation installation(place, content);
        takeTraceLog();

        Library library(Library::ComboBox | Library::PropertyWidget | Library::CustomProfiles);
        const bool loaded = store().templates().contains(installation.path());
        if (outcome == Outcome::Refused) {
            QVERIFY(!loaded);
            QVERIFY(!takeTraceLog().isEmpty());
            QCOMPARE(readFile(installation.path()), content);
            QVERIFY(store().templates().contains(store().templateUrl("mp4")));
        } else {
            QVERIFY(loaded);
            goTheRoad(library, installation.path(), outcome);
            if (QTest::currentTestFailed())
                return;
        }

        // What the road left in the store is what the next start of the host finds.
        const QMap<QString, QString> held = heldTemplates();
        store().loadTemplates(store().templateDir());
        store().loadCustomTemplates();
        QCOMPARE(held, heldTemplates());
    }
};

KAM_TEST_MAIN(TemplateShapesTest)
#include "templateshapestest.moc"
