#pragma once

#include <QCursor>
#include <QIcon>
#include <QMap>
#include <QStringList>

/// The 19 cursor shapes that can be shown and chosen. A value is a position in that list.
class KaCursorDatabase
{
public:
    KaCursorDatabase() = delete;

    static QStringList cursorShapeNames();
    /// By value. The icon of the blank cursor is null.
    static QMap<int, QIcon> cursorShapeIcons();

    /// -1 for a shape that is not listed, which has a null name and a null icon.
    static int cursorToValue(const QCursor &cursor);
    static QString cursorToShapeName(const QCursor &cursor);
    static QIcon cursorToShapeIcon(const QCursor &cursor);
    /// The arrow for a value outside the list.
    static QCursor valueToCursor(int value);
};
