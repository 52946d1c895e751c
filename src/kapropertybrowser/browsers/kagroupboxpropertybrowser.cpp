/*
 * Lays out a tree of properties as one flat grid, in which each item takes a block of rows and the
 * blocks of its children follow its own. Every block records its first row, and these records have
 * to move in step with the grid whenever rows open or close. An inserted item gets its widgets,
 * then its place, then its record. A removed one gives up its rows at once, or, while a removal
 * batch is open, together with the others when the batch closes. An event filter on the editors
 * remembers which item had the focus last.
 */
#include "kagroupboxpropertybrowser.h"

#include "gridrows_p.h"

#include <kapropertybrowser/kaproperty.h>
#include <kapropertybrowser/removalbatch_p.h>

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

class KaGroupBoxPropertyBrowserPrivate
{
public:
    /// The widgets of one item, and the block of grid rows that they take.
    struct WidgetItem
    {
        QLabel *nameLabel = nullptr;
        // May become null on its own, as an editor can be deleted from outside.
        QPointer<QWidget> editor;
        /// Only if the factory gave no editor.
        QLabel *valueLabel = nullptr;
        /// The widget that takes the focus for the editor.
        QObject *focusTarget = nullptr;
        /// The grid row of the name label, where the block begins.
        int firstRow = 0;
        // Settled when the item is created, so blocks of different heights can share the grid.
        int rowSpan = 0;
        // Direct children only. The value label shows only while this is 0.
        int childCount = 0;
    };

    explicit KaGroupBoxPropertyBrowserPrivate(KaGroupBoxPropertyBrowser *browser)
        : q(browser)
    {
    }

    WidgetItem createWidgets(KaProperty *property) const;
    void place(WidgetItem &widgets, int firstRow);
    void deleteWidgets(const WidgetItem &widgets);
    void leave(const WidgetItem &widgets);
    void deleteLeftWidgets();
    /// Moves the blocks from @p row on by @p distance, in the grid and in their records.
    void moveBlocks(int row, int distance);
    int rowBelow(KaBrowserItem *item) const;
    int firstRowFor(KaBrowserItem *item, KaBrowserItem *afterItem) const;
    void watchFocus(KaBrowserItem *item, WidgetItem &widgets);
    void unwatchFocus(KaBrowserItem *item, const WidgetItem &widgets);
    void countChild(KaBrowserItem *parent, int change);
    void updateItem(KaBrowserItem *item) const;

    KaGroupBoxPropertyBrowser *const q;
    QGridLayout *m_grid = nullptr;
    QHash<KaBrowserItem *, WidgetItem> m_widgets;
    QHash<const QObject *, KaBrowserItem *> m_itemOfFocusTarget;
    // Stays set when the focus moves to a widget that is not watched, until it is reset or the
    // item goes.
    KaBrowserItem *m_focusItem = nullptr;
    /// The row of the spacer, below the last block.
    int m_endRow = 0;
    /// The widgets of the items that have gone during a removal batch, still in the grid.
    QList<WidgetItem> m_leftWidgets;
    // As the caller gave it. It can be 0 or less, and createWidgets() raises it to 1 for use.
    int m_rowSpan = 0;
    int m_vSpacing = 0;
    int m_hSpacing = 0;
};

auto KaGroupBoxPropertyBrowserPrivate::createWidgets(KaProperty *property) const -> WidgetItem
{
    WidgetItem widgets;
    widgets.rowSpan = qMax(m_rowSpan, 1);
    widgets.nameLabel = new QLabel(q);
    if (widgets.rowSpan == 1)
        widgets.nameLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    widgets.editor = q->createEditor(property, q);
    if (!widgets.editor) {
        widgets.valueLabel = new QLabel(q);
        widgets.valueLabel->setTextFormat(Qt::PlainText);
    }
    return widgets;
}

