/*
 * Makes the row under the pointer current and scrolls by hover buttons, wheel and keys. Pointer
 * moves end in followPointerTo(), which sets the row and reports it: at once for profiles, after a
 * single-shot timer for groups. Code that scrolls calls updateHoverButtons() afterwards, since the
 * buttons' visibility depends on which end rows are in sight. Keys the list does not want are
 * ignored, and so travel up to the popup.
 */
#include "kaitemlistbox_p.h"

#include "kahoverbutton_p.h"
#include "keyevents_p.h"

#include <QTimer>
#include <QVBoxLayout>

namespace {

/// Long enough for the pointer to cross other groups on its way to the profile list.
constexpr int HoverDelayMs = 200;

} // namespace

KaItemListBox::KaItemListBox(bool groupMode, QWidget *parent)
    : QListWidget(parent)
    , m_upButton(new KaHoverButton(true, this))
    , m_downButton(new KaHoverButton(false, this))
    , m_groupMode(groupMode)
{
    m_upButton->setObjectName(QStringLiteral("KaHoverUp"));
    m_downButton->setObjectName(QStringLiteral("KaHoverDown"));
    for (KaHoverButton *button : {m_upButton, m_downButton}) {
        button->hide();
        connect(button, &KaHoverButton::MoveItem, this, &KaItemListBox::scrollItem);
    }

    auto *overlay = new QVBoxLayout(this);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->addWidget(m_upButton);
    overlay->addStretch();
    overlay->addWidget(m_downButton);

    setMouseTracking(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);

    if (m_groupMode) {
        m_delayTimer = new QTimer(this);
        m_delayTimer->setSingleShot(true);
        connect(m_delayTimer, &QTimer::timeout, this, &KaItemListBox::delayNotifyRowChanged);
    }
}

// In a list 200 high, a row 40 high at 190 has its middle at 209 and is not visible. A row that
// does not exist has an empty rectangle and is not visible either.
bool KaItemListBox::isItemVisible(int row) const
{
    const int middle = visualRect(model()->index(row, 0)).center().y();
    return middle > 0 && middle < height();
}

void KaItemListBox::updateHoverButtons()
{
    m_upButton->setVisible(count() > 0 && !isItemVisible(0));
    m_downButton->setVisible(count() > 0 && !isItemVisible(count() - 1));
}

void KaItemListBox::scrollToCurrentItem()
{
    // The neighbours first: a row at the very edge would lie under a hover button.
    for (const int offset : {1, -1, 0})
        scrollTo(currentIndex().siblingAtRow(currentRow() + offset), EnsureVisible);
    updateHoverButtons();
}

QSize KaItemListBox::sizeHint() const
{
    return {40, 200};
}

void KaItemListBox::mousePressEvent(QMouseEvent *event)
{
    const QPoint position = event->position().toPoint();
    if (m_groupMode) {
        QListWidget::mousePressEvent(event);
        followPointerTo(indexAt(position));
    } else if (isPickable(indexAt(position).flags())) {
        QListWidget::mousePressEvent(event);
    }
}

void KaItemListBox::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!m_groupMode) {
        if (index != currentIndex())
            followPointerTo(index);
    } else if (index.row() != m_hoverRow) {
        // Moves within one row do not restart the timer, while another row starts the delay anew.
        m_hoverRow = index.row();
        m_delayTimer->start(HoverDelayMs);
    }
}

void KaItemListBox::wheelEvent(QWheelEvent *event)
{
    QListWidget::wheelEvent(event);
    updateHoverButtons();
}

void KaItemListBox::keyPressEvent(QKeyEvent *event)
{
    if (editsSearchText(*event)) {
        event->ignore();
        return;
    }

    const int rowBefore = currentRow();
    if (m_groupMode)
        QListWidget::keyPressEvent(event);
    else
        profileKeyPressEvent(event);
    // Automatic scrolling is off for the pointer's sake, but the keyboard must not walk out of sight.
    if (currentRow() != rowBefore)
        scrollToCurrentItem();
}

void KaItemListBox::leaveEvent(QEvent *) {}

void KaItemListBox::showEvent(QShowEvent *)
{
    updateHoverButtons();
}

void KaItemListBox::hideEvent(QHideEvent *event)
{
    leaveEvent(event);
}

// With rows 0 to 4 above the view, scrolling up walks from row 0 to row 5, the first visible one,
// and scrolls to row 4. With row 0 in sight there is no row before it and nothing moves.
void KaItemListBox::scrollItem(bool bUp)
{
    const int inwards = bUp ? 1 : -1;
    int outermostVisible = bUp ? 0 : count() - 1;
    while (item(outermostVisible) && !isItemVisible(outermostVisible))
        outermostVisible += inwards;
    if (item(outermostVisible) && item(outermostVisible - inwards))
        scrollToItem(item(outermostVisible - inwards), EnsureVisible);
    updateHoverButtons();
}

// Takes the row under the pointer now, which may not be the one that started the timer.
void KaItemListBox::delayNotifyRowChanged()
{
    const QModelIndex index = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
    if (index.isValid())
        followPointerTo(index);
    m_hoverRow = -1;
}

void KaItemListBox::followPointerTo(const QModelIndex &index)
{
    setCurrentIndex(index);
    // Read back rather than taken from the index, because Qt refuses to make a disabled row
    // current.
    Q_EMIT currentRowChangedDelay(currentRow());
}

// An ignored Enter travels up to the popup, which picks the row; on a row that cannot be picked it
// ends here.
void KaItemListBox::profileKeyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        moveAndScroll(event, true);
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        moveAndScroll(event, false);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // The popup picks the row. Qt's handling would activate it as well, and so pick it twice.
        event->setAccepted(!isPickable(currentIndex().flags()));
        break;
    default:
        QListWidget::keyPressEvent(event);
    }
}

// scrollItem() moves the view by one row. If that puts the old row out of sight, the row next to
// it becomes current, wherever Qt had moved: from row 5, Down gives 6, and so does Page Down.
void KaItemListBox::moveAndScroll(QKeyEvent *event, bool up)
{
    const int oldRow = currentRow();
    QListWidget::keyPressEvent(event);
    scrollItem(up);
    const QModelIndex neighbour = model()->index(up ? oldRow - 1 : oldRow + 1, 0);
    if (!isItemVisible(oldRow) && neighbour.isValid())
        setCurrentIndex(neighbour);
}
