/*
 * Mirrors the browser items as rows of a tree view and carries changes both ways. The base class
 * reports items through itemInserted(), itemChanged() and itemRemoved(); m_rows leads from an item
 * to its row, and the row points back to its item. Removal takes the row out of m_rows, makes the
 * delegate forget it, and only then drops it. During a removal batch, dropped rows stay in the
 * view without an item until the batch closes, so code that walks the view must expect rows whose
 * item is null.
 */
#include "katreepropertybrowser.h"

#include "kapropertyeditordelegate_p.h"
#include "kapropertyeditorview_p.h"
#include "propertyrow_p.h"

#include <kapropertybrowser/kaproperty.h>
#include <kapropertybrowser/removalbatch_p.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>

namespace {

// Draws the style's own branch indicator, closed for the Off state and open for On. Item views
// draw an expanded row's icon in the On state, so the icon follows the row by itself.
QIcon drawExpandIcon(const QWidget *browser)
{
    QIcon icon;
    for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
        QStyleOption branch;
        branch.rect = QRect(2, 2, 9, 9);
        branch.palette = browser->palette();
        // Without this flag a style has no children to indicate, and may draw no arrow.
        branch.state = QStyle::State_Children;
        branch.state.setFlag(QStyle::State_Open, state == QIcon::On);

        QPixmap pixmap(14, 14);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        browser->style()->drawPrimitive(QStyle::PE_IndicatorBranch, &branch, &painter);
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        icon.addPixmap(pixmap, QIcon::Normal, state);
        // Given the same pixmap for selected rows, Qt does not tint one of its own.
        icon.addPixmap(pixmap, QIcon::Selected, state);
    }
    return icon;
}

// Null for no row, and for a row whose item has already gone.
KaBrowserItem *itemOf(QTreeWidgetItem *row)
{
    return row ? static_cast<PropertyRow *>(row)->item : nullptr;
}

// Reads the parent's present state, not its property, so a parent has to be settled before its
// children. The same goes for belongsShown().
bool belongsEnabled(const PropertyRow *row)
{
    return row->propertyEnabled && !(row->parent() && row->parent()->isDisabled());
}

bool belongsShown(const PropertyRow *row)
{
    return row->propertyVisible && !(row->parent() && row->parent()->isHidden());
}

} // namespace

class KaTreePropertyBrowserPrivate
{
public:
    explicit KaTreePropertyBrowserPrivate(KaTreePropertyBrowser *browser)
        : q(browser)
    {
    }

    KaPropertyEditorDelegate *delegate() const { return m_view->delegate(); }

    void slotCurrentBrowserItemChanged(KaBrowserItem *item) const;
    PropertyRow *insertRow(KaBrowserItem *item, KaBrowserItem *afterItem);
    void updateItem(PropertyRow *row) const;
    void updateExpandIcon(PropertyRow *row) const;
    void updateExpandIcons() const;
    void passOnState(PropertyRow *row) const;
    void dropRow(PropertyRow *row);
    void deleteLeftRows();

    KaTreePropertyBrowser *const q;
    KaPropertyEditorView *m_view = nullptr;
    /// Rows whose items have gone during a removal batch, and that are still in the view.
    QList<PropertyRow *> m_leftRows;
    // Holds only rows whose items are alive; a row moves out of here before it can enter
    // m_leftRows.
    QHash<KaBrowserItem *, PropertyRow *> m_rows;
    QIcon m_expandIcon;
    bool m_headerVisible = true;
    // Has to agree with the mode that the view's constructor gives its header, since
    // setResizeMode() acts only on a change.
    KaTreePropertyBrowser::ResizeMode m_resizeMode = KaTreePropertyBrowser::Stretch;
};

// Answers a change made in the browser. The comparison ends the round trip: a change that began in
// the view comes back here with its row already current. An item without a row clears the current
// row.
void KaTreePropertyBrowserPrivate::slotCurrentBrowserItemChanged(KaBrowserItem *item) const
{
    PropertyRow *row = m_rows.value(item);
    if (row != m_view->currentRow())
        m_view->setCurrentItem(row);
}