void KaGroupBoxPropertyBrowserPrivate::place(WidgetItem &widgets, int firstRow)
{
    // The rows must be free before the widgets go in. The new block has no record in m_widgets
    // yet, so this does not move it.
    moveBlocks(firstRow, widgets.rowSpan);
    widgets.firstRow = firstRow;
    m_grid->addWidget(widgets.nameLabel, firstRow, 0);
    // A block of one row has the value beside the name. A taller one has it in its last row, below
    // the name: with firstRow 4 and rowSpan 3, the name is in row 4 and the value in row 6, both
    // in column 0.
    m_grid->addWidget(widgets.editor ? widgets.editor.data() : widgets.valueLabel,
                      firstRow + widgets.rowSpan - 1, widgets.rowSpan == 1 ? 1 : 0);
}

void KaGroupBoxPropertyBrowserPrivate::moveBlocks(int row, int distance)
{
    // To close rows, pass the first row below them: row 5 and distance -2 remove rows 3 and 4, and
    // what was in row 5 is then in row 3.
    if (distance > 0)
        GridRows::insert(m_grid, row, distance);
    else
        GridRows::remove(m_grid, row + distance, -distance);
    // Blocks come and go at the end as a rule, where no other block has to move.
    if (row >= std::exchange(m_endRow, m_endRow + distance))
        return;
    const auto move = [&](WidgetItem &widgets) {
        if (widgets.firstRow >= row)
            widgets.firstRow += distance;
    };
    std::for_each(m_widgets.begin(), m_widgets.end(), move);
    // Widgets that wait for the end of a batch still take up rows, so their records have to follow
    // too.
    std::for_each(m_leftWidgets.begin(), m_leftWidgets.end(), move);
}

void KaGroupBoxPropertyBrowserPrivate::deleteWidgets(const WidgetItem &widgets)
{
    // All widgets have to be out of the grid before moveBlocks() closes the rows, which must be
    // empty by then.
    if (widgets.editor)
        GridRows::retireEditor(m_grid, widgets.editor);
    GridRows::deleteWidget(m_grid, widgets.nameLabel);
    if (widgets.valueLabel)
        GridRows::deleteWidget(m_grid, widgets.valueLabel);
    moveBlocks(widgets.firstRow + widgets.rowSpan, -widgets.rowSpan);
}

/// Out of service at once, and out of the grid when the batch closes.
void KaGroupBoxPropertyBrowserPrivate::leave(const WidgetItem &widgets)
{
    if (widgets.editor)
        GridRows::takeOutOfService(widgets.editor);
    m_leftWidgets.append(widgets);
    // Each item that leaves asks for this. The first run takes the whole list, so a further one
    // would find no rows to close.
    RemovalBatch::whenClosed(q, [this] { deleteLeftWidgets(); });
}

void KaGroupBoxPropertyBrowserPrivate::deleteLeftWidgets()
{
    QList<int> closedRows;
    QList<QWidget *> leaving;
    // The last to leave came first.
    const QList<WidgetItem> left = std::exchange(m_leftWidgets, {});
    for (auto widgets = left.crbegin(); widgets != left.crend(); ++widgets) {
        for (int row = widgets->firstRow; row < widgets->firstRow + widgets->rowSpan; ++row)
            closedRows.append(row);
        for (QWidget *widget : {static_cast<QWidget *>(widgets->nameLabel), widgets->editor.data(),
                                static_cast<QWidget *>(widgets->valueLabel)}) {
            if (widget)
                leaving.append(widget);
        }
    }
    // The binary searches here and in closeRows() need the rows in ascending order.
    std::sort(closedRows.begin(), closedRows.end());

    const auto moved = [&](int row) {
        // Counts the closed rows above: with rows 2 and 3 closed, row 5 becomes 3 and row 1 stays.
        // closeRows() moves the grid items by the same rule, which keeps the records true.
        return row - int(std::lower_bound(closedRows.cbegin(), closedRows.cend(), row) - closedRows.cbegin());
    };
    for (WidgetItem &widgets : m_widgets)
        widgets.firstRow = moved(widgets.firstRow);
    m_endRow = moved(m_endRow);
    GridRows::closeRows(m_grid, closedRows, leaving);
}

int KaGroupBoxPropertyBrowserPrivate::rowBelow(KaBrowserItem *item) const
{
    // The item must have a record, as the result of the search is not checked.
    const auto widgets = m_widgets.constFind(item);
    return widgets->firstRow + widgets->rowSpan;
}

