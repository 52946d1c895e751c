#pragma once

#include <QPointer>
#include <QTreeWidget>

class KaAbstractPropertyBrowser;
class KaPropertyEditorDelegate;
class PropertyRow;

/// The view of the tree browser. Opens editors by mouse and keyboard, and lets the user drag the edge between
/// the columns in any row, as the header is often hidden.
class KaPropertyEditorView : public QTreeWidget
{
    Q_OBJECT
public:
    explicit KaPropertyEditorView(KaAbstractPropertyBrowser *browser);

    KaPropertyEditorDelegate *delegate() const { return m_delegate; }

    /// Null for an invalid index.
    PropertyRow *rowAt(const QModelIndex &index) const;
    PropertyRow *currentRow() const;

    /// Makes the value of @p row current, and opens its editor.
    void editValue(PropertyRow *row);

    /// While it lives, the view puts off laying out its rows. Qt lays out all of them when a row is spanned
    /// while a layout is due, and then measures every row above each row that changes, so filling a tree row
    /// by row would take time with the square of its size. The rows are laid out once, when they are next
    /// painted, measured or hit.
    class LayoutPause
    {
    public:
        explicit LayoutPause(KaPropertyEditorView *view);
        ~LayoutPause();

    private:
        Q_DISABLE_COPY_MOVE(LayoutPause)

        /// Null when the view was busy, as with an editor open, and so is left alone.
        QPointer<KaPropertyEditorView> m_view;
    };

public Q_SLOTS:
    void soltDelayPosition();

protected:
    // Editors talk to their managers, not to the model.
    void commitData(QWidget *) override {}
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool isOnSectionHandle(const QPoint &position) const;
    void setPropertyCursor(const QPoint &position);

    KaPropertyEditorDelegate *const m_delegate;
    bool m_dragging = false;
};
