/*
 * Drives the typed property managers directly, without a browser or an editor, and compares what
 * they store, show and signal with literal expectations. In the signal tests a SignalLog is
 * attached once the property exists, and each take() returns only the signals since the previous
 * one, so an extra signal fails as surely as a missing one. The steps of a test build on the state
 * left by those before them and cannot be reordered. Pattern and history tests are driven by
 * tables of text columns, while covers and durations go through a skin directory and a stored
 * preference.
 */
#include <kafc/kaenvironment.h>
#include <kafc/kapref.h>
#include <kapropertybrowser/managers/kaboolpropertymanager.h>
#include <kapropertybrowser/managers/kaenumpropertymanager.h>
#include <kapropertybrowser/managers/kaintpropertymanager.h>
#include <kapropertybrowser/managers/kametaenumprovider_p.h>
#include <kapropertybrowser/managers/kamultibtnpropertymanager.h>
#include <kapropertybrowser/managers/kastringpropertymanager.h>
#include <kapropertybrowser/managers/katextpropertymanager.h>
#include <kapropertybrowser/managers/katimepropertymanager.h>
#include <kapropertybrowser/patterns_p.h>
#include <support/signallog.h>
#include <support/testsupport.h>

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Cells are appended one at a time, so the strings have to come in the order of the table's
// addColumn() calls, one for each column.
void textRow(const char *name, const QStringList &columns)
{
    QTestData &row = QTest::newRow(name);
    for (const QString &column : columns)
        row << column;
}

// The side of 16 equals the size that picture() requests, so a pixel read back is not blended by
// scaling.
QImage filled(Qt::GlobalColor color)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// QIcon has no comparison operator, so icons are compared through the pixels they render.
QImage picture(const KaProperty *property)
{
    return property->valueIcon().pixmap(16).toImage();
}

} // namespace

// QTest runs the private slots as tests, but a slot ending in _data only fills the table for the
// slot of the same name. Rename such a pair together, or the test loses its rows.
class TypedManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void intStaysWithinItsBorders();
    void foreignPropertyIsIgnored();
    void boolShowsThreeStates();
    void stringEnforcesOnlyItsPattern();
    void templatePatterns_data();
    void templatePatterns();
    void textAndTimeKeepWhatTheyAreGiven();
    void coverShowsItsImageOrTheOpenIcon();
    void enumSelection();
    void enumTemporaryEntry();
    void enumSelectsWhileItsTextIsEmpty();
    void enumDropsASelectionThatAReceiverOutdated();
    void enumMaps();
    void durationHistory_data();
    void durationHistory();
    void everyLocaleIsListedOnce();
};

void TypedManagerTest::intStaysWithinItsBorders()
{
    KaIntPropertyManager manager;
    KaProperty *p = manager.addProperty("p");
    // One above the lowest 32-bit int, which therefore lies outside the default range.
    QCOMPARE(manager.minimum(p), -2147483647);
    SignalLog log({&manager});

    // A range with its minimum above its maximum is refused in silence, and a maximum that is
    // already set reports nothing, so the three calls leave one signal.
    manager.setRange(p, 100, 0);
    manager.setRange(p, 0, 100);
    manager.setMaximum(p, 100);
    QCOMPARE(log.take(), {"rangeChanged(p, 0, 100)"});
    // 500 is cut to the maximum of 100 and reported. 700 is cut to the same 100, which is no
    // change.
    manager.setValue(p, 500);
    manager.setValue(p, 700);
    QCOMPARE(log.take(), changeTo("100"));
    // A border pushed past the other takes it along: minimum 150 lifts the maximum from 100 to
    // 150, and the value follows. The range is reported before the value.
    manager.setMinimum(p, 150);
    QCOMPARE(log.take(), QStringList{"rangeChanged(p, 150, 150)"} + changeTo("150"));
    // The same downwards: maximum -3 pulls the minimum and the value from 150 to -3.
    manager.setMaximum(p, -3);
    QCOMPARE(log.take(), QStringList{"rangeChanged(p, -3, -3)"} + changeTo("-3"));
    // The two calls leave one signal, with step 0; a negative step is never reported as such.
    manager.setSingleStep(p, -5);
    manager.setSingleStep(p, 0);
    QCOMPARE(log.take(), {"singleStepChanged(p, 0)"});
    QCOMPARE(p->valueText(), "-3");
}

