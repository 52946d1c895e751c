/*
 * Takes the sample profiles through the store, from loading to a composed document, and checks
 * that an editor could show the result. Before each test row, init() switches to a fresh data
 * folder and loads the samples again. Two data-driven tests compose each sample, once per language
 * and once per preset, and pass the document to flawsIn(), where an empty list means success. The
 * remaining tests count the loaded files, take a user's profile from saving to deletion, and
 * convert one in an older layout.
 */
#include "storefixture.h"

#include <support/samples.h>

using namespace TestSupport;

namespace {

const QStringList Languages = {"en_US", "de_DE", "fr_FR"};

/// What an editor could not show properly among the items of @p parent.
QStringList flawsIn(const QDomElement &parent)
{
    QStringList flaws;
    for (QDomElement item = parent.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        // A hidden item is skipped together with its children, as the descent into groups comes
        // further down.
        if (item.attribute("visible") == "false")
            continue;
        if (item.attribute("id").isEmpty() || item.attribute("label").isEmpty())
            flaws << item.tagName() + " is not defined";

        // Equal separator counts mean that each label has its value: "a,b,c" and "1,2,3" hold two
        // commas each. An item with neither attribute passes with 0 on both sides.
        const QString separator = item.attribute("list_sep", ",");
        if (item.attribute("items").count(separator) != item.attribute("item_data").count(separator))
            flaws << item.tagName() + " has unpaired options";
        if (item.attribute("dtype").startsWith("group"))
            flaws << flawsIn(item);
    }
    return flaws;
}

} // namespace

class SampleProfilesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        useFreshDataDir();
        loadSampleProfiles();
    }

    void everyFileLoads()
    {
        QCOMPARE(store().templates().size(), QDir(sampleDir()).entryList({"*.xml"}).size());
    }

    void profileComposesAndFillsARecord_data()
    {
        QTest::addColumn<QString>("url");
        // Qt Test calls this before init(), so the rows come from the folder and not from the
        // store.
        for (const QFileInfo &file : QDir(sampleDir()).entryInfoList({"*.format.xml"}))
            QTest::newRow(qPrintable(file.fileName())) << file.filePath();
    }

    void profileComposesAndFillsARecord()
    {
        QFETCH(QString, url);
        QSet<QString> translations;
        for (const QString &language : Languages) {
            store().setLang(language);
            QVERIFY(!store().templateName(url).isEmpty());
            QDomDocument doc = store().genDocumentTemplate(url, {}, "video");
            store().applyTemplates(doc);
            QCOMPARE(flawsIn(doc.documentElement()).join(", "), "");
            // Equal outlines collapse into one entry, so the size check after the loop fails as
            // soon as two languages give the same text.
            translations << outline(doc.documentElement());
        }
        QCOMPARE(translations.size(), Languages.size());

        KamProfileData record = presetRecord(url);
        QVERIFY(!record.values.value("f").toString().isEmpty());
        // The value is an index into the list of qualities: it has to be 0 or more when there are
        // entries, and negative when there are none.
        QCOMPARE(record.values.value("b/").toInt() >= 0, !record.videoItemData.isEmpty());
        QCOMPARE(record.values.value("ab/").toInt() >= 0, !record.audioItemData.isEmpty());
    }

    void everyPresetComposes_data() { profileComposesAndFillsARecord_data(); }

    void everyPresetComposes()
    {
        QFETCH(QString, url);
        for (const QString &tag : store().groupListTags()) {
            // If the profile lacks this section, the element is null and the loop below runs zero
            // times.
            const QDomElement section = elementAt(*store().templates().value(url), tag);
            for (auto preset = section.firstChildElement("preset"); !preset.isNull();
                 preset = preset.nextSiblingElement("preset")) {
                QVERIFY(store().templates().contains(preset.attribute("href")));
                QDomDocument doc = store().mergeGroupList({url}, tag, preset.attribute("name"));
                store().applyTemplates(doc);
                QCOMPARE(flawsIn(doc.documentElement()).join(", "), "");
            }
        }
    }

    void customProfileSurvivesItsWholeLife()
    {
        KamProfileData record = presetRecord(store().templateUrl("mp4"));
        record.values["b"] = "1234";
        // The record takes the new address, so that the save below goes to the custom profile and
        // not to the sample.
        record.url = store().saveasCustomProfile("First", record);
        // Changed only after the first save, so finding it after the reload proves that the second
        // save was written.
        record.values["s"] = "640x480";
        QVERIFY(store().saveCustomProfile(record));
        const QString url = store().renameCustomProfile(record.url, "Second");

        store().loadTemplates(sampleDir());
        store().loadCustomTemplates();
        QCOMPARE(store().getCustomProfileUrl("Second"), url);
        QVERIFY(!store().isCustomProfileName("First"));
        KamProfileData restored = presetRecord(url);
        QCOMPARE(restored.values.value("s"), "640x480");
        QCOMPARE(restored.values.value("/vcodec"), record.values.value("/vcodec"));
        QCOMPARE(restored.getQualityData("b/", restored.values.value("b/").toInt()), "1234");

        QVERIFY(store().deleteCustomProfile(url));
        // An empty folder also shows that renaming left no file behind under the earlier address.
        QVERIFY(QDir(store().customDir()).isEmpty());
    }

    void oldProfileConvertsAndComposes()
    {
        const QString url = KaProfileManager::getAvailableCustomProfileName();
        writeFile(url, R"(<format unique_id='mp4'><name>Old</name>
            <customs><customdata key='/acodec' value='/old/mp3.codec.xml'/></customs></format>)");
        store().loadCustomTemplates();

        KamProfileData record = presetRecord(url);
        QCOMPARE(record.values.value("/acodec"), "MP3");
        QDomDocument doc = store().mergeTemplates({&record});
        store().applyTemplates(doc);
        QCOMPARE(flawsIn(doc.documentElement()).join(", "), "");
        QCOMPARE(store().getProfileType(url), "video");
    }
};

KAM_TEST_MAIN(SampleProfilesTest)
#include "sampleprofilestest.moc"
