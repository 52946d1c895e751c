#include "kabuttonpropertybrowser.h"

#include "gridrows_p.h"

#include <kapropertybrowser/kaproperty.h>

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>

#include <unordered_map>

namespace {

enum Column { NameColumn, ValueColumn, ColumnCount };

constexpr QSize ArrowSize(3, 16);

/// The widgets of one item. A group also has a container, whose grid holds the rows of its children.
struct WidgetItem
{
    /// The grid rows that it takes in the grid of its parent.
    int rowSpan() const { return expanded ? 2 : 1; }

    int gridRow() const
    {
        int row = 0;
        for (auto sibling = parent->children.cbegin(); *sibling != this; ++sibling)
            row += (*sibling)->rowSpan();
        return row;
    }

    QWidget *valueWidget() const { return editor ? editor.data() : valueLabel; }

    KaBrowserItem *item = nullptr;
    WidgetItem *parent = nullptr;
    QList<WidgetItem *> children;

    QPointer<QWidget> editor;
    QLabel *valueLabel = nullptr;
    /// A row has a name label or a button, or neither while it waits to be relabelled.
    QLabel *nameLabel = nullptr;
    QToolButton *button = nullptr;
    QWidget *container = nullptr;
    QGridLayout *grid = nullptr;
    bool expanded = false;
};

void placeName(const WidgetItem &row, QWidget *name)
{
    row.parent->grid->addWidget(name, row.gridRow(), NameColumn, 1, row.valueWidget() ? 1 : ColumnCount);
}

void createNameLabel(WidgetItem &row)
{
    row.nameLabel = new QLabel(row.parent->container);
    row.nameLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    placeName(row, row.nameLabel);
}

QLabel *createValueLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QToolButton *createButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setCheckable(true);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setArrowType(Qt::DownArrow);
    button->setIconSize(ArrowSize);
    return button;
}

QFrame *createContainer(QWidget *parent)
{
    auto *container = new QFrame(parent);
    container->setFrameStyle(QFrame::Panel | QFrame::Raised);
    container->hide();
    return container;
}

template <class NameWidget>
void showName(NameWidget *widget, const KaProperty *property)
{
    if (!widget)
        return;
    GridRows::setUnderlined(widget, property->isModified());
    widget->setText(property->propertyLabel());
    widget->setToolTip(property->toolTip());
    widget->setStatusTip(property->statusTip());
    widget->setWhatsThis(property->whatsThis());
    widget->setEnabled(property->isEnabled());
}

void updateItem(const WidgetItem &row)
{
    const KaProperty *property = row.item->property();
    showName(row.button, property);
    showName(row.nameLabel, property);

    QWidget *valueWidget = row.valueWidget();
    if (!valueWidget)
        return;
    const QString text = property->valueText();
    if (row.valueLabel)
        row.valueLabel->setText(text);
    GridRows::setUnderlined(valueWidget, false);
    valueWidget->setToolTip(text);
    // This comes last: an editor commits when it is disabled, and a receiver may then remove the row.
    valueWidget->setEnabled(property->isEnabled());
}

void setRowExpanded(WidgetItem &row, bool expanded)
{
    if (!row.container || row.expanded == expanded)
        return;
    row.expanded = expanded;
    {
        const QSignalBlocker blocker(row.button);
        row.button->setChecked(expanded);
    }
    row.button->setArrowType(expanded ? Qt::UpArrow : Qt::DownArrow);

    QGridLayout *grid = row.parent->grid;
    const int below = row.gridRow() + 1;
    if (expanded) {
        GridRows::insert(grid, below, 1);
        grid->addWidget(row.container, below, NameColumn, 1, ColumnCount);
    } else {
        grid->removeWidget(row.container);
        GridRows::remove(grid, below, 1);
    }
    // This comes last too: an editor also commits when it is hidden.
    row.container->setVisible(expanded);
}

} // namespace

class KaButtonPropertyBrowserPrivate
{
public:
    explicit KaButtonPropertyBrowserPrivate(KaButtonPropertyBrowser *browser);

    /// Null for an item that has no row.
    WidgetItem *rowOf(const KaBrowserItem *item);
    void makeGroup(WidgetItem &row);
    void dissolveGroup(WidgetItem &row);
    void retire(const WidgetItem &row, QWidget *widget) const;
    void slotToggled(KaBrowserItem *item, bool checked);
    void slotUpdate();

    KaButtonPropertyBrowser *const q;
    /// The parent of the top-level rows. Its container is the browser.
    WidgetItem m_root;
    // Rows point at each other, so they must not move.
    std::unordered_map<const KaBrowserItem *, WidgetItem> m_rows;
    /// Former groups get their label late, as they are usually about to be refilled or removed.
    QList<WidgetItem *> m_relabelQueue;
};

