/*
 * Checks a variant-based property manager from the outside: properties of many types are created,
 * written and read back, while signal spies and logs record what the manager announces. Two
 * table-driven tests cover values and attributes type by type, and the value table is used a
 * second time to delete things in the middle of a signal. The remaining tests deal with single
 * rules, such as conversion, foreign properties, signal order and parts that are replaced. Each
 * test builds its own manager, so no state passes from one to the next.
 */
#include <kapropertybrowser/variant/kavariantpropertymanager.h>
#include <support/signallog.h>
#include <support/testsupport.h>

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using Manager = KaVariantPropertyManager;

namespace {

// Flattens the direct parts into one line that can be compared, for example "X=3, Y=-4" for a
// point. Parts of parts are not visited, and a property without parts gives an empty string.
QString partsOf(const KaProperty *property)
{
    QStringList parts;
    for (const KaProperty *part : property->subProperties())
        parts.append(part->propertyName() + '=' + part->valueText());
    return parts.join(", ");
}

// Sums the properties held by the managers found below this one in the QObject tree. The manager's
// own list is not included, so a property left behind in an inner manager shows up here even when
// that list is empty.
int typedPropertyCount(const Manager &manager)
{
    int count = 0;
    for (const auto *typed : manager.findChildren<KaAbstractPropertyManager *>())
        count += int(typed->properties().size());
    return count;
}

// Sets both name lists whatever the type is, because an attribute that a type doesn't have is
// ignored. With three names, an enum has the values 0 to 2 and a flag property the bits 1, 2 and
// 4.
KaVariantProperty *addWithNames(Manager &manager, int type)
{
    KaVariantProperty *property = manager.addProperty(type, "p");
    for (const char *attribute : {"enumNames", "flagNames"})
        property->setAttribute(attribute, QStringList{"a", "b", "c"});
    return property;
}

/// Adds a type of its own, which is made of an integer.
class ExtendedManager : public Manager
{
public:
    bool isPropertyTypeSupported(int type) const override
    {
        return type == QMetaType::QLine || Manager::isPropertyTypeSupported(type);
    }

    // The line is a constant and doesn't follow the "length" part, so a test can tell that reading
    // went through this override.
    QVariant value(const KaProperty *property) const override
    {
        return propertyType(property) == QMetaType::QLine ? QLine(1, 2, 3, 4) : Manager::value(property);
    }

protected:
    // Relies on propertyType() already knowing the new property at this point. The part comes from
    // the same manager's addProperty(), which makes it an ordinary integer property that can be
    // written through this manager.
    void initializeProperty(KaProperty *property) override
    {
        if (propertyType(property) == QMetaType::QLine)
            property->addSubProperty(addProperty(QMetaType::Int, "length"));
        Manager::initializeProperty(property);
    }
};

} // namespace

