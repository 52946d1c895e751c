// Placing and opening the popup, and the events of the box and the popup.

#include "kaprofilecombobox_p.h"

#include "kagroupitemview_p.h"
#include "kaprofilelistview_p.h"
#include "keyevents_p.h"

#include <kamprofile/kaprofilemodel_p.h>

#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStylePainter>

namespace {

constexpr int GroupColumnAllowance = 100;
constexpr int GroupPopupMargin = 8;

/// A limit as Qt takes it: a negative one, from a skin or a host, stands for none, and Qt refuses sizes
/// beyond QWIDGETSIZE_MAX.
int sizeLimit(int value)
{
    return value < 0 ? QWIDGETSIZE_MAX : qMin(value, QWIDGETSIZE_MAX);
}

bool isDirection(const QString &popupDirection, QStringView side)
{
    return popupDirection.compare(side, Qt::CaseInsensitive) == 0;
}

/// Whether a plain combo box would step to another row on this key, or confirm its row.
bool changesRow(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return true;
    case Qt::Key_Space:
        return false;
    default:
        return producesText(event);
    }
}

int horizontalScrollBarHeight(const QAbstractItemView *view)
{
    const QScrollBar *bar = view->horizontalScrollBar();
    const bool shown =
        view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && bar->minimum() < bar->maximum();
    return shown ? bar->height() : 0;
}

} // namespace

QWidget *KaProfileComboBoxPrivate::popupContainer() const
{
    return q->view()->parentWidget();
}

/// Has the popup show the current profile, and returns the height that it is to get.
int KaProfileComboBoxPrivate::preparePopup()
{
    if (const KaProfileListView *list = listView()) {
        q->setCurrentItem(m_url, QString());
        return qMin(list->idealHeight(), sizeLimit(m_maxViewHeight));
    }

    KaGroupItemView *groups = q->getGroupItemView();
    QObject::connect(groups, &KaGroupItemView::profileTabChange, q, &KaProfileComboBox::slotProfileTabChange,
                     Qt::UniqueConnection);
    q->setCurrentItem(m_url, m_group);
    int groupHeight = 0;
    int itemHeight = 0;
    groups->idealHeight(groupHeight, itemHeight);
    return qMin(groupHeight, sizeLimit(m_maxViewHeight)) + GroupPopupMargin;
}

QRect KaProfileComboBoxPrivate::popupGeometry(int height) const
{
    const QWidget *container = popupContainer();
    const QRect screen = q->screen()->availableGeometry();
    QRect rect(0, 0, qMax(container->minimumWidth(), qMin(q->width(), container->maximumWidth())), height);

    // The popup shares one pixel row with the box, so that their frames merge.
    if (isDirection(m_popupDirection, u"up")) {
        rect.moveBottomLeft(q->mapToGlobal(QPoint(0, 0)));
        rect.setTop(qMax(rect.top(), screen.top()));
    } else {
        rect.moveTopLeft(q->mapToGlobal(QPoint(0, q->height() - 1)));
        rect.setBottom(qMin(rect.bottom(), screen.bottom()));
    }
    rect.setBottom(rect.bottom() + horizontalScrollBarHeight(q->view()));
    // A popup that is wider than the box could hang over the edge of the screen.
    rect.moveLeft(qMax(screen.left(), qMin(rect.left(), screen.right() + 1 - rect.width())));
    return rect;
}

void KaProfileComboBoxPrivate::openPopup(const QRect &geometry)
{
    if (KaGroupItemView *groups = q->getGroupItemView())
        groups->setGroupTabHeight(geometry.bottom() - geometry.top());

    QWidget *container = popupContainer();
    container->setGeometry(geometry);
    // Painting waits until the view has scrolled, to avoid flicker.
    const bool updatesEnabled = container->updatesEnabled();
    container->setUpdatesEnabled(false);
    container->raise();
    container->show();
    q->view()->setFocus(Qt::OtherFocusReason);
    q->view()->scrollTo(q->view()->currentIndex(), QAbstractItemView::EnsureVisible);
    container->setUpdatesEnabled(updatesEnabled);
    container->update();
}