PropertyRow *KaTreePropertyBrowserPrivate::insertRow(KaBrowserItem *item, KaBrowserItem *afterItem)
{
    // Covers both adding the row and filling it, and ends on return, before itemInserted() expands
    // the row.
    const KaPropertyEditorView::LayoutPause pause(m_view);
    PropertyRow *parent = m_rows.value(item->parent());
    PropertyRow *after = m_rows.value(afterItem);
    // An item without a parent finds no row in m_rows, and so becomes a top-level row.
    auto *row = parent ? new PropertyRow(item, parent, after) : new PropertyRow(item, m_view, after);
    m_rows.insert(item, row);
    updateItem(row);
    return row;
}

// Copies the property's state into the row, where paint() reads it, and then brings the view into
// line. The flags come first because the span, the icon and the enabled state below depend on
// them.
void KaTreePropertyBrowserPrivate::updateItem(PropertyRow *row) const
{
    const KaProperty *property = row->item->property();
    row->hasValue = property->hasValue();
    row->modified = property->isModified();
    row->propertyEnabled = property->isEnabled();
    row->propertyVisible = property->isVisible();

    // A row without a value is spanned by its label, so its value cell is out of sight and can
    // keep old contents.
    if (row->hasValue) {
        row->setIcon(PropertyRow::ValueColumn, property->valueIcon());
        row->setText(PropertyRow::ValueColumn, property->valueText());
    }
    // Span and value are opposites, so equal flags mean that the span is out of date. Setting it
    // only then spares the view needless layout work.
    if (row->isFirstColumnSpanned() == row->hasValue)
        row->setFirstColumnSpanned(!row->hasValue);
    row->setText(PropertyRow::LabelColumn, property->propertyLabel());
    row->setStatusTip(PropertyRow::LabelColumn, property->statusTip());
    row->setWhatsThis(PropertyRow::LabelColumn, property->whatsThis());
    updateExpandIcon(row);

    // Equal flags again mean a mismatch: a row that is disabled (true) but belongs enabled (true)
    // must change. The walk through the rows below is made only in that case.
    if (row->isDisabled() == belongsEnabled(row) || row->isHidden() == belongsShown(row))
        passOnState(row);
    // The modified and value flags reach paint() without passing through the model, so the view
    // would not know to repaint.
    m_view->viewport()->update();
}

void KaTreePropertyBrowserPrivate::updateExpandIcon(PropertyRow *row) const
{
    // The icon stands in for the branch arrow, so it is left out where the view draws arrows for
    // top-level rows itself.
    const bool needed = !row->hasValue && delegate()->marksRowsWithoutValue() && !m_view->rootIsDecorated();
    // True if the icon is missing but needed, or there but not needed.
    if (row->icon(PropertyRow::LabelColumn).isNull() == needed)
        row->setIcon(PropertyRow::LabelColumn, needed ? m_expandIcon : QIcon());
}

void KaTreePropertyBrowserPrivate::updateExpandIcons() const
{
    for (PropertyRow *row : m_rows)
        updateExpandIcon(row);
}

/// Enables and shows @p row and the rows below it, as far as their properties and their parents allow.
void KaTreePropertyBrowserPrivate::passOnState(PropertyRow *row) const
{
    // The row's own state is settled before the loop, as each child reads it from its parent.
    row->setDisabled(!belongsEnabled(row));
    row->setHidden(!belongsShown(row));
    // A row that can no longer be edited must not keep an editor, and what was typed there is
    // dropped.
    if (row->isDisabled() || row->isHidden())
        delegate()->closeEditorOf(row, KaPropertyEditorDelegate::Discard);
    for (int index = 0; index < row->childCount(); ++index) {
        // A row that left during a batch has no property to ask.
        if (PropertyRow *child = row->childRow(index); child->item)
            passOnState(child);
    }
}

void KaTreePropertyBrowserPrivate::dropRow(PropertyRow *row)
{
    if (RemovalBatch::isOpen()) {
        // The item is about to go, and null marks the row as left for deleteLeftRows(), itemOf()
        // and passOnState().
        row->item = nullptr;
        m_leftRows.append(row);
        RemovalBatch::whenClosed(q, [this] { deleteLeftRows(); });
        return;
    }
    // The view would keep the span of a removed row for good. Laying out, as this does, also makes it let go
    // of the row's expansion.
    if (!row->hasValue)
        row->setFirstColumnSpanned(false);
    // Deleting a tree item also takes it out of its parent or view.
    delete row;
}

