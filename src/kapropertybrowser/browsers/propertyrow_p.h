#pragma once

#include <QColor>
#include <QTreeWidgetItem>

class KaBrowserItem;

/// A row of the tree browser.
///
/// It holds all that painting needs to know of its property, so that a repaint never touches the property: a
/// manager whose signals are blocked deletes its properties without telling the browser.
class PropertyRow : public QTreeWidgetItem
{
public:
    enum Column { LabelColumn, ValueColumn };

    /// @p parent is the view or a row. The new row follows @p after, or comes first.
    template <class Parent>
    PropertyRow(KaBrowserItem *browserItem, Parent *parent, QTreeWidgetItem *after)
        : QTreeWidgetItem(parent, after)
        , item(browserItem)
    {
        setFlags(flags() | Qt::ItemIsEditable);
    }

    PropertyRow *parentRow() const { return static_cast<PropertyRow *>(parent()); }
    PropertyRow *childRow(int index) const { return static_cast<PropertyRow *>(child(index)); }

    QColor inheritedColor() const
    {
        return color.isValid() || !parent() ? color : parentRow()->inheritedColor();
    }

    /// Null once the item has gone, while the row waits for the end of a removal batch.
    KaBrowserItem *item;
    QColor color;
    bool hasValue = true;
    bool modified = false;
    /// The property's own flags. The row is also disabled or hidden with its parent.
    bool propertyEnabled = true;
    bool propertyVisible = true;
};
