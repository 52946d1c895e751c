#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class KaAbstractPropertyBrowser;
class KaPropertyEditorView;
class PropertyRow;

/// Paints the rows of the tree browser, and looks after the one editor that may be open.
class KaPropertyEditorDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    KaPropertyEditorDelegate(KaAbstractPropertyBrowser *browser, KaPropertyEditorView *view);

    bool marksRowsWithoutValue() const { return m_marksRowsWithoutValue; }
    void setMarksRowsWithoutValue(bool marks) { m_marksRowsWithoutValue = marks; }

    /// The row whose editor is open, or null.
    PropertyRow *editedRow() const { return m_editor ? m_editedRow : nullptr; }
    /// The row for which an editor was last asked, whether or not it got one.
    PropertyRow *focusRow() const { return m_focusRow; }
    void resetFocusRow() { m_focusRow = nullptr; }

    /// Deletes the open editor later, if it edits the property of @p row.
    void closeEditorOf(const PropertyRow *row);
    /// Lets go of @p row, which is about to be deleted. Its editor commits nothing any more.
    void forget(const PropertyRow *row);
    /// Puts the open editor back into the cell that starts at @p cellCorner.
    void resetPosition(const QPoint &cellCorner);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    // Editors talk to their managers, not to the model.
    void setEditorData(QWidget *, const QModelIndex &) const override {}
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    KaAbstractPropertyBrowser *const m_browser;
    KaPropertyEditorView *const m_view;
    bool m_marksRowsWithoutValue = false;
    // Qt opens and closes editors through const functions.
    mutable QPointer<QWidget> m_editor;
    mutable PropertyRow *m_editedRow = nullptr;
    mutable PropertyRow *m_focusRow = nullptr;
};