// Hands three managers a property that a fourth one owns. Their setters must neither store nor
// report anything, and their getters must answer with a fallback, such as 0 for a border or -2 for
// an enum without a selection.
void TypedManagerTest::foreignPropertyIsIgnored()
{
    KaTextPropertyManager owner;
    KaProperty *p = owner.addProperty("p");
    KaIntPropertyManager ints;
    KaBoolPropertyManager bools;
    KaEnumPropertyManager enums;
    SignalLog log({&ints, &bools, &enums});

    ints.setValue(p, 1);
    ints.setRange(p, 1, 2);
    ints.setSingleStep(p, 3);
    enums.setEnumNames(p, {"a"});
    enums.setEnumData(p, {});
    enums.setValue(p, -1, "typed");
    // Unlike the setters, activated() emits even for a property of another manager, which accounts
    // for the only line in the log.
    enums.activated(p, 3);
    QCOMPARE(log.take(), {"propertyValueActivated(p, 3)"});
    QCOMPARE(ints.maximum(p), 0);
    QCOMPARE(enums.value(p), -2);
    QCOMPARE(enums.regExp(p).pattern(), "");
    // Null, not merely empty: an empty text could be a real one, whereas null says that the
    // manager has no text for this property.
    QVERIFY(ints.valueText(p).isNull() && bools.valueText(p).isNull() && enums.nameByIndex(p, 0).isNull());
    QVERIFY(bools.valueIcon(p).isNull());
}

void TypedManagerTest::boolShowsThreeStates()
{
    KaBoolPropertyManager manager;
    // The map goes by property name, so "vbr" shows On and Off while "p" keeps Yes and No. The
    // text of the middle state is the same for both.
    manager.insertTextShowMap("vbr", "On", "Off");
    KaProperty *plain = manager.addProperty("p"), *named = manager.addProperty("vbr");
    QStringList texts;
    QList<QImage> pictures;
    // 5 is stored as given and read back as 5, yet it is shown with the text and the picture of
    // state 0.
    for (const int state : {0, 1, 2, 5}) {
        manager.setValue(plain, state);
        manager.setValue(named, state);
        QCOMPARE(manager.value(plain), state);
        texts << plain->valueText() + '/' + named->valueText();
        pictures << picture(plain);
    }
    QCOMPARE(texts, (QStringList{"No/Off", "[Multi-values]/[Multi-values]", "Yes/On", "No/Off"}));
    QVERIFY(pictures[0] != pictures[1] && pictures[1] != pictures[2] && pictures[2] != pictures[0]);
    QCOMPARE(pictures[3], pictures[0]);
}

void TypedManagerTest::stringEnforcesOnlyItsPattern()
{
    KaStringPropertyManager manager;
    KaProperty *p = manager.addProperty("p");
    SignalLog log({&manager});

    // A new property already has an empty text, so only the second call is a change. The slash and
    // the line feed are kept.
    manager.setValue(p, "");
    manager.setValue(p, "a/b\nc");
    QCOMPARE(log.take(), changeTo("a/b\nc"));

    // Five calls leave three signals: neither the repeated, equal pattern nor the input mask adds
    // a line. The int region is reported although its bottom 10 lies above its top 5.
    manager.setRegExp(p, Patterns::fromTemplate("\\d+"));
    manager.setRegExp(p, Patterns::fromTemplate("\\d+"));
    manager.setInputMask(p, "9");
    manager.setIntRegion(p, 10, 5);
    manager.setDoubleRegion(p, 0.5, 2);
    QCOMPARE(log.take(), (QStringList{"regExpChanged(p, ...)", "intRegionChanged(p, 10, 5)",
                                      "doubleRegionChanged(p, 0.5, 2)"}));
    // "12a" does not match \d+ as a whole and is refused. "12" is taken although the mask has room
    // for one digit and the double region ends at 2: mask and regions are stored, but do not
    // restrict setValue().
    manager.setValue(p, "12a");
    manager.setValue(p, "12");
    QCOMPARE(log.take(), changeTo("12"));

    int bottom = 0, top = 0;
    // The inverted region is answered with false, yet both borders are still handed out as they
    // were set.
    QVERIFY(!manager.intRegion(p, bottom, top));
    QCOMPARE(QPoint(bottom, top), QPoint(10, 5));
    double low = 0, high = 0;
    QVERIFY(manager.doubleRegion(p, low, high));
    QCOMPARE(manager.inputMask(p), "9");
}

