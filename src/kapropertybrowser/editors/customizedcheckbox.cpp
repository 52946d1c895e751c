/*
 * Draws the partial check by altering only the style option at paint time, so isChecked() and
 * clicks are unaffected.
 */
#include "customizedcheckbox_p.h"

#include <QStyleOptionButton>

void CustomizedCheckBox::setMiddleState(bool on)
{
    m_middleState = on;
    update();
}

void CustomizedCheckBox::initStyleOption(QStyleOptionButton *option) const
{
    QCheckBox::initStyleOption(option);
    if (m_middleState)
        option->state = (option->state & ~(QStyle::State_On | QStyle::State_Off)) | QStyle::State_NoChange;
}
