// The sample profiles in the property widget, edited through its real editors.

#include "sampleeditor.h"

#include <kafc/kapref.h>
#include <kamprofile/variantutils_p.h>
#include <kamprofilepropertywidget/kaprofilepropertymanager.h>
#include <kapropertybrowser/kaproperty.h>
#include <support/editing.h>
#include <support/samples.h>
#include <support/testsupport.h>

#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace TestSupport;

namespace {

// Text that a row shows when the loaded records hold different values for its item. It is compared
// with both the property text and the current text of a combo box, so both have to show the same
// wording.
const QString Multi = "[Multi-values]";
/// Stands for a custom profile made from the one sample that has TV systems.
const QString OwnDv = "Own DV";

// A name that the store has no custom profile for is taken as the stem of a sample. This lets one
// data row mix both kinds, such as "dv" and OwnDv.
KamProfileData recordOf(const QString &name)
{
    const QString url = store().getCustomProfileUrl(name);
    return url.isEmpty() ? sampleRecord(name) : presetRecord(url);
}

/// Saves what @p widget shows of its one record as a custom profile.
void saveAs(SampleEditor &widget, const QString &name)
{
    // The widget has to hold at least one record, as the url is taken from the first. The values
    // come from what the widget shows now, not from the record that was loaded.
    KamProfileData record = widget.collected(true);
    record.url = widget.records[0].url;
    // A failing QVERIFY leaves only this helper. The test is marked as failed, but its caller goes
    // on with the next statement and may then look for a profile that was not saved.
    QVERIFY(!store().saveasCustomProfile(name, record).isEmpty());
}

/// Everything that a record holds for a conversion, one line a value.
QStringList describe(KamProfileData record)
{
    // The two quality lists come first because they are members of the record and not entries of
    // its value map. A lost custom bitrate is therefore noticed even if every value still agrees.
    QStringList lines{"video " + record.videoItemData, "audio " + record.audioItemData};
    const auto add = [&lines](const QString &prefix, const QVariantMap &values) {
        // The map is walked in the order of its keys, so two records with equal values give equal
        // lists, whatever order the values were set in.
        for (const auto &[id, value] : values.asKeyValueRange())
            lines.append(prefix + id + '=' + storedText(value));
    };
    add({}, record.values);
    // Each extra stream puts its number before the id, so the bitrate of stream 1 cannot be
    // mistaken for that of stream 0. The quality list of a stream has no prefix and is known by
    // its place after the values of that stream.
    for (int stream = 0; stream < record.extAu.extAuCounts(); ++stream) {
        add(QString::number(stream) + ' ', record.extAu.getExtAuDataMap(stream));
        lines.append(record.extAu.getExtAuQuality(stream));
    }
    return lines;
}

// The store and the widget each have a language of their own. The store is switched first, so it
// already answers in the new language while the widget is being rebuilt.
void changeLanguage(KaProfilePropertyWidget &widget, const QString &lang)
{
    store().setLang(lang);
    widget.setLang(lang);
}

using Setup = std::function<void(SampleEditor &)>;

} // namespace

// Each test builds its own widgets, but the store is common to all of them. Custom profiles saved
// by one test stay there for the following ones, so their names must not clash; the language and
// the option for advanced items are set back before every test.
class ProfileEditingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void everyProfileKeepsItsValues_data();
    void everyProfileKeepsItsValues();
    void everyKindOfEditorWritesItsItem();

    void choiceRebuildsItsSection_data();
    void choiceRebuildsItsSection();
    // Runs over the same rows as the test above. That one reads the column presetValue and this
    // one reads ownValue, so a new row has to fill both.
    void recordIsShownWithTheItemsOfItsChoice_data() { choiceRebuildsItsSection_data(); }
    void recordIsShownWithTheItemsOfItsChoice();
    void customProfileComesBackAsSaved();
    void customProfileComesBackWithItsVbrQuality_data();
    void customProfileComesBackWithItsVbrQuality();

    void differingValuesAreCollectedOnlyOnceSet();
    void differingFileNamesAreNotCollected();
    void differingCodecsOfOneNameAreNotCollected();
    void listWithoutCommonEntryCollectsNothing_data();
    void listWithoutCommonEntryCollectsNothing();
    void editedAndUneditedRecordsShareTheirCodecs();
    void clearedTextStaysCleared();

    void qualityAndBitrateFollowEachOther();
    void qualityOfSeveralRecords();
    void variableAudioBitrate();
    void customVbrQualityOfSeveralRecords_data();
    void customVbrQualityOfSeveralRecords();
    void constantVideoRateDisablesItsItems();
    void calculatorEntry();
    void splitEntries();
    void extraAudioStreams();

    void languageChangeKeepsEveryValue_data();
    void languageChangeKeepsEveryValue();
    void languageChangeTranslates();

    void hostMayLoadFromInsideASignal_data();
    void hostMayLoadFromInsideASignal();
    void unusableRecordsAndTemplates();
};

// The sample profiles have to be loaded before a record can be taken from them. The custom copy of
// "dv" is made here because data rows refer to it by name and would otherwise find neither a
// custom profile nor a sample.
void ProfileEditingTest::initTestCase()
{
    loadSampleProfiles();
    store().loadCustomTemplates();
    SampleEditor widget({sampleRecord("dv")});
    saveAs(widget, OwnDv);
}

// Qt Test calls this before every test and again before every data row. Some tests end in German
// or with the advanced items hidden, and the English texts and shown rows expected by the next one
// depend on this reset.
void ProfileEditingTest::init()
{
    store().setLang("en_US");
    KaPref::setValue("show_adv_option", true, false);
}