void TypedManagerTest::templatePatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("refused");
    // The alternatives must be grouped before they are anchored: ^a|ab$ would accept "abc" for its
    // leading a.
    textRow("whole text", {"a|ab", "ab", "abc"});
    // In PCRE a $ also matches before a final line feed, so the pattern's own $ would let "12\n"
    // pass.
    textRow("final line feed", {"^\\d+$", "12", "12\n"});
    // The dot has to match a line feed too, which QRegularExpression does only with an option.
    textRow("dot", {"a.b", "a\nb", "ab"});
    // A count without a minimum starts at zero, so "123" has one digit too many.
    textRow("no minimum", {"\\d{,2}", "12", "123"});
    // The escaped brace opens no count, so the characters after it stay literal and must not be
    // completed to {0,2}.
    textRow("escaped brace", {"a\\{,2}", "a{,2}", "aa"});
    // A ] directly after the opening bracket belongs to the class, which thus runs to the last ].
    // Completing {,2} to {0,2} inside it would add a 0 to the class and accept the refused text.
    textRow("braces in a class", {"[]{,2}]+", "]{,2}", "0"});
    // Four digits follow \x without braces. PCRE would read just two, making \x4e the letter N,
    // which is why N stands in the refused text.
    textRow("hexadecimal code", {"[\\x4e00-\\x9fa5]\\x00e9", "中é", "Né"});
    // After \0 come up to three octal digits: 101 is 65, the letter A. PCRE would stop at \010, a
    // backspace, and take the last 1 literally.
    textRow("octal code", {"\\0101", "A", "\b1"});
    // The pattern is an escaped backslash followed by a plain x41. A search for \x that started at
    // the second backslash would turn it into the letter A.
    textRow("escaped backslash", {"\\\\x41", "\\x41", "A"});
    // A hyphen next to \w cannot form a range and is literal. The ü and ß also require \w to cover
    // letters beyond ASCII.
    textRow("hyphen after a class", {"[\\w-.]+", "grüß-1.0", "a b"});
    // The slash lies between the dot and the digits in Unicode, so reading the hyphen as a range
    // would wrongly exclude it.
    textRow("hyphen before a class", {"[^.-\\d]", "/", "-"});
}

void TypedManagerTest::templatePatterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, accepted);
    QFETCH(QString, refused);
    QVERIFY(Patterns::accepts(Patterns::fromTemplate(pattern), accepted));
    QVERIFY(!Patterns::accepts(Patterns::fromTemplate(pattern), refused));
    // Broken by brackets that anchoring would pair up, it restricts nothing.
    QVERIFY(Patterns::accepts(Patterns::fromTemplate(pattern + ")("), refused));
}

void TypedManagerTest::textAndTimeKeepWhatTheyAreGiven()
{
    KaTextPropertyManager texts;
    KaProperty *text = texts.addProperty();
    texts.setValue(text, "<b>\r\n");
    QCOMPARE(text->valueText(), "<b>\r\n");

    KaTimePropertyManager times;
    KaProperty *p = times.addProperty("p");
    QVERIFY(times.value(p).isValid());
    times.setValue(p, QTime(14, 3, 27, 250));
    QCOMPARE(p->valueText(), "14:03:27");
    SignalLog log({&times});
    // The text shows no milliseconds, but they are part of the value: going from .250 to .000 is a
    // change although both read 14:03:27.
    times.setValue(p, QTime(14, 3, 27));
    QCOMPARE(log.take(), changeTo("14:03:27.000"));
    times.setValue(p, QTime());
    QVERIFY(p->valueText().isNull());
}

void TypedManagerTest::coverShowsItsImageOrTheOpenIcon()
{
    const QTemporaryDir dir;
    KaEnvironment environment = KaEnvironment::current();
    // The lambda copies the environment before its skin is altered, and the guard puts that copy
    // back even when a failing QCOMPARE leaves the function early.
    const auto restore = qScopeGuard([environment] { environment.install(); });
    environment.skinDir = dir.path();
    environment.skinName = "dark";
    environment.install();
    QVERIFY(QDir(dir.path()).mkpath("com_skin/kamprofile/dark"));
    // Blue marks the skin's open icon and red the cover, so one pixel tells which of them was
    // used.
    QVERIFY(filled(Qt::blue).save(dir.filePath("com_skin/kamprofile/dark/open.png")));
    const QString cover = dir.filePath("cover.png");
    QVERIFY(filled(Qt::red).save(cover));

    KaMultiBtnPropertyManager manager;
    KaProperty *p = manager.addProperty();
    const auto colorFor = [&](const QString &value) {
        manager.setValue(p, value);
        return picture(p).pixelColor(0, 0);
    };
    QCOMPARE(colorFor(""), Qt::blue);
    QCOMPARE(colorFor("NULL"), Qt::blue);
    QCOMPARE(colorFor(cover), Qt::red);
    QVERIFY(p->valueText().isNull());
    // The same path has to give the open icon now; a picture loaded for it earlier must not
    // outlive the file.
    QVERIFY(QFile::remove(cover));
    QCOMPARE(colorFor(cover), Qt::blue);
}

