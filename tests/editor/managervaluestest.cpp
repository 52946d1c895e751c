/*
 * Follows values from a record or a write into the tree, to the text shown, and back out through
 * reading and collecting. A marker stands for a value that differs between records; it is shown
 * and can be carried to a new tree, but collecting leaves it out. The later tests cover the
 * quality lists, whose presets can be followed by a custom entry with the data "/" and a
 * calculator entry with the data "-1". These entries are added, renamed and removed without
 * disturbing the selection or the presets.
 */
#include "managerfixture.h"

#include <kafc/kapref.h>
#include <kamprofile/kammultivalue.h>
#include <kamprofile/variantutils_p.h>
#include <support/testsupport.h>

#include <QTest>

using namespace TestSupport;

namespace {

// The data is picked so that mix-ups show: "02" differs from the number 2, the quality data runs
// against the index, and two codecs share the data "a". The id "r" occurs twice, at the top and in
// the video section, where its values have another form.
const char ItemsOfEveryKind[] = R"(
    <e id="string"/><e id="text" dtype="text"/><e id="cover" dtype="multibtn"/><e id="int" dtype="int"/>
    <e id="bool" dtype="bool"/><e id="time" dtype="time"/><e id="size" dtype="size"/><e id="rect" dtype="rect"/>
    <e id="list" items="One,Two,Three" item_data="1,02"/>
    <e id="b/" items="Low,Standard,High" item_data="2,1,0"/>
    <e id="ab/_1" items="Low,Standard,High" item_data="2,1,0"/>
    <e id="vol" items="Normal" item_data="256"/>
    <e id="vs" items="None" item_data="-1"/>
    <e id="timedelay" items="3" item_data="3"/>
    <e id="r" items="First" item_data="first"/>
    <e id="t" items="Full" item_data="00:00:00"/>
    <e id="/vcodec" items="A,B,C" item_data="a,b,a"/>
    <video id="/videostream" dtype="group_node"><e id="r" items="First" item_data="first"/></video>)";

// No two of the nine numbers are equal, so a value taken from the wrong list is noticed.
const char QualityItems[] = R"(
    <simple id="/simple" dtype="group">
        <e id="b/" items="L,M,H" item_data="1,2,3"/>
        <e id="ab/" items="L,M,H" item_data="4,5,6"/>
        <e id="ab/_1" items="L,M,H" item_data="7,8,9"/>
    </simple>)";

// There are sections for two extra streams, while recordWithOneStream() fills one, so the second
// shows what happens beyond the record's count.
const char StreamItems[] = R"(
    <simple id="/simple" dtype="group"><e id="ab/_0" items="L,M,H" item_data="7,8,9"/></simple>
    <other id="/other" dtype="group"><e id="lang_0"/></other>
    <audio id="/audiostream" dtype="group_node"><e id="ab"/></audio>
    <audio id="/audiostream_0" dtype="group_node"><e id="ab_0"/><e id="ar_0"/><e id="plain"/></audio>
    <audio id="/audiostream_1" dtype="group_node"><e id="ab_1"/></audio>)";

KamProfileData recordWithOneStream()
{
    KamProfileData record;
    // The values marked "wrong" have the names of items in a stream section, which must not take
    // them from here.
    record.values = {
        {"/audiostream", "/music/main.wav"}, {"ab", "128"}, {"ab_0", "wrong"}, {"plain", "wrong"}};
    record.extAu.addStandardAuUrl("/music/main.wav");
    // The stream added below starts with these values and qualities, so its "ab" is 96 while the
    // main stream's is 128.
    record.extAu.setAuTplDataMap({{"ab", "96"}, {"ab/", "1"}, {"lang", "de"}});
    record.extAu.setExtAuQualityTpl({"64", "96", "160"});
    record.extAu.addExtAu("/music/dub.wav");
    return record;
}

// The slash at the end belongs to the id, since paths are split at ">" alone.
const QString Video = "/simple>b/";
const QString Audio = "/simple>ab/";
const QString Calculator = "Bitrate Calculator...";

} // namespace

