/*
 * Wraps a check box and lays a label and a middle state over it, while the box alone holds the
 * real state. Each toggle of the box is passed on as the widget's own toggled(). A toggle does not
 * change the label by itself: showText() has to run afterwards, as setChecked() does.
 */
#include "kabooledit.h"

#include "customizedcheckbox_p.h"

#include <kapropertybrowser/kapropertybrowserutils_p.h>
#include <kapropertybrowser/multivalues.h>

#include <QHBoxLayout>
#include <QMouseEvent>

class KaBoolEditPrivate
{
public:
    CustomizedCheckBox *m_checkBox = nullptr;
    bool m_textVisible = true;
    QString m_checkedText = KaBoolEdit::tr("Yes");
    QString m_uncheckedText = KaBoolEdit::tr("No");
};

KaBoolEdit::KaBoolEdit(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<KaBoolEditPrivate>())
{
    d->m_checkBox = new CustomizedCheckBox(d->m_uncheckedText, this);
    setFocusProxy(d->m_checkBox);
    connect(d->m_checkBox, &QCheckBox::toggled, this, &KaBoolEdit::toggled);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(KaPropertyBrowserUtils::editorMargins());
    layout->addWidget(d->m_checkBox);
}

KaBoolEdit::~KaBoolEdit() = default;

bool KaBoolEdit::isChecked() const
{
    return d->m_checkBox->isChecked();
}

void KaBoolEdit::setChecked(bool checked)
{
    setMiddleState(false);
    // If the state changes, toggled() goes out from here, before the label is refreshed.
    d->m_checkBox->setChecked(checked);
    showText();
}

void KaBoolEdit::setMiddleState(bool on)
{
    d->m_checkBox->setMiddleState(on);
    if (on && d->m_textVisible)
        d->m_checkBox->setText(multiValues);
}

void KaBoolEdit::setTextVisible(bool visible)
{
    // Repeating the current setting leaves the label alone, so the text of a middle state survives
    // it.
    if (std::exchange(d->m_textVisible, visible) != visible)
        showText();
}

void KaBoolEdit::setShowText(const QString &checkedText, const QString &uncheckedText)
{
    d->m_checkedText = checkedText;
    d->m_uncheckedText = uncheckedText;
    showText();
}

void KaBoolEdit::showText()
{
    const QString &text = isChecked() ? d->m_checkedText : d->m_uncheckedText;
    d->m_checkBox->setText(d->m_textVisible ? text : QString());
}

void KaBoolEdit::blockCheckBoxSignals(bool block)
{
    // A blocked box still changes its state, so isChecked() can move without a toggled().
    d->m_checkBox->blockSignals(block);
}

void KaBoolEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press beside the box toggles it at once, without waiting for the release.
    event->accept();
    d->m_checkBox->click();
}
