/*
 * Edits property trees through ManagerFixture and compares the signals that follow, and the values
 * and lists left behind, with what is expected. Some trees come from a template fragment, others
 * from sample records shown with show(). An item is addressed as group>item, and takeSignals()
 * empties the log, so tests call it to discard the signals of their preparation. The templates
 * live in a store that outlasts a test; SmallProfiles swaps them and is therefore declared before
 * the fixture that uses it, so that it is destroyed afterwards.
 */
#include "managerfixture.h"

#include <kamprofile/kammultivalue.h>
#include <kamprofilepropertywidget/scopedmute_p.h>
#include <kapropertybrowser/managers/kaintpropertymanager.h>
#include <kapropertybrowser/managers/katimepropertymanager.h>
#include <support/samples.h>
#include <support/testsupport.h>

#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;

namespace {

const QString VideoCodec = "/videostream>/vcodec";

// Entries and data are the same words, so the text shown equals the value stored. CBR is index 0
// and VBR index 1.
QString listItem(const QString &id)
{
    return QString("<e id='%1' items='CBR,VBR' item_data='CBR,VBR'/>").arg(id);
}

/// Swaps the store's templates for one scope: "list" has a group list, and "twins" two presets of one codec.
class SmallProfiles
{
public:
    // The files must be complete before loadTemplates() is pointed at their directory. The item b
    // stands both at the root and inside /mode, which lets a test see whether the two follow each
    // other.
    SmallProfiles()
    {
        write("general.tmpl.xml", R"(<format>
            <b id="b"/>
            <mode id="/mode" dtype="group_list"><b id="b"/><speed id="speed"/><extra id="extra"/></mode>
            <audiostream id="/audiostream" dtype="group_node">
                <acodec id="/acodec"/><codec id="acodec"/><band id="band"/>
            </audiostream>
        </format>)");
        // The three presets differ in what they contain: Fast has b and speed, Best has b and
        // extra, Plain has speed alone. Changing the entry thus changes the set of items, and one
        // entry has no bitrate.
        write("list.format.xml", R"(<format>
            <mode items="Fast,Best,Plain" default="Fast">
                <preset name="Fast" href="fast.codec.xml"/>
                <preset name="Best" href="best.codec.xml"/>
                <preset name="Plain" href="plain.codec.xml"/>
            </mode>
            <b/>
        </format>)");
        // Both entries lead to the same codec file, so the codec value "aac" cannot tell them
        // apart; HE-AAC merely adds a band of 4.
        write("twins.format.xml", R"(<format><audiostream>
            <acodec default="AAC"/>
            <preset name="AAC" href="aac.codec.xml"/>
            <preset name="HE-AAC" href="aac.codec.xml"><band>4</band></preset>
        </audiostream></format>)");
        write("aac.codec.xml", "<preset><audiostream><codec>aac</codec></audiostream></preset>");
        write("fast.codec.xml", "<preset><mode><b>100</b><speed>9</speed></mode></preset>");
        write("best.codec.xml", "<preset><mode><b>900</b><extra>on</extra></mode></preset>");
        write("plain.codec.xml", "<preset><mode><speed>5</speed></mode></preset>");
        store().loadTemplates(m_dir.path());
    }

    // Loads the samples again, because later tests would otherwise find the small templates. The
    // body runs before m_dir is destroyed, so the directory still exists at that point.
    ~SmallProfiles() { loadSampleProfiles(); }

private:
    void write(const QString &name, const QByteArray &content) { writeFile(m_dir.filePath(name), content); }

    QTemporaryDir m_dir;
};

// Counts in the typed managers, which are children of the profile manager and keep a property
// until it is deleted. One that was taken out of the tree but forgotten still counts.
qsizetype propertyCount(const Manager &manager)
{
    qsizetype count = 0;
    for (const auto *typed : manager.findChildren<KaAbstractPropertyManager *>())
        count += typed->properties().size();
    return count;
}

} // namespace

