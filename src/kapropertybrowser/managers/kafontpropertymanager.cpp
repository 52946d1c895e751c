#include "kafontpropertymanager.h"

#include "compoundmanager_p.h"
#include "kaboolpropertymanager.h"
#include "kaenumpropertymanager.h"
#include "kaintpropertymanager.h"
#include "valuemanager_p.h"

#include <kapropertybrowser/kapropertybrowserutils_p.h>

#include <QFontDatabase>

namespace {

struct FontRecord
{
    QFont val;
    /// The sub-properties only approximate some fonts, so their echoes must not be taken for edits.
    bool settingValue = false;
};

enum Role { Family, PointSize, FirstSwitch };

/// An attribute of a font that is on or off.
struct Switch
{
    const char *name;
    bool (*isOn)(const QFont &);
    void (QFont::*set)(bool);
};

constexpr Switch Switches[] = {
    {"Bold", KaPropertyBrowserUtils::isBold, &QFont::setBold},
    {"Italic", [](const QFont &font) { return font.italic(); }, &QFont::setItalic},
    {"Underline", [](const QFont &font) { return font.underline(); }, &QFont::setUnderline},
    {"Strikeout", [](const QFont &font) { return font.strikeOut(); }, &QFont::setStrikeOut},
    {"Kerning", [](const QFont &font) { return font.kerning(); }, &QFont::setKerning},
};

} // namespace

class KaFontPropertyManagerPrivate
    : public CompoundManagerPrivate<ValueManagerPrivate<KaFontPropertyManager, FontRecord>>
{
public:
    explicit KaFontPropertyManagerPrivate(KaFontPropertyManager *manager)
        : CompoundManagerPrivate(manager)
        , intManager(addManager<KaIntPropertyManager>())
        , enumManager(addManager<KaEnumPropertyManager>())
        , boolManager(addManager<KaBoolPropertyManager>())
    {
    }

    void createSubProperties(KaProperty *property)
    {
        QList<SubProperties::Role> roles = {{QStringLiteral("Family"), enumManager},
                                            {QStringLiteral("Point Size"), intManager}};
        for (const Switch &attribute : Switches)
            roles.append({QLatin1StringView(attribute.name), boolManager});
        for (int role = 0; role < roles.size(); ++role)
            roles[role].setUp = [this, property, role](KaProperty *sub) { setUpPart(property, role, sub); };
        subProperties.create(property, roles);
    }

    KaIntPropertyManager *const intManager;
    KaEnumPropertyManager *const enumManager;
    KaBoolPropertyManager *const boolManager;

private:
    template <class SubManager>
    SubManager *addManager()
    {
        return subProperties.addManager<SubManager>(q, [this](auto... change) { partChanged(change...); });
    }

    bool equal(const QFont &first, const QFont &second) const override
    {
        return first == second && first.resolveMask() == second.resolveMask();
    }

    void setUpPart(const KaProperty *property, int role, KaProperty *sub)
    {
        const PropertyPointer alive(property);
        if (role == Family)
            enumManager->setEnumNames(sub, m_familyNames);
        else if (role == PointSize)
            intManager->setMinimum(sub, 1);
        if (alive)
            showPart(value(property), role, sub);
    }

    void showValue(KaProperty *property) override
    {
        const PropertyPointer alive(property);
        const bool wasSetting = std::exchange(find(property)->settingValue, true);
        subProperties.forEach(
            property, [this, property](int role, KaProperty *sub) { showPart(value(property), role, sub); });
        if (alive)
            find(property)->settingValue = wasSetting;
    }

    void showPart(const QFont &font, int role, KaProperty *sub)
    {
        if (role == Family)
            enumManager->setValue(sub, qMax(0, int(m_familyNames.indexOf(font.family()))));
        else if (role == PointSize)
            intManager->setValue(sub, font.pointSize());
        else
            boolManager->setValue(sub, Switches[role - FirstSwitch].isOn(font) ? Qt::Checked : Qt::Unchecked);
    }

    void partChanged(KaProperty *property, int role, int n)
    {
        if (!find(property)->settingValue)
            setValue(property, withPart(value(property), role, n));
    }

    QFont withPart(QFont font, int role, int n) const
    {
        if (role == Family) {
            if (n >= 0 && n < m_familyNames.size())
                font.setFamily(m_familyNames.at(n));
        } else if (role == PointSize) {
            font.setPointSize(n);
        } else if (n == Qt::Checked || n == Qt::Unchecked) {
            std::invoke(Switches[role - FirstSwitch].set, font, n == Qt::Checked);
        }
        return font;
    }

    const QStringList m_familyNames = QFontDatabase::families();
};

KaFontPropertyManager::KaFontPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaFontPropertyManagerPrivate>(this))
{
}

KaFontPropertyManager::~KaFontPropertyManager()
{
    clear();
}

KaIntPropertyManager *KaFontPropertyManager::subIntPropertyManager() const
{
    return d->intManager;
}

KaEnumPropertyManager *KaFontPropertyManager::subEnumPropertyManager() const
{
    return d->enumManager;
}

KaBoolPropertyManager *KaFontPropertyManager::subBoolPropertyManager() const
{
    return d->boolManager;
}

QFont KaFontPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

QString KaFontPropertyManager::valueText(const KaProperty *property) const
{
    return d->text(property,
                   [](const auto &record) { return KaPropertyBrowserUtils::fontValueText(record.val); });
}

QIcon KaFontPropertyManager::valueIcon(const KaProperty *property) const
{
    return d->find(property) ? KaPropertyBrowserUtils::fontValueIcon(value(property)) : QIcon();
}

void KaFontPropertyManager::setValue(KaProperty *property, const QFont &val)
{
    d->setValue(property, val);
}

void KaFontPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
    d->createSubProperties(property);
}

void KaFontPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