void ProfileEditingTest::everyProfileKeepsItsValues_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("fileType");

    const QStringList files = QDir(KaPref::appDir() + "/profiles").entryList({"*.format.xml"});
    // Guards against a wrong or nearly empty directory, which would give few or no rows and let
    // the test pass without checking much.
    QVERIFY(files.size() >= 20);
    for (const QString &file : files) {
        // Only the fixed ending is cut off, because a stem may hold dots itself:
        // "mp4_hd.cuda.format.xml" has to become "mp4_hd.cuda" and not "mp4_hd".
        const QString stem = file.chopped(strlen(".format.xml"));
        QTest::newRow(qPrintable(stem)) << stem << "video";
    }
    // Uses a stem that the loop has already given, but with another file type, so the same format
    // is also checked with the items of a slide show.
    QTest::newRow("slide show") << "mp4"
                                << "pictures";
}

void ProfileEditingTest::everyProfileKeepsItsValues()
{
    QFETCH(QString, stem);
    QFETCH(QString, fileType);
    const KamProfileData record = sampleRecord(stem, 0, fileType);
    SampleEditor widget;
    // The spy exists before the load, so a change reported while the tree is being filled or a
    // group is being shown is counted too. Showing a record must not look like an edit to the
    // host.
    const QSignalSpy changes(&widget, &SampleEditor::propertyChanged);

    widget.load({record});
    // The groups are shown one after another before anything is collected, so the comparison also
    // covers what showing a group might do to the values.
    for (const char *group : {"videostream", "audiostream", "picturestream", "metadata"})
        widget.setVisibleGroup(group, false);

    // A codec list gives the codec that its entry stands for, and a missing quality list has no index.
    KamProfileData expected = record;
    // Collecting puts the codec under two ids, for example "vcodec" and "/vcodec". For a record
    // without such a codec this stores an invalid value, which the removal below takes out again.
    for (const QString codec : {"vcodec", "acodec"})
        expected.values['/' + codec] = record.values.value(codec);
    // An id that ends in a slash, such as "b/", holds the index of a quality. Where that index is
    // -1 the widget collects nothing, so the entry is dropped from the expectation, together with
    // values that are not valid.
    expected.values.removeIf([](QVariantMap::iterator item) {
        return !item->isValid() || (item.key().endsWith('/') && *item == -1);
    });
    QCOMPARE(describe(widget.collected(true)), describe(expected));
    QCOMPARE(changes.count(), 0);
}

// Sets one item through each kind of editor and then reads the values back as text, so that the
// way from the shown form to the stored form is checked and not just the display.
void ProfileEditingTest::everyKindOfEditorWritesItsItem()
{
    SampleEditor widget({sampleRecord("mp4")});

    // The volume is stored on a scale where 100% is 256, so 57% becomes 256 * 0.57 = 145.92, as
    // expected below.
    widget.enter("simple:vol", "57%");
    widget.enter("videostream:s", "1000x500");
    widget.pick("videostream:aspect", "16:9");
    clickCheckBox(widget.editor("videostream:deinterlace"));
    // Has to come before the next two steps. With a constant rate qmin and qcomp are disabled, and
    // a disabled editor takes no key presses.
    widget.pick("videostream:/video_cbrorvbr", "VBR");
    // One key press moves the value by one step, so the expected 11 stands for a start value of 10
    // in the sample.
    QTest::keyClick(widget.editor("videostream:qmin"), Qt::Key_Right);
    widget.enter("videostream:qcomp", "0.7");
    widget.enter("metadata:title", "Holiday");
    typeInto(widget.editor("metadata:comment"), "By the sea");
    // Takes the focus away from the comment, the last editor typed into, so that its text is
    // finished before the values are read.
    widget.editor("metadata:title")->setFocus();

    const QMap<QString, QString> expected{{"vol", "145.92"},    {"s", "1000x500"},        {"aspect", "16:9"},
                                          {"qmin", "11"},       {"deinterlace", "true"},  {"qcomp", "0.7"},
                                          {"title", "Holiday"}, {"comment", "By the sea"}};
    // The id is put on both sides of the comparison so that a failure message tells which item was
    // wrong.
    for (const auto &[id, text] : expected.asKeyValueRange())
        QCOMPARE(id + '=' + widget.collectedText(id), id + '=' + text);
}

// Each row picks an entry of a list that decides which other items exist or what they offer. It
// names one dependent item, the value that the choice gives it and a value that a user might set
// instead.
void ProfileEditingTest::choiceRebuildsItsSection_data()
{
    QTest::addColumn<QStringList>("stems");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("presetValue");
    QTest::addColumn<QString>("ownValue");

    const auto row = [](const char *name, const QStringList &stems, const QString &list, const QString &entry,
                        const QString &item, const QString &presetValue, const QString &ownValue) {
        QTest::newRow(name) << stems << list << entry << item << presetValue << ownValue;
    };
    row("video codec", {"mp4"}, "videostream:/vcodec", "MPEG-4", "videostream:vtag", "mp4v", "DIVX");
    row("video codec of several", {"mp4", "mkv"}, "videostream:/vcodec", "MPEG-4", "videostream:vtag", "mp4v",
        "DIVX");
    // Here the dependent item is itself a list. The later test compares its entries as well, so
    // entries left over from the former codec would be noticed.
    row("entries of a codec", {"mp4"}, "videostream:/vcodec", "H.265/HEVC", "videostream:vprofile", "main",
        "main10");
    row("audio codec", {"mp4"}, "audiostream:/acodec", "MP3", "audiostream:vbrquality", "5", "7");
    row("audio codec of several", {"mp4", "mkv"}, "audiostream:/acodec", "MP3", "audiostream:vbrquality", "5",
        "7");
    // The size follows from the TV system, so the preset value and the user's value are the same
    // in this row.
    row("TV system", {"dv"}, "videostream:/tv_system", "NTSC", "videostream:s", "720x480", "720x480");
    row("TV system of several", {"dv", OwnDv}, "videostream:/tv_system", "NTSC", "videostream:r", "29.97",
        "29.97");
    // This list is addressed without a group before it, as it is a top row of the tree and its
    // choice decides the items beneath it.
    row("group list", {"png"}, "/picturestream", "PNG-8", "picturestream:max_colors", "256", "64");
}