/// The rows of an item go before the item's own, so the rows below a row that has left have left as well.
void KaTreePropertyBrowserPrivate::deleteLeftRows()
{
    // Emptied before any row is deleted, so that the list never holds a deleted row.
    const QList<PropertyRow *> left = std::exchange(m_leftRows, {});
    bool allLeft = true;
    // Top-level rows are enough to look at: if all of them have left, so have the rows below. An
    // empty view counts as all left too.
    for (int index = 0; allLeft && index < m_view->topLevelItemCount(); ++index)
        allLeft = !static_cast<PropertyRow *>(m_view->topLevelItem(index))->item;
    if (allLeft) {
        // Unlike the removal of single rows, this also lets go of every span, expansion and hidden state.
        m_view->clear();
        return;
    }

    // Only the topmost rows that left are deleted by hand, since each takes its children along. If
    // A and its child B have both left, only A is listed; deleting B as well would delete it
    // twice. The list is complete before the first deletion, as it reads the parents.
    QList<PropertyRow *> tops;
    for (PropertyRow *row : left) {
        if (!row->parentRow() || row->parentRow()->item)
            tops.append(row);
    }
    {
        const KaPropertyEditorView::LayoutPause pause(m_view);
        for (PropertyRow *top : std::as_const(tops)) {
            // Goes through the whole subtree, because deleting the top row would leave the spans
            // of the rows below it behind in the view.
            QList<PropertyRow *> below{top};
            while (!below.isEmpty()) {
                PropertyRow *row = below.takeLast();
                if (!row->hasValue)
                    row->setFirstColumnSpanned(false);
                for (int index = 0; index < row->childCount(); ++index)
                    below.append(row->childRow(index));
            }
            delete top;
        }
    }
    // The view lets go of the rows' expansions only as it lays out, which a hidden one does not do by itself.
    m_view->doItemsLayout();
}

KaTreePropertyBrowser::KaTreePropertyBrowser(QWidget *parent)
    : KaAbstractPropertyBrowser(parent)
    , d(std::make_unique<KaTreePropertyBrowserPrivate>(this))
{
    d->m_view = new KaPropertyEditorView(this);
    d->m_expandIcon = drawExpandIcon(this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(d->m_view);

    connect(d->m_view, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *row) { Q_EMIT collapsed(itemOf(row)); });
    connect(d->m_view, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *row) { Q_EMIT expanded(itemOf(row)); });
    // With the connection after it, this keeps the current row and the current item the same,
    // whichever side changes first.
    connect(d->m_view, &QTreeWidget::currentItemChanged, this,
            [this] { setCurrentItem(itemOf(d->m_view->currentRow())); });
    connect(this, &KaAbstractPropertyBrowser::currentItemChanged, d->m_view,
            [this](KaBrowserItem *item) { d->slotCurrentBrowserItemChanged(item); });
}

// The editor is discarded while its row still has an item. The view is then disconnected, so that
// nothing it emits while being deleted reaches this half-destroyed browser.
KaTreePropertyBrowser::~KaTreePropertyBrowser()
{
    // As a mere child, the view would outlive the browser items that its rows point to.
    d->delegate()->forget(d->delegate()->editedRow());
    d->m_view->disconnect(this);
    delete d->m_view;
}

int KaTreePropertyBrowser::indentation() const
{
    return d->m_view->indentation();
}

void KaTreePropertyBrowser::setIndentation(int indentation)
{
    d->m_view->setIndentation(indentation);
}

bool KaTreePropertyBrowser::rootIsDecorated() const
{
    return d->m_view->rootIsDecorated();
}

// Whether a row needs the expand icon depends on this setting, so every row is checked again.
void KaTreePropertyBrowser::setRootIsDecorated(bool decorated)
{
    d->m_view->setRootIsDecorated(decorated);
    d->updateExpandIcons();
}

bool KaTreePropertyBrowser::alternatingRowColors() const
{
    return d->m_view->alternatingRowColors();
}

void KaTreePropertyBrowser::setAlternatingRowColors(bool enable)
{
    d->m_view->setAlternatingRowColors(enable);
}

bool KaTreePropertyBrowser::isHeaderVisible() const
{
    return d->m_headerVisible;
}

void KaTreePropertyBrowser::setHeaderVisible(bool visible)
{
    // std::exchange() stores the new value and returns the old one, so the header is touched only
    // on a real change.
    if (std::exchange(d->m_headerVisible, visible) != visible)
        d->m_view->setHeaderHidden(!visible);
}

KaTreePropertyBrowser::ResizeMode KaTreePropertyBrowser::resizeMode() const
{
    return d->m_resizeMode;
}