KaButtonPropertyBrowserPrivate::KaButtonPropertyBrowserPrivate(KaButtonPropertyBrowser *browser)
    : q(browser)
{
    m_root.container = browser;
    m_root.grid = GridRows::createMainGrid(browser);
}

WidgetItem *KaButtonPropertyBrowserPrivate::rowOf(const KaBrowserItem *item)
{
    const auto found = m_rows.find(item);
    return found == m_rows.end() ? nullptr : &found->second;
}

void KaButtonPropertyBrowserPrivate::makeGroup(WidgetItem &row)
{
    m_relabelQueue.removeOne(&row);
    delete std::exchange(row.nameLabel, nullptr);

    row.button = createButton(row.parent->container);
    row.container = createContainer(row.parent->container);
    row.grid = new QGridLayout(row.container);
    QObject::connect(row.button, &QToolButton::toggled, q,
                     [this, item = row.item](bool checked) { slotToggled(item, checked); });
    placeName(row, row.button);
    showName(row.button, row.item->property());
}

void KaButtonPropertyBrowserPrivate::dissolveGroup(WidgetItem &row)
{
    setRowExpanded(row, false);
    retire(row, std::exchange(row.button, nullptr));
    delete std::exchange(row.container, nullptr);
    row.grid = nullptr;

    m_relabelQueue.append(&row);
    QTimer::singleShot(0, q, [this] { slotUpdate(); });
}

/// For an editor or a button, which may be inside its own signal and so has to outlive its container.
void KaButtonPropertyBrowserPrivate::retire(const WidgetItem &row, QWidget *widget) const
{
    GridRows::retireEditor(row.parent->grid, widget);
    widget->setParent(q);
}

void KaButtonPropertyBrowserPrivate::slotToggled(KaBrowserItem *item, bool checked)
{
    q->setExpanded(item, checked);
    if (!rowOf(item))
        return;
    if (checked)
        Q_EMIT q->expanded(item);
    else
        Q_EMIT q->collapsed(item);
}

void KaButtonPropertyBrowserPrivate::slotUpdate()
{
    for (WidgetItem *row : std::exchange(m_relabelQueue, {})) {
        createNameLabel(*row);
        showName(row->nameLabel, row->item->property());
    }
}

KaButtonPropertyBrowser::KaButtonPropertyBrowser(QWidget *parent)
    : KaAbstractPropertyBrowser(parent)
    , d(std::make_unique<KaButtonPropertyBrowserPrivate>(this))
{
}

KaButtonPropertyBrowser::~KaButtonPropertyBrowser()
{
    // The editors are hidden on their way out, and must not commit then.
    for (const auto &[item, row] : d->m_rows) {
        if (row.editor)
            row.editor->blockSignals(true);
    }
}

void KaButtonPropertyBrowser::setExpanded(KaBrowserItem *item, bool expanded)
{
    if (WidgetItem *row = d->rowOf(item))
        setRowExpanded(*row, expanded);
}

bool KaButtonPropertyBrowser::isExpanded(KaBrowserItem *item) const
{
    const WidgetItem *row = d->rowOf(item);
    return row && row->expanded;
}

void KaButtonPropertyBrowser::itemInserted(KaBrowserItem *item, KaBrowserItem *afterItem)
{
    WidgetItem &parent = item->parent() ? d->m_rows.at(item->parent()) : d->m_root;
    if (!parent.container)
        d->makeGroup(parent);

    WidgetItem &row = d->m_rows[item];
    row.item = item;
    row.parent = &parent;
    parent.children.insert(parent.children.indexOf(d->rowOf(afterItem)) + 1, &row);

    row.editor = createEditor(item->property(), parent.container);
    if (!row.editor && item->property()->hasValue())
        row.valueLabel = createValueLabel(parent.container);

    GridRows::insert(parent.grid, row.gridRow(), 1);
    if (QWidget *valueWidget = row.valueWidget())
        parent.grid->addWidget(valueWidget, row.gridRow(), ValueColumn);
    createNameLabel(row);
    updateItem(row);
}

void KaButtonPropertyBrowser::itemRemoved(KaBrowserItem *item)
{
    // Its children have gone before it, so the row is no group any more.
    WidgetItem &row = d->m_rows.at(item);
    WidgetItem &parent = *row.parent;
    if (row.editor)
        d->retire(row, row.editor);
    delete row.nameLabel;
    delete row.valueLabel;
    GridRows::remove(parent.grid, row.gridRow(), 1);

    parent.children.removeOne(&row);
    d->m_relabelQueue.removeOne(&row);
    d->m_rows.erase(item);
    if (parent.item && parent.children.isEmpty())
        d->dissolveGroup(parent);
}

void KaButtonPropertyBrowser::itemChanged(KaBrowserItem *item)
{
    updateItem(d->m_rows.at(item));
}
