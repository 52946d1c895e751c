/*
 * Checks the profile record, its list of extra audio streams, the helpers that copy and
 * synchronise stream values, and the conversion and comparison of variants. Everything is built in
 * memory, without template files. Steps within a test build on each other, and many tests end by
 * comparing the exact log text, so adding, removing or reordering a call can change the expected
 * points. Bad arguments are expected to leave data intact and give neutral results.
 */
#include "storefixture.h"

#include <kamprofile/kammultivalue.h>
#include <kamprofile/kamprofileutils.h>
#include <kamprofile/variantutils_p.h>

class RecordTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { takeLogPoints(); }

    void timeValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("seconds") << " 90" << 90'000;
        QTest::newRow("minutes") << "1:30" << 90'000;
        QTest::newRow("tenths") << "1:02:03.5" << 3'723'500;
        // Digits after the dot are a decimal fraction, so .05 is 50 ms and not 5. Further digits
        // are cut off, not rounded: 5.1239 gives 5123.
        QTest::newRow("hundredths") << "0.05" << 50;
        QTest::newRow("finer than milliseconds") << "5.1239" << 5123;
        QTest::newRow("two dots") << "3.4.5" << 3000;
        QTest::newRow("negative") << "-1:00" << -60'000;
        QTest::newRow("field that is no number") << "x:02" << 2000;
        // 9e15 hours are 3.24e19 seconds, beyond a signed 64-bit integer, and the result is 0
        // rather than a wrapped number.
        QTest::newRow("product overflows") << "9000000000000000:00:00" << 0;
        // Both fields come to 9e18 ms, which still fits 64 bits, but their sum of 1.8e19 does not.
        // The addition needs its own check.
        QTest::newRow("sum overflows") << "150000000000000:9000000000000000" << 0;
    }

    void timeValue()
    {
        QFETCH(QString, text);
        QFETCH(int, milliseconds);
        QCOMPARE(KamProfileData::timeValue(text), milliseconds);
    }

    void surplusTimeFieldsAreReportedAndIgnored()
    {
        // The message has to be announced before the call, and the test fails if it does not
        // appear. The last three fields count: 2:3:4 is 7384 seconds.
        QTest::ignoreMessage(QtDebugMsg, R"(wrong time format: "1:2:3:4")");
        QCOMPARE(KamProfileData::timeValue("1:2:3:4"), 7'384'000);
    }

    void recordReadsItsFixedItems()
    {
        // t is a duration, not an end position: 10 s plus 60 s gives the end time of 70000 ms.
        // Times may be stored as QTime or as text.
        KamProfileData record = recordOf("url", {{"ss", QTime(0, 0, 10)}, {"t", "00:01:00"}});
        QCOMPARE(record.startTime(), 10'000);
        QCOMPARE(record.endTime(), 70'000);

        QVERIFY(record.changeQualityDatasWithApplyToAll());
        record.values["s"] = "ignore_me";
        QVERIFY(!record.changeQualityDatasWithApplyToAll());

        record.groupValues["a"]["value"] = "H1";
        QCOMPARE(record.genKey({"a", "b"}), "url\tH1\t");
    }

    // The key picks the list: b/ for video, ab/ for audio, vbrquality/ for its own. Writing to
    // slot 3 of a|b pads the gap, giving a|b||x. A value that is not in the list is reported as
    // index 3.
    void qualityListsArePaddedAndKeptApart()
    {
        KamProfileData record;
        record.videoItemData = "a|b";
        record.setQualityData("b/", 3, "x");
        record.setQualityData("ab/", 1, "y");
        record.setQualityData("vbrquality/", 0, "9");
        QCOMPARE(record.videoItemData, "a|b||x");
        QCOMPARE(record.audioItemData, "|y");
        QCOMPARE(record.vbrItemData, "9|5|2");

        QCOMPARE(record.getQualityDataIndex("vbrquality/", "5"), 1);
        QCOMPARE(record.getQualityDataIndex("vbrquality/", "7"), 3);
        QCOMPARE(record.getQualityData("b/", 3), "x");
        QCOMPARE(record.getQualityData("b/", -1), "");
        QCOMPARE(record.getQualityData("s", 0), "");
        QCOMPARE(takeLogPoints(), "");
    }

    void badQualityArgumentsAreLogged()
    {
        KamProfileData record;
        QCOMPARE(record.getQualityDataIndex("s", "8"), 3);
        record.setQualityData("s", 0, "x");
        record.setQualityData("s", -1, "x");
        record.setQualityData("vbrquality/", 4, "x");
        QCOMPARE(record.vbrItemData, "8|5|2");
        QCOMPARE(takeLogPoints(),
                 "kamprofiledata(114) kamprofiledata(135) kamprofiledata(157) kamprofiledata(157)");
    }

    void streamsAreMadeFromTheTemplateAndRemovedByUrl()
    {
        KamExtAuProfileData streams;
        streams.setAuTplDataMap({{"ab", "128"}});
        streams.setExtAuQualityTpl({"96", "128"});
        QVERIFY(streams.addExtAu("/music/a.mp3"));
        QVERIFY(!streams.addExtAu("/music/a.mp3"));
        // Asking for index 2 fills up the list to three streams; -1 adds nothing. Such streams
        // take over the template's keys but not its values, so ab exists yet is invalid.
        streams.addExtAusByIndex(2);
        streams.addExtAusByIndex(-1);
        QCOMPARE(streams.extAuCounts(), 3);
        QCOMPARE(streams.getExtAuValue("ab", 0), "128");
        QCOMPARE(streams.getExtAuQuality(0), "96|128");
        QCOMPARE(streams.getExtAuValue("ab", 2), QVariant());
        QVERIFY(streams.getExtAuDataMap(2).contains("ab"));

        // The empty url does not overwrite b.mp3. Removing stream 0 moves this one from index 2 to
        // 1, and reading /audiostream shows just the file name.
        streams.setExtAuValue("/audiostream", "/music/b.mp3", 2);
        streams.setExtAuValue("/audiostream", "", 2);
        QVERIFY(streams.removeExtAu("/music/a.mp3"));
        QCOMPARE(streams.getExtAuUrl(1), "/music/b.mp3");
        QCOMPARE(streams.getExtAuValue("/audiostream", 1), "b.mp3");
        QCOMPARE(takeLogPoints(), "");
    }

    void assignmentMakesAnExactCopyThatReferencesDoNotReach()
    {
        KamProfileData source;
        source.extAu.addExtAusByTpl({{"ab", "128"}}, 1);
        // This reference must survive the 99 additions below. It is also the hard case for
        // copying: Qt containers share data until a write, and a write through a reference taken
        // earlier would bypass that separation and reach the copies as well.
        QVariantMap &first = source.extAu.getExtAuDataMap(0);
        source.extAu.addExtAusByTpl({}, 99);

        KamProfileData assigned;
        assigned.extAu.addExtAu("old");
        assigned.extAu.setAuTplValue("old", "1");
        assigned = source;
        KamProfileData copied = source;
        first["ab"] = "320";

        QCOMPARE(source.extAu.getExtAuValue("ab", 0), "320");
        QCOMPARE(assigned.extAu.getExtAuValue("ab", 0), "128");
        QCOMPARE(copied.extAu.getExtAuValue("ab", 0), "128");
        QCOMPARE(assigned.extAu.extAuCounts(), 100);
        QVERIFY(assigned.extAu.getAuTplDataMap().isEmpty());
    }

    void badStreamIndexesAreLoggedAndHarmless()
    {
        KamExtAuProfileData streams;
        streams.addExtAusByIndex(0);

        QCOMPARE(streams.getExtAuUrl(1), "");
        QVERIFY(!streams.removeExtAu("none"));
        // A bad index still has to return a map that can be written to. The next line shows that
        // such junk does not turn up in a later bad lookup.
        streams.getExtAuDataMap(-1)["junk"] = 1;
        QVERIFY(streams.getExtAuDataMap(1).isEmpty());
        streams.addExtAusByIndex(0);
        streams.setExtAuQuality({"x"}, 1);
        QCOMPARE(streams.getExtAuQuality(1, 0), "");
        QCOMPARE(streams.getExtAuValue("ab", 1), QVariant());
        QCOMPARE(streams.getExtAuValue("/audiostream", 1), QVariant());
        streams.setExtAuValue("ab", "x", 1);
        QCOMPARE(streams.getExtAuQualityIndex("x", 1), -1);
        streams.setExtAuQualityIndex("x", 0, 4);
        streams.setExtAuQualityIndex("x", 1, 0);

        QCOMPARE(takeLogPoints().remove("kamextauprofiledata"),
                 "(34) (91) (130) (130) (163) (198) (208) (234) (245) (263) (293) (318) (318)");
        QCOMPARE(streams.extAuCounts(), 1);
        QCOMPARE(streams.getExtAuQuality(0), "");
    }

    // A suffix is an underscore and exactly one ASCII digit at the very end; -1 means none, and
    // the name stays whole. The line feed row matters because $ in a regular expression also
    // matches before a final newline, and the foreign digit because Unicode counts it as a digit.
    void streamSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("base");
        QTest::newRow("one digit") << "ab/_3" << 3 << "ab/";
        QTest::newRow("only a suffix") << "_7" << 7 << "";
        QTest::newRow("two digits") << "ab/_12" << -1 << "ab/_12";
        QTest::newRow("line feed at the end") << "a_1\n" << -1 << "a_1\n";
        QTest::newRow("foreign digit") << "a_٣" << -1 << "a_٣";
        QTest::newRow("too short") << "1" << -1 << "1";
    }

    void streamSuffix()
    {
        QFETCH(QString, name);
        QTEST(KamProfileUtils::audioStreamSuffixIndex(name), "index");
        QTEST(KamProfileUtils::removeAudioStreamSuffix(name), "base");
    }

    void bitrateAndQualityOfAStreamFollowEachOther()
    {
        KamProfileData record;
        KamProfileUtils::setAndCreateAudioQualityDataEx(&record, {"128", "96"}, 1);
        const QVariantMap &values = record.extAu.getExtAuDataMap(1);

        // values refers to the live map, so the effect of each call shows directly. 96 is found in
        // slot 1, and ab/ records that slot. 112 is not in the list, so it goes to slot 3, with
        // slot 2 left empty.
        KamProfileUtils::setAudioQualityDataEx(&record, 96, "ab/", 1);
        QCOMPARE(values, QVariantMap({{"ab", "96"}, {"ab/", "1"}}));
        KamProfileUtils::setAudioQualityDataEx(&record, 112, "ab/", 1);
        QCOMPARE(values, QVariantMap({{"ab", "112"}, {"ab/", "3"}}));
        QCOMPARE(KamProfileUtils::getAudioQualityDataExList(&record, {}, 1),
                 QStringList({"128", "96", "", "112"}));

        KamProfileUtils::setAudioBitrateDataEx(&record, 0, "ab/", 1);
        // These two calls pass ab, without the slash, and must change nothing: the map still holds
        // 128 and slot 0 from the call before.
        KamProfileUtils::setAudioBitrateDataEx(&record, 1, "ab", 1);
        KamProfileUtils::setAudioQualityDataEx(&record, 64, "ab", 1);
        QCOMPARE(values, QVariantMap({{"ab", "128"}, {"ab/", "0"}}));
        QCOMPARE(takeLogPoints(), "kaprofileultils(113)");
    }

    // The marker and the invalid value are not copied, so the target keeps its own ac and gains no
    // ar, while 96 arrives as text. Streams the target lacks are created, even for index 2, which
    // the source does not have.
    void copyingStreamsLeavesOutUndecidedValues()
    {
        KamProfileData source;
        source.extAu.addExtAusByTpl({{"ab", 96}, {"ac", multiValueMarker()}, {"ar", QVariant()}}, 2);
        source.extAu.setExtAusQuality({"1", "", "3"});
        KamProfileData target;
        target.extAu.addExtAusByTpl({{"ac", "2"}}, 1);
        QCOMPARE(KamProfileUtils::getMinExtAuStreamNum({&source, &target}), 1);

        KamProfileUtils::copyAllAudioStreamItemValue(&source, &target, {-1, 0, 1});
        QCOMPARE(target.extAu.getExtAuDataMap(0), QVariantMap({{"ab", "96"}, {"ac", "2"}}));
        QCOMPARE(target.extAu.getExtAuQuality(1), "1||3");

        KamProfileUtils::copyAudioStreamItemValue(&source, &target, 2);
        QCOMPARE(target.extAu.extAuCounts(), 3);
        QCOMPARE(takeLogPoints(), "kaprofileultils(245)");
    }

    void standardStreamShowsItsFileNameOnlyNextToExtraStreams()
    {
        KamProfileData record;
        KamProfileUtils::addStandardAuUrl(&record, "/audiostream", "/films/a.mkv");
        KamProfileUtils::addStandardAuUrl(&record, "/audiostream_0", "/music/b.mp3");
        QCOMPARE(KamProfileUtils::getStandardAudioStreamName(&record.extAu, "/audiostream", "v"), "v");
        record.extAu.addExtAusByIndex(0);
        QCOMPARE(KamProfileUtils::getStandardAudioStreamName(&record.extAu, "/audiostream", "v"), "a.mkv");
    }

    // The suffix reaches the root and its child a, but not deep, and b gains no id. A failed
    // search must also clear found, which still holds a from the search before.
    void idOperationsReachOnlyDirectChildren()
    {
        const QDomDocument doc = parsed("<s id='s'><a id='a'><deep id='deep'/></a><b/></s>");
        QDomElement root = doc.documentElement();
        KamProfileUtils::addSuffixDomElementTagName(root, "2");
        QCOMPARE(outline(root), "s[id=s_2](a[id=a_2](deep[id=deep]) b)");

        QDomElement found;
        KamProfileUtils::findQDomElementByID(root, "a_2", found);
        QCOMPARE(found.tagName(), "a");
        KamProfileUtils::findQDomElementByID(root, "deep", found);
        QVERIFY(found.isNull());
    }

    // Default number formatting would turn a million into 1e+06, and 35 * 2.56 has no exact binary
    // form, so both need care to come out plain.
    void storedTextIsPlain()
    {
        QCOMPARE(storedText(1000000.0), "1000000");
        QCOMPARE(storedText(35 * 2.56), "89.6");
        QCOMPARE(storedText(QTime(1, 2, 3)), "01:02:03");
        QCOMPARE(storedText(multiValueMarker()), "");
    }

    // The second value is converted to the type of the first, so order matters: "01" becomes the
    // number 1, but 1 becomes the text "1", which is not "01". A failed conversion yields 0 and
    // must still not equal 0. Empty text equals neither an invalid value nor a marker.
    void convertingComparison_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("other");
        QTest::addColumn<bool>("equal");
        const QVariant time = QTime(1, 2, 3);
        QTest::newRow("time and its text") << time << QVariant("01:02:03") << true;
        QTest::newRow("text and its time") << QVariant("01:02:03") << time << true;
        QTest::newRow("number and padded text") << QVariant(1) << QVariant("01") << true;
        QTest::newRow("padded text and number") << QVariant("01") << QVariant(1) << false;
        QTest::newRow("failed conversion") << QVariant(0) << QVariant("x") << false;
        QTest::newRow("empty text and invalid") << QVariant("") << QVariant() << false;
        QTest::newRow("both invalid") << QVariant() << QVariant() << true;
        QTest::newRow("two markers") << multiValueMarker() << multiValueMarker() << true;
        QTest::newRow("empty text and marker") << QVariant("") << multiValueMarker() << false;
    }

    void convertingComparison()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, other);
        QTEST(equalsConverted(value, other), "equal");
    }
};

KAM_TEST_MAIN(RecordTest)
#include "recordtest.moc"
