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
    /// What becomes of text that is typed but not yet committed.
    enum PendingEdit { Commit, Discard };

    KaPropertyEditorDelegate(KaAbstractPropertyBrowser *browser, KaPropertyEditorView *view);

    bool marksRowsWithoutValue() const { return m_marksRowsWithoutValue; }
    void setMarksRowsWithoutValue(bool marks) { m_marksRowsWithoutValue = marks; }

    /// The row whose editor is open, or null.
    PropertyRow *editedRow() const { return m_editor ? m_editedRow : nullptr; }
    /// The row for which an editor was last asked, whether or not it got one.
    PropertyRow *focusRow() const { return m_focusRow; }
    void resetFocusRow() { m_focusRow = nullptr; }

    /// Closes the open editor if it edits the property of @p row. The editor is deleted later.
    void closeEditorOf(const PropertyRow *row, PendingEdit pendingEdit);
    /// Lets go of @p row, which is about to be deleted, and closes its editor.
    void forget(const PropertyRow *row);
    /// Notes that the view is closing @p editor. False if that is not the open one.
    bool release(const QWidget *editor);
    /// Puts the open editor back into the cell that starts at @p cellCorner.
    void resetPosition(const QPoint &cellCorner);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    // The factory has filled the editor; Qt would overwrite that with the text of the cell.
    void setEditorData(QWidget *, const QModelIndex &) const override {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    KaAbstractPropertyBrowser *const m_browser;
    KaPropertyEditorView *const m_view;
    bool m_marksRowsWithoutValue = false;
    // Qt opens editors through a const function.
    mutable QPointer<QWidget> m_editor;
    mutable PropertyRow *m_editedRow = nullptr;
    mutable PropertyRow *m_focusRow = nullptr;
};
