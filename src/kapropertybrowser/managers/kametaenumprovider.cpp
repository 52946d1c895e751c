/*
 * Builds lists of size policies, languages and countries once, in the constructor, and afterwards
 * only translates between list positions and Qt's values. Position links the lists: a name and its
 * value stand at the same index, and a country index counts within the list of its own language.
 * An unlisted index or value yields a fallback instead of an error.
 */
#include "kametaenumprovider_p.h"

#include <QMap>
#include <QMetaEnum>
#include <QMultiMap>

namespace {

/// The countries in which @p language is spoken, each once although Qt has a locale for each script.
QList<QLocale::Country> sortedCountries(QLocale::Language language)
{
    // Keyed by name, which both sorts the countries and drops repeats: Serbian in Latin and in
    // Cyrillic script gives Serbia once.
    QMap<QString, QLocale::Country> byName;
    for (const QLocale &locale : QLocale::matchingLocales(language, QLocale::AnyScript, QLocale::AnyCountry))
        byName.insert(QLocale::territoryToString(locale.territory()), locale.territory());
    return byName.values();
}

template <class T>
void writeTo(T *target, T value)
{
    if (target)
        *target = value;
}

} // namespace

KaMetaEnumProvider::KaMetaEnumProvider()
{
    const QMetaEnum policies = QMetaEnum::fromType<QSizePolicy::Policy>();
    // Name and value are appended together, so that an index means the same policy in both lists.
    for (int i = 0; i < policies.keyCount(); ++i) {
        m_policyNames.append(QString::fromLatin1(policies.key(i)));
        m_policies.append(QSizePolicy::Policy(policies.value(i)));
    }
    initLocale();
}

void KaMetaEnumProvider::initLocale()
{
    for (int value = QLocale::C; value <= QLocale::LastLanguage; ++value) {
        const auto language = QLocale::Language(value);
        // Qt answers with another language for one that it has no data for.
        if (QLocale(language).language() != language)
            continue;
        if (const QList<QLocale::Country> countries = sortedCountries(language); !countries.isEmpty())
            m_countriesByLanguage.insert(language, countries);
    }
    const QLocale system = QLocale::system();
    // Gives the system's language an entry in any case, if need be with the system's country as
    // its only one.
    if (!m_countriesByLanguage.contains(system.language()))
        m_countriesByLanguage.insert(system.language(), {system.territory()});

    // A multimap keeps languages that share a name, and its keys() and values() run in the same
    // order, so the two lists below match index by index.
    QMultiMap<QString, QLocale::Language> byName;
    for (const QLocale::Language language : m_countriesByLanguage.keys())
        byName.insert(QLocale::languageToString(language), language);
    m_languageNames = byName.keys();
    m_languageByIndex = byName.values();
    for (int index = 0; index < m_languageByIndex.size(); ++index)
        m_indexByLanguage.insert(m_languageByIndex.at(index), index);
}

std::optional<QSizePolicy::Policy> KaMetaEnumProvider::indexToSizePolicy(int index) const
{
    if (index < 0 || index >= m_policies.size())
        return std::nullopt;
    return m_policies.at(index);
}

int KaMetaEnumProvider::sizePolicyToIndex(QSizePolicy::Policy policy) const
{
    return int(m_policies.indexOf(policy));
}

QStringList KaMetaEnumProvider::countryNames(QLocale::Language language) const
{
    QStringList names;
    for (const QLocale::Country country : m_countriesByLanguage.value(language))
        names.append(QLocale::territoryToString(country));
    return names;
}

void KaMetaEnumProvider::indexToLocale(int languageIndex, int countryIndex, QLocale::Language *language,
                                       QLocale::Country *country) const
{
    // A bad language index must find no country, hence AnyLanguage here, which the loop in
    // initLocale() skips. C, which the caller gets instead, can have a country list of its own.
    // Index -1 thus gives C and AnyCountry.
    const QLocale::Language listed = m_languageByIndex.value(languageIndex, QLocale::AnyLanguage);
    writeTo(language, m_languageByIndex.value(languageIndex, QLocale::C));
    writeTo(country, m_countriesByLanguage.value(listed).value(countryIndex, QLocale::AnyCountry));
}

void KaMetaEnumProvider::localeToIndex(QLocale::Language language, QLocale::Country country,
                                       int *languageIndex, int *countryIndex) const
{
    writeTo(languageIndex, m_indexByLanguage.value(language, -1));
    writeTo(countryIndex, int(m_countriesByLanguage.value(language).indexOf(country)));
}

const KaMetaEnumProvider *metaEnumProvider()
{
    // C++ initializes a local static once, even if several threads arrive here together.
    static const KaMetaEnumProvider provider;
    return &provider;
}
