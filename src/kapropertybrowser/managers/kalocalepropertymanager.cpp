/*
 * Ties a locale to two enum sub-properties and keeps both sides in step. A change of the locale
 * runs from setValue() through showValue() to showPart(), which gives each sub-property its names
 * and selects the right entry. A change of an entry comes back through slotEnumChanged(), which
 * turns it into a locale and calls setValue(). The loop ends because slotEnumChanged() ignores an
 * entry that the locale already shows. Indexes and names come from the shared metaEnumProvider().
 */
#include "kalocalepropertymanager.h"

#include "compoundmanager_p.h"
#include "kaenumpropertymanager.h"
#include "kametaenumprovider_p.h"
#include "valuemanager_p.h"

namespace {

struct LocaleRecord
{
    QLocale val;
    /// The locale that a sub-property is being set to. The echo of its entry alone could not bring back the
    /// script and the number options.
    std::optional<QLocale> intended;
};

// Passed around as plain ints, by which the callbacks tell the parts apart. createSubProperties()
// lists the parts in this same order.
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
    // An index of -1 makes value() return an empty string, so German in an unlisted country reads
    // "German, ".
    return namesFor(locale, role).value(indexOf(locale, role));
}

// Builds the locale that results from choosing entry @p index. A new language is tried with the
// present country; where Qt lacks the pair, as for French in Japan, QLocale picks a country
// itself. The script and number options of @p locale are not carried over.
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
    : public CompoundManagerPrivate<ValueManagerPrivate<KaLocalePropertyManager, LocaleRecord>>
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
        // Receivers of the signals below may delete the property, so this is tested after each
        // step that can emit.
        const PropertyPointer alive(property);
        const QLocale locale = value(property);
        enumManager->setEnumNames(sub, namesFor(locale, role));
        // New names select their first entry, whose echo replaces the locale until the right entry is set. A
        // receiver of that may have moved on to another language, which is then shown already.
        if (!alive || value(property).language() != locale.language())
            return;
        // Set only around the next call, so that slotEnumChanged() can tell the echo from a new
        // choice. Going from French to German in Switzerland, the new names first select entry 0
        // and store German in that country; the echo of the right entry then brings back the full
        // Swiss locale.
        find(property)->intended = locale;
        enumManager->setValue(sub, indexOf(locale, role));
        if (alive)
            find(property)->intended.reset();
    }

    void slotEnumChanged(KaProperty *property, int role, int index)
    {
        const auto isShown = [role, index](const QLocale &locale) {
            // A locale without an entry has index -1, so every negative index counts as no
            // selection and leaves such a locale alone.
            return indexOf(locale, role) == qMax(index, -1);
        };
        // A copy, since setValue() below changes the stored record that its argument would
        // otherwise point into.
        const LocaleRecord record = *find(property);
        if (isShown(record.val))
            return;
        const bool isEcho = record.intended && isShown(*record.intended);
        setValue(property, isEcho ? *record.intended : withEntry(record.val, role, index));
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
    // The value has to be in place first, because filling the new sub-properties reads it.
    d->initialize(property);
    d->createSubProperties(property);
}

void KaLocalePropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