void ProfileEditingTest::choiceRebuildsItsSection()
{
    QFETCH(QStringList, stems);
    QFETCH(QString, list);
    QFETCH(QString, entry);
    QFETCH(QString, item);
    QFETCH(QString, presetValue);
    QList<KamProfileData> records;
    for (const QString &stem : stems)
        records.append(recordOf(stem));
    SampleEditor widget(records);
    const QSignalSpy changes(&widget, &SampleEditor::propertyChanged);

    widget.pick(list, entry);

    QCOMPARE(widget.text(list), entry);
    // The path of an item is its group, a colon and its id, while values are stored under the id
    // alone: "videostream:vtag" is looked up as "vtag".
    QCOMPARE(widget.collectedText(item.section(':', 1)), presetValue);
    QVERIFY(widget.editor(item));
    // The editor may become visible only once the event loop has run, so this waits for it instead
    // of checking once.
    QTRY_VERIFY(widget.editor(item)->isVisible());
    // The item is looked up after the choice was made, so the signal has to carry the property
    // that is in the tree now. A signal for the list alone is not enough, as the host has to learn
    // of the dependent value too.
    QVERIFY(changes.contains({QVariant::fromValue(widget.item(item))}));
}

void ProfileEditingTest::recordIsShownWithTheItemsOfItsChoice()
{
    QFETCH(QStringList, stems);
    QFETCH(QString, list);
    QFETCH(QString, entry);
    QFETCH(QString, item);
    QFETCH(QString, ownValue);
    const QString id = item.section(':', 1);
    SampleEditor first;
    QList<KamProfileData> edited;
    // The records are edited one at a time in the same widget. The edits are written back to the
    // held record and copied out before the next load replaces it.
    for (const QString &stem : stems) {
        first.load({recordOf(stem)});
        first.pick(list, entry);
        first.setItemValue(id, ownValue);
        first.getProfileData(first.records[0]);
        edited.append(first.records[0]);
    }
    SampleEditor widget;
    const QSignalSpy changes(&widget, &SampleEditor::propertyChanged);

    widget.load(edited);

    QCOMPARE(widget.text(list), entry);
    QCOMPARE(widget.collectedText(id), ownValue);
    // The widget that loads the edited records never had the entry picked in it, so it has to work
    // out the entries of the dependent item from the stored choice. They must match those of the
    // widget where the choice was made by hand.
    QCOMPARE(widget.entries(item), first.entries(item));
    QCOMPARE(changes.count(), 0);
}

void ProfileEditingTest::customProfileComesBackAsSaved()
{
    SampleEditor widget({sampleRecord("mp4")});
    widget.linkQualities();
    widget.pick("videostream:/vcodec", "MPEG-4");
    widget.enter("videostream:vtag", "DIVX");
    widget.enter("videostream:b", "1234");
    widget.enter("simple:vol", "35%");
    // Taken before saving, so the comparison spans the whole way through the store and back. The
    // texts below are checked apart because equal values could still be shown wrongly, for example
    // 1234 without its entry for a custom bitrate.
    const KamProfileData edited = widget.collected(true);

    saveAs(widget, "Mine");
    widget.load({recordOf("Mine")});

    QCOMPARE(describe(widget.collected(true)), describe(edited));
    QCOMPARE(widget.text("simple:b/"), "Customized(1234)");
    QCOMPARE(widget.text("simple:vol"), "35%");
}

void ProfileEditingTest::customProfileComesBackWithItsVbrQuality_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("vbrQuality");
    QTest::addColumn<QString>("shown");

    const auto row = [](const char *mode, const char *vbrQuality, const char *shown) {
        QTest::addRow("%s, quality %s", mode, vbrQuality) << mode << vbrQuality << shown;
    };
    // A VBR quality of 2 belongs to the entry High, while 7 belongs to none and has to be shown as
    // custom. With a constant rate the same 7 is ignored and the bitrate of 64 decides.
    row("VBR", "2", "High");
    row("VBR", "7", "Customized(VBR Quality 7)");
    row("CBR", "7", "Customized(64)");
}

void ProfileEditingTest::customProfileComesBackWithItsVbrQuality()
{
    QFETCH(QString, mode);
    QFETCH(QString, vbrQuality);
    QFETCH(QString, shown);
    SampleEditor widget(
        {sampleRecordWith("mp3", {{"/cbrorvbr", mode}, {"vbrquality", vbrQuality}, {"ab", "64"}})});
    // Every row saves under its own name, so no row can load the profile that another one left in
    // the store.
    saveAs(widget, QTest::currentDataTag());

    widget.load({recordOf(QTest::currentDataTag())});

    QCOMPARE(widget.text("simple:ab/"), shown);
    // The custom bitrate of 64 stays as the fourth entry behind the three presets in every row,
    // even where the record uses a variable rate and the shown quality comes from elsewhere.
    QCOMPARE(widget.records[0].audioItemData, "128|192|320|64");
}