/// What a profile property manager does when its tree changes: signals, requests and rebuilds.
class ManagerChangesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changeIsReportedByItsId_data();
    void changeIsReportedByItsId();
    void vetoWithholdsOnlyTheChange();
    void firstEditIsValidWhenReported();
    void calculatorIsRequestedWithTheFormerQuality();
    void splitDialogIsRequestedWithTheFormerSplit();

    void codecChangeMergesItsSection_data();
    void codecChangeMergesItsSection();
    void tvSystemChangeLoadsItsPreset();
    void extraStreamIsRebuiltAlone();
    void groupListReplacesItsItemsAndRecallsTheBitrate();
    void groupListRebuildDoesNotRestart();
    void recordIsShownWithItsOwnChoices_data();
    void recordIsShownWithItsOwnChoices();
    void presetsOfOneCodecStayApart();
    void defaultChoicesNeedNoRebuild();
    void changesLeaveNoPropertiesBehind();

    void receiverMayReplaceTheTree_data();
    void receiverMayReplaceTheTree();
};

void ManagerChangesTest::changeIsReportedByItsId_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");

    // ID in the expected text is a placeholder that the test replaces with the item's id, so ids
    // with different names can share one expectation.
    const auto row = [](const char *parent, const char *id, const char *expected) {
        QTest::addRow("%s in %s", id, parent) << parent << id << expected;
    };
    // At the root these ids are submitted for verification before the change is reported; the
    // index of the chosen entry comes last.
    for (const char *id :
         {"s", "ss", "itsoffset", "vol", "ab/", "b", "b/", "ab", "timedelay", "vbrquality_1", "t"})
        row("", id, "verify ID,changed ID,index ID 1");
    // The numbered ss_12 is not verified, although the plain ss is.
    row("", "ss_12", "changed ID,index ID 1");
    row("", "ac_0", "linked ID,changed ID,index ID 1");
    // The parent matters as well: t is reported as linked inside /simple but not at the root, and
    // r is linked in /simple but verified in /videostream2.
    row("/simple", "t", "verify ID,linked ID,changed ID,index ID 1");
    row("/simple", "r", "linked ID,changed ID,index ID 1");
    row("/videostream2", "r", "verify ID,changed ID,index ID 1");
    // The audio rate mode announces itself both before and after the change, its numbered form
    // only before. The video one does so once, after the change.
    row("", "/cbrorvbr", "verify ID,audioVbr 1,changed ID,audioVbr 1,index ID 1");
    row("", "/cbrorvbr_0", "verify ID,audioVbr 1,changed ID,index ID 1");
    row("", "/video_cbrorvbr", "changed ID,videoVbr 1,index ID 1");
}

void ManagerChangesTest::changeIsReportedByItsId()
{
    QFETCH(QString, parent);
    QFETCH(QString, id);
    QFETCH(QString, expected);
    ManagerFixture f(parent.isEmpty() ? listItem(id)
                                      : QString("<g id='%1' dtype='group'>%2</g>").arg(parent, listItem(id)));
    // For an item at the root nothing stands before the > sign, as in ">vol".
    const QString path = parent + '>' + id;

    f.pick(path, "VBR");
    QCOMPARE(f.takeSignals(), expected.replace("ID", id).split(','));

    const ScopedMute mute(&f.manager);
    f.pick(path, "CBR");
    // The slot is also called directly, to show that the mute silences the slot itself and not
    // merely the way from the typed managers to it.
    f.manager.triggerSlotSubPropertyChanged(f.item(path));
    QCOMPARE(f.takeSignals(), QStringList());
}

void ManagerChangesTest::vetoWithholdsOnlyTheChange()
{
    ManagerFixture f("<g id='g' dtype='group'><e id='t'/></g>");
    // The flag comes by reference, so the receiver's answer reaches the manager while it is still
    // emitting. The linked signal is sent despite the veto; "changed t" is what is missing.
    connect(&f.manager, &Manager::asyncVerifyPropertyValue, this,
            [](KaProperty *, const QString &, bool &ignore) { ignore = true; });

    f.manager.triggerSlotSubPropertyChanged(f.item("g>t"));
    QCOMPARE(f.takeSignals(), (QStringList{"verify t", "linked t"}));
}