/// Values between a profile property manager's tree and records, and the entries of the quality lists.
class ManagerValuesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valueIsShownAndReadBack_data();
    void valueIsShownAndReadBack();
    void markerIsShownButNeverCollected();
    void everyVolumeSurvivesBeingStored();
    void splitTimesThatReadAlikeStayApart();
    void unlistedDurationsEnterTheHistory();
    void timeOfDayIsNoValue();
    void foreignManagersAreReported();

    void sectionsFileTheirValues();
    void unsetItemsCarryOverToANewTree();
    void extraStreamsAreLoadedFromTheirOwnValues();
    void collectingKeepsStreamUrlsAndQualities();

    void customAndCalculatorEntriesCombine_data();
    void customAndCalculatorEntriesCombine();
    void audioCustomEntryFollowsTheRateMode();
    void calculatorEntryKeepsTheSelection();
    void entriesChangeWhereTheyStand();
    void unfitQualityListsStayAsTheyAre_data();
    void unfitQualityListsStayAsTheyAre();
};

void ManagerValuesTest::valueIsShownAndReadBack_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVariant>("read");

    const auto row = [](const char *name, const char *path, QVariant written, const char *shown,
                        QVariant read) { QTest::newRow(name) << path << written << shown << read; };
    // A large number must be written out in full, not with an exponent.
    row("string from a number", "string", 1000000.0, "1000000", "1000000");
    row("no value", "string", {}, "", {});
    // Null text reads back as no value, but empty text that is not null is a value of its own, as
    // the next rows show.
    row("null text", "string", QString(), "", {});
    row("cleared string", "string", "", "", "");
    row("cleared text", "text", "", "", "");
    row("nameless source", "/videostream", "", "", {});
    row("text", "text", "a\nb", "a\nb", "a\nb");
    row("cover", "cover", "a.jpg", "", "a.jpg");
    row("int", "int", "42", "42", 42);
    row("no int", "int", {}, "0", {});
    row("checked", "bool", "true", "Yes", true);
    row("unchecked", "bool", "false", "No", false);
    row("time", "time", "01:02:03", "01:02:03", "01:02:03");
    row("no time of day", "time", "25:00:00", "", {});
    row("size", "size", QSize(4, 3), "4 x 3", QSize(4, 3));
    row("entry by data", "list", "02", "Two", "02");
    // List data is compared as text, so the number 2 does not find "02". What is not found is
    // shown and read back as it was written.
    row("number is no padded text", "list", 2, "2", "2");
    row("name is no data", "list", "Two", "Two", "Two");
    // Qualities are stored by position: 2 selects the third entry, although the data "2" belongs
    // to the first. A position past the end selects the first.
    row("quality is an index", "b/", "2", "High", 2);
    row("quality past the end", "b/", 3, "Low", 0);
    row("stream quality", "ab/_1", 2, "High", 2);
    row("listed volume", "vol", 256.0, "Normal", "256");
    // A volume of 256 is 100%, so 89.6 is 35%.
    row("volume", "vol", "89.6", "35%", 89.6);
    // 255 / 256 is 99.6%, cut to 99%, and reading gives 99% of 256, which is 253.44.
    row("volume is cut", "vol", 255, "99%", 253.44);
    row("volume in percent", "vol", "150%", "150%", 384.0);
    // The text keeps 250%, but reading stops at 200%, which is 512. A negative volume reads as the
    // normal 256.
    row("volume too high", "vol", "250%", "250%", 512.0);
    row("negative volume", "vol", -3, "-1%", 256.0);
    row("volume out of range", "vol", 1e300, "0%", 0.0);
    row("volume not a number", "vol", qQNaN(), "0%", 0.0);
    row("listed split", "vs", -1, "None", "-1");
    row("split size", "vs", "700MB", "Customize Split Size...(700MB)", "700MB");
    // 659 seconds are shown as 10 whole minutes, while the value read keeps the odd seconds.
    row("split time", "vs", 659, "Customize Split Time...(10Minute(s))", 659);
    row("no delay", "timedelay", "-1", " ", " ");
    // The text shows the bare rate and reading restores the interval. Without the four decimals
    // the text is not taken for an interval, and the first entry is selected.
    row("interval", "r", "1.0/25.0000", "25", "1.0/25.0000");
    row("misshapen interval", "r", "1.0/25", "First", "first");
    row("frame rate", "/videostream>r", "25", "25", "25");
    row("codec by name", "/vcodec", "B", "B", "b");
    // A and C share the data "a", so C is read by its name; "a" would lead back to A.
    row("second preset of a codec", "/vcodec", "C", "C", "C");
    row("unknown codec", "/vcodec", "D", "A", "a");
}