int KaGroupBoxPropertyBrowserPrivate::firstRowFor(KaBrowserItem *item, KaBrowserItem *afterItem) const
{
    // A first child goes right below its parent's own block, and a first top-level item to row 0.
    if (!afterItem)
        return item->parent() ? rowBelow(item->parent()) : 0;
    // The blocks of all descendants lie between an item and its next sibling, so the last
    // descendant marks the place. If the item is in row 0 and its only child in row 1, the sibling
    // starts at row 2.
    KaBrowserItem *last = afterItem;
    while (!last->children().isEmpty())
        last = last->children().constLast();
    return rowBelow(last);
}

void KaGroupBoxPropertyBrowserPrivate::watchFocus(KaBrowserItem *item, WidgetItem &widgets)
{
    if (!widgets.editor)
        return;
    // An editor that is made of several widgets never gets a focus event itself.
    QWidget *proxy = widgets.editor->focusProxy();
    widgets.focusTarget = proxy ? proxy : widgets.editor.data();
    widgets.focusTarget->installEventFilter(q);
    m_itemOfFocusTarget.insert(widgets.focusTarget, item);
}

void KaGroupBoxPropertyBrowserPrivate::unwatchFocus(KaBrowserItem *item, const WidgetItem &widgets)
{
    // If the editor was deleted from outside, a newer one may have taken its address.
    if (m_itemOfFocusTarget.value(widgets.focusTarget) == item)
        m_itemOfFocusTarget.remove(widgets.focusTarget);
    // The item is about to go, and getEditorFocusProperty() would otherwise reach through a dead
    // pointer.
    if (m_focusItem == item)
        m_focusItem = nullptr;
}

/// Sub-properties spell out their parent's value, so its value label makes way for them.
void KaGroupBoxPropertyBrowserPrivate::countChild(KaBrowserItem *parent, int change)
{
    // A top-level item has a null parent, which is not found here.
    const auto widgets = m_widgets.find(parent);
    if (widgets == m_widgets.end())
        return;
    widgets->childCount += change;
    // updateItem() hides the name label of an invisible property, so that label tells whether the
    // value may show.
    if (widgets->valueLabel)
        GridRows::setVisible(m_grid, widgets->valueLabel,
                             widgets->childCount == 0 && !widgets->nameLabel->isHidden());
}

void KaGroupBoxPropertyBrowserPrivate::updateItem(KaBrowserItem *item) const
{
    // A copy, because the record may leave m_widgets when the editor commits below. The enabled
    // flag is read early for the same reason, as the property may be gone by then.
    const WidgetItem widgets = m_widgets.value(item);
    const KaProperty *property = item->property();
    const bool visible = property->isVisible();
    const bool enabled = property->isEnabled();

    GridRows::setUnderlined(widgets.nameLabel, property->isModified());
    widgets.nameLabel->setText(KaGroupBoxPropertyBrowser::tr("%1:").arg(property->propertyLabel()));
    widgets.nameLabel->setStatusTip(property->statusTip());
    widgets.nameLabel->setWhatsThis(property->whatsThis());
    GridRows::setVisible(m_grid, widgets.nameLabel, visible);

    if (widgets.valueLabel) {
        // Only the name is underlined for a modified property. The value stays plain even if the
        // browser's own font is underlined.
        GridRows::setUnderlined(widgets.valueLabel, false);
        widgets.valueLabel->setText(property->valueText());
        GridRows::setVisible(m_grid, widgets.valueLabel, visible && widgets.childCount == 0);
    }

    // The editor comes last: it commits when hidden or disabled, and a receiver may then remove the item.
    if (widgets.editor) {
        GridRows::setUnderlined(widgets.editor, false);
        GridRows::setVisible(m_grid, widgets.editor, visible);
        widgets.editor->setEnabled(enabled);
    }
}

