/*
 * Draws the small icons and builds the texts that stand for brush, colour and font values, and
 * supplies the margins for editors. The pixmap functions paint on a transparent 16 by 16 image and
 * convert it at the end; the icon functions wrap their results.
 */
#include "kapropertybrowserutils_p.h"

#include <QGuiApplication>
#include <QPainter>

namespace {

constexpr QRect Swatch(0, 0, 16, 16);
// Leaves a border of 4 pixels on each side of the swatch.
constexpr QRect SwatchCentre(4, 4, 8, 8);
constexpr int Opaque = 255;
constexpr int SamplePointSize = 13;
constexpr int LeadingMargin = 4;

QImage emptySwatch()
{
    QImage image(Swatch.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and the font sample does not cover them all.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QMargins KaPropertyBrowserUtils::editorMargins()
{
    return QGuiApplication::isLeftToRight() ? QMargins(LeadingMargin, 0, 0, 0)
                                            : QMargins(0, 0, LeadingMargin, 0);
}

QPixmap KaPropertyBrowserUtils::brushValuePixmap(const QBrush &brush)
{
    QImage image = emptySwatch();
    QPainter painter(&image);
    // Source mode replaces the pixels, alpha included, instead of blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(Swatch, brush);
    // A translucent colour gets an opaque centre: red with alpha 128 shows a half-transparent
    // border around solid red.
    if (QColor color = brush.color(); color.alpha() != Opaque) {
        color.setAlpha(Opaque);
        QBrush opaqueBrush = brush;
        opaqueBrush.setColor(color);
        painter.fillRect(SwatchCentre, opaqueBrush);
    }
    painter.end();
    return QPixmap::fromImage(image);
}

QIcon KaPropertyBrowserUtils::brushValueIcon(const QBrush &brush)
{
    return QIcon(brushValuePixmap(brush));
}

QString KaPropertyBrowserUtils::colorValueText(const QColor &color)
{
    // Opaque red gives "[255, 0, 0] (255)".
    return QStringLiteral("[%1, %2, %3] (%4)")
        .arg(QString::number(color.red()), QString::number(color.green()), QString::number(color.blue()),
             QString::number(color.alpha()));
}

QPixmap KaPropertyBrowserUtils::fontValuePixmap(const QFont &font)
{
    QFont sample = font;
    // Only the size is replaced, so that the letter fits the swatch whatever the font's own size.
    sample.setPointSize(SamplePointSize);

    QImage image = emptySwatch();
    QPainter painter(&image);
    painter.setRenderHints(QPainter::TextAntialiasing | QPainter::Antialiasing);
    painter.setFont(sample);
    painter.drawText(QRectF(Swatch), QStringLiteral("A"), QTextOption(Qt::AlignCenter));
    painter.end();
    return QPixmap::fromImage(image);
}

QIcon KaPropertyBrowserUtils::fontValueIcon(const QFont &font)
{
    return QIcon(fontValuePixmap(font));
}

QString KaPropertyBrowserUtils::fontValueText(const QFont &font)
{
    return QStringLiteral("%1, %2").arg(font.family(), QString::number(font.pointSize()));
}

bool KaPropertyBrowserUtils::isBold(const QFont &font)
{
    // Every weight above Normal counts, so Medium and DemiBold do too.
    return font.weight() > QFont::Normal;
}
