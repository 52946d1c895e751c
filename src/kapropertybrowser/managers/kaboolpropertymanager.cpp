/*
 * Stores a check state per property and turns it into a text and a check box picture. Reads and
 * writes go to the private object, which holds the records, and the display methods first ask it
 * whether the property is known. The pictures are drawn once and shared by all managers of this
 * class, while the texts belong to one manager and are looked up by property name whenever a text
 * is asked for.
 */
#include "kaboolpropertymanager.h"

#include "valuemanager_p.h"

#include <kapropertybrowser/multivalues.h>

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

QIcon drawCheckBox(QStyle::StateFlag state)
{
    QStyleOptionButton option;
    // A fresh option has no state flags, and without State_Enabled the style would draw a disabled
    // box.
    option.state |= state | QStyle::State_Enabled;
    const QStyle *style = QApplication::style();
    const QSize indicator(style->pixelMetric(QStyle::PM_IndicatorWidth, &option),
                          style->pixelMetric(QStyle::PM_IndicatorHeight, &option));
    option.rect = QRect(QPoint(0, 0), indicator);

    // A view would scale a smaller picture, so the indicator is centred on one of the view's icon size.
    const int iconSize = style->pixelMetric(QStyle::PM_ListViewIconSize);
    // With a 13 x 13 indicator and an icon size of 16, the pixmap is 16 x 16 and the box starts at
    // (1, 1), as 3 / 2 gives 1. A larger indicator enlarges the pixmap instead of being cut off.
    QPixmap pixmap(indicator.expandedTo(QSize(iconSize, iconSize)));
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.translate((pixmap.width() - indicator.width()) / 2, (pixmap.height() - indicator.height()) / 2);
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
    painter.end();
    return QIcon(pixmap);
}

QIcon checkBoxIcon(int state)
{
    // Filled on first use, not at program start, because drawing needs the application and its
    // style.
    static QHash<int, QIcon> icons;
    if (icons.isEmpty()) {
        icons.insert(Qt::Checked, drawCheckBox(QStyle::State_On));
        icons.insert(Qt::Unchecked, drawCheckBox(QStyle::State_Off));
        icons.insert(Qt::PartiallyChecked, drawCheckBox(QStyle::State_NoChange));
        // Pixmaps must not outlive the application object.
        qAddPostRoutine([] { icons.clear(); });
    }
    // A number outside the three states falls back to the unchecked picture, which matches the
    // text that valueText() picks.
    return icons.value(state, icons.value(Qt::Unchecked));
}

} // namespace

class KaBoolPropertyManagerPrivate : public ValueManagerPrivate<KaBoolPropertyManager, PlainRecord<int>>
{
public:
    using ValueManagerPrivate::ValueManagerPrivate;

    struct Texts
    {
        QString checked;
        QString unchecked;
    };

    // Filled by insertTextShowMap(). A second insert under the same name replaces both texts.
    QHash<QString, Texts> m_textsByName;
};

KaBoolPropertyManager::KaBoolPropertyManager(QObject *parent)
    : KaAbstractPropertyManager(parent)
    , d(std::make_unique<KaBoolPropertyManagerPrivate>(this))
{
}

KaBoolPropertyManager::~KaBoolPropertyManager()
{
    // Has to run here, while d and the overrides of this class still exist. From the base
    // destructor a virtual call would no longer reach uninitializeProperty().
    clear();
}

int KaBoolPropertyManager::value(const KaProperty *property) const
{
    return d->value(property);
}

void KaBoolPropertyManager::insertTextShowMap(const QString &name, const QString &checkedText,
                                              const QString &uncheckedText)
{
    d->m_textsByName.insert(name, {checkedText, uncheckedText});
}

QString KaBoolPropertyManager::valueText(const KaProperty *property) const
{
    // An unknown property gets a null text, so that it cannot be mistaken for an unchecked one.
    if (!d->find(property))
        return {};
    const int state = value(property);
    if (state == Qt::PartiallyChecked)
        return multiValues;
    // Names without an entry fall back to the translated defaults.
    const auto texts = d->m_textsByName.value(property->propertyName(), {tr("Yes"), tr("No")});
    return state == Qt::Checked ? texts.checked : texts.unchecked;
}

QIcon KaBoolPropertyManager::valueIcon(const KaProperty *property) const
{
    return d->find(property) ? checkBoxIcon(value(property)) : QIcon();
}

void KaBoolPropertyManager::setValue(KaProperty *property, int val)
{
    d->setValue(property, val);
}

void KaBoolPropertyManager::initializeProperty(KaProperty *property)
{
    d->initialize(property);
}

void KaBoolPropertyManager::uninitializeProperty(KaProperty *property)
{
    d->uninitialize(property);
}
