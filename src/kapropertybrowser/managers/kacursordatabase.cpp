/*
 * Translates between cursor shapes, their names, their icons and a plain integer, all from one
 * constant table. The integer is the position of a row, so the list of names, the map of icons and
 * the conversions in both directions agree as long as they use the same table. Lookups by cursor
 * go through cursorToValue(), whose -1 has to be ruled out before it can serve as an index.
 */
#include "kacursordatabase_p.h"

namespace {

struct Shape
{
    Qt::CursorShape shape;
    const char *name;
    const char *iconFile;

    QIcon icon() const
    {
        // A row without a file, such as the blank cursor's, gives a null icon.
        if (!iconFile)
            return {};
        return QIcon(QStringLiteral(":/quorvanta/kapropertybrowser/images/") + QLatin1StringView(iconFile));
    }
};

// A value is not the number of the Qt enumerator: Qt::OpenHandCursor is 17 in Qt but has the value
// 15 here. A row inserted in the middle shifts the values of all rows after it.
constexpr Shape Shapes[] = {
    {Qt::ArrowCursor, "Arrow", "cursor-arrow.png"},
    {Qt::UpArrowCursor, "Up Arrow", "cursor-uparrow.png"},
    {Qt::CrossCursor, "Cross", "cursor-cross.png"},
    {Qt::WaitCursor, "Wait", "cursor-wait.png"},
    {Qt::IBeamCursor, "IBeam", "cursor-ibeam.png"},
    {Qt::SizeVerCursor, "Size Vertical", "cursor-sizev.png"},
    {Qt::SizeHorCursor, "Size Horizontal", "cursor-sizeh.png"},
    {Qt::SizeFDiagCursor, "Size Backslash", "cursor-sizef.png"},
    {Qt::SizeBDiagCursor, "Size Slash", "cursor-sizeb.png"},
    {Qt::SizeAllCursor, "Size All", "cursor-sizeall.png"},
    {Qt::BlankCursor, "Blank", nullptr},
    {Qt::SplitVCursor, "Split Vertical", "cursor-vsplit.png"},
    {Qt::SplitHCursor, "Split Horizontal", "cursor-hsplit.png"},
    {Qt::PointingHandCursor, "Pointing Hand", "cursor-hand.png"},
    {Qt::ForbiddenCursor, "Forbidden", "cursor-forbidden.png"},
    {Qt::OpenHandCursor, "Open Hand", "cursor-openhand.png"},
    {Qt::ClosedHandCursor, "Closed Hand", "cursor-closedhand.png"},
    {Qt::WhatsThisCursor, "What's This", "cursor-whatsthis.png"},
    {Qt::BusyCursor, "Busy", "cursor-busy.png"},
};
constexpr int ShapeCount = int(std::size(Shapes));

} // namespace

QStringList KaCursorDatabase::cursorShapeNames()
{
    QStringList names;
    for (const Shape &shape : Shapes)
        names.append(QLatin1StringView(shape.name));
    return names;
}

QMap<int, QIcon> KaCursorDatabase::cursorShapeIcons()
{
    QMap<int, QIcon> icons;
    // The blank cursor gets an entry too, so the keys run from 0 to 18 without a gap.
    for (int value = 0; value < ShapeCount; ++value)
        icons.insert(value, Shapes[value].icon());
    return icons;
}

int KaCursorDatabase::cursorToValue(const QCursor &cursor)
{
    for (int value = 0; value < ShapeCount; ++value) {
        if (Shapes[value].shape == cursor.shape())
            return value;
    }
    // Reached for the drag cursors and for a bitmap cursor, which have no row.
    return -1;
}

QString KaCursorDatabase::cursorToShapeName(const QCursor &cursor)
{
    const int value = cursorToValue(cursor);
    return value < 0 ? QString() : QString::fromLatin1(Shapes[value].name);
}

QIcon KaCursorDatabase::cursorToShapeIcon(const QCursor &cursor)
{
    const int value = cursorToValue(cursor);
    return value < 0 ? QIcon() : Shapes[value].icon();
}

QCursor KaCursorDatabase::valueToCursor(int value)
{
    // Both ends are checked, so the -1 of cursorToValue() is accepted here and comes back as the
    // arrow, not as the cursor it came from.
    return value >= 0 && value < ShapeCount ? Shapes[value].shape : Qt::ArrowCursor;
}
