/*
 * Builds the inside of an editor once, in the constructor, and refills its picture and text
 * through show(). The editor is the parent of the three widgets and so deletes them. It also
 * filters the button's events, which is where passOnClosingKey() fits in.
 */
#include "dialogbuttonrow_p.h"

#include <kapropertybrowser/kapropertybrowserutils_p.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr int ButtonWidth = 20;

} // namespace

DialogButtonRow::DialogButtonRow(QWidget *editor)
    : pixmapLabel(new QLabel(editor))
    , textLabel(new QLabel(editor))
    , button(new QToolButton(editor))
{
    // Without this, a text such as "<b>x</b>" would be rendered as markup.
    textLabel->setTextFormat(Qt::PlainText);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    button->setFixedWidth(ButtonWidth);
    button->setText(QStringLiteral("..."));
    button->installEventFilter(editor);
    editor->setFocusProxy(button);
    editor->setFocusPolicy(button->focusPolicy());

    auto *layout = new QHBoxLayout(editor);
    layout->setContentsMargins(KaPropertyBrowserUtils::editorMargins());
    layout->setSpacing(0);
    layout->addWidget(pixmapLabel);
    layout->addWidget(textLabel);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Ignored));
    layout->addWidget(button);
}

void DialogButtonRow::show(const QPixmap &picture, const QString &text)
{
    pixmapLabel->setPixmap(picture);
    textLabel->setText(text);
}

bool DialogButtonRow::passOnClosingKey(QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // If the filter then returns true, the button never sees the key, but Qt still offers the
    // ignored event to the button's parent.
    event->ignore();
    return true;
}
