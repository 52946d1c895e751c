#pragma once

#include <QLineEdit>

/// The text entry of KaSearchEdit. It repeats its text when it gains the focus, which brings back the matches
/// after the user has looked at a group.
class KaSearchLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit KaSearchLineEdit(QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
