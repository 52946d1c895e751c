#pragma once

#include <kamprofile_export.h>

#include <QHash>
#include <QLocale>
#include <QSizePolicy>
#include <QStringList>

#include <optional>

/// The entries of the enumerations that stand for Qt's size policies, languages and countries, under Qt's own
/// untranslated names. It never changes once it is built.
class KAMPROFILE_TEST_EXPORT KaMetaEnumProvider
{
public:
    KaMetaEnumProvider();

    /// In the order of their declaration.
    QStringList policyNames() const { return m_policyNames; }
    /// Nothing for an index that names no policy.
    std::optional<QSizePolicy::Policy> indexToSizePolicy(int index) const;
    /// -1 for a policy that is not listed.
    int sizePolicyToIndex(QSizePolicy::Policy policy) const;

    /// Every language that Qt has data for, and the system's, sorted by name.
    QStringList languageNames() const { return m_languageNames; }
    /// Sorted by name; empty for a language that is not listed.
    QStringList countryNames(QLocale::Language language) const;
    /// Writes QLocale::C and QLocale::AnyCountry for what is not listed. Either pointer may be null.
    void indexToLocale(int languageIndex, int countryIndex, QLocale::Language *language,
                       QLocale::Country *country) const;
    /// Writes -1 for what is not listed. Either pointer may be null.
    void localeToIndex(QLocale::Language language, QLocale::Country country, int *languageIndex,
                       int *countryIndex) const;

private:
    void initLocale();

    QStringList m_policyNames;
    QList<QSizePolicy::Policy> m_policies;
    QStringList m_languageNames;
    QList<QLocale::Language> m_languageByIndex;
    QHash<QLocale::Language, int> m_indexByLanguage;
    QHash<QLocale::Language, QList<QLocale::Country>> m_countriesByLanguage;
};

/// The one provider of the process, built on first use.
KAMPROFILE_TEST_EXPORT const KaMetaEnumProvider *metaEnumProvider();