void ProfileEditingTest::differingValuesAreCollectedOnlyOnceSet()
{
    SampleEditor widget({sampleRecordWith("mp4", {{"aspect", "4:3"},
                                                  {"deinterlace", true},
                                                  {"title", "One"},
                                                  {"qmin", 5},
                                                  {"ss", "00:01:00"},
                                                  {"comment", "A"}}),
                         sampleRecordWith("mkv", {{"title", "Two"}, {"comment", "B"}})});
    // Kept in alphabetical order because the collected ids come from a map. Ids outside this list
    // are ignored below, since the two samples may agree or differ in others.
    const QStringList differing{"aspect", "b", "comment", "deinterlace", "qmin", "ss", "title"};
    const auto collectedOfDiffering = [&] {
        QStringList ids = widget.collected().values.keys();
        ids.removeIf([&](const QString &id) { return !differing.contains(id); });
        return ids;
    };

    // Neither opening the editors nor passing through them sets anything.
    for (const char *path : {"metadata:title", "metadata:comment", "videostream:b", "videostream:aspect",
                             "videostream:deinterlace"}) {
        QCOMPARE(widget.text(path), Multi);
        widget.editor(path)->setFocus();
        // Going back out of an editor is where an untouched text could be written to both records,
        // so focus is moved through every one of them before the check.
        QTest::keyClick(widget.editor(path), Qt::Key_Backtab);
    }
    QCOMPARE(qobject_cast<QComboBox *>(widget.editor("videostream:b"))->currentText(), Multi);
    QCOMPARE(collectedOfDiffering(), QStringList());
    // The counterpart to the empty list above: a value that both records share is collected
    // although nobody edited it.
    QCOMPARE(widget.collectedText("ar"), "44100");

    widget.pick("videostream:aspect", "Original");
    clickCheckBox(widget.editor("videostream:deinterlace"));
    widget.enter("metadata:title", "Both");
    QCOMPARE(collectedOfDiffering(), QStringList({"aspect", "deinterlace", "title"}));

    // Writing to one of the records changes what was set by hand and leaves the rest alone. The
    // title becomes "Both", but the second record keeps its own bitrate of 4000.
    widget.getProfileData(widget.records[1]);
    QCOMPARE(widget.records[1].values["title"], "Both");
    QCOMPARE(widget.records[1].values["b"], "4000");
}

void ProfileEditingTest::differingFileNamesAreNotCollected()
{
    SampleEditor widget({sampleRecord("mp4")});
    const QSignalSpy changes(&widget, &SampleEditor::propertyChanged);

    widget.slotFileRenamed("holiday");
    QCOMPARE(widget.collectedText("/filename"), "holiday");

    // An empty name stands for several files with different names. The row then shows this as
    // differing values, and no name is collected that could be given to all of them.
    widget.slotFileRenamed({});
    QCOMPARE(widget.text("simple:/filename"), Multi);
    QVERIFY(!widget.collected().values.contains("/filename"));
    QCOMPARE(changes.count(), 0);
}

void ProfileEditingTest::differingCodecsOfOneNameAreNotCollected()
{
    SampleEditor widget({sampleRecord("mp4"), sampleRecord("mp4_hd.cuda")});
    QCOMPARE(widget.text("videostream:/vcodec"), Multi);
    QVERIFY(!widget.collected().values.contains("/vcodec"));

    // The contrast to the pair above: both of these samples use the same codec id, so it is
    // collected.
    widget.load({sampleRecord("mp4"), sampleRecord("mp4_hd")});
    QCOMPARE(widget.collectedText("/vcodec"), "libx264");
}

void ProfileEditingTest::listWithoutCommonEntryCollectsNothing_data()
{
    QTest::addColumn<QStringList>("stems");
    QTest::addColumn<QString>("list");

    QTest::newRow("codec") << QStringList{"mp4", "webm"} << "videostream:/vcodec";
    QTest::newRow("size") << QStringList{"dv", "phone_basic"} << "videostream:s";
    QTest::newRow("group list") << QStringList{"png", "jpeg"} << "/picturestream";
}

void ProfileEditingTest::listWithoutCommonEntryCollectsNothing()
{
    QFETCH(QStringList, stems);
    QFETCH(QString, list);
    SampleEditor widget({sampleRecord(stems.first()), sampleRecord(stems.last())});
    // With nothing in common the list consists of one blank entry. Choosing it must leave the
    // values as they are and not store an empty codec, size or group.
    QCOMPARE(widget.entries(list), QStringList{""});
    const QStringList before = describe(widget.collected());

    // A codec list is disabled then, but a host may enable every item.
    widget.item(list)->setEnabled(true);
    pickRow(widget.editor(list), 0);

    QCOMPARE(widget.text(list), "");
    QCOMPARE(describe(widget.collected()), before);
}

void ProfileEditingTest::editedAndUneditedRecordsShareTheirCodecs()
{
    SampleEditor widget({sampleRecord("mp4")});
    // Writing back adds the id of the codec list to the record, which then differs in form from a
    // freshly loaded sample. Comparing the two has to go by the codec itself, or equal codecs
    // would be shown as differing.
    widget.getProfileData(widget.records[0]);
    const KamProfileData edited = widget.records[0];

    widget.load({edited, sampleRecord("mkv")});
    QCOMPARE(widget.text("videostream:/vcodec"), "H.264/MPEG-4 AVC");
    QCOMPARE(widget.text("audiostream:/acodec"), "AAC");

    widget.load({edited, sampleRecord("avi")});
    QCOMPARE(widget.text("videostream:/vcodec"), Multi);
    QCOMPARE(widget.text("audiostream:/acodec"), Multi);
}

void ProfileEditingTest::clearedTextStaysCleared()
{
    SampleEditor widget({sampleRecord("avi")});
    widget.setItemValue("vtag", "");
    changeLanguage(widget, "de_DE");
    saveAs(widget, "Untagged");
    widget.load({recordOf("Untagged")});

    // The target starts with a tag of its own. If the cleared text were skipped as though it had
    // no value, XVID would still be there at the end.
    KamProfileData record = sampleRecordWith("avi", {{"vtag", "XVID"}});
    widget.getProfileData(record);
    QCOMPARE(record.values.value("vtag"), "");
}