void TypedManagerTest::enumSelection()
{
    KaEnumPropertyManager manager;
    KaProperty *p = manager.addProperty("p");
    QCOMPARE(manager.value(p), -2);
    SignalLog log({&manager});

    manager.setEnumNames(p, {"Low", "High"});
    // The first list moves the selection from -2, none, to entry 0, reported after the names. The
    // second, equal list is silent.
    manager.setEnumNames(p, {"Low", "High"});
    QCOMPARE(log.take(), QStringList{"enumNamesChanged(p, Low|High)"} + changeTo("0"));
    QCOMPARE(manager.setValueByName(p, "High"), 1);
    QCOMPARE(log.take(), QStringList{"valueAboutToBeChanged(p, 0)"} + changeTo("1"));

    // 1 is selected already, 2 is past the end of two entries, and -2 cannot be set by a caller.
    for (const int refused : {1, 2, -2})
        manager.setValue(p, refused);
    // The text is that of the selected entry, so the call does nothing, whatever its index. Below,
    // names are matched by case: "low" is not found.
    manager.setValue(p, 0, "High");
    QCOMPARE(manager.setValueByName(p, "low"), -1);
    QCOMPARE(log.take(), QStringList());

    manager.setEnumNames(p, {});
    QCOMPARE(log.take(), QStringList{"enumNamesChanged(p, )"} + changeTo("-2"));
}

void TypedManagerTest::enumTemporaryEntry()
{
    KaEnumPropertyManager manager;
    KaProperty *p = manager.addProperty("p");
    manager.setEnumNames(p, {"Low"});
    SignalLog log({&manager});

    // Index -1 selects an entry that is not in the list of names. The second call brings the same
    // text, so it is ignored and the data stays 7.
    manager.setValue(p, -1, "Custom", 7);
    manager.setValue(p, -1, "Custom", 8);
    QCOMPARE(log.take(), changeTo("-1"));
    QCOMPARE(p->valueText(), "Custom");
    QCOMPARE(manager.valueData(p), 7);

    // For a listed index the text and the data passed along are dropped, and the temporary entry
    // stays readable under -1.
    manager.setValue(p, 0, "ignored", 9);
    QCOMPARE(log.take(), QStringList{"valueAboutToBeChanged(p, -1)"} + changeTo("0"));
    QCOMPARE(manager.nameByIndex(p, -1), "Custom");
    QCOMPARE(manager.dataByIndex(p, -1), 7);
    QVERIFY(manager.nameByIndex(p, 9).isEmpty() && !manager.nameByIndex(p, 9).isNull());
}

void TypedManagerTest::enumSelectsWhileItsTextIsEmpty()
{
    KaEnumPropertyManager manager;
    KaProperty *p = manager.addProperty();
    manager.setEnumNames(p, {"", "x"});
    // The selected entry and the temporary one both have an empty text, so nothing changes.
    manager.setValue(p, -1);
    QCOMPARE(manager.value(p), 0);
    // An omitted text must not be mistaken for the selected entry's empty one, or index 1 would be
    // ignored here.
    manager.setValue(p, 1);
    QCOMPARE(manager.value(p), 1);
    manager.setValue(p, -1);
    QCOMPARE(manager.value(p), -1);
    manager.setValueByName(p, "x");
    QCOMPARE(manager.value(p), 1);
}

void TypedManagerTest::enumDropsASelectionThatAReceiverOutdated()
{
    KaEnumPropertyManager manager;
    KaProperty *p = manager.addProperty();
    manager.setEnumNames(p, {"a", "b"});
    // Runs inside setValue(p, 1), before the new index is stored, and leaves a single name. Index
    // 1 is then past the end and has to be dropped.
    connect(&manager, &KaEnumPropertyManager::valueAboutToBeChanged, this,
            [&] { manager.setEnumNames(p, {"only"}); });
    manager.setValue(p, 1);
    QCOMPARE(p->valueText(), "only");
}