// QTest runs the private slots as tests, and a slot ending in _data fills the table for the slot
// it is named after. As the class has Q_OBJECT and is defined in a source file, the moc include at
// the end has to stay.
class VariantManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyTypeIsWrittenReadAndObserved_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("parts");
        // The attributes are given as one string, joined by blanks in the order in which the
        // manager lists them.
        const auto row = [](const QVariant &value, const QString &text, const QString &attributes = {},
                            const QString &parts = {}, int type = 0) {
            // Zero means that the property type is the type of the value. Bool, enum, flag and
            // group rows must pass theirs, since their value is an int or nothing at all.
            type = type ? type : value.typeId();
            QTest::newRow(QMetaType(type).name()) << type << value << text << attributes << parts;
        };
        QFont font("DejaVu Sans", 14, QFont::Medium);
        font.setStrikeOut(true);

        row(7, "7", "maximum minimum singleStep");
        row(2.5, "2.50", "decimals maximum minimum singleStep");
        row(2, "Yes", "", "", QMetaType::Bool);
        row("text", "text", "regExp");
        row(QDate(2001, 3, 5), "3/5/01", "maximum minimum");
        row(QTime(7, 8, 9), "07:08:09");
        row(QDateTime({2001, 3, 5}, {19, 8, 9}), "3/5/01 19:08:09");
        row(QKeySequence("Ctrl+S"), "Ctrl+S");
        row(QChar('x'), "x");
        row(QLocale("de_AT"), "German, Austria", "", "Language=German, Country=Austria");
        row(QPoint(3, -4), "(3, -4)", "", "X=3, Y=-4");
        row(QPointF(1.5, -2), "(1.50, -2.00)", "decimals", "X=1.50, Y=-2.00");
        row(QSize(3, 4), "3 x 4", "maximum minimum", "Width=3, Height=4");
        row(QSizeF(3.5, 4), "3.50 x 4.00", "decimals maximum minimum", "Width=3.50, Height=4.00");
        row(QRect(1, 2, 3, 4), "[(1, 2), 3 x 4]", "constraint", "X=1, Y=2, Width=3, Height=4");
        row(QRectF(1, 2, 3, 4.5), "[(1.00, 2.00), 3.00 x 4.50]", "constraint decimals",
            "X=1.00, Y=2.00, Width=3.00, Height=4.50");
        row(QColor(255, 128, 0, 9), "[255, 128, 0] (9)", "", "Red=255, Green=128, Blue=0, Alpha=9");
        // The value is an index into the names a, b, c, so 1 reads "b".
        row(1, "b", "enumIcons enumNames", "", Manager::enumTypeId());
        row(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum), "[Expanding, Minimum, 0, 0]", "",
            "Horizontal Policy=Expanding, Vertical Policy=Minimum, Horizontal Stretch=0, Vertical Stretch=0");
        row(font, "DejaVu Sans, 14", "",
            "Family=DejaVu Sans, Point Size=14, Bold=Yes, Italic=No, Underline=No, Strikeout=Yes, "
            "Kerning=Yes");
        row(QCursor(Qt::SizeFDiagCursor), "Size Backslash");
        // 5 is 1 + 4, so the first and third names are set and the second is not.
        row(5, "a|c", "flagNames", "a=Yes, b=No, c=Yes", Manager::flagTypeId());
        row({}, "", "", "", Manager::groupTypeId());
    }

    void everyTypeIsWrittenReadAndObserved()
    {
        QFETCH(int, type);
        QFETCH(QVariant, value);
        Manager manager;
        KaVariantProperty *property = addWithNames(manager, type);
        QCOMPARE(property->propertyType(), type);
        // A bool property reports bool as its value type, yet the value in its row is the int 2
        // and must come back as an int.
        QCOMPARE(property->valueType(), type == QMetaType::Bool ? type : value.typeId());
        QCOMPARE(property->hasValue(), value.isValid());
        QTEST(manager.attributes(type).join(' '), "attributes");

        QSignalSpy changes(&manager, &Manager::valueChanged);
        property->setValue(value);
        QCOMPARE(property->value().typeId(), value.typeId());
        QCOMPARE(property->value(), value);
        QTEST(property->valueText(), "text");
        QTEST(partsOf(property), "parts");
        // The last signal has to name the property itself and carry the complete value; earlier
        // ones are not checked. The group row has an invalid value and is left out, as last()
        // needs a list that isn't empty.
        if (value.isValid())
            QCOMPARE(changes.last(), QVariantList({QVariant::fromValue<KaProperty *>(property), value}));

        // Writing the value that is already set must stay silent.
        changes.clear();
        property->setValue(value);
        QCOMPARE(changes.size(), 0);

        // Deleting the property must also remove its parts, both from the manager and from the
        // typed managers inside it.
        delete property;
        QCOMPARE(manager.properties().size(), 0);
        QCOMPARE(typedPropertyCount(manager), 0);
    }

    void receiverMayDeleteAtAnySignal_data() { everyTypeIsWrittenReadAndObserved_data(); }

    void receiverMayDeleteAtAnySignal()
    {
        QFETCH(int, type);
        QFETCH(QVariant, value);
        for (const bool wholeManager : {false, true}) {
            // Each round lets the signal with the number fatal do the damage, and the next round
            // moves on by one. If a round sees three signals, numbers 0 to 2 exist; the round with
            // fatal = 3 then ends with seen = 3 and stops the loop.
            for (int fatal = 0, seen = 1; seen > fatal; ++fatal) {
                // The QPointer becomes null when the hook deletes the manager, which is what the
                // checks below and the final delete depend on.
                const QPointer<Manager> manager = new Manager;
                seen = 0;
                const SignalHook hook({manager}, [&](auto...) {
                    // The counter moves on before anything is deleted, so signals sent by the
                    // deletion itself get higher numbers and don't start it again.
                    if (seen++ != fatal)
                        return;
                    if (wholeManager)
                        delete manager;
                    else
                        manager->clear();
                });
                KaProperty *property = manager->addProperty(type, "p");
                for (const char *attribute : {"enumNames", "flagNames"}) {
                    if (manager)
                        manager->setAttribute(property, attribute, QStringList{"a", "b", "c"});
                }
                // After clear() the property may be gone while the manager lives on. The calls
                // therefore go through the manager and only hand it the pointer.
                if (manager)
                    manager->setValue(property, value);
                delete manager;
            }
        }
    }

    void everyAttributeIsWrittenReadAndObserved_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QVariant>("value");
        const auto row = [](int type, const char *attribute, const QVariant &value) {
            QTest::addRow("%s %s", QMetaType(type).name(), attribute) << type << attribute << value;
        };
        for (const QVariant &border : QVariantList{5, 5.5, QDate(2001, 2, 3), QSize(3, 4), QSizeF(3.5, 4)}) {
            row(border.typeId(), "minimum", border);
            row(border.typeId(), "maximum", border);
        }
        for (const int type : {QMetaType::Double, QMetaType::QPointF, QMetaType::QSizeF, QMetaType::QRectF})
            row(type, "decimals", 4);
        row(QMetaType::Int, "singleStep", 3);
        row(QMetaType::Double, "singleStep", 0.25);
        row(QMetaType::QString, "regExp", QRegularExpression("[a-z]*"));
        row(QMetaType::QRect, "constraint", QRect(1, 2, 3, 4));
        row(QMetaType::QRectF, "constraint", QRectF(1, 2, 3, 4.5));
        row(Manager::enumTypeId(), "enumNames", QStringList{"a", "b"});
        row(Manager::flagTypeId(), "flagNames", QStringList{"a", "b"});
    }

    void everyAttributeIsWrittenReadAndObserved()
    {
        QFETCH(int, type);
        QFETCH(QString, attribute);
        QFETCH(QVariant, value);
        Manager manager;
        KaVariantProperty *property = manager.addProperty(type);
        QSignalSpy changes(&manager, &Manager::attributeChanged);

        property->setAttribute(attribute, value);
        QCOMPARE(manager.attributeType(type, attribute), value.typeId());
        QCOMPARE(property->attributeValue(attribute), value);
        // Counts only signals with exactly these arguments. Others may come along, as when a new
        // minimum announces the maximum too.
        QCOMPARE(changes.count({QVariant::fromValue<KaProperty *>(property), attribute, value}), 1);
    }

    void iconsTravelAsAnIconMap()
    {
        Manager manager;
        QCOMPARE(QMetaType::fromName("KaIconMap").id(), Manager::iconMapTypeId());
        QCOMPARE(QMetaType::fromName("KaEnumPropertyType").id(), Manager::enumTypeId());

        KaVariantProperty *property = addWithNames(manager, Manager::enumTypeId());
        QSignalSpy changes(&manager, &Manager::attributeChanged);
        const QIcon icon(QPixmap(4, 4));
        // The value was never set, so the icon for index 0 is the one expected. Icons are compared
        // by cache key because QIcon has no equality operator, which also keeps this attribute out
        // of the table above.
        property->setAttribute("enumIcons", QVariant::fromValue(KaIconMap{{0, icon}}));
        QCOMPARE(property->valueIcon().cacheKey(), icon.cacheKey());
        QCOMPARE(property->attributeValue("enumIcons").typeId(), Manager::iconMapTypeId());
        QCOMPARE(changes.value(0).value(2).typeId(), Manager::iconMapTypeId());
    }

    void valuesAreConvertedOrIgnored_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<int>("expected");
        QTest::newRow("number as text") << int(QMetaType::Int) << QVariant("12") << 12;
        // Text counts as convertible to a number even if it holds none, so the result is 0 and not
        // the old value.
        QTest::newRow("text that is no number") << int(QMetaType::Int) << QVariant("abc") << 0;
        QTest::newRow("other type") << int(QMetaType::Int) << QVariant(QColor(Qt::red)) << 1;
        QTest::newRow("invalid") << int(QMetaType::Int) << QVariant() << 1;
        QTest::newRow("false") << int(QMetaType::Bool) << QVariant(false) << 0;
        // An int 1 written to a bool property is read back as 2, the number shown as "Yes" in the
        // value table.
        QTest::newRow("the state for differing values") << int(QMetaType::Bool) << QVariant(1) << 2;
    }

    void valuesAreConvertedOrIgnored()
    {
        QFETCH(int, type);
        QFETCH(QVariant, written);
        Manager manager;
        KaVariantProperty *property = manager.addProperty(type);
        // Starting from 1 separates the outcomes for an integer: an ignored write leaves 1, a
        // failed conversion gives 0.
        property->setValue(1);
        property->setValue(written);
        QTEST(property->value().toInt(), "expected");
    }

    void whatIsUnknownIsIgnored()
    {
        Manager manager;
        QVERIFY(!manager.addProperty(QMetaType::UInt));
        QCOMPARE(manager.valueType(QMetaType::UInt), 0);
        QCOMPARE(manager.attributeType(QMetaType::Int, "decimals"), 0);

        KaVariantProperty *own = manager.addProperty(QMetaType::Int);
        // The qualified call reaches the base overload that takes no type. It follows a successful
        // addProperty(), so a type remembered from there would be noticed.
        QVERIFY(!manager.KaAbstractPropertyManager::addProperty("x"));
        Manager other;
        KaVariantProperty *foreign = other.addProperty(QMetaType::Int);
        foreign->setValue(3);

        // Created after the foreign value is set, so the log covers just the five calls below: an
        // attribute of another type, a name in the wrong case, a value that can't be converted and
        // two writes to another manager's property.
        SignalLog log({&manager, &other});
        own->setAttribute("decimals", 3);
        own->setAttribute("Minimum", 3);
        own->setAttribute("minimum", QColor(Qt::red));
        manager.setValue(foreign, 4);
        manager.setAttribute(foreign, "minimum", 4);
        QCOMPARE(log.take(), QStringList());

        QCOMPARE(manager.propertyType(foreign), 0);
        QVERIFY(!manager.attributeValue(foreign, "minimum").isValid());
        // Unlike type and attributes, value and text of a foreign property can be read here. The 3
        // also proves that writing 4 had no effect.
        QCOMPARE(manager.value(foreign), 3);
        QCOMPARE(manager.valueText(foreign), "3");
    }

    void partsAreReportedWithTheirWhole()
    {
        Manager manager;
        KaVariantProperty *size = manager.addProperty(QMetaType::QSize, "p");
        SignalLog log({&manager});

        // Writing a part changes the whole, and the whole is announced first.
        manager.setValue(size->findProperty("Width"), 5);
        QCOMPARE(log.take(), QStringList({"valueChanged(p, 5x0)", "propertyChanged(p)",
                                          "valueChanged(Width, 5)", "propertyChanged(Width)"}));

        // Both borders are announced even though the maximum stays the same; its odd look is
        // 2147483647 rounded by the log. Height keeps its minimum of 0 and is silent, and the
        // width of 5 already fits, so no value changes.
        size->setAttribute("minimum", QSize(2, 0));
        QCOMPARE(log.take(), QStringList({"attributeChanged(p, minimum, 2x0)",
                                          "attributeChanged(p, maximum, 2.14748e+09x2.14748e+09)",
                                          "attributeChanged(Width, minimum, 2)",
                                          "attributeChanged(Width, maximum, 2147483647)"}));

        delete size;
        QCOMPARE(log.take(),
                 QStringList({"propertyDestroyed(p)", "propertyRemoved(Width, p)", "propertyDestroyed(Width)",
                              "propertyRemoved(Height, p)", "propertyDestroyed(Height)"}));
    }

    void newFlagNamesReplaceTheParts()
    {
        Manager manager;
        KaVariantProperty *flags = addWithNames(manager, Manager::flagTypeId());
        // With one part deleted by hand, writing 7 (all three bits) and later replacing the names
        // must cope with the gap.
        delete flags->findProperty("b");
        flags->setValue(7);
        QCOMPARE(partsOf(flags), "a=Yes, c=Yes");

        // A part answers from the moment that it is announced.
        QVariantList announced;
        connect(&manager, &Manager::propertyInserted, this,
                [&](KaProperty *part) { announced.append(manager.value(part)); });
        flags->setAttribute("flagNames", QStringList{"x", "y"});
        QCOMPARE(announced, QVariantList({0, 0}));
        QCOMPARE(partsOf(flags), "x=No, y=No");
        // The three are the flag property and its new parts x and y, so a and c are really gone.
        QCOMPARE(manager.properties().size(), 3);
    }

    void subclassMayAddAType()
    {
        ExtendedManager manager;
        KaVariantProperty *line = manager.addProperty(QMetaType::QLine);
        QCOMPARE(line->value(), QLine(1, 2, 3, 4));
        // The part is written through the manager's ordinary integer path, with no code for it in
        // the subclass.
        manager.setValue(line->findProperty("length"), 9);
        QCOMPARE(partsOf(line), "length=9");
    }
};

KAM_TEST_MAIN(VariantManagerTest)
#include "variantmanagertest.moc"