void ProfileEditingTest::qualityAndBitrateFollowEachOther()
{
    SampleEditor widget({sampleRecord("mp4")});
    widget.linkQualities();

    // The quality is an index into the list of bitrates. High is index 2 of 1500|2500|4000 and
    // gives 4000, and Low is index 0 of the audio list and gives 96.
    widget.pick("simple:b/", "High");
    widget.pick("simple:ab/", "Low");
    QCOMPARE(widget.text("videostream:b"), "4000");
    QCOMPARE(widget.text("audiostream:ab"), "96");

    widget.enter("videostream:b", "1234");
    widget.pick("audiostream:ab", "320");
    QCOMPARE(widget.text("simple:b/"), "Customized(1234)");
    QCOMPARE(widget.text("simple:ab/"), "Customized(320)");
    // A bitrate that is no preset goes into the fourth place of the list. This holds for 320 too,
    // which can be picked from the list of bitrates but is not one of the three qualities.
    QCOMPARE(widget.collected(true).videoItemData, "1500|2500|4000|1234");
    QCOMPARE(widget.collected(true).audioItemData, "96|128|192|320");

    widget.pick("videostream:b", "1500");
    QCOMPARE(widget.text("simple:b/"), "Low");
    // Going back to a preset does not drop the custom entry, so it can be picked again and brings
    // back 1234.
    widget.pick("simple:b/", "Customized(1234)");
    QCOMPARE(widget.collectedText("b"), "1234");
}

void ProfileEditingTest::qualityOfSeveralRecords()
{
    SampleEditor widget({sampleRecord("mp4"), sampleRecord("mkv")});
    widget.linkQualities();
    QCOMPARE(widget.text("simple:b/"), "Standard");

    // One quality is another bitrate to each profile, and one bitrate another quality.
    widget.pick("simple:b/", "High");
    // High means 4000 for the first record and 8000 for the second, so the quality agrees while
    // the bitrate differs. Picking 2500 afterwards turns this round. A bitrate of 1234 is a preset
    // of neither, so both show the same custom entry.
    QCOMPARE(widget.text("videostream:b"), Multi);
    QCOMPARE(widget.records[1].values["b"], "8000");
    widget.pick("videostream:b", "2500");
    QCOMPARE(widget.text("simple:b/"), Multi);

    widget.enter("videostream:b", "1234");
    QCOMPARE(widget.text("simple:b/"), "Customized(1234)");
}

void ProfileEditingTest::variableAudioBitrate()
{
    SampleEditor widget({sampleRecord("mp3")});
    widget.linkQualities();
    // Sets a custom bitrate first, to show that it does not get into the entries for a variable
    // rate. They are the three presets only, and the choice falls back to Standard.
    widget.pick("audiostream:ab", "64");

    widget.pick("audiostream:/cbrorvbr", "VBR");
    QVERIFY(!widget.editor("audiostream:ab")->isEnabled());
    QVERIFY(widget.editor("audiostream:vbrquality")->isEnabled());
    QCOMPARE(widget.entries("simple:ab/"), QStringList({"Low", "Standard", "High"}));
    QCOMPARE(widget.text("simple:ab/"), "Standard");

    widget.pick("simple:ab/", "High");
    QCOMPARE(widget.text("audiostream:vbrquality"), "2");
    widget.pick("audiostream:vbrquality", "7");
    QCOMPARE(widget.text("simple:ab/"), "Customized(VBR Quality 7)");

    // Loads the held records into the widget once more. The custom quality has to come from the
    // record then, as the tree is filled anew.
    widget.putProfileData(widget.recordPointers());
    QCOMPARE(widget.text("simple:ab/"), "Customized(VBR Quality 7)");

    widget.pick("audiostream:/cbrorvbr", "CBR");
    QVERIFY(widget.editor("audiostream:ab")->isEnabled());
    QVERIFY(!widget.editor("audiostream:vbrquality")->isEnabled());
    // The change back to a constant rate also returns to Standard, which is 192. The 64 picked at
    // the start is not restored.
    QCOMPARE(widget.text("simple:ab/"), "Standard");
    QCOMPARE(widget.text("audiostream:ab"), "192");
}

void ProfileEditingTest::customVbrQualityOfSeveralRecords_data()
{
    QTest::addColumn<QString>("secondQuality");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the same") << "7"
                              << "Customized(VBR Quality 7)";
    QTest::newRow("another") << "6" << Multi;
}

void ProfileEditingTest::customVbrQualityOfSeveralRecords()
{
    QFETCH(QString, secondQuality);
    QFETCH(QString, shown);
    SampleEditor widget;
    QList<KamProfileData> records(2, sampleRecordWith("mp3", {{"/cbrorvbr", "VBR"}}));
    // Changes the two records before any of them is loaded, so the widget meets the custom
    // qualities as stored data and not as edits.
    widget.refreshItemProfileData("vbrquality", "7", {&records[0]});
    widget.refreshItemProfileData("vbrquality", secondQuality, {&records[1]});

    widget.load(records);

    QCOMPARE(widget.text("simple:ab/"), shown);
    widget.getProfileData(records[1]);
    // Indexes 0 to 2 are the presets and 3 is the custom entry. The record gets 3 in both rows,
    // even when the two custom qualities differ and the widget shows no common text.
    QCOMPARE(records[1].values["ab/"], 3);
}

void ProfileEditingTest::constantVideoRateDisablesItsItems()
{
    // Its timer is started first, so it has fired by the time that the other one has.
    SampleEditor changed({sampleRecord("mp4")});
    // The widget was built with a constant rate and gets a variable one at once. What was put off
    // for the first record must not disable the items of the second.
    changed.load({sampleRecordWith("mp4", {{"/video_cbrorvbr", "VBR"}})});
    SampleEditor constant;
    QTest::qWait(150);
    constant.load({sampleRecord("mp4")});

    // Waiting for this widget also tells when the check on the other one is meaningful. Asked
    // earlier, qmin could be enabled simply because nothing had fired yet.
    QTRY_VERIFY(!constant.getItemEnable("qmin"));
    QVERIFY(changed.getItemEnable("qmin"));

    constant.pick("videostream:/video_cbrorvbr", "VBR");
    QVERIFY(constant.editor("videostream:qcomp")->isEnabled());
    constant.pick("videostream:/video_cbrorvbr", "CBR");
    QVERIFY(!constant.editor("videostream:qcomp")->isEnabled());
}

