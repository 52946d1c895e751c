#include "kacoloreditwidget.h"

#include "dialogbuttonrow_p.h"

#include <kapropertybrowser/kapropertybrowserutils_p.h>

#include <QColorDialog>
#include <QToolButton>

class KaColorEditWidgetPrivate : public DialogButtonRow
{
public:
    using DialogButtonRow::DialogButtonRow;

    void showValue()
    {
        show(KaPropertyBrowserUtils::brushValuePixmap(m_color),
             KaPropertyBrowserUtils::colorValueText(m_color));
    }

    QColor m_color;
};

KaColorEditWidget::KaColorEditWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<KaColorEditWidgetPrivate>(this))
{
    d->showValue();
    connect(d->button, &QToolButton::clicked, this, &KaColorEditWidget::buttonClicked);
}

KaColorEditWidget::~KaColorEditWidget() = default;

void KaColorEditWidget::setValue(const QColor &value)
{
    if (value == d->m_color)
        return;
    d->m_color = value;
    d->showValue();
}

bool KaColorEditWidget::eventFilter(QObject *watched, QEvent *event)
{
    return DialogButtonRow::passOnClosingKey(event) || QWidget::eventFilter(watched, event);
}

void KaColorEditWidget::buttonClicked()
{
    const QRgb oldRgba = d->m_color.rgba();
    auto *dialog = new QColorDialog(this);
    dialog->setOption(QColorDialog::ShowAlphaChannel);
    dialog->setCurrentColor(QColor::fromRgba(oldRgba));

    const std::optional<QColor> chosen = DialogButtonRow::ask(dialog, &QColorDialog::selectedColor);
    if (!chosen || chosen->rgba() == oldRgba)
        return;
    const QColor color = QColor::fromRgba(chosen->rgba());
    setValue(color);
    Q_EMIT valueChanged(color);
}
