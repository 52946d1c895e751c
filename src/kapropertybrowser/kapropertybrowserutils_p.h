#pragma once

#include <QBrush>
#include <QIcon>
#include <QMargins>
#include <QPixmap>
#include <QString>

class QFont;

/// What managers and editors agree on. A colour or a font shows as a short text and a 16 x 16 picture.
class KaPropertyBrowserUtils
{
public:
    KaPropertyBrowserUtils() = delete;

    /// The value of a cover property without an image.
    static constexpr QLatin1StringView NoCover{"NULL"};
    static constexpr QLatin1StringView TimeFormat{"hh:mm:ss"};

    /// For the layout of an editor without a frame: a little room on the side where reading starts.
    static QMargins editorMargins();

    /// A translucent brush shows as a frame around its opaque colour.
    static QPixmap brushValuePixmap(const QBrush &brush);
    static QIcon brushValueIcon(const QBrush &brush);
    /// Such as "[255, 128, 0] (255)".
    static QString colorValueText(const QColor &color);

    /// A letter in the font's face, at one size whatever the font's own.
    static QPixmap fontValuePixmap(const QFont &font);
    static QIcon fontValueIcon(const QFont &font);
    /// Such as "DejaVu Sans, 12".
    static QString fontValueText(const QFont &font);

    /// Any weight above the normal one. QFont::bold() leaves out the medium one.
    static bool isBold(const QFont &font);
};