bool KaProfileComboBoxPrivate::filterOwnEvent(const QEvent *event) const
{
    if (event->type() == QEvent::KeyPress)
        return q->hasFocus() && changesRow(*static_cast<const QKeyEvent *>(event));
    return event->type() == QEvent::Wheel;
}

bool KaProfileComboBoxPrivate::filterGroupPopupEvent(QEvent *event) const
{
    // Qt's container would close the popup here, before the key press has picked anything.
    if (event->type() == QEvent::ShortcutOverride && isEnterKey(*static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    KaGroupItemView *groups = q->getGroupItemView();
    return event->type() == QEvent::KeyPress && groups->eventFilter(groups, event);
}

/// Qt's container answers a click with the current row, and an unfit row never becomes that: the click would
/// pick whichever profile the pointer crossed last.
bool KaProfileComboBoxPrivate::isClickOnGroupOrUnfitRow(const QEvent *event) const
{
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const QModelIndex index =
        q->view()->indexAt(static_cast<const QMouseEvent *>(event)->position().toPoint());
    return index.isValid() && (q->model()->hasChildren(index) || isUnfit(index));
}

int KaProfileComboBox::minViewWidth() const
{
    return d->m_minViewWidth;
}

int KaProfileComboBox::maxViewWidth() const
{
    return d->m_maxViewWidth;
}

int KaProfileComboBox::maxViewHeight() const
{
    return d->m_maxViewHeight;
}

QString KaProfileComboBox::popupDirection() const
{
    return d->m_popupDirection;
}

void KaProfileComboBox::setMinViewWidth(int value)
{
    d->m_minViewWidth =
        view()->objectName() == KaProfileViewType::List ? value - GroupColumnAllowance : value;
    d->popupContainer()->setMinimumSize(qBound(0, d->m_minViewWidth, QWIDGETSIZE_MAX), 0);
}

void KaProfileComboBox::setMaxViewWidth(int value)
{
    d->m_maxViewWidth = value;
    d->popupContainer()->setMaximumSize(sizeLimit(value), sizeLimit(d->m_maxViewHeight));
}

void KaProfileComboBox::setMaxViewHeight(int value)
{
    d->m_maxViewHeight = value;
}

void KaProfileComboBox::setPopupDirection(const QString &value)
{
    d->m_popupDirection = value;
}

void KaProfileComboBox::showPopup()
{
    setRootModelIndex({});
    KaProfileListView *list = d->listView();
    if (list)
        list->expandAll();

    const bool hasDirection =
        isDirection(d->m_popupDirection, u"up") || isDirection(d->m_popupDirection, u"down");
    if (hasDirection && (list || getGroupItemView()))
        d->openPopup(d->popupGeometry(d->preparePopup()));
    else
        QComboBox::showPopup();
}

void KaProfileComboBox::hidePopup()
{
    if (const KaGroupItemView *groups = getGroupItemView())
        disconnect(groups, &KaGroupItemView::profileTabChange, this,
                   &KaProfileComboBox::slotProfileTabChange);
    QComboBox::hidePopup();
}

bool KaProfileComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this)
        return d->filterOwnEvent(event);
    // A popup that is being replaced still sends events, and then view() must not be touched.
    if (!event->isInputEvent())
        return false;
    if (watched == getGroupItemView())
        return d->filterGroupPopupEvent(event);
    return watched == view()->viewport() && d->isClickOnGroupOrUnfitRow(event);
}

void KaProfileComboBox::focusInEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::ShortcutFocusReason) {
        clearFocus();
        showPopup();
    }
    QComboBox::focusInEvent(event);
}

void KaProfileComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.iconSize = QSize(0, 0);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
