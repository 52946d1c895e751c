/*
 * Implements the text line manager. Each property has a record with its text, a regular
 * expression, an input mask and two numeric regions. A new text passes through admit(), which
 * checks it against the expression; the other attributes are merely stored and announced, for
 * editors to apply. Setters of attributes share setAttribute(), whose result decides whether a
 * signal follows.
 */
#include "kastringpropertymanager.h"

#include "valuemanager_p.h"

#include <kapropertybrowser/patterns_p.h>

namespace {

struct StringRecord
{
    QString val;
    QRegularExpression regExp = Patterns::acceptAll();
    QString inputMask;
    // Both regions start as 0 and 0, which counts as no region because the top is not greater than
    // the bottom.
    std::pair<int, int> intRegion;
    std::pair<double, double> doubleRegion;
};

} // namespace

class KaStringPropertyManagerPrivate : public ValueManagerPrivate<KaStringPropertyManager, StringRecord>
{
public:
    using ValueManagerPrivate::ValueManagerPrivate;

private:
    // Gives the text back unchanged or refuses it with an empty optional; it is never altered to
    // fit.
    std::optional<QString> admit(const StringRecord &record, const QString &val) const override
    {
        return Patterns::accepts(record.regExp, val) ? std::optional(val) : std::nullopt;
    }
};

KaStringPropertyManager::KaStringPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaStringPropertyManagerPrivate>(this))
{
}

KaStringPropertyManager::~KaStringPropertyManager()
{
    clear();
}

QString KaStringPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QRegularExpression KaStringPropertyManager::regExp(const KaProperty *property) const
{
    return d->getData(property, &StringRecord::regExp);
}

QString KaStringPropertyManager::inputMask(const KaProperty *property) const
{
    return d->getData(property, &StringRecord::inputMask);
}

bool KaStringPropertyManager::intRegion(const KaProperty *property, int &bottom, int &top) const
{
    // Both bounds are written even when the result is false, so a caller must test the result
    // before using them. Bounds of 5 and 5 are handed out, yet form no region.
    std::tie(bottom, top) = d->getData(property, &StringRecord::intRegion);
    return top > bottom;
}

bool KaStringPropertyManager::doubleRegion(const KaProperty *property, double &bottom, double &top) const
{
    std::tie(bottom, top) = d->getData(property, &StringRecord::doubleRegion);
    return top > bottom;
}

QString KaStringPropertyManager::valueText(const KaProperty *property) const
{
    return value(property);
}

void KaStringPropertyManager::setValue(KaProperty *property, const QString &val)
{
    d->setValue(property, val);
}

void KaStringPropertyManager::setRegExp(KaProperty *property, const QRegularExpression &regExp)
{
    // The present text is not checked again: "abc" stays after an expression for digits is set,
    // and only later calls of setValue() are held to it.
    if (d->setAttribute(property, &StringRecord::regExp, regExp))
        Q_EMIT regExpChanged(property, regExp);
}

void KaStringPropertyManager::setIntRegion(KaProperty *property, int bottom, int top)
{
    if (d->setAttribute(property, &StringRecord::intRegion, {bottom, top}))
        Q_EMIT intRegionChanged(property, bottom, top);
}

void KaStringPropertyManager::setDoubleRegion(KaProperty *property, double bottom, double top)
{
    if (d->setAttribute(property, &StringRecord::doubleRegion, {bottom, top}))
        Q_EMIT doubleRegionChanged(property, bottom, top);
}

void KaStringPropertyManager::setInputMask(KaProperty *property, const QString &inputMask)
{
    // The result is dropped on purpose, since no signal exists for the mask.
    d->setAttribute(property, &StringRecord::inputMask, inputMask);
}

void KaStringPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaStringPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