void ManagerValuesTest::valueIsShownAndReadBack()
{
    QFETCH(QString, path);
    QFETCH(QVariant, written);
    QFETCH(QVariant, read);
    const ManagerFixture f(ItemsOfEveryKind);

    f.write(path, written);
    QTEST(f.text(path), "shown");
    QCOMPARE(f.read(path), read);
    // Variants holding different number types can compare equal, so the type is checked
    // separately.
    QCOMPARE(f.read(path).metaType(), read.metaType());
    QCOMPARE(f.item(path)->isValid(), written.isValid());
}

void ManagerValuesTest::markerIsShownButNeverCollected()
{
    const ManagerFixture f(ItemsOfEveryKind);
    // As an open editor does.
    connect(&f.manager, &Manager::propertyChanged, this, [](KaProperty *prop) { prop->setValid(true); });

    // Marking each item valid on change would normally have it collected, so the marker itself
    // must keep the values out.
    for (const QString &id : f.ids())
        Manager::setIdValue(f.root, id, multiValueMarker(), false);
    for (const char *id : {"string", "text", "bool", "list", "b/", "vs"})
        QCOMPARE(f.text(id), "[Multi-values]");
    QVERIFY(isMultiValueMarker(f.read("bool")));

    f.item("list")->setValid(true);
    QVERIFY(isMultiValueMarker(f.read("list")));

    KamProfileData record;
    // The 7 must survive, as an item showing the marker neither overwrites nor removes what the
    // record holds.
    record.values = {{"int", 7}};
    Manager::getProfileData(f.root, record, false);
    QCOMPARE(record.values, (QVariantMap{{"int", 7}}));
    // The item "ab/_1" must not bring a stream into being either.
    QCOMPARE(record.extAu.extAuCounts(), 0);
}

void ManagerValuesTest::everyVolumeSurvivesBeingStored()
{
    // The one entry is not 256, so 100% is shown as a number too and not by a name.
    const ManagerFixture f("<e id='vol' items='Off' item_data='off'/>");
    for (int percent = 0; percent <= 200; ++percent) {
        const QString shown = QString::number(percent) + '%';
        f.write("vol", shown);
        // Percentages are cut, not rounded, so a stored number that came out slightly too small
        // would show one percent less. Writing "off" in between makes sure the text comes from the
        // stored value.
        const QString stored = storedText(f.read("vol"));
        f.write("vol", "off");
        f.write("vol", stored);
        QCOMPARE(f.text("vol"), shown);
    }
}

void ManagerValuesTest::splitTimesThatReadAlikeStayApart()
{
    ManagerFixture f(ItemsOfEveryKind);
    f.write("vs", "600");
    f.takeSignals();

    // Both 600 and 630 seconds are shown as 10 minutes, but the change must still be announced.
    // The index is -1 because the value is no entry of the list.
    f.write("vs", "630");
    QCOMPARE(f.read("vs"), "630");
    QCOMPARE(f.takeSignals(), (QStringList{"changed vs", "index vs -1"}));
    f.write("vs", "630");
    QCOMPARE(f.takeSignals(), QStringList());
}

void ManagerValuesTest::unlistedDurationsEnterTheHistory()
{
    // The history is read from the settings, so it has to start empty for the comparison at the
    // end.
    useFreshDataDir();
    const ManagerFixture f(ItemsOfEveryKind);
    f.write("t", "00:10:00");
    QCOMPARE(f.text("t"), "00:10:00");
    // This duration is the data of the entry "Full", so it is selected there and does not enter
    // the history.
    f.write("t", "00:00:00");
    QCOMPARE(f.text("t"), "Full");
    QCOMPARE(KaPref::value("duration_history", {}), "00:10:00");
}

void ManagerValuesTest::timeOfDayIsNoValue()
{
    // A time item that was never written must not be collected with some default time.
    QVERIFY(ManagerFixture("<e id='ss' dtype='time'/>").collect().values.isEmpty());
}

