#pragma once

#include <QComboBox>

/// The editor of an enumeration: a combo box that can show a text that is none of its rows.
class CustomizedComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CustomizedComboBox(QWidget *parent);

    /// Shows @p text in place of the current row's, which stays current underneath.
    void showCustomText(const QString &text);
    /// Makes @p row current, and shows its own text.
    void showRow(int row);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /// Widens the box first, so that the popup has room for every row.
    void showPopup() override;

Q_SIGNALS:
    /// The user has picked the row that was current already. Comes before the receivers of activated().
    void currentRowPicked();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QSize sizeWithoutRows() const;
    int widthForPopup() const;

    QString m_customText;
    bool m_pickChangedRow = false;
};
