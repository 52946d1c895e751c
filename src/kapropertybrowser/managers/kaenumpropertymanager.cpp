#include "kaenumpropertymanager.h"

#include "durationhistory_p.h"
#include "valuemanager_p.h"

#include <kapropertybrowser/patterns_p.h>

namespace {

struct EnumRecord
{
    bool allows(int index) const
    {
        if (enumNames.isEmpty())
            return index < 0;
        return index >= KaEnumPropertyManager::TemporaryEntry && index < enumNames.size();
    }

    int val = KaEnumPropertyManager::NoEntry;
    QString tempName;
    QVariant tempData;
    QRegularExpression regExp = Patterns::acceptAll();
    QStringList enumNames;
    QMap<int, QIcon> enumIcons;
    QMap<int, QString> enumDataType;
    QMap<int, QVariant> enumData;
};

template <class T>
T currentEntry(const QMap<int, T> &entries, int index)
{
    return index >= 0 && index < entries.size() ? entries.value(index) : T();
}

} // namespace

class KaEnumPropertyManagerPrivate : public ValueManagerPrivate<KaEnumPropertyManager, EnumRecord>
{
public:
    using ValueManagerPrivate::ValueManagerPrivate;

    void selectEntry(KaProperty *property, int index)
    {
        const int oldIndex = value(property);
        if (index == oldIndex)
            return;
        const PropertyPointer alive(property);
        Q_EMIT q->valueAboutToBeChanged(property, oldIndex);
        // A receiver may have replaced the names.
        if (!alive || !find(property)->allows(index))
            return;
        find(property)->val = index;
        announceValue(property);
    }

    template <class Map>
    void setMap(KaProperty *property, Map EnumRecord::*field, const Map &map,
                void (Manager::*changed)(KaProperty *, const Map &))
    {
        EnumRecord *record = find(property);
        if (!record)
            return;
        record->*field = map;
        const PropertyPointer alive(property);
        Q_EMIT(q->*changed)(property, map);
        if (alive)
            Q_EMIT q->propertyChanged(property);
    }
};

KaEnumPropertyManager::KaEnumPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaEnumPropertyManagerPrivate>(this))
{
}

KaEnumPropertyManager::~KaEnumPropertyManager()
{
    clear();
}

int KaEnumPropertyManager::value(const KaProperty *property) const
{
    return d->getData<int>(property, &EnumRecord::val, NoEntry);
}

QString KaEnumPropertyManager::valueText(const KaProperty *property) const
{
    return d->text(property, [](const EnumRecord &record) {
        return record.val == TemporaryEntry ? record.tempName : record.enumNames.value(record.val);
    });
}

QIcon KaEnumPropertyManager::valueIcon(const KaProperty *property) const
{
    return currentEntry(enumIcons(property), value(property));
}

QVariant KaEnumPropertyManager::valueData(const KaProperty *property) const
{
    const int index = value(property);
    return index == TemporaryEntry ? dataByIndex(property, index) : currentEntry(enumData(property), index);
}

QStringList KaEnumPropertyManager::enumNames(const KaProperty *property) const
{
    return d->getData(property, &EnumRecord::enumNames);
}

QMap<int, QIcon> KaEnumPropertyManager::enumIcons(const KaProperty *property) const
{
    return d->getData(property, &EnumRecord::enumIcons);
}

QMap<int, QString> KaEnumPropertyManager::enumDataType(const KaProperty *property) const
{
    return d->getData(property, &EnumRecord::enumDataType);
}

QMap<int, QVariant> KaEnumPropertyManager::enumData(const KaProperty *property) const
{
    return d->getData(property, &EnumRecord::enumData);
}

QRegularExpression KaEnumPropertyManager::regExp(const KaProperty *property) const
{
    return d->getData(property, &EnumRecord::regExp);
}

QIcon KaEnumPropertyManager::iconByIndex(const KaProperty *property, int index) const
{
    return enumIcons(property).value(index);
}

QString KaEnumPropertyManager::nameByIndex(const KaProperty *property, int index) const
{
    return d->text(property, [index](const EnumRecord &record) {
        return index == TemporaryEntry ? record.tempName : record.enumNames.value(index, QStringLiteral(""));
    });
}

QVariant KaEnumPropertyManager::dataByIndex(const KaProperty *property, int index) const
{
    return index == TemporaryEntry ? d->getData(property, &EnumRecord::tempData)
                                   : enumData(property).value(index);
}

int KaEnumPropertyManager::findName(const KaProperty *property, const QString &name) const
{
    return int(enumNames(property).indexOf(name));
}

int KaEnumPropertyManager::findData(const KaProperty *property, const QVariant &data) const
{
    return enumData(property).key(data, -1);
}

void KaEnumPropertyManager::activated(KaProperty *property, int val)
{
    Q_EMIT propertyValueActivated(property, val);
}

void KaEnumPropertyManager::addEnumNames(KaProperty *property, const QString &tempName)
{
    if (tempName == u"00:00:00" || !d->find(property))
        return;
    if (property->propertyName() == DurationHistory::PropertyName
        || !enumNames(property).contains(DurationHistory::FullEntry))
        DurationHistory::record(tempName);
}

void KaEnumPropertyManager::setValue(KaProperty *property, int val, const QString &tempName,
                                     const QVariant &tempData)
{
    EnumRecord *record = d->find(property);
    if (!record || !record->allows(val))
        return;
    // A plain selection comes without a text, and must also work while the present text is empty.
    const bool isPlainSelection = val >= 0 && tempName.isEmpty();
    if (!isPlainSelection && valueText(property) == tempName)
        return;

    if (val != TemporaryEntry) {
        d->selectEntry(property, val);
        return;
    }
    record->val = TemporaryEntry;
    record->tempName = tempName;
    record->tempData = tempData;
    d->announceValue(property);
}

int KaEnumPropertyManager::setValueByName(KaProperty *property, const QString &name)
{
    const int index = findName(property, name);
    if (index >= 0)
        setValue(property, index);
    return index;
}

int KaEnumPropertyManager::setValueByData(KaProperty *property, const QVariant &data)
{
    const int index = findData(property, data);
    if (index >= 0)
        setValue(property, index);
    return index;
}

void KaEnumPropertyManager::setEnumNames(KaProperty *property, const QStringList &names)
{
    if (!d->setAttribute(property, &EnumRecord::enumNames, names))
        return;
    d->find(property)->val = names.isEmpty() ? int(NoEntry) : 0;
    const PropertyPointer alive(property);
    Q_EMIT enumNamesChanged(property, names);
    if (alive)
        d->announceValue(property);
}

void KaEnumPropertyManager::setEnumIcons(KaProperty *property, const QMap<int, QIcon> &icons)
{
    d->setMap(property, &EnumRecord::enumIcons, icons, &KaEnumPropertyManager::enumIconsChanged);
}

void KaEnumPropertyManager::setEnumDataType(KaProperty *property, const QMap<int, QString> &dataTypes)
{
    d->setMap(property, &EnumRecord::enumDataType, dataTypes, &KaEnumPropertyManager::enumDataTypeChanged);
}

void KaEnumPropertyManager::setEnumData(KaProperty *property, const QMap<int, QVariant> &data)
{
    d->setMap(property, &EnumRecord::enumData, data, &KaEnumPropertyManager::enumDataChanged);
}

void KaEnumPropertyManager::setRegExp(KaProperty *property, const QRegularExpression &regExp)
{
    if (d->setAttribute(property, &EnumRecord::regExp, regExp))
        Q_EMIT regExpChanged(property, regExp);
}

void KaEnumPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaEnumPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