void ManagerValuesTest::foreignManagersAreReported()
{
    const ManagerFixture f("<name>MP4</name>");
    // The root belongs to the profile manager itself, which these functions do not handle. They
    // report it, leave the name alone and give its text. The messages have to be announced before
    // the calls.
    QTest::ignoreMessage(QtDebugMsg, "Can't set value to \"KaProfilePropertyManager\"");
    QTest::ignoreMessage(QtDebugMsg, "Can't get value to \"KaProfilePropertyManager\"");
    Manager::setPropertyValue(f.root, "other");
    QCOMPARE(Manager::propertyValue(f.root), "MP4");
}

void ManagerValuesTest::sectionsFileTheirValues()
{
    const ManagerFixture f(R"(
        <g id="/group" dtype="group">
            <e id="s"/><l id="/deep" dtype="group_list" items="Deep" item_data="d"><e id="x"/></l>
        </g>
        <l id="/list" dtype="group_list" items="Shown" item_data="data"><e id="s"/><e id="unset"/></l>)");
    f.write("/group>s", "first");
    f.write("/group>/deep>x", "deep");
    f.write("/list>s", "last");

    // Both sections hold "s", and the later one wins. A group_list files its own data under its
    // id, while a plain group files nothing for itself.
    const KamProfileData record = f.collect();
    QCOMPARE(record.values, (QVariantMap{{"s", "last"}, {"x", "deep"}, {"/deep", "d"}, {"/list", "data"}}));
    // Values are also filed under the shown name of their list, but here just for the list at the
    // top level, and without the item that was never set.
    QCOMPARE(record.groupValues, (QMap<QString, QVariantMap>{{"Shown", {{"s", "last"}}}}));
}

void ManagerValuesTest::unsetItemsCarryOverToANewTree()
{
    ManagerFixture f(ItemsOfEveryKind);
    const QStringList differing = {"string", "cover", "int", "bool", "list", "b/", "ab/_1", "r"};
    for (const QString &id : differing)
        f.write(id, multiValueMarker());
    f.write("/videostream>r", "25");

    KamProfileData record = f.collect();
    // Kept from before the markers are added, for the comparison with the new tree.
    const QVariantMap collected = record.values;
    Manager::getUnsetItems(f.root, record);
    // The marker of the top "r" does not displace the value already collected from the video
    // section.
    QCOMPARE(record.values.value("r"), "25");
    QVERIFY(isMultiValueMarker(record.values.value("cover")));

    f.build(ItemsOfEveryKind);
    Manager::setProfileData(f.root, record);
    for (const char *id : {"string", "bool", "list", "b/", "ab/_1"})
        QCOMPARE(f.text(id), "[Multi-values]");
    // The markers came along to the new tree, yet collecting gives the same values as before.
    QCOMPARE(f.collect().values, collected);
}

void ManagerValuesTest::extraStreamsAreLoadedFromTheirOwnValues()
{
    const ManagerFixture f(StreamItems);
    f.write("/audiostream_1>ab_1", "kept");
    Manager::setProfileData(f.root, recordWithOneStream());

    // The section shows the bare file name of the source.
    QCOMPARE(f.text("/audiostream"), "main.wav");
    QCOMPARE(f.text("/audiostream>ab"), "128");
    QCOMPARE(f.text("/audiostream_0"), "dub.wav");
    QCOMPARE(f.text("/audiostream_0>ab_0"), "96");
    // The stream's "ab/" is 1, which selects the second entry.
    QCOMPARE(f.text("/simple>ab/_0"), "M");
    // The stream has no value for "ar", so the item stays unset. "plain" has no suffix and gets
    // nothing, even though the record has a value of that name.
    QVERIFY(!f.item("/audiostream_0>ar_0")->isValid());
    QCOMPARE(f.text("/audiostream_0>plain"), "");
    // The record has no second extra stream, so its section keeps what it had.
    QCOMPARE(f.text("/audiostream_1>ab_1"), "kept");
}

