/*
 * Holds a date with a lower and an upper border per property. The calls that read or change them
 * go to the private object, whose base class keeps the three consistent, while the record defined
 * here supplies their start values. The text is made anew on each call, with a format that is
 * fixed when the manager is built.
 */
#include "kadatepropertymanager.h"

#include "rangedmanager_p.h"

#include <QLocale>

namespace {

struct DateRecord
{
    // Evaluated for each record that is built, not once at program start, so properties created on
    // different days start with different dates.
    QDate val = QDate::currentDate();
    QDate minVal = QDate(1752, 9, 14);
    QDate maxVal = QDate(7999, 12, 31);
};

} // namespace

class KaDatePropertyManagerPrivate : public RangedManagerPrivate<KaDatePropertyManager, DateRecord>
{
public:
    using RangedManagerPrivate::RangedManagerPrivate;

    // A later QLocale::setDefault() does not reach a manager that exists already, so all its texts
    // keep one format. The stored dates do not depend on it.
    const QString m_format = QLocale().dateFormat(QLocale::ShortFormat);
};

KaDatePropertyManager::KaDatePropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaDatePropertyManagerPrivate>(this))
{
}

KaDatePropertyManager::~KaDatePropertyManager()
{
    clear();
}

QDate KaDatePropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QDate KaDatePropertyManager::minimum(const KaProperty *property) const
{
    return d->minimum(property);
}

QDate KaDatePropertyManager::maximum(const KaProperty *property) const
{
    return d->maximum(property);
}

QString KaDatePropertyManager::valueText(const KaProperty *property) const
{
    // QDate::toString() gives an empty string for an invalid date.
    return value(property).toString(d->m_format);
}

void KaDatePropertyManager::setValue(KaProperty *property, const QDate &val)
{
    d->setValue(property, val);
}

void KaDatePropertyManager::setMinimum(KaProperty *property, const QDate &minVal)
{
    d->setMinimum(property, minVal);
}

void KaDatePropertyManager::setMaximum(KaProperty *property, const QDate &maxVal)
{
    d->setMaximum(property, maxVal);
}

void KaDatePropertyManager::setRange(KaProperty *property, const QDate &minVal, const QDate &maxVal)
{
    d->setRange(property, minVal, maxVal);
}

void KaDatePropertyManager::initializeProperty(KaProperty *property)
{
    // No start record is passed, so the initializers of DateRecord apply.
    d->initialize(property);
}

void KaDatePropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
