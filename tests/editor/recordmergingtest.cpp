// What the property widget does to records alone: linking their values, and merging them.

#include <kamprofile/kammultivalue.h>
#include <kamprofile/kamprofiledata.h>
#include <kamprofilepropertywidget/kaprofilepropertywidget.h>
#include <support/testsupport.h>

#include <QTest>

using namespace TestSupport;

namespace {

// Both quality lists hold three entries, numbered 0 to 2. A custom entry becomes a fourth field,
// so "900" gives "800|1200|2000|900", with the custom entry at index 3. The list for "vbrquality"
// keeps its default, on which some expected values below depend.
KamProfileData recordWith(const QVariantMap &values, const QString &customEntry = {})
{
    KamProfileData record;
    record.values = values;
    record.videoItemData = "800|1200|2000" + (customEntry.isEmpty() ? QString() : '|' + customEntry);
    record.audioItemData = "96|128|192";
    return record;
}

KamProfileData recordWithStreams(const QList<QVariantMap> &streams)
{
    KamProfileData record = recordWith({});
    // The call takes the index of the last stream, not a count: two streams need 1. The list must
    // not be empty, or the index would be -1.
    record.extAu.addExtAusByIndex(streams.size() - 1);
    record.extAu.setExtAusQuality({"32", "48", "64"});
    for (int i = 0; i < streams.size(); ++i)
        record.extAu.getExtAuDataMap(i) = streams[i];
    return record;
}

// The list is taken by non-const reference, so the loop detaches it from any copy that shares its
// data, such as a row of a test table. The pointers then lead to the caller's own records, and
// hold until that list is resized or assigned.
QList<KamProfileData *> pointersTo(QList<KamProfileData> &records)
{
    QList<KamProfileData *> pointers;
    for (KamProfileData &record : records)
        pointers.append(&record);
    return pointers;
}

} // namespace

class RecordMergingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // One widget serves all tests here, since each call gets the records it works on as an
    // argument.
    void initTestCase() { m_widget.reset(new KaProfilePropertyWidget(nullptr, {}, false, false, false)); }

    void linkedValuesFollow_data();
    void linkedValuesFollow();
    void firstRecordDecidesTheRateMode();
    void streamKeysChangeOnlyTheirStream();
    void videoQualityIsDerivedAnew();
    void customEntryIsCutOff();

    void sharedValue_data();
    void sharedValue();
    void recordsAreMergedItemByItem();
    void streamsAreMergedAsFarAsAllHaveThem();

private:
    std::unique_ptr<KaProfilePropertyWidget> m_widget;
};

void RecordMergingTest::linkedValuesFollow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QVariantMap>("expected");
    // The custom entries of the video, audio and "vbrquality" lists, joined by bars. "||" means
    // that none of the three has one.
    QTest::addColumn<QString>("customEntries");

    const auto row = [](const QString &key, const QString &value, const QVariantMap &expected,
                        const QString &customEntries = "||") {
        QTest::newRow(qPrintable(key + '=' + value)) << key << value << expected << customEntries;
    };
    // A listed value gets the index of its place in the list: "1200" is entry 1 of 800|1200|2000.
    row("b", "1200", {{"b", "1200"}, {"b/", 1}});
    // A value that is not listed becomes the custom entry, and its index is 3.
    row("b", "1500", {{"b", "1500"}, {"b/", 3}}, "1500||");
    row("ab", "320", {{"ab", "320"}, {"ab/", 3}}, "|320|");
    row("vbrquality", "2", {{"vbrquality", "2"}, {"ab/", 2}});
    row("vbrquality", "7", {{"vbrquality", "7"}, {"ab/", 3}}, "||7");
    row("b/", "2", {{"b", "2000"}, {"b/", "2"}});
    // Index 3 stands for the custom entry. These records have none, so the bitrate becomes empty
    // rather than keeping a listed value.
    row("b/", "3", {{"b", ""}, {"b/", "3"}});
    row("ab/", "0", {{"ab", "96"}, {"ab/", "0"}});
    // Without an index of its own, the record gets index 1, which is "128" in 96|128|192.
    row("/cbrorvbr", "VBR", {{"/cbrorvbr", "VBR"}, {"ab/", 1}, {"ab", "128"}});
    row("/cbrorvbr", "", {{"/cbrorvbr", ""}, {"ab/", 1}, {"vbrquality", "5"}});
    // The stream suffix is dropped here: the mode is stored in the record itself, under the plain
    // key.
    row("/cbrorvbr_0", "CBR", {{"/cbrorvbr", "CBR"}, {"ab/", 1}, {"vbrquality", "5"}});
    // This mode is stored, but nothing is derived from it.
    row("/cbrorvbr", "ABR", {{"/cbrorvbr", "ABR"}});
    // Keys without linked values leave the records untouched, and so does a video key with a
    // stream suffix.
    row("b_0", "1200", {});
    row("s", "640x480", {});
}

