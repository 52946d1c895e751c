/*
 * Tests the managers that hold typed values: the limits they put on numbers, sizes, rectangles and
 * dates, and how compound values such as points, colours, locales, flags and fonts keep in step
 * with their sub-properties. Much of it turns on the echo: setting a whole value sets its parts,
 * the parts report back, and their report can change the whole once more. Signals are taken in
 * order from a SignalLog, or a receiver steps in halfway to change or delete the property. The
 * managers live on the stack of a test, so nothing carries over to the next.
 */
#include <kapropertybrowser/managers/kaboolpropertymanager.h>
#include <kapropertybrowser/managers/kacolorpropertymanager.h>
#include <kapropertybrowser/managers/kacursorpropertymanager.h>
#include <kapropertybrowser/managers/kadatepropertymanager.h>
#include <kapropertybrowser/managers/kadatetimepropertymanager.h>
#include <kapropertybrowser/managers/kadoublepropertymanager.h>
#include <kapropertybrowser/managers/kaenumpropertymanager.h>
#include <kapropertybrowser/managers/kaflagpropertymanager.h>
#include <kapropertybrowser/managers/kafontpropertymanager.h>
#include <kapropertybrowser/managers/kaintpropertymanager.h>
#include <kapropertybrowser/managers/kalocalepropertymanager.h>
#include <kapropertybrowser/managers/kapointfpropertymanager.h>
#include <kapropertybrowser/managers/kapointpropertymanager.h>
#include <kapropertybrowser/managers/karectfpropertymanager.h>
#include <kapropertybrowser/managers/kasizefpropertymanager.h>
#include <support/signallog.h>
#include <support/testsupport.h>

#include <QBitmap>
#include <QFontDatabase>
#include <QScopeGuard>
#include <QTest>

#include <climits>

namespace {

KaProperty *part(const KaProperty *property, const char *name)
{
    return property->findProperty(name);
}

} // namespace

class FurtherManagersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void doubleIsBoundedButNotRounded()
    {
        KaDoublePropertyManager manager;
        KaProperty *p = manager.addProperty("p");
        // The value is held at -INT_MAX, not INT_MIN, and shown with the two decimals that a new
        // property has.
        manager.setValue(p, -1e12);
        QCOMPARE(p->valueText(), "-2147483647.00");

        SignalLog log({&manager});
        // The bounds come in the wrong order and are swapped to 2.75 and 10. The value lies below
        // them and is raised to 2.75, which is announced after the range.
        manager.setRange(p, 10, 2.75);
        QCOMPARE(log.take(), QStringList{"rangeChanged(p, 2.75, 10)"} + changeTo("2.75"));
        // Decimals are held between 0 and 13, and a negative step becomes 0.
        manager.setDecimals(p, 20);
        manager.setDecimals(p, -4);
        manager.setSingleStep(p, -0.5);
        QCOMPARE(log.take(),
                 QStringList({"decimalsChanged(p, 13)", "decimalsChanged(p, 0)", "singleStepChanged(p, 0)"}));
        // Without decimals 2.75 is shown as "3", but the stored number keeps its fraction.
        QCOMPARE(p->valueText(), "3");
        QCOMPARE(manager.value(p), 2.75);
    }

    void notANumberIsIgnored()
    {
        const double nan = qQNaN();
        KaDoublePropertyManager numbers;
        KaPointFPropertyManager points;
        KaSizeFPropertyManager sizes;
        KaRectFPropertyManager rects;
        KaProperty *number = numbers.addProperty();
        KaProperty *point = points.addProperty();
        KaProperty *size = sizes.addProperty();
        KaProperty *rect = rects.addProperty();
        // One log over all four managers, so the single comparison at the end shows that none of
        // the calls below caused a signal.
        SignalLog log({&numbers, &points, &sizes, &rects});

        numbers.setValue(number, nan);
        numbers.setMinimum(number, nan);
        numbers.setMaximum(number, nan);
        // One bad bound is enough to refuse the pair: the 1 is not taken over either.
        numbers.setRange(number, 1, nan);
        numbers.setSingleStep(number, nan);
        points.setValue(point, {1, nan});
        sizes.setValue(size, {nan, 1});
        sizes.setMinimum(size, {1, nan});
        rects.setValue(rect, {1, 1, nan, 1});
        // None of these numbers is NaN, but adding the width to x gives infinity minus infinity,
        // which is.
        rects.setValue(rect, {qInf(), 1, -qInf(), 1});
        rects.setConstraint(rect, {nan, 1, 1, 1});
        QCOMPARE(log.take(), QStringList());
    }

    void floatingPointValuesHaveTheirOwnEquality()
    {
        KaPointFPropertyManager points;
        KaProperty *point = points.addProperty();
        // Points go by the absolute difference. 1e-13 is too close to 0 to be stored, but 1e-11 on
        // top of 1000 is stored, although it is tiny beside the value.
        points.setValue(point, {1e-13, 0});
        QVERIFY(points.value(point).x() == 0);
        points.setValue(point, {1000, 0});
        points.setValue(point, {1000 + 1e-11, 0});
        QVERIFY(points.value(point).x() > 1000);

        KaSizeFPropertyManager sizes;
        KaProperty *size = sizes.addProperty();
        // Sizes go by the difference in proportion. 1e-20 is stored in place of 0, but 1e-11 on
        // top of 100 counts as equal, so the second call changes nothing.
        sizes.setValue(size, {1e-20, 100});
        sizes.setValue(size, {1e-20, 100 + 1e-11});
        QVERIFY(sizes.value(size).width() > 0 && sizes.value(size).height() == 100);

        KaRectFPropertyManager rects;
        KaProperty *rect = rects.addProperty();
        rects.setValue(rect, {1e-20, 0, 0, 0});
        QVERIFY(rects.value(rect).x() > 0);
        // The constraint is compared as strictly as the value: 1e-20 in place of 0 is a change.
        rects.setConstraint(rect, {0, 1e-20, INT_MAX, INT_MAX});
        QVERIFY(rects.constraint(rect).y() > 0);
    }

    void pointBeyondItsPartsIsCorrectedByTheEcho()
    {
        KaPointPropertyManager manager;
        KaProperty *p = manager.addProperty("p");
        p->setValid(false);
        SignalLog log({&manager});
        // The part for Y goes no lower than -INT_MAX, so it turns INT_MIN into -2147483647 and
        // reports that back. The correction is announced from within the outer call, which then
        // announces the value it was given. The log therefore ends with -2147483648, while the
        // corrected value is what stays.
        manager.setValue(p, {0, INT_MIN});
        QCOMPARE(log.take(), changeTo("0,-2147483647") + changeTo("0,-2147483648"));
        QCOMPARE(manager.value(p), QPoint(0, -INT_MAX));
        // Setting the value does not make the point valid, not even by way of the echo.
        QVERIFY(!p->isValid());
    }

    void sizeRangeAndDecimalsReachTheParts()
    {
        KaSizeFPropertyManager manager;
        KaProperty *p = manager.addProperty("p");
        p->setValid(false);
        SignalLog log({&manager});
        // Width and height are put in order separately: 10 to 20 for the width, and 50 and 5.5
        // swapped for the height. The size of 0 by 0 is then raised to the minimum, and that
        // change also makes the property valid.
        manager.setRange(p, {10, 50}, {20, 5.5});
        QCOMPARE(log.take(), QStringList{"rangeChanged(p, 10x5.5, 20x50)"} + changeTo("10x5.5"));
        QCOMPARE(manager.subDoublePropertyManager()->maximum(part(p, "Height")), 50);
        QVERIFY(p->isValid());

        manager.setDecimals(p, 1);
        QCOMPARE(log.take(), QStringList{"decimalsChanged(p, 1)"});
        QCOMPARE(p->valueText(), "10.0 x 5.5");
        QCOMPARE(part(p, "Height")->valueText(), "5.5");
    }

    void editedSizeBecomesValidAfterItsSignals()
    {
        KaSizeFPropertyManager manager;
        KaProperty *p = manager.addProperty("p");
        p->setValid(false);
        QList<bool> seen;
        const SignalHook hook({&manager}, [&](auto...) { seen.append(p->isValid()); });
        manager.subDoublePropertyManager()->setValue(part(p, "Width"), 3.5);
        // Both signals of the edit, propertyChanged and valueChanged, still find the property
        // invalid. A receiver that reads the flag inside them sees the old state.
        QCOMPARE(seen, QList<bool>({false, false}));
        QVERIFY(p->isValid());

        // The property becomes valid after its signals, and by then this receiver has deleted it,
        // so the manager has to notice before it touches the property again.
        connect(&manager, &KaSizeFPropertyManager::valueChanged, this, [p] { delete p; });
        manager.subDoublePropertyManager()->setValue(part(p, "Width"), 4);
        QVERIFY(manager.properties().isEmpty());
    }

    void rectangleStaysInsideItsConstraint()
    {
        KaRectFPropertyManager manager;
        KaProperty *p = manager.addProperty("p");
        p->setValid(false);
        // The negative width is turned round to a span from -5 to 5, of which the part from 0 to 5
        // is kept. The next rectangle, from -20 to -10, lies wholly outside and is refused, so the
        // first result stays.
        manager.setValue(p, {5, 0, -10, 10});
        manager.setValue(p, {-20, 0, 10, 10});
        QCOMPARE(manager.value(p), QRectF(0, 0, 5, 10));

        manager.setValue(p, {500, 0, 50, 50});
        SignalLog log({&manager});
        // The constraint is turned round as well, to 0,0 100x100. The rectangle at 500 keeps its
        // size and is moved in: 100 - 50 gives an x of 50.
        manager.setConstraint(p, {100, 100, -100, -100});
        QCOMPARE(log.take(), QStringList{"constraintChanged(p, 0,0 100x100)"} + changeTo("50,0 50x50"));

        // A wider rectangle is moved to fit, 100 - 70.5 = 29.5, whereas a new X below is kept and
        // costs width, 100 - 95 = 5.
        manager.subDoublePropertyManager()->setValue(part(p, "Width"), 70.5);
        QCOMPARE(manager.value(p), QRectF(29.5, 0, 70.5, 50));
        manager.subDoublePropertyManager()->setValue(part(p, "X"), 95);
        QCOMPARE(manager.value(p), QRectF(95, 0, 5, 50));
        // None of these changes has made the rectangle valid, unlike an edited size.
        QVERIFY(!p->isValid());
    }

    void datesAreBoundedAndKeepTheirFormat()
    {
        // A failed QCOMPARE returns at once, so the guard is what restores the default locale for
        // the tests that follow.
        const auto restore = qScopeGuard([locale = QLocale()] { QLocale::setDefault(locale); });
        QLocale::setDefault(QLocale("de_DE"));
        KaDatePropertyManager dates;
        KaDateTimePropertyManager moments;
        // The managers were made under the German locale and must go on using its format after the
        // default has changed.
        QLocale::setDefault(QLocale::c());

        KaProperty *date = dates.addProperty();
        // A null date is raised to the earliest one allowed.
        dates.setValue(date, {});
        QCOMPARE(dates.value(date), QDate(1752, 9, 14));
        // The bounds are swapped to 2 January and 31 December 2020, and the date from 1752 is
        // raised to the first of them.
        dates.setRange(date, {2020, 12, 31}, {2020, 1, 2});
        QCOMPARE(date->valueText(), "02.01.20");
        // A property that belongs to another manager gets a null text.
        QVERIFY(dates.valueText(moments.addProperty()).isNull());

        KaProperty *moment = moments.addProperty();
        moments.setValue(moment, {{2026, 3, 5}, {7, 8, 9}});
        QCOMPARE(moment->valueText(), "05.03.26 07:08:09");
    }

    void everyListedCursorHasItsOwnNameAndPicture()
    {
        KaCursorPropertyManager manager;
        KaProperty *p = manager.addProperty("p");
        QSet<QString> names;
        QList<QImage> pictures;
        // Runs over the standard shapes, numbered 0 to 18, hence the 19 names below. The blank
        // cursor is the one without a picture.
        for (int shape = Qt::ArrowCursor; shape <= Qt::ClosedHandCursor; ++shape) {
            manager.setValue(p, Qt::CursorShape(shape));
            const QImage picture = p->valueIcon().pixmap(16).toImage();
            QCOMPARE(picture.isNull(), shape == Qt::BlankCursor);
            QVERIFY(!pictures.contains(picture));
            pictures.append(picture);
            names.insert(p->valueText());
        }
        QCOMPARE(names.size(), 19);

        const QCursor bitmap(QPixmap::fromImage(pictures.first()));
        SignalLog log({&manager});
        // Two signals per call make four: a cursor with a bitmap counts as a change even when the
        // same one is set again. It is not among the listed shapes, so it has neither name nor
        // picture.
        manager.setValue(p, bitmap);
        manager.setValue(p, bitmap);
        QCOMPARE(log.take().size(), 4);
        QVERIFY(p->valueText().isNull() && p->valueIcon().isNull());
    }

    void colourSurvivesItsEchoUnlessItIsInvalid()
    {
        KaColorPropertyManager manager;
        KaProperty *p = manager.addProperty("p");
        QVERIFY(!manager.value(p).isValid());
        QCOMPARE(part(p, "Alpha")->valueText(), "255");

        manager.setValue(p, QColor::fromHsv(200, 100, 50));
        // QColor's comparison includes the colour model, so this would fail if the echo of the
        // red, green and blue parts had replaced the HSV colour.
        QCOMPARE(manager.value(p), QColor::fromHsv(200, 100, 50));

        QList<QColor> announced;
        connect(&manager, &KaColorPropertyManager::valueChanged, this,
                [&](KaProperty *, const QColor &color) { announced.append(color); });
        // The parts can form no invalid colour, so their echo makes black of it. As with the point
        // out of range, the echo is announced first and the given value second, and the echo's
        // value stays.
        manager.setValue(p, QColor());
        QCOMPARE(announced, QList<QColor>({Qt::black, QColor()}));
        QCOMPARE(manager.value(p), QColor(Qt::black));
    }

    void translucentSwatchHasAnOpaqueCentre()
    {
        KaColorPropertyManager manager;
        KaProperty *p = manager.addProperty();
        manager.setValue(p, Qt::red);
        manager.subIntPropertyManager()->setValue(part(p, "Alpha"), 128);
        const QImage swatch = p->valueIcon().pixmap(16).toImage();
        // In a picture of 16 pixels the opaque centre begins at pixel 4, so these two pixels lie
        // on either side of its corner.
        QCOMPARE(swatch.pixelColor(3, 3).alpha(), 128);
        QCOMPARE(swatch.pixelColor(4, 4), QColor(Qt::red));
    }

    void localeIsStoredAsGiven_data()
    {
        QTest::addColumn<QLocale>("before");
        QTest::addColumn<QLocale>("given");
        QTest::addColumn<QStringList>("announced");
        const QLocale latinSerbian(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
        QLocale plainNumbers("en_GB");
        plainNumbers.setNumberOptions(QLocale::OmitGroupSeparator);
        QTest::newRow("first country") << QLocale() << QLocale("de_AT") << changeTo("de_AT");
        // A new language first brings its first country, which for German is Austria. The change
        // to Switzerland follows as an echo, and the outer call then announces the given locale,
        // which makes de_AT, de_CH, de_CH. In the row above, the first country is already the
        // right one and a single change is enough.
        QTest::newRow("later country")
            << QLocale() << QLocale("de_CH") << changeTo("de_AT") + changeTo("de_CH") + changeTo("de_CH");
        QTest::newRow("script") << QLocale() << latinSerbian
                                << changeTo("sr_BA") + changeTo("sr_RS") + changeTo("sr_RS");
        // Within one language there is no stop at a first country, so the locale is announced
        // once.
        QTest::newRow("script, same language") << QLocale("sr_BA") << latinSerbian << changeTo("sr_RS");
        QTest::newRow("number options") << QLocale() << plainNumbers << changeTo("en_GB");
        QTest::newRow("C") << QLocale() << QLocale::c() << changeTo("C");
    }

    void localeIsStoredAsGiven()
    {
        QFETCH(QLocale, before);
        QFETCH(QLocale, given);
        KaLocalePropertyManager manager;
        KaProperty *p = manager.addProperty("p");
        manager.setValue(p, before);
        // Made after the starting locale is set, so that the log holds the second change alone.
        SignalLog log({&manager});
        manager.setValue(p, given);
        // The log shows QLocale::name(), which leaves out script and number options, so this
        // comparison is what covers them.
        QCOMPARE(manager.value(p), given);
        QTEST(log.take(), "announced");
        QCOMPARE(part(p, "Country")->valueText(), QLocale::territoryToString(given.territory()));
    }

    void countryIsAnnouncedAfterTheLocaleThatItMakes()
    {
        KaLocalePropertyManager manager;
        KaProperty *p = manager.addProperty("p");
        QStringList localesAtCountryChange;
        QString announced;
        connect(&manager, &KaLocalePropertyManager::valueChanged, this,
                [&](KaProperty *, const QLocale &locale) { announced = locale.name(); });
        connect(manager.subEnumPropertyManager(), &KaEnumPropertyManager::valueChanged, this,
                [&](KaProperty *sub) {
                    if (sub == part(p, "Country"))
                        localesAtCountryChange.append(announced);
                });
        manager.setValue(p, QLocale("de_CH"));
        // When the country's part changes, the locale with that country must have been announced
        // already. In the opposite order the first entry would be an empty text.
        QCOMPARE(localesAtCountryChange, QStringList({"de_AT", "de_CH"}));
    }

    void receiverMayRedirectALocaleOnItsWay()
    {
        KaLocalePropertyManager manager;
        KaProperty *p = manager.addProperty("p");
        connect(&manager, &KaLocalePropertyManager::valueChanged, this,
                [&](KaProperty *, const QLocale &now) {
                    if (now.language() == QLocale::German)
                        manager.setValue(p, QLocale("fr_CA"));
                });
        // The receiver steps in at de_AT, the stop on the way to de_CH. The outer call must then
        // give up its own target, or the German locale would overwrite the receiver's choice.
        manager.setValue(p, QLocale("de_CH"));
        QCOMPARE(manager.value(p), QLocale("fr_CA"));
        QCOMPARE(part(p, "Country")->valueText(), "Canada");
    }

    void everyLocaleOfQtCanBeShown()
    {
        KaLocalePropertyManager manager;
        KaProperty *p = manager.addProperty();
        for (const QLocale &locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            // Coming from another language, each locale has to survive the echo of its first country.
            manager.setValue(p, QLocale::c());
            // Equality covers the script too, so a locale that shares language and country with
            // another must still come back as itself.
            manager.setValue(p, locale);
            QCOMPARE(manager.value(p), locale);
            QCOMPARE(part(p, "Language")->valueText(), QLocale::languageToString(locale.language()));
            QCOMPARE(part(p, "Country")->valueText(), QLocale::territoryToString(locale.territory()));
        }
    }

    void newLanguageKeepsTheCountryIfItCan()
    {
        KaLocalePropertyManager manager;
        KaEnumPropertyManager *parts = manager.subEnumPropertyManager();
        KaProperty *p = manager.addProperty();
        manager.setValue(p, QLocale("de_CH"));
        // Switzerland is among the countries for French and stays. Japanese does not offer it, so
        // the country becomes Japan.
        parts->setValueByName(part(p, "Language"), "French");
        QCOMPARE(p->valueText(), "French, Switzerland");
        parts->setValueByName(part(p, "Language"), "Japanese");
        QCOMPARE(p->valueText(), "Japanese, Japan");
        // An entry that is not in the list of languages stands for no language, and the locale
        // falls back to C.
        parts->setValue(part(p, "Language"), KaEnumPropertyManager::TemporaryEntry, "other");
        QCOMPARE(manager.value(p).language(), QLocale::C);

        // A receiver or a test may delete a part; the whole value must still be settable without
        // it.
        delete part(p, "Language");
        manager.setValue(p, QLocale("de_CH"));
        QCOMPARE(p->valueText(), "German, Switzerland");
    }

    void flagsTakeOnlyNamedBits()
    {
        KaFlagPropertyManager manager;
        KaProperty *p = manager.addProperty("p");
        // Without names there are no bits to set, so the value stays at its initial -1.
        manager.setValue(p, 1);
        QCOMPARE(manager.value(p), -1);

        SignalLog log({&manager});
        // The parts are inserted first, then the names are announced, and last the value goes from
        // -1 to 0.
        manager.setFlagNames(p, {"X", "Y"});
        QCOMPARE(log.take(), QStringList({"propertyInserted(X, p, -)", "propertyInserted(Y, p, X)",
                                          "flagNamesChanged(p, X|Y)"})
                                 + changeTo("0"));
        // Two names allow the values 0 to 3, so 4 and -1 are refused without a signal.
        manager.setValue(p, 4);
        manager.setValue(p, -1);
        QCOMPARE(log.take(), QStringList());

        manager.setValue(p, 2);
        p->setValid(false);
        // A partly checked flag neither sets nor clears its bit: X stays off and Y on, so the
        // value is still 2. The edit makes the property valid all the same.
        for (KaProperty *flag : p->subProperties())
            manager.subBoolPropertyManager()->setValue(flag, Qt::PartiallyChecked);
        QCOMPARE(p->valueText(), "Y");
        QVERIFY(p->isValid());
    }

    void flagsMayChangeWhileTheirNamesAreSet_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expectedParts");
        // These are the names that the outer call is setting anyway, so the receiver adds nothing
        // but the value. Value 2 is the second bit, which gives "d" here and "y" in the next row.
        QTest::newRow("value alone") << QStringList{"c", "d"} << QStringList{"c=No", "d=Yes"};
        QTest::newRow("other names") << QStringList{"x", "y", "z"} << QStringList{"x=No", "y=Yes", "z=No"};
    }

    void flagsMayChangeWhileTheirNamesAreSet()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expectedParts);
        // The receiver steps in at each signal in turn.
        for (int turn = 0;; ++turn) {
            KaFlagPropertyManager manager;
            KaProperty *p = manager.addProperty("p");
            manager.setFlagNames(p, {"a", "b"});
            QStringList announced;
            connect(&manager, &KaFlagPropertyManager::flagNamesChanged, this,
                    [&](KaProperty *, const QStringList &newNames) { announced = newNames; });

            int heard = 0;
            // The signals of the parts count as well, so the receiver also steps in while the
            // parts are only half replaced.
            const SignalHook hook({&manager, manager.subBoolPropertyManager()},
                                  [&](const QMetaMethod &, void **) {
                                      // The count goes up before the receiver acts, so the signals
                                      // that its own calls cause have higher numbers and do not
                                      // set it off again.
                                      if (heard++ != turn)
                                          return;
                                      manager.setFlagNames(p, names);
                                      manager.setValue(p, 2);
                                  });
            manager.setFlagNames(p, {"c", "d"});
            // This turn's number was not reached, so the receiver has stepped in at every signal
            // there is and the loop can end.
            if (heard <= turn)
                break;

            QStringList parts;
            for (const KaProperty *flag : p->subProperties())
                parts.append(flag->propertyName() + '=' + flag->valueText());
            QCOMPARE(parts, expectedParts);
            // A part left over from "a", "b" or the interrupted call would show up in this count.
            QCOMPARE(manager.subBoolPropertyManager()->properties().size(), names.size());
            QCOMPARE(announced, names);
        }
    }

    void namesAfterTheThirtyFirstHaveNoBit()
    {
        KaFlagPropertyManager manager;
        KaProperty *p = manager.addProperty();
        QStringList names;
        while (names.size() < 40)
            names.append(QString::number(names.size()));
        manager.setFlagNames(p, names);
        // Bits 0 to 30 belong to the first 31 names. "33" can be checked but adds nothing to the
        // value.
        manager.subBoolPropertyManager()->setValue(part(p, "33"), Qt::Checked);
        QCOMPARE(manager.value(p), 0);
        // INT_MAX has all 31 bits set, which names "0" to "30" and none of the nine after them.
        manager.setValue(p, INT_MAX);
        QCOMPARE(p->valueText(), names.first(31).join('|'));
    }

    void fontKeepsWhatItsPartsCannotShow()
    {
        KaFontPropertyManager manager;
        KaProperty *p = manager.addProperty("p");
        QFont font("No Such Family", -1, QFont::DemiBold);
        font.setPixelSize(20);
        font.setStyle(QFont::StyleOblique);
        SignalLog log({&manager});
        manager.setValue(p, font);
        // Two signals are one change: the parts show other values than the font has, but they do
        // not write them back.
        QCOMPARE(log.take().size(), 2);
        QCOMPARE(part(p, "Family")->valueText(), QFontDatabase::families().first());
        // A size in pixels leaves the point size at -1, and the part shows its lowest value
        // instead.
        QCOMPARE(part(p, "Point Size")->valueText(), "1");

        KaBoolPropertyManager *switches = manager.subBoolPropertyManager();
        // Neither an unlisted family nor a partly checked switch says what the font should become,
        // so the font is left as it is.
        manager.subEnumPropertyManager()->setValue(part(p, "Family"), KaEnumPropertyManager::TemporaryEntry,
                                                   "other");
        switches->setValue(part(p, "Bold"), Qt::PartiallyChecked);
        QCOMPARE(manager.value(p), font);

        // A definite answer replaces the weight: DemiBold turns into Normal, and Bold follows when
        // the switch is checked again.
        switches->setValue(part(p, "Bold"), Qt::Unchecked);
        QCOMPARE(manager.value(p).weight(), QFont::Normal);
        switches->setValue(part(p, "Bold"), Qt::Checked);
        QCOMPARE(manager.value(p).weight(), QFont::Bold);
        manager.subEnumPropertyManager()->setValueByName(part(p, "Family"), "DejaVu Serif");
        manager.subIntPropertyManager()->setValue(part(p, "Point Size"), 14);
        QCOMPARE(p->valueText(), "DejaVu Serif, 14");
    }

    void fontThatOnlyStopsInheritingIsAChange()
    {
        KaFontPropertyManager manager;
        KaProperty *p = manager.addProperty();
        QFont font;
        // The font looks the same as before, but italic now counts as set by hand. QFont's own
        // comparison ignores that, so the resolve mask has to be compared as well.
        font.setItalic(false);
        manager.setValue(p, font);
        QCOMPARE(manager.value(p).resolveMask(), font.resolveMask());
    }
};

KAM_TEST_MAIN(FurtherManagersTest)
#include "furthermanagerstest.moc"