KaGroupBoxPropertyBrowser::KaGroupBoxPropertyBrowser(QWidget *parent, int rowSpan, int vSpacing, int hSpacing)
    : KaAbstractPropertyBrowser(parent)
    , d(std::make_unique<KaGroupBoxPropertyBrowserPrivate>(this))
{
    d->m_rowSpan = rowSpan;
    d->m_vSpacing = vSpacing;
    d->m_hSpacing = hSpacing;
    d->m_grid = GridRows::createMainGrid(this);
    // A spacing of 0 or less leaves the layout's default in force, whereas setSpacing() hands a 0
    // on to the grid.
    if (hSpacing > 0)
        d->m_grid->setHorizontalSpacing(hSpacing);
    if (vSpacing > 0)
        d->m_grid->setVerticalSpacing(vSpacing);
}

KaGroupBoxPropertyBrowser::~KaGroupBoxPropertyBrowser()
{
    // The editors are hidden on their way out, and must not commit then.
    for (const auto &widgets : std::as_const(d->m_widgets)) {
        if (widgets.editor)
            widgets.editor->blockSignals(true);
    }
}

int KaGroupBoxPropertyBrowser::rowSpan() const
{
    return d->m_rowSpan;
}

void KaGroupBoxPropertyBrowser::setRowSpan(int rowSpan)
{
    // Applies to items inserted from now on. Existing blocks keep their height.
    d->m_rowSpan = rowSpan;
}

int KaGroupBoxPropertyBrowser::hSpacing() const
{
    return d->m_hSpacing;
}

int KaGroupBoxPropertyBrowser::vSpacing() const
{
    return d->m_vSpacing;
}

void KaGroupBoxPropertyBrowser::setSpacing(int hSpacing, int vSpacing)
{
    // The horizontal spacing comes first here, but the vertical one in the constructor.
    d->m_hSpacing = hSpacing;
    d->m_vSpacing = vSpacing;
    d->m_grid->setHorizontalSpacing(hSpacing);
    d->m_grid->setVerticalSpacing(vSpacing);
}

void KaGroupBoxPropertyBrowser::widgetChildren(QList<QWidget *> &editors) const
{
    editors.clear();
    for (KaBrowserItem *item : topLevelItems()) {
        // Items with a value label, or whose editor has been deleted, are left out.
        if (QWidget *editor = d->m_widgets.value(item).editor)
            editors.append(editor);
    }
}

KaProperty *KaGroupBoxPropertyBrowser::getEditorFocusProperty(bool)
{
    // Without a focus item the lookup gives an empty record, which has no editor, so the null
    // pointer is not followed.
    return d->m_widgets.value(d->m_focusItem).editor ? d->m_focusItem->property() : nullptr;
}

void KaGroupBoxPropertyBrowser::resetEditorFocusProperty()
{
    d->m_focusItem = nullptr;
}

bool KaGroupBoxPropertyBrowser::eventFilter(QObject *watched, QEvent *event)
{
    // Losing the focus is ignored on purpose of the lookup: the last item stays known while the
    // user is elsewhere.
    if (event->type() == QEvent::FocusIn)
        d->m_focusItem = d->m_itemOfFocusTarget.value(watched);
    return KaAbstractPropertyBrowser::eventFilter(watched, event);
}

void KaGroupBoxPropertyBrowser::itemInserted(KaBrowserItem *item, KaBrowserItem *afterItem)
{
    auto widgets = d->createWidgets(item->property());
    d->place(widgets, d->firstRowFor(item, afterItem));
    // This fills in focusTarget, so it has to come before the record is copied into m_widgets.
    d->watchFocus(item, widgets);
    d->m_widgets.insert(item, widgets);
    d->countChild(item->parent(), +1);
    d->updateItem(item);
}

void KaGroupBoxPropertyBrowser::itemRemoved(KaBrowserItem *item)
{
    // Taken out first, so that closing the rows moves only the records of the items that stay.
    const auto widgets = d->m_widgets.take(item);
    d->unwatchFocus(item, widgets);
    if (RemovalBatch::isOpen())
        d->leave(widgets);
    else
        d->deleteWidgets(widgets);
    // When the last child goes, the parent's value label comes back.
    d->countChild(item->parent(), -1);
}

void KaGroupBoxPropertyBrowser::itemChanged(KaBrowserItem *item)
{
    d->updateItem(item);
}
