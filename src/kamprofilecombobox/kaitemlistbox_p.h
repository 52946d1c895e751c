#pragma once

#include <kamprofile_export.h>

#include <QListWidget>

class KaHoverButton;
class QTimer;

/// A column of the group popup: a list that follows the pointer, with hover buttons in place of a scroll bar.
///
/// In group mode a row becomes current when it is clicked or the pointer has rested on it; in item mode as
/// soon as the pointer is over it. Typing, and the keys that pick a profile, are left to the popup.
class KAMPROFILE_TEST_EXPORT KaItemListBox : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor selectActiveTextColor READ selectActiveTextColor WRITE setSelectActiveTextColor)
    Q_PROPERTY(QColor selectInactiveTextColor READ selectInactiveTextColor WRITE setSelectInactiveTextColor)
public:
    KaItemListBox(bool groupMode, QWidget *parent);

    /// The skin's colours for what the delegate draws on a selected row.
    QColor selectActiveTextColor() const { return m_selectActiveTextColor; }
    void setSelectActiveTextColor(const QColor &color) { m_selectActiveTextColor = color; }
    QColor selectInactiveTextColor() const { return m_selectInactiveTextColor; }
    void setSelectInactiveTextColor(const QColor &color) { m_selectInactiveTextColor = color; }

    /// Whether the middle of the row lies within the list.
    bool isItemVisible(int row) const;
    /// Shows a button at each end beyond which there are rows.
    void updateHoverButtons();
    void scrollToCurrentItem();

    QSize sizeHint() const override;

Q_SIGNALS:
    /// The pointer has made @p row current; -1 for none.
    void currentRowChangedDelay(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
    void scrollItem(bool bUp);
    void delayNotifyRowChanged();

private:
    void followPointerTo(const QModelIndex &index);
    void profileKeyPressEvent(QKeyEvent *event);
    void moveAndScroll(QKeyEvent *event, bool up);

    KaHoverButton *const m_upButton;
    KaHoverButton *const m_downButton;
    const bool m_groupMode;
    QColor m_selectInactiveTextColor;
    QColor m_selectActiveTextColor;
    /// The row under the pointer while the delay runs, else -1.
    int m_hoverRow = -1;
    QTimer *m_delayTimer = nullptr;
};

inline bool isPickable(Qt::ItemFlags flags)
{
    return flags.testFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}