void TypedManagerTest::enumMaps()
{
    KaEnumPropertyManager manager;
    KaProperty *p = manager.addProperty("p");
    manager.setEnumNames(p, {"a", "b", "c"});
    const QIcon icon(QPixmap::fromImage(filled(Qt::red)));
    SignalLog log({&manager});

    manager.setEnumIcons(p, {{0, icon}, {2, icon}});
    manager.setEnumDataType(p, {});
    manager.setEnumData(p, {{2, "64"}, {0, "64"}});
    QCOMPARE(log.take(),
             (QStringList{"enumIconsChanged(p, ...)", "propertyChanged(p)", "enumDataTypeChanged(p, ...)",
                          "propertyChanged(p)", "enumDataChanged(p, ...)", "propertyChanged(p)"}));

    // With entry 2 selected, the getters for the current value give neither icon nor data, though
    // both maps hold them; they are found by index. For entry 0 both ways work.
    manager.setValue(p, 2);
    QVERIFY(p->valueIcon().isNull() && !manager.iconByIndex(p, 2).isNull());
    QVERIFY(!manager.valueData(p).isValid() && manager.dataByIndex(p, 2).isValid());
    // The number 64 matches the text "64". Entries 0 and 2 both carry it, and the lower index is
    // selected.
    QCOMPARE(manager.setValueByData(p, 64), 0);
    QVERIFY(!p->valueIcon().isNull());
    QCOMPARE(manager.valueData(p), "64");
    QCOMPARE(manager.findData(p, "128"), -1);
}

void TypedManagerTest::durationHistory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QString>("after");
    // Ten entries are the limit. A new one pushes out the oldest at the front, while a known one
    // moves to the end and nothing is lost. The zero duration is not recorded.
    const QString ten = "1 2 3 4 5 6 7 8 9 10";
    textRow("first", {"t", "Full", "", "a", "a"});
    textRow("full, new", {"t", "Full", ten, "11", "2 3 4 5 6 7 8 9 10 11"});
    textRow("full, known", {"t", "Full", ten, "5", "1 2 3 4 6 7 8 9 10 5"});
    textRow("empty entries stay", {"t", "Full", " a", "b", " a b"});
    textRow("zero", {"t", "Full", "a", "00:00:00", "a"});
    textRow("other list with Full", {"s", "Full", "a", "b", "a"});
    textRow("other list", {"s", "Half", "a", "b", "a b"});
}

void TypedManagerTest::durationHistory()
{
    QFETCH(QString, name);
    QFETCH(QString, entry);
    QFETCH(QString, before);
    QFETCH(QString, added);
    // The preference outlives a row, so each row starts by setting it.
    KaPref::setValue("duration_history", before, false);
    KaEnumPropertyManager manager;
    KaProperty *p = manager.addProperty(name);
    manager.setEnumNames(p, {entry});

    manager.addEnumNames(p, added);
    QTEST(KaPref::value("duration_history").toString(), "after");
    // Only the history grows; the property keeps the names it had.
    QCOMPARE(manager.enumNames(p), {entry});
}

void TypedManagerTest::everyLocaleIsListedOnce()
{
    const KaMetaEnumProvider *provider = metaEnumProvider();
    const auto ascends = [](const QStringList &names) {
        // Looks for a neighbour that is greater or equal. Finding none proves a strictly ascending
        // list, hence sorted and without duplicates in one pass.
        return std::adjacent_find(names.begin(), names.end(), std::greater_equal()) == names.end();
    };
    QVERIFY(ascends(provider->languageNames()));

    QLocale::Language language;
    QLocale::Country country;
    int languageIndex, countryIndex;
    // Locales that differ only in script share a language and a country, so they must lead to the
    // same pair of indexes.
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry)) {
        const QStringList countries = provider->countryNames(locale.language());
        QVERIFY(ascends(countries));
        provider->localeToIndex(locale.language(), locale.territory(), &languageIndex, &countryIndex);
        QCOMPARE(provider->languageNames().value(languageIndex),
                 QLocale::languageToString(locale.language()));
        QCOMPARE(countries.value(countryIndex), QLocale::territoryToString(locale.territory()));
        provider->indexToLocale(languageIndex, countryIndex, &language, &country);
        QCOMPARE(language, locale.language());
        QCOMPARE(country, locale.territory());
    }

    provider->indexToLocale(-1, 0, &language, &country);
    QVERIFY(language == QLocale::C && country == QLocale::AnyCountry);
    // An index that is not wanted may be passed as null. Japan is not listed under German, which
    // gives -1.
    provider->localeToIndex(QLocale::German, QLocale::Japan, nullptr, &countryIndex);
    QCOMPARE(countryIndex, -1);
}

KAM_TEST_MAIN(TypedManagerTest)
#include "typedmanagertest.moc"