void ManagerChangesTest::firstEditIsValidWhenReported()
{
    ManagerFixture f("<e id='g' dtype='int'/><e id='q' dtype='sliderint' min='2' max='9'/>"
                     "<e id='ss' dtype='time'/><e id='fresh' dtype='time'/>");
    Manager::setProfileData(f.root, sampleRecordWith("mp4", {{"g", 7}, {"q", 7}}));
    QVariantMap told;
    // Reads the value from within the signal, which is the moment under test: a receiver must
    // already find the edited value there and not an invalid one.
    connect(&f.manager, &Manager::propertyChanged, this,
            [&](KaProperty *prop) { told.insert(prop->propertyName(), Manager::propertyValue(prop)); });

    // Neither losing its value nor being disabled is an edit.
    for (const char *id : {"g", "q", "ss"}) {
        f.write(id, multiValueMarker());
        // The fallback tells silence from success: without a report the lookup would give "not
        // reported", whereas a report of the marker leaves an invalid value.
        QCOMPARE(told.value(id, "not reported"), QVariant());
    }
    Manager::setIdEnable(f.root, {}, false);
    QCOMPARE(f.collect().values, QVariantMap());

    // As the editors do, which leave the flag for later.
    f.manager.intPropertyManager()->setValue(f.item("g"), 1);
    f.manager.sliderIntPropertyManager()->setValue(f.item("q"), 3);
    for (const char *id : {"ss", "fresh"})
        f.manager.timePropertyManager()->setValue(f.item(id), QTime(0, 1));
    QCOMPARE(told, (QVariantMap{{"g", 1}, {"q", 3}, {"ss", "00:01:00"}, {"fresh", "00:01:00"}}));
}

void ManagerChangesTest::calculatorIsRequestedWithTheFormerQuality()
{
    ManagerFixture f("<g id='/simple' dtype='group'><e id='b/' items='L,M,H' item_data='1,2,3'/></g>");
    // The marker belongs to no entry, hence the index -1.
    f.write("/simple>b/", multiValueMarker());
    QCOMPARE(f.takeSignals(), (QStringList{"verify b/", "changed b/", "index b/ -1"}));

    // Adds the calculator as an entry after L, M and H, at index 3.
    Manager::refreshBitCalc(f.root, true);
    f.pick("/simple>b/", "M");
    f.takeSignals();
    f.pick("/simple>b/", "Bitrate Calculator...");
    // The request carries 1, the index of M that was selected before, while the index signal
    // carries the calculator's own 3. Unlike an ordinary choice, this one is not verified.
    QCOMPARE(f.takeSignals(), (QStringList{"changed b/", "calculator 1", "index b/ 3"}));
}

void ManagerChangesTest::splitDialogIsRequestedWithTheFormerSplit()
{
    const QString items = "<e id='vs' items='Disc,Size,Time' item_data='700MB,-2,-3'/>"
                          "<e id='other' items='Disc,Size' item_data='700MB,-2'/>";
    ManagerFixture f(items);
    const auto requests = [&](const QString &id, const QString &entry) {
        f.pick(id, entry);
        return f.takeSignals().filter("split");
    };

    // A request consists of the chosen entry's data, -2, and the split that was valid before,
    // 700MB.
    QCOMPARE(requests("vs", "Size"), QStringList{"split -2 700MB"});
    // Asking twice gives the same request: the -2 of the first one must not be taken for the
    // former split.
    QCOMPARE(requests("vs", "Size"), QStringList{"split -2 700MB"});
    f.write("vs", "630");
    QCOMPARE(requests("vs", "Time"), QStringList{"split -3 630"});
    // Disc carries a real size and asks for nothing. The item "other" has the same kind of entry,
    // but its id is not vs.
    QCOMPARE(requests("vs", "Disc"), QStringList());
    QCOMPARE(requests("other", "Size"), QStringList());

    f.build(items);
    {
        const ScopedMute mute(&f.manager);
        // The muted choice requests nothing and leaves no former split behind either, so the
        // request below ends after the -2.
        QCOMPARE(requests("vs", "Size"), QStringList());
    }
    QCOMPARE(requests("vs", "Size"), QStringList{"split -2 "});
}

void ManagerChangesTest::codecChangeMergesItsSection_data()
{
    QTest::addColumn<QStringList>("stems");
    QTest::newRow("one profile") << QStringList{"mp4"};
    QTest::newRow("several profiles") << QStringList{"mp4", "mkv"};
}

