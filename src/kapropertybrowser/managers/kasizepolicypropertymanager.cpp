/*
 * Implements the size policy manager, which splits each QSizePolicy into two enum and two integer
 * sub-properties and puts it together again. Data flows both ways: showValue() spreads a value
 * over the sub-properties, while the two slots take an edited part, merge it into the present
 * value and hand the result to setValue(). The role, a position in the list of sub-properties,
 * tells both directions which part is meant. Policies travel as indexes into the names of
 * metaEnumProvider(), so they are converted at each crossing.
 */
#include "kasizepolicypropertymanager.h"

#include "compoundmanager_p.h"
#include "kaenumpropertymanager.h"
#include "kaintpropertymanager.h"
#include "kametaenumprovider_p.h"
#include "valuemanager_p.h"

namespace {

// The order must match the list in createSubProperties(), since a sub-property is known to the
// slots and to showValue() only by its role.
enum Role { HorizontalPolicy, VerticalPolicy, HorizontalStretch, VerticalStretch };

// QSizePolicy accepts stretch factors from 0 to 255 only, so the editors are held to that range.
constexpr int MaximumStretch = 255;

// Any role other than HorizontalPolicy reads the vertical policy, so callers must not pass a
// stretch role.
int policyIndex(const QSizePolicy &sizePolicy, int role)
{
    return metaEnumProvider()->sizePolicyToIndex(role == HorizontalPolicy ? sizePolicy.horizontalPolicy()
                                                                          : sizePolicy.verticalPolicy());
}

} // namespace

class KaSizePolicyPropertyManagerPrivate
    : public CompoundManagerPrivate<
          ValueManagerPrivate<KaSizePolicyPropertyManager, PlainRecord<QSizePolicy>>>
{
public:
    explicit KaSizePolicyPropertyManagerPrivate(KaSizePolicyPropertyManager *manager)
        : CompoundManagerPrivate(manager)
        , intManager(subProperties.addManager<KaIntPropertyManager>(
              manager, [this](auto... change) { slotIntChanged(change...); }))
        , enumManager(subProperties.addManager<KaEnumPropertyManager>(
              manager, [this](auto... change) { slotEnumChanged(change...); }))
    {
    }

    // Needs the record that initialize() creates, because a change of a sub-property reads the
    // value of its parent.
    void createSubProperties(KaProperty *property)
    {
        // The names select their first entry, Fixed, which is also the policy of a new value.
        const auto setUpPolicy = [this](KaProperty *sub) {
            enumManager->setEnumNames(sub, metaEnumProvider()->policyNames());
        };
        const auto setUpStretch = [this](KaProperty *sub) { intManager->setRange(sub, 0, MaximumStretch); };
        subProperties.create(property, {{QStringLiteral("Horizontal Policy"), enumManager, setUpPolicy},
                                        {QStringLiteral("Vertical Policy"), enumManager, setUpPolicy},
                                        {QStringLiteral("Horizontal Stretch"), intManager, setUpStretch},
                                        {QStringLiteral("Vertical Stretch"), intManager, setUpStretch}});
    }

    KaIntPropertyManager *const intManager;
    KaEnumPropertyManager *const enumManager;

private:
    // Reads the value anew for each sub-property, so that a change made while an earlier one was
    // being set is not overwritten with a stale copy.
    void showValue(KaProperty *property) override
    {
        subProperties.forEach(property, [this, property](int role, KaProperty *sub) {
            const QSizePolicy val = value(property);
            // The index of an unlisted policy is that of the temporary entry, which then shows an empty name.
            if (role == HorizontalPolicy || role == VerticalPolicy)
                enumManager->setValue(sub, policyIndex(val, role));
            else
                intManager->setValue(sub, role == HorizontalStretch ? val.horizontalStretch()
                                                                    : val.verticalStretch());
        });
    }

    void slotEnumChanged(KaProperty *property, int role, int index)
    {
        // An index without a policy, such as that of the temporary entry for an unlisted policy,
        // leaves the value as it is.
        const std::optional<QSizePolicy::Policy> policy = metaEnumProvider()->indexToSizePolicy(index);
        if (!policy)
            return;
        QSizePolicy val = value(property);
        if (role == HorizontalPolicy)
            val.setHorizontalPolicy(*policy);
        else
            val.setVerticalPolicy(*policy);
        setValue(property, val);
    }

    // Changes one stretch and keeps the other three parts: with [Fixed, Expanding, 0, 0], role
    // VerticalStretch and stretch 1, the new value is [Fixed, Expanding, 0, 1].
    void slotIntChanged(KaProperty *property, int role, int stretch)
    {
        QSizePolicy val = value(property);
        if (role == HorizontalStretch)
            val.setHorizontalStretch(stretch);
        else
            val.setVerticalStretch(stretch);
        // Comes before setValue(), so receivers of valueChanged() already see a valid property.
        // slotEnumChanged() leaves the flag alone.
        property->setValid(true);
        setValue(property, val);
    }
};

KaSizePolicyPropertyManager::KaSizePolicyPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaSizePolicyPropertyManagerPrivate>(this))
{
}

KaSizePolicyPropertyManager::~KaSizePolicyPropertyManager()
{
    // Properties must go while d, and with it both sub-managers' bookkeeping, is still alive.
    clear();
}

KaIntPropertyManager *KaSizePolicyPropertyManager::subIntPropertyManager() const
{
    return d->intManager;
}

KaEnumPropertyManager *KaSizePolicyPropertyManager::subEnumPropertyManager() const
{
    return d->enumManager;
}

QSizePolicy KaSizePolicyPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QString KaSizePolicyPropertyManager::valueText(const KaProperty *property) const
{
    return d->text(property, [](const auto &record) {
        const QSizePolicy &val = record.val;
        // QStringList::value() yields an empty string for an index outside the list, where
        // operator[] would be out of bounds.
        const QStringList names = metaEnumProvider()->policyNames();
        return QStringLiteral("[%1, %2, %3, %4]")
            .arg(names.value(policyIndex(val, HorizontalPolicy)),
                 names.value(policyIndex(val, VerticalPolicy)), QString::number(val.horizontalStretch()),
                 QString::number(val.verticalStretch()));
    });
}

void KaSizePolicyPropertyManager::setValue(KaProperty *property, const QSizePolicy &val)
{
    d->setValue(property, val);
}

void KaSizePolicyPropertyManager::initializeProperty(KaProperty *property)
{
    // The record comes first; the sub-properties created next depend on it.
    d->initialize(property);
    d->createSubProperties(property);
}

void KaSizePolicyPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