void RecordMergingTest::linkedValuesFollow()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QVariantMap, expected);
    // Two records are passed and the last one is checked, so a change that reached only the first
    // would fail the test.
    QList<KamProfileData> records{recordWith({}), recordWith({})};
    // Drops what was logged so far, so that the count at the end covers this call alone.
    takeTraceLog();

    m_widget->refreshItemProfileData(key, value, pointersTo(records));

    const KamProfileData &record = records.last();
    QCOMPARE(record.values, expected);
    // Index 3 asks for the field after the three listed ones, which is the custom entry or empty.
    QTEST(record.getQualityData("b/", 3) + '|' + record.getQualityData("ab/", 3) + '|'
              + record.getQualityData("vbrquality/", 3),
          "customEntries");
    // A key that is not served leaves one trace message for each of the two records; a served one
    // leaves none.
    QCOMPARE(takeTraceLog().count("kaprofilepropertywidget("), expected.isEmpty() ? 2 : 0);
}

// An index under "ab/" can lead to a bitrate or to a "vbrquality". The first record's mode settles
// this for all, so the second gets a "vbrquality" although its own mode is "CBR". The value still
// comes from each record's own list: entry 2 of 9|6|3 is "3".
void RecordMergingTest::firstRecordDecidesTheRateMode()
{
    QList<KamProfileData> records{recordWith({{"/cbrorvbr", "VBR"}}), recordWith({{"/cbrorvbr", "CBR"}})};
    records[1].vbrItemData = "9|6|3";

    m_widget->refreshItemProfileData("ab/", 2, pointersTo(records));

    QCOMPARE(records[0].values["vbrquality"], "2");
    QCOMPARE(records[1].values, QVariantMap({{"/cbrorvbr", "CBR"}, {"ab/", 2}, {"vbrquality", "3"}}));
}

// The suffix picks the stream, counted from 0. 56 is not in 32|48|64, so it joins the list of
// stream 0 as entry 3. Index 2 gives stream 1 the bitrate "64". The "vbrquality" for stream 1
// changes nothing, and the record's own values stay empty throughout.
void RecordMergingTest::streamKeysChangeOnlyTheirStream()
{
    KamProfileData record = recordWithStreams({{}, {}});

    m_widget->refreshItemProfileData("ab_0", 56, {&record});
    m_widget->refreshItemProfileData("ab/_1", 2, {&record});
    m_widget->refreshItemProfileData("vbrquality_1", 7, {&record});

    QCOMPARE(record.extAu.getExtAuDataMap(0), QVariantMap({{"ab", "56"}, {"ab/", "3"}}));
    QCOMPARE(record.extAu.getExtAuQuality(0), "32|48|64|56");
    QCOMPARE(record.extAu.getExtAuDataMap(1), QVariantMap({{"ab", "64"}, {"ab/", "2"}}));
    QVERIFY(record.values.isEmpty());
}

void RecordMergingTest::videoQualityIsDerivedAnew()
{
    // The first index is out of date: 2000 is entry 2, not 0. The second bitrate is a double that
    // is not listed. It has to replace the old custom entry "900" and be written out as 1000000,
    // not in exponent form.
    QList<KamProfileData> records{recordWith({{"b", 2000}, {"b/", 0}}), recordWith({{"b", 1e6}}, "900")};

    m_widget->refreshItemProfileDataByVideoSize(pointersTo(records));

    QCOMPARE(records[0].values["b/"], 2);
    QCOMPARE(records[1].values["b/"], 3);
    QCOMPARE(records[1].videoItemData, "800|1200|2000|1000000");
}

// The first three fields stay and the rest goes. Empty fields count, so "1||3|4|5" becomes "1||3".
// A shorter text comes back unchanged.
void RecordMergingTest::customEntryIsCutOff()
{
    QCOMPARE(m_widget->ClearCustomQualityData("1||3|4|5"), "1||3");
    QCOMPARE(m_widget->ClearCustomQualityData("1|2"), "1|2");
    QCOMPARE(m_widget->ClearCustomQualityData(""), "");
}

