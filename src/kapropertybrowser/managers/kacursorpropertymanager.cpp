/*
 * Stores a cursor per property and gets its name and picture from KaCursorDatabase by shape. The
 * storing is inherited; this class supplies its own test for whether a new cursor differs from the
 * stored one.
 */
#include "kacursorpropertymanager.h"

#include "kacursordatabase_p.h"
#include "valuemanager_p.h"

class KaCursorPropertyManagerPrivate
    : public ValueManagerPrivate<KaCursorPropertyManager, PlainRecord<QCursor>>
{
public:
    using ValueManagerPrivate::ValueManagerPrivate;

private:
    // All bitmap cursors share one shape whatever their pictures, so an equal shape proves nothing
    // for them, and even a cursor compared with itself counts as different. For the other shapes,
    // the shape says it all: an arrow set over an arrow is no change.
    bool equal(const QCursor &first, const QCursor &second) const override
    {
        return first.shape() == second.shape() && first.shape() != Qt::BitmapCursor;
    }
};

KaCursorPropertyManager::KaCursorPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaCursorPropertyManagerPrivate>(this))
{
}

KaCursorPropertyManager::~KaCursorPropertyManager()
{
    // Must run before d and the overrides of this class are gone.
    clear();
}

QCursor KaCursorPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QString KaCursorPropertyManager::valueText(const KaProperty *property) const
{
    return d->text(property,
                   [](const auto &record) { return KaCursorDatabase::cursorToShapeName(record.val); });
}

QIcon KaCursorPropertyManager::valueIcon(const KaProperty *property) const
{
    return d->find(property) ? KaCursorDatabase::cursorToShapeIcon(value(property)) : QIcon();
}

void KaCursorPropertyManager::setValue(KaProperty *property, const QCursor &val)
{
    d->setValue(property, val);
}

void KaCursorPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaCursorPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
