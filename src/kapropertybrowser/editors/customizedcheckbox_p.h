#pragma once

#include <QCheckBox>

/// A check box that can be drawn partially checked over its real state, which a click still toggles.
class CustomizedCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

    void setMiddleState(bool on);

protected:
    void initStyleOption(QStyleOptionButton *option) const override;

private:
    bool m_middleState = false;
};