void RecordMergingTest::sharedValue_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<KamProfileData>>("records");
    QTest::addColumn<QVariantList>("expected");

    // In a list, because a table cannot hold an invalid variant.
    const auto row = [](const char *name, const QString &key, const QList<KamProfileData> &records,
                        const QVariant &expected) {
        QTest::newRow(name) << key << records << QVariantList{expected};
    };
    const auto b = [](const QVariant &value) { return recordWith({{"b", value}}); };
    const auto index = [](const QVariant &value, const QString &custom = {}) {
        return recordWith({{"b/", value}}, custom);
    };
    const auto stream = [](const QVariantMap &values) { return recordWithStreams({values}); };
    // The marker says that the records differ. It must stay distinct from an invalid variant,
    // which says that no record has the value.
    const QVariant marker = multiValueMarker();

    row("no record", "b", {}, marker);
    // With a single record there is nothing to compare, so its value is returned for a key that is
    // not merged otherwise. With two records the same key gives the marker, even if both values
    // are equal.
    row("any key of one record", "s", {recordWith({{"s", "1x1"}})}, "1x1");
    row("unserved key", "s", {recordWith({{"s", "1x1"}}), recordWith({{"s", "1x1"}})}, marker);
    // A number and its text count as the same value.
    row("number and text", "b", {b(800), b("800")}, 800);
    row("one differs", "b", {b(800), b(900), b(800)}, marker);
    row("all lack it", "b", {recordWith({}), recordWith({})}, {});
    row("one lacks it", "b", {b(800), recordWith({})}, marker);
    row("stream bitrate", "ab_0", {stream({{"ab", "48"}}), stream({{"ab", "48"}})}, "48");
    row("missing stream", "ab_0", {stream({{"ab", "48"}}), recordWith({})}, marker);

    row("same index", "b/", {index("1"), index(1), index(1)}, 1);
    row("other index", "b/", {index(1), index(2)}, marker);
    // -1 means that no index is set. It differs from any real index, but if all records have it,
    // it is the shared value.
    row("no index, then one", "b/", {index(-1), index(2)}, marker);
    row("no index in any", "b/", {index(-1), index(-1)}, -1);
    row("later one lacks the index", "b/", {index(0), recordWith({})}, marker);
    // Equal indexes are not enough at 3: the custom entries behind them must match too. "900" and
    // "950" share index 3 but are different bitrates.
    row("same custom entry", "b/", {index(3, "900"), index(3, "900")}, 3);
    row("other custom entry", "b/", {index(3, "900"), index(3, "950")}, marker);
    // A stream without an index merges with one at index 0. For a record's own "b/", a missing
    // index gives the marker instead, as in the row above on the later one.
    row("stream index", "ab/_0", {stream({{"ab/", "0"}}), stream({})}, 0);
    row("other stream index", "ab/_0", {stream({{"ab/", "0"}}), stream({{"ab/", "1"}})}, marker);
}

void RecordMergingTest::sharedValue()
{
    QFETCH(QString, key);
    QFETCH(QList<KamProfileData>, records);
    QFETCH(QVariantList, expected);

    // A slash in the key marks a quality index, which has a merge method of its own because custom
    // entries matter there.
    QCOMPARE(key.contains('/') ? m_widget->mergeMediaItemQualityData(key, pointersTo(records))
                               : m_widget->mergeMediaItemData(key, pointersTo(records)),
             expected.first());
}

void RecordMergingTest::recordsAreMergedItemByItem()
{
    QList<KamProfileData> records{
        recordWith({{"ar", 44100}, {"s", "A"}, {"title", "Only here"}, {"b/", 3}, {"ab/", 1}}, "900"),
        recordWith({{"ar", "44100"}, {"s", "B"}, {"b/", 3}, {"ab/", 1}}, "950"),
        recordWith({{"ar", "44100"}, {"s", "A"}, {"b/", 3}, {"ab/", 1}}, "900")};

    // Merging whole records also covers keys that the merge by key does not serve, such as "s". A
    // value that only the first record has is kept, not marked. "b/" is 3 in all three, yet gets
    // the marker because one custom entry is "950".
    QCOMPARE(m_widget->mergeMediaItemData(pointersTo(records)).values,
             QVariantMap({{"ar", 44100},
                          {"s", multiValueMarker()},
                          {"title", "Only here"},
                          {"b/", multiValueMarker()},
                          {"ab/", 1}}));
}

void RecordMergingTest::streamsAreMergedAsFarAsAllHaveThem()
{
    QList<KamProfileData> records{
        recordWithStreams({{{"ab", 48}, {"ac", "1"}, {"ar", "8000"}, {"ab/", "1"}}, {}}),
        recordWithStreams({{{"ab", 48}, {"ac", "2"}, {"ar", "8000"}, {"ab/", "1"}}})};
    // Both first streams hold "8000" for "ar". The template data of the first record makes its
    // value differ, which is why the merged stream shows the marker there.
    records[0].extAu.setAuTplDataMap({{"ar", "44100"}});

    KamProfileData merged = m_widget->mergeMediaItemData(pointersTo(records));

    // The first record has two streams and the second has one, so only the stream that both have
    // is merged.
    QCOMPARE(merged.extAu.extAuCounts(), 1);
    QCOMPARE(merged.extAu.getExtAuDataMap(0),
             QVariantMap({{"ab", "48"}, {"ac", multiValueMarker()}, {"ar", multiValueMarker()}, {"ab/", 1}}));
}

KAM_TEST_MAIN(RecordMergingTest)
#include "recordmergingtest.moc"
