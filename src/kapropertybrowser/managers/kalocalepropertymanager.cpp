#include "kalocalepropertymanager.h"

#include "compoundmanager_p.h"
#include "kaenumpropertymanager.h"
#include "kametaenumprovider_p.h"
#include "valuemanager_p.h"

namespace {

enum Role { Language, Country };

/// The entry of the sub-property @p role that stands for @p locale; -1 if there is none.
int indexOf(const QLocale &locale, int role)
{
    int language = -1;
    int country = -1;
    metaEnumProvider()->localeToIndex(locale.language(), locale.territory(), &language, &country);
    return role == Language ? language : country;
}

QStringList namesFor(const QLocale &locale, int role)
{
    return role == Language ? metaEnumProvider()->languageNames()
                            : metaEnumProvider()->countryNames(locale.language());
}

QString nameOf(const QLocale &locale, int role)
{
    return namesFor(locale, role).value(indexOf(locale, role));
}

QLocale withEntry(const QLocale &locale, int role, int index)
{
    QLocale::Language language = locale.language();
    QLocale::Country country = locale.territory();
    if (role == Language)
        metaEnumProvider()->indexToLocale(index, 0, &language, nullptr);
    else
        metaEnumProvider()->indexToLocale(indexOf(locale, Language), index, &language, &country);
    return QLocale(language, country);
}

} // namespace

class KaLocalePropertyManagerPrivate
    : public CompoundManagerPrivate<ValueManagerPrivate<KaLocalePropertyManager, PlainRecord<QLocale>>>
{
public:
    explicit KaLocalePropertyManagerPrivate(KaLocalePropertyManager *manager)
        : CompoundManagerPrivate(manager)
        , enumManager(subProperties.addManager<KaEnumPropertyManager>(
              manager, [this](auto... change) { slotEnumChanged(change...); }))
    {
    }

    void createSubProperties(KaProperty *property)
    {
        const auto setUp = [this, property](int role) {
            return [this, property, role](KaProperty *sub) { showPart(property, role, sub); };
        };
        subProperties.create(property, {{QStringLiteral("Language"), enumManager, setUp(Language)},
                                        {QStringLiteral("Country"), enumManager, setUp(Country)}});
    }

    KaEnumPropertyManager *const enumManager;

private:
    void showValue(KaProperty *property) override
    {
        subProperties.forEach(property,
                              [this, property](int role, KaProperty *sub) { showPart(property, role, sub); });
    }

    void showPart(KaProperty *property, int role, KaProperty *sub)
    {
        const PropertyPointer alive(property);
        const QLocale locale = value(property);
        enumManager->setEnumNames(sub, namesFor(locale, role));
        // New names select their first entry, whose echo replaces the locale. The right entry could not
        // bring back its script and number options.
        if (alive && value(property).language() == locale.language())
            setValue(property, locale);
        if (alive)
            enumManager->setValue(sub, indexOf(value(property), role));
    }

    void slotEnumChanged(KaProperty *property, int role, int index)
    {
        if (const QLocale locale = value(property); qMax(index, -1) != indexOf(locale, role))
            setValue(property, withEntry(locale, role, index));
    }
};

KaLocalePropertyManager::KaLocalePropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaLocalePropertyManagerPrivate>(this))
{
}

KaLocalePropertyManager::~KaLocalePropertyManager()
{
    clear();
}

KaEnumPropertyManager *KaLocalePropertyManager::subEnumPropertyManager() const
{
    return d->enumManager;
}

QLocale KaLocalePropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QString KaLocalePropertyManager::valueText(const KaProperty *property) const
{
    return d->text(property, [](const auto &record) {
        return QStringLiteral("%1, %2").arg(nameOf(record.val, Language), nameOf(record.val, Country));
    });
}

void KaLocalePropertyManager::setValue(KaProperty *property, const QLocale &val)
{
    d->setValue(property, val);
}

void KaLocalePropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
    d->createSubProperties(property);
}

void KaLocalePropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
