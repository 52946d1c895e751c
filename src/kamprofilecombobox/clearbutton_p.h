#pragma once

#include <QAbstractButton>

/// The round button that empties KaSearchEdit. It shows while there is text.
class ClearButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ClearButton(QWidget *parent);

public Q_SLOTS:
    void textChanged(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
