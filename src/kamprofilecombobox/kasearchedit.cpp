/*
 * Joins a line edit and two buttons into one field. Keyboard, focus and input method events that
 * reach the outer widget are handed to the line edit, whose text changes go out through the
 * field's own signal and to both buttons. A click on the clear button empties the line edit and so
 * takes the same path.
 */
#include "kasearchedit_p.h"

#include "clearbutton_p.h"
#include "kasearchlineedit_p.h"
#include "searchbutton_p.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QStyleOptionFrame>

KaSearchEdit::KaSearchEdit(QWidget *parent)
    : QWidget(parent)
    , m_lineEdit(new KaSearchLineEdit(this))
    , m_clearButton(new ClearButton(this))
    , m_searchButton(new SearchButton(this))
{
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_MacShowFocusRect);
    // Without this, a QWidget subclass does not paint the background that a style sheet gives it.
    setAttribute(Qt::WA_StyledBackground);
    setSizePolicy(m_lineEdit->sizePolicy());
    setBackgroundRole(m_lineEdit->backgroundRole());
    setPalette(m_lineEdit->palette());
    setMouseTracking(true);
    setAcceptDrops(true);

    m_lineEdit->setFrame(false);
    m_lineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Lets the outer widget's background show through the line edit.
    QPalette transparentBase = m_lineEdit->palette();
    transparentBase.setBrush(QPalette::Base, Qt::transparent);
    m_lineEdit->setPalette(transparentBase);

    connect(m_lineEdit, &QLineEdit::textChanged, this, &KaSearchEdit::textChanged);
    connect(m_lineEdit, &QLineEdit::textChanged, m_clearButton, &ClearButton::textChanged);
    connect(m_lineEdit, &QLineEdit::textChanged, m_searchButton, &SearchButton::textChanged);
    connect(m_clearButton, &QAbstractButton::clicked, m_lineEdit, &QLineEdit::clear);
}

// A line edit accepts this event for its editing keys, which keeps shortcuts on the same keys from
// taking them.
bool KaSearchEdit::event(QEvent *event)
{
    return event->type() == QEvent::ShortcutOverride ? m_lineEdit->event(event) : QWidget::event(event);
}

QSize KaSearchEdit::sizeHint() const
{
    // The frame is on just for the measurement, so that the hint includes room for it.
    m_lineEdit->setFrame(true);
    const QSize framed = m_lineEdit->sizeHint();
    m_lineEdit->setFrame(false);
    return framed;
}

QVariant KaSearchEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return m_lineEdit->inputMethodQuery(query);
}

void KaSearchEdit::keyPressEvent(QKeyEvent *event)
{
    m_lineEdit->event(event);
}

void KaSearchEdit::focusInEvent(QFocusEvent *event)
{
    m_lineEdit->event(event);
    QWidget::focusInEvent(event);
}

void KaSearchEdit::focusOutEvent(QFocusEvent *event)
{
    m_lineEdit->event(event);
    // A line edit lets go of its completer when it loses the focus.
    if (const QCompleter *completer = m_lineEdit->completer()) {
        // Has to come after the line edit has handled the event, or these connections would be cut
        // again. The names are resolved at run time, so the compiler does not notice a wrong one.
        connect(completer, SIGNAL(activated(QString)), m_lineEdit, SLOT(setText(QString)));
        connect(completer, SIGNAL(highlighted(QString)), m_lineEdit, SLOT(_q_completionHighlighted(QString)));
    }
    QWidget::focusOutEvent(event);
}

void KaSearchEdit::resizeEvent(QResizeEvent *event)
{
    updateGeometries();
    QWidget::resizeEvent(event);
}

void KaSearchEdit::inputMethodEvent(QInputMethodEvent *event)
{
    m_lineEdit->event(event);
}

void KaSearchEdit::updateGeometries()
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // In a field of 200 by 24 pixels, both buttons share the square from x = 176, and the line
    // edit is 24 pixels narrower than the contents.
    m_lineEdit->setGeometry(contents.left(), 0, contents.width() - height(), height());

    const QRect buttonSquare(width() - height(), 0, height(), height());
    m_clearButton->setGeometry(buttonSquare);
    m_searchButton->setGeometry(buttonSquare);
}

void KaSearchEdit::initStyleOption(QStyleOptionFrame *option) const
{
    // Sets the rect and the state too, so it must run before the lines that adjust them.
    option->initFrom(this);
    option->rect = contentsRect();
    option->lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, option, this);
    option->midLineWidth = 0;
    option->state |= QStyle::State_Sunken;
    option->state.setFlag(QStyle::State_ReadOnly, m_lineEdit->isReadOnly());
    option->features = QStyleOptionFrame::None;
}