void ManagerChangesTest::codecChangeMergesItsSection()
{
    QFETCH(QStringList, stems);
    QList<KamProfileData> records;
    for (const QString &stem : stems)
        records.append(sampleRecord(stem));
    ManagerFixture f;
    f.show(records);
    // Keeps the property pointers themselves. The comparison further down shows that the rebuild
    // reuses them in their old order and puts new items behind them.
    const QList<KaProperty *> before = f.item("/videostream")->subProperties();
    // Drops the signals of show(), so that what is taken later belongs to the codec change alone.
    f.takeSignals();

    f.pick(VideoCodec, "H.265/HEVC");
    QCOMPARE(f.text(VideoCodec), "H.265/HEVC");
    QCOMPARE(f.read("/videostream>vcodec"), "libx265");
    QVERIFY(f.data("/videostream>vprofile").contains("main10"));
    QCOMPARE(f.item("/videostream")->subProperties().first(before.size()), before);

    const QStringList reported = f.takeSignals();
    QCOMPARE(reported.filter("rebuilt").size(), 1);
    // The section is rebuilt once, however many records are shown, and the index of the chosen
    // codec is sent only after that. A receiver of the index signal therefore finds the finished
    // section.
    QCOMPARE(reported.last(2), (QStringList{"rebuilt /videostream", "index /vcodec 1"}));
    for (const QString &id : f.ids("/videostream"))
        QVERIFY2(reported.contains("changed " + id), qPrintable(id));
}

void ManagerChangesTest::tvSystemChangeLoadsItsPreset()
{
    ManagerFixture f;
    f.show({sampleRecord("dv")});

    f.pick("/videostream>/tv_system", "NTSC");
    QCOMPARE(f.takeSignals().filter("rebuilt"), QStringList{"rebuilt /videostream"});
    // The list of sizes is replaced along with the value: a single entry is left, the one for
    // NTSC.
    QCOMPARE(f.data("/videostream>s"), QStringList{"720x480"});
    QCOMPARE(f.read("/videostream>r"), "29.97");
}

void ManagerChangesTest::extraStreamIsRebuiltAlone()
{
    ManagerFixture f;
    // The 2 asks for two extra audio streams, numbered 0 and 1.
    f.show({sampleRecord("mp4", 2)});

    f.pick("/audiostream_1>/acodec_1", "MP3");
    // Filtering by the suffix must leave the ids unchanged: a rebuilt stream whose items lost
    // their _1 would be mistaken for the main stream.
    QCOMPARE(f.ids("/audiostream_1").filter("_1"), f.ids("/audiostream_1"));
    KamProfileData record = f.collect();
    // Only stream 1 has the new codec; stream 0 and the main stream keep aac.
    QCOMPARE(record.extAu.getExtAuValue("acodec", 1), "libmp3lame");
    QCOMPARE(record.extAu.getExtAuValue("acodec", 0), "aac");
    QCOMPARE(record.values.value("acodec"), "aac");
}

void ManagerChangesTest::groupListReplacesItsItemsAndRecallsTheBitrate()
{
    const SmallProfiles profiles;
    ManagerFixture f;
    f.show({sampleRecord("list")});
    f.pick("/mode", "Fast");
    // Both values differ from the preset's 100 and 9, so the end of the test can tell a recalled
    // value from a loaded one.
    f.write("/mode>b", "150");
    f.write("/mode>speed", "8");

    f.pick("/mode", "Best");
    // The items of Fast are gone, not merely joined by those of Best: speed has left and extra has
    // come.
    QCOMPARE(f.ids("/mode"), (QStringList{"b", "extra"}));
    QCOMPARE(f.read("/mode>b"), "900");

    // The way back leads through Plain, which has no b, so the bitrate has to be remembered for
    // Fast itself and not just for the entry left last.
    f.pick("/mode", "Plain");
    f.pick("/mode", "Fast");
    QCOMPARE(f.read("/mode>b"), "150");
    // Only the bitrate is recalled. The speed of 8 is lost, and the preset's 9 is back.
    QCOMPARE(f.read("/mode>speed"), "9");
    // The b at the root has followed the one in the group from 900 back to 150.
    QCOMPARE(f.read("b"), "150");

    // This entry had no bitrate to recall.
    f.pick("/mode", "Plain");
    QCOMPARE(f.read("b"), "150");
}

void ManagerChangesTest::groupListRebuildDoesNotRestart()
{
    const SmallProfiles profiles;
    ManagerFixture f;
    f.show({sampleRecord("list")});
    int rebuilds = 0;
    connect(&f.manager, &Manager::groupChanged, this, [&] {
        // Each report of a rebuild picks another entry. If that started a rebuild in turn, the two
        // would call each other without end; the limit of 10 makes such an error show up as a
        // wrong count instead.
        if (++rebuilds < 10)
            f.pick("/mode", f.text("/mode") == "Best" ? "Plain" : "Best");
    });

    f.pick("/mode", "Best");
    QCOMPARE(rebuilds, 1);
}