void ManagerValuesTest::collectingKeepsStreamUrlsAndQualities()
{
    const ManagerFixture f(StreamItems);
    KamProfileData record = recordWithOneStream();
    Manager::setProfileData(f.root, record);
    f.write("/audiostream_0>ab_0", "192");

    Manager::getProfileData(f.root, record, false);
    QCOMPARE(record.extAu.getExtAuValue("ab", 0), "192");
    // Without forSave the stream keeps its own qualities instead of taking those of the list in
    // the tree.
    QCOMPARE(record.extAu.getExtAuQuality(0), "64|96|160");
    // The item shows just "dub.wav", so the path must not be rebuilt from its text.
    QCOMPARE(record.extAu.getExtAuUrl(0), "/music/dub.wav");
    QCOMPARE(record.extAu.getStandardAuUrl(), "/music/main.wav");
    QCOMPARE(record.values.value("/audiostream"), "/music/main.wav");

    f.write("/audiostream_0", "/music/other.wav");
    Manager::getProfileData(f.root, record, true);
    // For saving, the qualities are taken from the data of "ab/_0".
    QCOMPARE(record.extAu.getExtAuQuality(0), "7|8|9");
    QCOMPARE(record.extAu.getExtAuUrl(0), "/music/other.wav");
}

void ManagerValuesTest::customAndCalculatorEntriesCombine_data()
{
    QTest::addColumn<bool>("calculatorFirst");
    QTest::newRow("calculator first") << true;
    QTest::newRow("custom entry first") << false;
}

void ManagerValuesTest::customAndCalculatorEntriesCombine()
{
    QFETCH(bool, calculatorFirst);
    const ManagerFixture f(QualityItems);

    // With false this is a call to remove an entry that does not exist, which must change nothing.
    Manager::refreshBitCalc(f.root, calculatorFirst);
    // The first three numbers are the presets, and the fourth is the custom one.
    Manager::refreshQualityItem(f.root, "b/", "1|2|3|800");
    Manager::refreshBitCalc(f.root, true);
    // The existing custom entry gets the new number instead of a second entry being added, and a
    // fifth part is ignored. Adding the calculator twice gives one entry as well.
    Manager::refreshQualityItem(f.root, "b/", "1|2|3|900|unused");
    Manager::refreshQualityItem(f.root, "ab/_1", "7|8|9|10");
    // The custom entry comes before the calculator in whichever order they were added.
    QCOMPARE(f.names(Video), (QStringList{"L", "M", "H", "Customized(900)", Calculator}));
    QCOMPARE(f.data(Video), (QStringList{"1", "2", "3", "/", "-1"}));

    const KamProfileData saved = f.collect(true);
    // Saving writes the custom number in place of its "/" and leaves out the calculator entry.
    QCOMPARE(saved.videoItemData, "1|2|3|900");
    QCOMPARE(saved.audioItemData, "4|5|6");
    QCOMPARE(saved.extAu.getExtAuQuality(1), "7|8|9|10");
    QCOMPARE(f.collect(false).videoItemData, "");

    Manager::refreshBitCalc(f.root, false);
    QCOMPARE(f.data(Video), (QStringList{"1", "2", "3", "/"}));
}

void ManagerValuesTest::audioCustomEntryFollowsTheRateMode()
{
    const ManagerFixture f(QualityItems);
    Manager::refreshQualityItem(f.root, "ab/", "4|5|6|48");
    // The fourth number is now a VBR quality and merely renames the custom entry; the bitrate 48
    // is still what gets saved.
    Manager::refreshAudioVBRQualityItem(f.root, "8|5|2|7");
    QCOMPARE(f.names(Audio), (QStringList{"L", "M", "H", "Customized(VBR Quality 7)"}));
    QCOMPARE(f.collect(true).audioItemData, "4|5|6|48");

    // Four parts mean that there is a custom quality, so the entry stays. With three it is
    // removed.
    Manager::refreshQualityItemForClear(f.root, "ab/", "4|5|6|48");
    QCOMPARE(f.names(Audio).size(), 4);
    Manager::refreshQualityItemForClear(f.root, "ab/", "4|5|6");
    QCOMPARE(f.names(Audio), (QStringList{"L", "M", "H"}));
    QCOMPARE(f.data(Audio), (QStringList{"4", "5", "6"}));
}

