#include "kaflagpropertymanager.h"

#include "compoundmanager_p.h"
#include "kaboolpropertymanager.h"
#include "valuemanager_p.h"

#include <limits>

namespace {

struct FlagRecord
{
    int val = -1;
    QStringList flagNames;
    /// Counts the changes of the names.
    quint64 revision = 0;
};

constexpr int BitCount = std::numeric_limits<int>::digits;

int bitOf(qsizetype flag)
{
    return flag < BitCount ? 1 << flag : 0;
}

int allBits(qsizetype flagCount)
{
    return flagCount < BitCount ? bitOf(flagCount) - 1 : std::numeric_limits<int>::max();
}

QString namesOfSetFlags(const FlagRecord &record)
{
    QString text = QStringLiteral("");
    for (qsizetype flag = 0; flag < record.flagNames.size(); ++flag) {
        if (!(record.val & bitOf(flag)))
            continue;
        if (!text.isEmpty())
            text += u'|';
        text += record.flagNames.at(flag);
    }
    return text;
}

} // namespace

class KaFlagPropertyManagerPrivate
    : public CompoundManagerPrivate<ValueManagerPrivate<KaFlagPropertyManager, FlagRecord>>
{
public:
    explicit KaFlagPropertyManagerPrivate(KaFlagPropertyManager *manager)
        : CompoundManagerPrivate(manager)
        , boolManager(subProperties.addManager<KaBoolPropertyManager>(
              manager, [this](auto... change) { slotBoolChanged(change...); }))
    {
    }

    void setFlagNames(KaProperty *property, const QStringList &names)
    {
        if (!setAttribute(property, &FlagRecord::flagNames, names))
            return;
        find(property)->val = 0;
        const quint64 revision = ++find(property)->revision;

        QList<SubProperties::Role> roles;
        for (const QString &name : names)
            roles.append({name, boolManager});

        // A receiver that sets other names builds and announces those, and leaves nothing to do here.
        const PropertyPointer alive(property);
        const auto isOutdated = [&] { return !alive || find(property)->revision != revision; };
        subProperties.destroy(property);
        if (!isOutdated())
            subProperties.create(property, roles, isOutdated);
        // A receiver may also have set flags that had no sub-property yet.
        if (!isOutdated())
            showValue(property);
        if (!isOutdated())
            Q_EMIT q->flagNamesChanged(property, names);
        if (!isOutdated())
            announceValue(property);
    }

    KaBoolPropertyManager *const boolManager;

private:
    std::optional<int> admit(const FlagRecord &record, const int &val) const override
    {
        return val >= 0 && val <= allBits(record.flagNames.size()) ? std::optional(val) : std::nullopt;
    }

    void showValue(KaProperty *property) override
    {
        subProperties.forEach(property, [this, property](int flag, KaProperty *sub) {
            boolManager->setValue(sub, value(property) & bitOf(flag) ? Qt::Checked : Qt::Unchecked);
        });
    }

    void slotBoolChanged(KaProperty *property, int flag, int state)
    {
        const PropertyPointer alive(property);
        if (state == Qt::Checked)
            setValue(property, value(property) | bitOf(flag));
        else if (state == Qt::Unchecked)
            setValue(property, value(property) & ~bitOf(flag));
        if (alive)
            property->setValid(true);
    }
};

KaFlagPropertyManager::KaFlagPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaFlagPropertyManagerPrivate>(this))
{
}

KaFlagPropertyManager::~KaFlagPropertyManager()
{
    clear();
}

KaBoolPropertyManager *KaFlagPropertyManager::subBoolPropertyManager() const
{
    return d->boolManager;
}

int KaFlagPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QStringList KaFlagPropertyManager::flagNames(const KaProperty *property) const
{
    return d->getData(property, &FlagRecord::flagNames);
}

QString KaFlagPropertyManager::valueText(const KaProperty *property) const
{
    return d->text(property, namesOfSetFlags);
}

void KaFlagPropertyManager::setValue(KaProperty *property, int val)
{
    d->setValue(property, val);
}

void KaFlagPropertyManager::setFlagNames(KaProperty *property, const QStringList &names)
{
    d->setFlagNames(property, names);
}

void KaFlagPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaFlagPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