void ManagerChangesTest::recordIsShownWithItsOwnChoices_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<int>("extraStreams");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("choice");

    QTest::newRow("video codec") << "mp4" << 0 << "/videostream"
                                 << "/vcodec"
                                 << "MPEG-4";
    QTest::newRow("audio codec") << "mp4" << 0 << "/audiostream"
                                 << "/acodec"
                                 << "MP3";
    QTest::newRow("extra stream") << "mp4" << 1 << "/audiostream_0"
                                  << "/acodec_0"
                                  << "MP3";
    QTest::newRow("TV system") << "dv" << 0 << "/videostream"
                               << "/tv_system"
                               << "NTSC";
    // With an empty list id the path becomes "/picturestream>", which addresses the group itself,
    // since here the group is the list.
    QTest::newRow("group list") << "png" << 0 << "/picturestream"
                                << ""
                                << "PNG-8";
}

void ManagerChangesTest::recordIsShownWithItsOwnChoices()
{
    QFETCH(QString, stem);
    QFETCH(int, extraStreams);
    QFETCH(QString, section);
    QFETCH(QString, list);
    QFETCH(QString, choice);

    KamProfileData record = sampleRecord(stem, extraStreams);
    ManagerFixture edited;
    edited.show({record});
    edited.pick(section + '>' + list, choice);
    // Writes the choice made by hand into the record, which a fresh tree then has to show in the
    // same way.
    Manager::getProfileData(edited.root, record, true);

    ManagerFixture f;
    f.show({record});
    // Only the section whose choice differs from the default is rebuilt, and no other signal
    // leaves the manager while the record is shown.
    QCOMPARE(f.takeSignals(), QStringList{"rebuilt " + section});
    QCOMPARE(f.text(section + '>' + list), choice);
    QCOMPARE(f.ids(section), edited.ids(section));
    for (const QString &id : f.ids(section)) {
        const QString path = section + '>' + id;
        QCOMPARE(f.text(path), edited.text(path));
        if (f.lists(path))
            QCOMPARE(f.names(path), edited.names(path));
    }

    // The tree matches the record by now, so asking for the same choices again has to do nothing.
    f.manager.rebuildForChoices(f.root, record);
    QCOMPARE(f.takeSignals(), QStringList());
}

void ManagerChangesTest::presetsOfOneCodecStayApart()
{
    const SmallProfiles profiles;
    KamProfileData record = sampleRecord("twins");
    ManagerFixture f;
    f.show({record});
    f.pick("/audiostream>/acodec", "HE-AAC");
    // Differs from the 4 that the preset brings, so a 6 at the end can only come from the record.
    f.write("/audiostream>band", "6");
    Manager::getProfileData(f.root, record, false);

    f.show({record});
    QCOMPARE(f.text("/audiostream>/acodec"), "HE-AAC");
    // The entry is stored under /acodec beside the codec value; "aac" alone would fit both entries
    // and could not bring HE-AAC back.
    QCOMPARE(f.collect().values, (QVariantMap{{"/acodec", "HE-AAC"}, {"acodec", "aac"}, {"band", "6"}}));
}

void ManagerChangesTest::defaultChoicesNeedNoRebuild()
{
    ManagerFixture f;
    for (const char *stem : {"mp4", "avi", "dv", "png", "mp3"}) {
        KamProfileData record = sampleRecord(stem);
        f.show({record});
        // Fills the record with the choices that the tree already shows. Showing it again must
        // find nothing to rebuild, or each loading would cost a needless one.
        Manager::getProfileData(f.root, record, false);
        f.show({record});
        QCOMPARE(f.takeSignals(), QStringList());
    }

    KamProfileData undecided = sampleRecord("mp4");
    // insert() with a map overwrites keys that exist. Neither the marker for differing values nor
    // a codec that is not in the list names a preset, so the default sections stay.
    undecided.values.insert({{"/vcodec", multiValueMarker()}, {"/acodec", "unknown"}});
    f.show({undecided});
    QCOMPARE(f.takeSignals(), QStringList());
}

