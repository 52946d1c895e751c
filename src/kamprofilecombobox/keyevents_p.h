#pragma once

#include <QKeyEvent>

inline bool isEnterKey(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

inline bool producesText(const QKeyEvent &event)
{
    return !event.text().isEmpty() && event.text().front().isPrint();
}

/// Whether the key belongs to the group popup's search field, wherever in the popup it is pressed.
inline bool editsSearchText(const QKeyEvent &event)
{
    const int key = event.key();
    return (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) || key == Qt::Key_Backspace
           || key == Qt::Key_Delete || producesText(event);
}