void ProfileEditingTest::calculatorEntry()
{
    SampleEditor widget;
    widget.refreshVideoQualityForBitCalc(true);
    // Two loads in a row show that the calculator entry is kept for later records and not just for
    // the next one.
    widget.load({sampleRecord("mkv")});
    widget.load({sampleRecord("mp4")});
    QString qualityBefore;
    // Plays the host, which would open a dialog here. It writes the result to the records first
    // and refreshes the quality row afterwards, as the row takes its custom entry from them.
    connect(&widget, &SampleEditor::asyncShowBitCalcDialog, this, [&](KaProperty *, const QString &before) {
        qualityBefore = before;
        widget.refreshItemProfileData("b", 777, widget.recordPointers());
        widget.refreshQualityItem("b", widget.recordPointers());
    });

    widget.pick("simple:b/", "Bitrate Calculator...");

    // The signal gives the quality from before the pick, index 1 for Standard, so that a host can
    // return to it if the dialog is cancelled.
    QCOMPARE(qualityBefore, "1");
    QCOMPARE(widget.entries("simple:b/").mid(3), QStringList({"Customized(777)", "Bitrate Calculator..."}));
    // The combo box had the calculator entry picked by the user. It has to move on to the custom
    // entry, since the calculator is an action and not a value.
    QCOMPARE(qobject_cast<QComboBox *>(widget.editor("simple:b/"))->currentText(), "Customized(777)");
    QCOMPARE(widget.collectedText("b"), "777");

    widget.refreshVideoQualityForBitCalc(false);
    QCOMPARE(widget.entries("simple:b/").last(), "Customized(777)");
    // The custom entry stays at index 3 when the calculator entry behind it is removed, so the
    // stored quality remains valid.
    QCOMPARE(widget.collectedText("b/"), "3");
}

void ProfileEditingTest::splitEntries()
{
    SampleEditor widget({sampleRecord("mp4")});
    QStringList requests;
    // Plays the host of the split dialog: type -2 is answered with a size and type -3 with a time.
    // The answer is set while the pick is still being handled and must not be overwritten when the
    // pick ends.
    connect(&widget, &SampleEditor::asyncShowSplitDialog, this,
            [&](int type, KaProperty *, const QString &before) {
                requests.append(QString::number(type) + ' ' + before);
                widget.setItemValue("vs", type == -2 ? "50MB" : "120");
            });

    widget.pick("simple:vs", "CD (700 MB)");
    widget.pick("simple:vs", "Customize Split Size...");
    QCOMPARE(widget.text("simple:vs"), "Customize Split Size...(50MB)");
    widget.pick("simple:vs", "Customize Split Time...");

    // Each request carries the value that was in force before it. The second one gets the 50MB of
    // the first dialog, not the 700MB that came earlier.
    QCOMPARE(requests, QStringList({"-2 700MB", "-3 50MB"}));
    // The time is stored in seconds, so 120 is shown as 2 minutes.
    QCOMPARE(widget.text("simple:vs"), "Customize Split Time...(2Minute(s))");
    QCOMPARE(widget.collectedText("vs"), "120");
}

void ProfileEditingTest::extraAudioStreams()
{
    // A record with two extra audio streams besides its main one. Their ids end in _0 and _1,
    // which keeps "ab_0" apart from the "ab" of the main stream.
    KamProfileData record = sampleRecord("mkv", 2);
    record.extAu.addStandardAuUrl("/media/english.aac");
    record.extAu.setExtAuValue("/audiostream", "/media/german.aac", 0);
    record.extAu.setExtAuValue("/audiostream", "/media/french.aac", 1);
    SampleEditor widget({record});
    widget.linkQualities();

    QVERIFY(!shownRows(widget).join(' ').contains("ab/"));
    widget.setVisibleGroup("audiostream", false);
    QCOMPARE(shownRows(widget), QStringList({"/audiostream", "/audiostream_0", "/audiostream_1"}));
    QCOMPARE(widget.text("/audiostream_1"), "french.aac");

    widget.pick("audiostream_0:ab_0", "320");
    widget.pick("audiostream_1:/acodec_1", "MP3");
    widget.pick("audiostream_1:vbrquality_1", "7");
    // Each stream has its own quality, so a custom bitrate for stream 0 leaves the main stream at
    // Standard.
    QCOMPARE(widget.text("simple:ab/_0"), "Customized(320)");
    QCOMPARE(widget.text("simple:ab/"), "Standard");

    KamProfileData &held = widget.records[0];
    widget.getProfileData(held);
    // Edits of the extra streams go into their own part of the record, where the ids have no
    // number. The main values and the urls of the streams must come through unchanged.
    QCOMPARE(held.values["ab"], "128");
    QCOMPARE(held.values["acodec"], "aac");
    QCOMPARE(held.extAu.getExtAuValue("ab", 0), "320");
    QCOMPARE(held.extAu.getExtAuQuality(0), "96|128|192|320");
    QCOMPARE(held.extAu.getExtAuValue("acodec", 1), "libmp3lame");
    QCOMPARE(held.extAu.getExtAuUrl(1), "/media/french.aac");
    QCOMPARE(held.extAu.getStandardAuUrl(), "/media/english.aac");

    widget.putProfileData(widget.recordPointers());
    QCOMPARE(widget.text("simple:ab/_0"), "Customized(320)");
    QCOMPARE(widget.text("audiostream_1:vbrquality_1"), "7");

    // Only the main stream is switched to a variable rate. Stream 0 must go on taking its quality
    // from its own bitrate of 320.
    held.values["/cbrorvbr"] = "VBR";
    widget.putProfileData(widget.recordPointers());
    QCOMPARE(widget.text("simple:ab/_0"), "Customized(320)");

    // With several records loaded the extra streams are not shown, even when the records are the
    // same.
    widget.load({record, record});
    QCOMPARE(shownRows(widget), QStringList{"/audiostream"});
}