void ManagerValuesTest::calculatorEntryKeepsTheSelection()
{
    const ManagerFixture f(QualityItems);
    f.write(Video, 2);
    // Changing the entries must not reset the selected index.
    Manager::refreshBitCalc(f.root, true);
    QCOMPARE(f.read(Video), 2);

    f.write(Video, multiValueMarker());
    Manager::refreshBitCalc(f.root, false);
    QCOMPARE(f.text(Video), "[Multi-values]");
    // The marker survives the new entries, and the item must not become valid through them.
    QVERIFY(!f.item(Video)->isValid());

    Manager::refreshBitCalc(f.root, true);
    // The selected entry is the one removed next, so the selection falls back to the first.
    f.pick(Video, Calculator);
    Manager::refreshBitCalc(f.root, false);
    QCOMPARE(f.read(Video), 0);
}

void ManagerValuesTest::entriesChangeWhereTheyStand()
{
    // The two special entries stand in front of a preset here, so they have to be found by their
    // data, not by a fixed position.
    const ManagerFixture f(R"(<simple id="/simple" dtype="group">
                                  <e id="b/" items="Calc,Own,H" item_data="-1,/,3"/>
                                  <e id="ab/" items="L,M,H" item_data="4"/>
                              </simple>)");
    Manager::refreshQualityItem(f.root, "b/", "1|2|3|900");
    f.write(Video, 2);
    Manager::refreshBitCalc(f.root, false);
    // Removing the entry at 0 moves the others down with their data. The selection goes from 2 to
    // 1 and so stays on "H".
    QCOMPARE(f.names(Video), (QStringList{"Customized(900)", "H"}));
    QCOMPARE(f.data(Video), (QStringList{"/", "3"}));
    QCOMPARE(f.text(Video), "H");

    Manager::refreshQualityItem(f.root, "ab/", "4|5|6|48");
    // The custom data goes to position 3 even though two presets have none. The gaps are kept when
    // saving, so the custom number remains the fourth part.
    QCOMPARE(f.data(Audio), (QStringList{"4", "(none)", "(none)", "/"}));
    QCOMPARE(f.collect(true).audioItemData, "4|||48");
}

void ManagerValuesTest::unfitQualityListsStayAsTheyAre_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QList<int>>("loggedLines");

    const QString simple = "<simple id='/simple' dtype='group'><e id='b/' %1/><e id='ab/' %1/></simple>";
    // The numbers tell which places in the manager's source wrote to the log, one for each of the
    // five calls in their order. They have to be updated when those places move.
    QTest::newRow("no simple group") << "" << QList{1333, 1333, 1249, 1207, 912};
    // Items of another kind are passed over without a log entry.
    QTest::newRow("no lists") << simple.arg("dtype='int'") << QList<int>();
    // With four presets there is no room for a custom entry in the fourth place, so the lists are
    // left alone.
    QTest::newRow("four presets") << simple.arg("items='a,b,c,d' item_data='1,2,3,4'")
                                  << QList{1297, 1323, 1243};
}

void ManagerValuesTest::unfitQualityListsStayAsTheyAre()
{
    QFETCH(QString, items);
    ManagerFixture f(items);
    // Drops what building the fixture may have logged.
    takeTraceLog();

    Manager::refreshQualityItem(f.root, "b/", "1|2|3|4");
    Manager::refreshQualityItem(f.root, "ab/", "1|2|3|4");
    Manager::refreshAudioVBRQualityItem(f.root, "1|2|3|4");
    Manager::refreshQualityItemForClear(f.root, "ab/", "1|2|3");
    Manager::refreshBitCalc(f.root, false);
    // Silence here shows that no list was changed.
    QCOMPARE(f.takeSignals(), QStringList());

    QList<int> lines;
    // Takes just the entries of the manager's own source and ignores what others log.
    const QRegularExpression entry(R"(kaprofilepropertymanager\((\d+)\))");
    for (const QRegularExpressionMatch &match : entry.globalMatch(takeTraceLog()))
        lines.append(match.captured(1).toInt());
    QTEST(lines, "loggedLines");
}

KAM_TEST_MAIN(ManagerValuesTest)
#include "managervaluestest.moc"
