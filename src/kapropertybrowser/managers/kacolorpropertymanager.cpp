/*
 * Holds a colour per property and offers its four channels as integer sub-properties. A colour
 * that is set as a whole is split by part() into the channels, and a change of one channel comes
 * back through withPart(), whose result is stored as the new colour. Both directions use one table
 * of channels, in which the position is the role that the base class passes along.
 */
#include "kacolorpropertymanager.h"

#include "compoundmanager_p.h"
#include "kaintpropertymanager.h"
#include "valuemanager_p.h"

#include <kapropertybrowser/kapropertybrowserutils_p.h>

namespace {

struct Channel
{
    int (QColor::*read)() const;
    void (QColor::*write)(int);
};

// The order must match the names in the constructor below, since a role indexes both: role 1 is
// called "Green" and reads QColor::green().
constexpr Channel Channels[] = {
    {&QColor::red, &QColor::setRed},
    {&QColor::green, &QColor::setGreen},
    {&QColor::blue, &QColor::setBlue},
    {&QColor::alpha, &QColor::setAlpha},
};

} // namespace

class KaColorPropertyManagerPrivate
    : public NumericCompoundPrivate<ValueManagerPrivate<KaColorPropertyManager, PlainRecord<QColor>>,
                                    KaIntPropertyManager>
{
public:
    explicit KaColorPropertyManagerPrivate(KaColorPropertyManager *manager)
        : NumericCompoundPrivate(
            manager,
            {QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue"), QStringLiteral("Alpha")},
            PartChange::KeepsValidFlag)
    {
    }

private:
    bool announcesValueAsGiven() const override { return true; }

    int part(const Record &record, int role) const override
    {
        // An invalid colour reads as 0, 0, 0 and alpha 255, which gives the sub-properties of a
        // new property their start values.
        return std::invoke(Channels[role].read, record.val);
    }

    // The same for every channel, and the range that the integer setters of QColor accept.
    Range partRange(const Record &, int) const override { return {0, 255}; }

    QColor withPart(const Record &record, int role, int n) const override
    {
        // For an invalid colour even an equal number is written. When such a colour replaces (255,
        // 0, 0), "Red" drops to 0 and reports it; red already reads 0 in the stored colour, but
        // setRed(0) turns that into valid black. The alpha setter alone leaves an invalid colour
        // invalid.
        QColor color = record.val;
        // Writing a channel back would turn an HSV colour into RGB, and round a 16-bit one.
        if (!color.isValid() || part(record, role) != n)
            std::invoke(Channels[role].write, color, n);
        return color;
    }
};

KaColorPropertyManager::KaColorPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaColorPropertyManagerPrivate>(this))
{
}

KaColorPropertyManager::~KaColorPropertyManager()
{
    // The sub-properties are destroyed through d, so this must come before d goes away.
    clear();
}

KaIntPropertyManager *KaColorPropertyManager::subIntPropertyManager() const
{
    return d->subManager;
}

QColor KaColorPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QString KaColorPropertyManager::valueText(const KaProperty *property) const
{
    return d->text(property,
                   [](const auto &record) { return KaPropertyBrowserUtils::colorValueText(record.val); });
}

QIcon KaColorPropertyManager::valueIcon(const KaProperty *property) const
{
    return d->find(property) ? KaPropertyBrowserUtils::brushValueIcon(value(property)) : QIcon();
}

void KaColorPropertyManager::setValue(KaProperty *property, const QColor &val)
{
    d->setValue(property, val);
}

void KaColorPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaColorPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
