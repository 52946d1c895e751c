/*
 * Holds one key sequence per property, with no range, step or sub-property beside it. Reads,
 * writes and set-up go to the private object d, whose base ValueManagerPrivate works on a
 * PlainRecord; what is decided here is how the value is written as text.
 */
#include "kakeysequencepropertymanager.h"

#include "valuemanager_p.h"

class KaKeySequencePropertyManagerPrivate
    : public ValueManagerPrivate<KaKeySequencePropertyManager, PlainRecord<QKeySequence>>
{
public:
    using ValueManagerPrivate::ValueManagerPrivate;
};

KaKeySequencePropertyManager::KaKeySequencePropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaKeySequencePropertyManagerPrivate>(this))
{
}

KaKeySequencePropertyManager::~KaKeySequencePropertyManager()
{
    // Must come before d is destroyed, as uninitializeProperty() works through it.
    clear();
}

QKeySequence KaKeySequencePropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QString KaKeySequencePropertyManager::valueText(const KaProperty *property) const
{
    // NativeText is for display and differs by platform: on macOS the modifiers appear as symbols,
    // so this text is not a portable form to store.
    return d->text(property,
                   [](const auto &record) { return record.val.toString(QKeySequence::NativeText); });
}

void KaKeySequencePropertyManager::setValue(KaProperty *property, const QKeySequence &val)
{
    d->setValue(property, val);
}

void KaKeySequencePropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaKeySequencePropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