void KaTreePropertyBrowser::setResizeMode(ResizeMode mode)
{
    if (std::exchange(d->m_resizeMode, mode) != mode)
        d->m_view->header()->setSectionResizeMode(static_cast<QHeaderView::ResizeMode>(mode));
}

int KaTreePropertyBrowser::splitterPosition() const
{
    return d->m_view->header()->sectionSize(PropertyRow::LabelColumn);
}

// The position is the width of the label column in pixels.
void KaTreePropertyBrowser::setSplitterPosition(int position)
{
    d->m_view->header()->resizeSection(PropertyRow::LabelColumn, position);
}

bool KaTreePropertyBrowser::propertiesWithoutValueMarked() const
{
    return d->delegate()->marksRowsWithoutValue();
}

void KaTreePropertyBrowser::setPropertiesWithoutValueMarked(bool marked)
{
    d->delegate()->setMarksRowsWithoutValue(marked);
    d->updateExpandIcons();
    // The mark also changes the fill and text colour, which are chosen while painting, so new
    // icons alone are not enough.
    d->m_view->viewport()->update();
}

// False for an item without a row.
bool KaTreePropertyBrowser::isExpanded(KaBrowserItem *item) const
{
    const PropertyRow *row = d->m_rows.value(item);
    return row && row->isExpanded();
}

void KaTreePropertyBrowser::setExpanded(KaBrowserItem *item, bool expanded)
{
    if (PropertyRow *row = d->m_rows.value(item))
        row->setExpanded(expanded);
}

// The colour set on this very item, invalid if there is none; calculatedBackgroundColor() gives
// the one that is painted from.
QColor KaTreePropertyBrowser::backgroundColor(KaBrowserItem *item) const
{
    const PropertyRow *row = d->m_rows.value(item);
    return row ? row->color : QColor();
}

void KaTreePropertyBrowser::setBackgroundColor(KaBrowserItem *item, const QColor &color)
{
    if (PropertyRow *row = d->m_rows.value(item)) {
        row->color = color;
        // The colour is not model data, so the view has to be told to repaint.
        d->m_view->viewport()->update();
    }
}

QColor KaTreePropertyBrowser::calculatedBackgroundColor(KaBrowserItem *item) const
{
    const PropertyRow *row = d->m_rows.value(item);
    return row ? row->inheritedColor() : QColor();
}

void KaTreePropertyBrowser::editItem(KaBrowserItem *item)
{
    if (PropertyRow *row = d->m_rows.value(item))
        d->m_view->editValue(row);
}

// The focus row outlasts its editor, so the property is returned even when this call has just
// closed the editor. It is read anew after the commit, because forget() clears it if the row goes.
KaProperty *KaTreePropertyBrowser::getEditorFocusProperty(bool closeEditor)
{
    KaPropertyEditorDelegate *delegate = d->delegate();
    if (closeEditor && delegate->focusRow())
        delegate->closeEditorOf(delegate->focusRow(), KaPropertyEditorDelegate::Commit);
    // A receiver of that commit may have removed the row.
    return delegate->focusRow() ? delegate->focusRow()->item->property() : nullptr;
}

void KaTreePropertyBrowser::resetEditorFocusProperty()
{
    d->delegate()->resetFocusRow();
}

void KaTreePropertyBrowser::itemInserted(KaBrowserItem *item, KaBrowserItem *afterItem)
{
    PropertyRow *row = d->insertRow(item, afterItem);
    // Last, as it emits expanded(); and out of the pause, so that a receiver that asks the view about its
    // rows finds them laid out.
    row->setExpanded(true);
}

void KaTreePropertyBrowser::itemRemoved(KaBrowserItem *item)
{
    // Taken out first, so that receivers that run during the steps below no longer find a row for
    // this item.
    PropertyRow *row = d->m_rows.take(item);
    d->delegate()->forget(row);
    // Otherwise the view would make a neighbour current. The base reports the change once the item is gone.
    if (row == d->m_view->currentRow()) {
        const QSignalBlocker blocker(d->m_view);
        d->m_view->setCurrentItem(nullptr);
    }
    // Has to come last, as the row may be deleted here at once.
    d->dropRow(row);
}

// The item must have a row, for updateItem() does not check for null.
void KaTreePropertyBrowser::itemChanged(KaBrowserItem *item)
{
    d->updateItem(d->m_rows.value(item));
}
