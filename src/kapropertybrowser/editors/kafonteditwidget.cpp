#include "kafonteditwidget.h"

#include "dialogbuttonrow_p.h"

#include <kapropertybrowser/kapropertybrowserutils_p.h>

#include <QFontDialog>
#include <QToolButton>

namespace {

/// Left to itself, the dialog does not recognise a regular face with a name such as "Book", and selects the
/// family's first, which may be slanted or bold.
QFont withStyleName(QFont font)
{
    font.setStyleName(QFontInfo(font).styleName());
    return font;
}

/// The dialog sets every attribute, but those that the user left alone are to go on being inherited.
QFont withChangesOf(const QFont &chosen, QFont font)
{
    if (font.family() != chosen.family())
        font.setFamily(chosen.family());
    if (font.pointSize() != chosen.pointSize())
        font.setPointSize(chosen.pointSize());
    if (const bool bold = KaPropertyBrowserUtils::isBold(chosen);
        KaPropertyBrowserUtils::isBold(font) != bold)
        font.setBold(bold);
    if (font.italic() != chosen.italic())
        font.setItalic(chosen.italic());
    if (font.underline() != chosen.underline())
        font.setUnderline(chosen.underline());
    if (font.strikeOut() != chosen.strikeOut())
        font.setStrikeOut(chosen.strikeOut());
    return font;
}

} // namespace

class KaFontEditWidgetPrivate : public DialogButtonRow
{
public:
    using DialogButtonRow::DialogButtonRow;

    void showValue()
    {
        show(KaPropertyBrowserUtils::fontValuePixmap(m_font), KaPropertyBrowserUtils::fontValueText(m_font));
    }

    QFont m_font;
};

KaFontEditWidget::KaFontEditWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<KaFontEditWidgetPrivate>(this))
{
    d->showValue();
    connect(d->button, &QToolButton::clicked, this, &KaFontEditWidget::buttonClicked);
}

KaFontEditWidget::~KaFontEditWidget() = default;

void KaFontEditWidget::setValue(const QFont &value)
{
    if (value == d->m_font)
        return;
    d->m_font = value;
    d->showValue();
}

bool KaFontEditWidget::eventFilter(QObject *watched, QEvent *event)
{
    return DialogButtonRow::passOnClosingKey(event) || QWidget::eventFilter(watched, event);
}

void KaFontEditWidget::buttonClicked()
{
    auto *dialog = new QFontDialog(withStyleName(d->m_font), this);
    dialog->setWindowTitle(QStringLiteral("Select Font"));

    const std::optional<QFont> chosen = DialogButtonRow::ask(dialog, &QFontDialog::selectedFont);
    if (!chosen)
        return;
    // The dialog's own font carries a style name, and so differs even if the user has changed nothing.
    const QFont font = withChangesOf(*chosen, d->m_font);
    if (font == d->m_font)
        return;
    setValue(font);
    Q_EMIT valueChanged(font);
}
