#pragma once

#include <QTabBar>

/// A tab bar whose tabs all have one given size, so that they can share the popup's height.
class KaTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit KaTabBar(QWidget *parent);

    void setTabSize(const QSize &size);

protected:
    QSize tabSizeHint(int index) const override;

private:
    QSize m_tabSize{0, 0};
};