// Each row is a function that brings a widget into a state that is hard to rebuild, such as a
// custom entry, a blank choice or differing values.
void ProfileEditingTest::languageChangeKeepsEveryValue_data()
{
    QTest::addColumn<Setup>("setup");

    QTest::newRow("other codecs, custom values") << Setup([](SampleEditor &widget) {
        widget.refreshVideoQualityForBitCalc(true);
        widget.load({sampleRecord("mp4")});
        widget.pick("videostream:/vcodec", "MPEG-4");
        widget.enter("videostream:vtag", "DIVX");
        widget.enter("videostream:b", "1234");
        widget.enter("simple:vol", "57%");
        widget.setItemValue("vs", "120");
        widget.slotFileRenamed("holiday");
    });
    QTest::newRow("TV system") << Setup([](SampleEditor &widget) {
        widget.load({sampleRecord("dv")});
        widget.pick("videostream:/tv_system", "NTSC");
    });
    QTest::newRow("group list") << Setup([](SampleEditor &widget) {
        widget.load({sampleRecord("png")});
        widget.pick("/picturestream", "PNG-8");
        widget.pick("picturestream:max_colors", "64");
    });
    QTest::newRow("variable bitrate") << Setup([](SampleEditor &widget) {
        widget.load({sampleRecord("mp3")});
        widget.pick("audiostream:/cbrorvbr", "VBR");
        widget.pick("audiostream:vbrquality", "7");
    });
    QTest::newRow("one quality, two bitrates") << Setup([](SampleEditor &widget) {
        // Both samples are at Standard, but that means 2500 for one and 4000 for the other. The
        // values set on the first add further rows that show differing values.
        widget.load({sampleRecordWith("mp4", {{"aspect", "4:3"}, {"qmin", 5}, {"deinterlace", true}}),
                     sampleRecord("mkv")});
        widget.slotFileRenamed({});
    });
    QTest::newRow("one bitrate, two qualities") << Setup([](SampleEditor &widget) {
        widget.load({sampleRecord("mp4"), sampleRecord("mkv")});
        widget.pick("videostream:b", "2500");
    });
    QTest::newRow("one quality, two rate modes") << Setup([](SampleEditor &widget) {
        // One record has a variable rate and the other a constant one. Picking Low has to set a
        // VBR quality in the first and a bitrate in the second, and both must survive the rebuild.
        const QVariantMap variable{{"/cbrorvbr", "VBR"}, {"ab/", 2}, {"vbrquality", "2"}};
        widget.load({sampleRecordWith("mp3", variable), sampleRecord("mp3")});
        widget.pick("simple:ab/", "Low");
    });
    QTest::newRow("no size in common") << Setup([](SampleEditor &widget) {
        widget.load({sampleRecord("tv_uhd"), sampleRecord("console_handheld")});
        widget.pick("videostream:/vcodec", "H.264/MPEG-4 AVC");
        // Picks the blank entry of both size rows, so the language change must not turn a choice
        // of nothing into a size.
        pickRow(widget.editor("simple:s"), 0);
        pickRow(widget.editor("videostream:s"), 0);
    });
    QTest::newRow("extra streams") << Setup([](SampleEditor &widget) {
        widget.load({sampleRecord("mkv", 2)});
        widget.pick("audiostream_0:ab_0", "320");
        widget.pick("audiostream_1:/acodec_1", "MP3");
        widget.pick("audiostream:/acodec", "MP3");
        widget.pick("audiostream:/cbrorvbr", "VBR");
    });
}

void ProfileEditingTest::languageChangeKeepsEveryValue()
{
    QFETCH(Setup, setup);
    SampleEditor widget;
    widget.linkQualities();
    setup(widget);
    // Gathers the shown texts of every item below the groups. They are sorted because the order of
    // the rows is not what this test is about.
    const auto shown = [&widget] {
        QStringList texts;
        for (const KaProperty *group : widget.rootProp()->subProperties()) {
            for (const KaProperty *item : group->subProperties())
                texts.append(item->propertyName() + '=' + item->valueText());
        }
        texts.sort();
        return texts;
    };
    const QStringList textsBefore = shown();
    const QStringList valuesBefore = describe(widget.collected());
    const QSignalSpy changes(&widget, &SampleEditor::propertyChanged);

    changeLanguage(widget, "de_DE");
    // Values must be equal while the widget is still in German. The shown texts are translated, so
    // they can be compared only after the change back to English.
    QCOMPARE(describe(widget.collected()), valuesBefore);

    changeLanguage(widget, "en_US");
    QCOMPARE(shown(), textsBefore);
    QCOMPARE(changes.count(), 0);
}

void ProfileEditingTest::languageChangeTranslates()
{
    SampleEditor widget;
    changeLanguage(widget, "de_DE");
    // Changes the store behind the back of the widget, which was last told German but now loads an
    // English template. The next call has to rebuild the tree although the widget gets the same
    // language again.
    store().setLang("en_US");
    widget.load({sampleRecord("mp4", 1)});
    const QSignalSpy rebuilds(&widget, &SampleEditor::rootPropertyReplaced);

    changeLanguage(widget, "de_DE");
    changeLanguage(widget, "de_DE");

    // The first call rebuilds the tree and the second finds nothing left to do, so a repeated
    // language change costs no rebuild.
    QCOMPARE(rebuilds.count(), 1);
    QCOMPARE(widget.getIDLabel("b/"), "Videoqualität");
    // The item of an extra stream has no label of its own and uses that of the main stream.
    QCOMPARE(widget.getIDLabel("ac_0"), widget.getIDLabel("ac"));
    QCOMPARE(widget.text("videostream:preset"), "Ausgewogen");
    QCOMPARE(groupMenuOf(widget)->actions().first()->text(), "Allgemein");
    // The first group has to stay chosen after the rebuild, and its rows have to be shown under
    // the translated name.
    QVERIFY(groupMenuOf(widget)->actions().first()->isChecked());
    QVERIFY(shownRows(widget).contains("b/"));
}

