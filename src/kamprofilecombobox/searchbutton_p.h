#pragma once

#include <QAbstractButton>

/// The search icon of KaSearchEdit. It shows while there is no text.
class SearchButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit SearchButton(QWidget *parent);

public Q_SLOTS:
    void textChanged(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