void ManagerChangesTest::changesLeaveNoPropertiesBehind()
{
    ManagerFixture f;
    const auto changeCodecs = [&] {
        f.pick(VideoCodec, "MPEG-4");
        f.pick(VideoCodec, "H.265/HEVC");
        return propertyCount(f.manager);
    };
    f.show({sampleRecord("mp4")});
    // The baseline is taken after one full round, so whatever the first change creates once is not
    // counted as a leak.
    const qsizetype count = changeCodecs();
    QCOMPARE(changeCodecs(), count);

    // Another format with its own rebuilt section in between must not leave anything either; back
    // at mp4 the count has to be the same.
    f.show({sampleRecord("png")});
    f.pick("/picturestream", "PNG-8");
    f.show({sampleRecord("mp4")});
    QCOMPARE(changeCodecs(), count);
}

void ManagerChangesTest::receiverMayReplaceTheTree_data()
{
    using Action = std::function<void(ManagerFixture &)>;
    QTest::addColumn<QString>("stem");
    QTest::addColumn<Action>("action");

    const auto row = [](const char *name, const char *stem, const Action &action) {
        QTest::newRow(name) << stem << action;
    };
    // The actions enter the manager by different doors: a written value, a picked entry, a loaded
    // record, or a call that enables items or refreshes a list.
    row("rate mode", "mp3", [](ManagerFixture &f) { f.write("/audiostream>/cbrorvbr", "VBR"); });
    row("duration", "jpeg", [](ManagerFixture &f) { f.write("/simple>t", "00:01:00"); });
    row("split", "mp3", [](ManagerFixture &f) { f.pick("/simple>vs", f.names("/simple>vs").last()); });
    row("codec", "wav",
        [](ManagerFixture &f) { f.pick("/audiostream>/acodec", f.names("/audiostream>/acodec").last()); });
    row("group list", "png", [](ManagerFixture &f) { f.pick("/picturestream", "PNG-8"); });
    row("record", "mp3", [](ManagerFixture &f) { Manager::setProfileData(f.root, sampleRecord("flac")); });
    row("by id", "png", [](ManagerFixture &f) { Manager::setIdEnable(f.root, "", false); });
    row("calculator", "dv", [](ManagerFixture &f) { Manager::refreshBitCalc(f.root, true); });
    row("custom quality", "mp3",
        [](ManagerFixture &f) { Manager::refreshQualityItem(f.root, "ab/", "1|2|3|4"); });
}

void ManagerChangesTest::receiverMayReplaceTheTree()
{
    QFETCH(QString, stem);
    QFETCH(std::function<void(ManagerFixture &)>, action);
    const KamProfileData first = sampleRecord(stem);
    const KamProfileData second = sampleRecord("aac");
    // The reference, a tree that has only ever shown the second profile.
    ManagerFixture untouched;
    untouched.show({second});

    // The other profile is loaded from inside each of the action's signals in turn.
    for (int replaceAt = 1;; ++replaceAt) {
        ManagerFixture f;
        f.show({first});
        int heard = 0;
        const auto receiver = [&] {
            // Equality makes the replacement happen once in a round, although later signals would
            // be counted too.
            if (++heard == replaceAt)
                f.show({second});
        };
        connect(&f.manager, &Manager::propertyChanged, this, receiver);
        connect(&f.manager, &Manager::asyncVerifyPropertyValue, this, receiver);
        connect(&f.manager, &Manager::asyncLinkedPropertyValue, this, receiver);
        connect(&f.manager, &Manager::asyncEnableAudioVbrQuality, this, receiver);
        connect(&f.manager, &Manager::groupChanged, this, receiver);
        // enumValueChanged is overloaded, so the wanted form has to be named for the connection.
        connect(&f.manager, qOverload<KaProperty *, int>(&Manager::enumValueChanged), this, receiver);

        action(f);
        if (heard < replaceAt) {
            // An action that emits nothing would end the first round at once and prove nothing.
            QVERIFY(heard > 0);
            break;
        }
        // The count stops at the replacement: the interrupted action must not send signals about
        // properties that are no longer shown.
        QCOMPARE(heard, replaceAt);
        QCOMPARE(f.collect().values, untouched.collect().values);

        // No guard of the abandoned rebuild is left standing.
        f.show({sampleRecord("wav")});
        f.takeSignals();
        // A rebuild that starts as usual shows that the interrupted one has not left the manager
        // blocked.
        f.pick("/audiostream>/acodec", f.names("/audiostream>/acodec").last());
        QVERIFY(f.takeSignals().contains("rebuilt /audiostream"));
    }
}

KAM_TEST_MAIN(ManagerChangesTest)
#include "managerchangestest.moc"