void ProfileEditingTest::hostMayLoadFromInsideASignal_data()
{
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<Setup>("action");

    // These actions give the widget a value or choice of their own before or while the signal
    // comes. If the interrupted action went on with it after the host has loaded another record,
    // it would turn up in the final comparison.
    const Setup load = [](SampleEditor &widget) {
        KamProfileData record = sampleRecordWith("mkv", {{"ar", "32000"}});
        widget.putProfileData({&record});
    };
    const Setup pickCodec = [](SampleEditor &widget) { widget.pick("videostream:/vcodec", "MPEG-4"); };
    const Setup translate = [](SampleEditor &widget) {
        widget.setItemValue("ar", "32000");
        widget.setLang("en_US");
    };
    const Setup hideOptions = [](SampleEditor &widget) { groupMenuOf(widget)->actions().last()->trigger(); };
    const Setup showGroup = [](SampleEditor &widget) {
        // Turned off before the group is shown, so that this step has advanced items to hide. It
        // stays off until the reset before the next row.
        KaPref::setValue("show_adv_option", false, false);
        widget.setVisibleGroup("videostream", false);
    };

    const auto row = [](const char *signal, const char *name, const Setup &action) {
        QTest::addRow("%s of %s", signal, name) << QByteArray(signal) << action;
    };
    row("rootPropertyReplaced", "a load", load);
    row("rootPropertyReplaced", "a language change", translate);
    row("visibleGroupChanged", "a language change", translate);
    row("propertyChanged", "a codec change", pickCodec);
    row("asyncVerifyPropertyValue", "a codec change", pickCodec);
    row("propertyChanged", "hiding the options", hideOptions);
    row("propertyChanged", "showing a group", showGroup);
}

void ProfileEditingTest::hostMayLoadFromInsideASignal()
{
    QFETCH(QByteArray, signal);
    QFETCH(Setup, action);
    SampleEditor widget({sampleRecord("webm")});
    // What the record gives when it is loaded without any interruption. The load from inside a
    // signal has to end with the same values.
    const QStringList expected = describe(widget.collected(true));
    widget.load({sampleRecord("mp4")});
    int loads = 0;
    // Connects the one signal that the row names. The parameter is generic because the signals
    // have different signatures and so different pointer types.
    const auto loadOn = [&](const char *name, auto emitted) {
        if (signal != name)
            return;
        connect(&widget, emitted, this, [&] {
            // Loading may emit the same signal again, so only the first emission loads. Without
            // the counter the host would call itself without end.
            if (loads++ == 0)
                widget.load({sampleRecord("webm")});
        });
    };
    loadOn("rootPropertyReplaced", &SampleEditor::rootPropertyReplaced);
    loadOn("visibleGroupChanged", &SampleEditor::visibleGroupChanged);
    loadOn("propertyChanged", &SampleEditor::propertyChanged);
    loadOn("asyncVerifyPropertyValue", &SampleEditor::asyncVerifyPropertyValue);

    action(widget);

    // Makes sure that the signal came at all, as the following checks would otherwise say nothing
    // about a load from inside it.
    QVERIFY(loads > 0);
    QCOMPARE(describe(widget.collected(true)), expected);
    QVERIFY(!shownRows(widget).isEmpty());

    // The template that the widget keeps is that of the tree, and the manager is not left muted.
    widget.setLang("de_DE");
    QCOMPARE(describe(widget.collected(true)), expected);
    const QSignalSpy changes(&widget, &SampleEditor::propertyChanged);
    widget.enter("metadata:title", "Holiday");
    // Exactly one change is expected: none would mean that signals are still held back, and two
    // that something is connected or reported twice.
    QCOMPARE(changes.count(), 1);
}

void ProfileEditingTest::unusableRecordsAndTemplates()
{
    SampleEditor widget;
    KamProfileData unknown;
    // Takes out what earlier tests have logged, so that the checks below see only the messages of
    // this one.
    takeTraceLog();

    // This record has no template, so there is no tree. The calls up to the empty log have to be
    // accepted silently, and an item that does not exist counts as enabled.
    widget.load({unknown});
    widget.refreshQualityItem({}, widget.recordPointers());
    widget.setItemValue("b", 1);
    widget.refreshFocusProperty(true);
    QVERIFY(!widget.rootProp());
    QVERIFY(widget.getItemEnable("b"));
    QCOMPARE(takeTraceLog(), "");
    widget.putProfileData({});
    widget.getProfileData(unknown);
    widget.slotFileRenamed("holiday");
    QCOMPARE(widget.getIDLabel("b"), "");
    // Each of the four calls since the last look at the log has to leave one message from the
    // widget, so a host can tell that they had no effect.
    QCOMPARE(takeTraceLog().count("kamprofilepropertywidget/kaprofilepropertywidget("), 4);

    widget.load({sampleRecord("mp4")});
    widget.refreshQualityItem({}, {});
    const KaProperty *root = widget.rootProp();
    QDomDocument codec;
    codec.setContent(QByteArray("<preset/>"));
    // A document that is no profile template is refused and the rows stay. A null template is
    // refused too but hides the rows, while the tree and its values are kept, so the bitrate of
    // 2500 can still be collected.
    QVERIFY(!widget.setProfileTemplate(&codec));
    QVERIFY(!shownRows(widget).isEmpty());
    QVERIFY(!widget.setProfileTemplate(nullptr));
    QVERIFY(shownRows(widget).isEmpty());
    QCOMPARE(widget.rootProp(), root);
    QCOMPARE(widget.collectedText("b"), "2500");
}

KAM_TEST_MAIN(ProfileEditingTest)
#include "profileeditingtest.moc"
