#include "customizedcombobox_p.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QStylePainter>
#include <QtMath>

#include <algorithm>

namespace {

constexpr int PopupPadding = 10;
constexpr int ScrollingPopupPadding = 28;

/// Under a style sheet, Qt makes cache entries for the popup's frame and for the line edit, but does not
/// watch such inner parts die: about a kilobyte each would be lost with every profile shown. It does watch a
/// widget that has a sheet of its own, from the next question about that widget on.
void letStyleForgetParts(const QComboBox *box)
{
    for (QWidget *part : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (part->testAttribute(Qt::WA_StyleSheet) || !part->style()->inherits("QStyleSheetStyle"))
            continue;
        part->setStyleSheet(QStringLiteral(" "));
        part->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, part);
    }
}

} // namespace

CustomizedComboBox::CustomizedComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setInsertPolicy(NoInsert);

    connect(this, &QComboBox::currentIndexChanged, this, [this] { m_pickChangedRow = true; });
    connect(this, &QComboBox::activated, this, [this] {
        if (!std::exchange(m_pickChangedRow, false))
            Q_EMIT currentRowPicked();
    });
}

void CustomizedComboBox::showCustomText(const QString &text)
{
    if (isEditable()) {
        setEditText(text);
    } else {
        m_customText = text;
        update();
    }
}

void CustomizedComboBox::showRow(int row)
{
    m_customText.clear();
    setCurrentIndex(row);
    update();
}

void CustomizedComboBox::showPopup()
{
    m_pickChangedRow = false;
    // Asking for the view builds the popup, which most editors never need.
    view()->setTextElideMode(Qt::ElideRight);
    resize(widthForPopup(), height());
    QComboBox::showPopup();
}

bool CustomizedComboBox::event(QEvent *event)
{
    // This is how the browsers end an editor. In the destructor, the ancestors might be half gone.
    if (event->type() == QEvent::DeferredDelete)
        letStyleForgetParts(this);
    return QComboBox::event(event);
}

void CustomizedComboBox::paintEvent(QPaintEvent *event)
{
    if (m_customText.isEmpty()) {
        QComboBox::paintEvent(event);
        return;
    }
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = m_customText;

    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QSize CustomizedComboBox::sizeHint() const
{
    return sizeWithoutRows();
}

QSize CustomizedComboBox::minimumSizeHint() const
{
    return sizeWithoutRows();
}

QSize CustomizedComboBox::sizeWithoutRows() const
{
    // The size that Qt gives for AdjustToMinimumContentsLengthWithIcon. Setting that policy would build the
    // popup at once, and Qt's default policy measures every row for a width that the size policy ignores.
    constexpr int LeastTextHeight = 14;
    constexpr int Margin = 2;
    const int textHeight = std::max(qCeil(QFontMetricsF(font()).height()), LeastTextHeight) + Margin;
    const QSize contents(-1, std::max(textHeight, iconSize().height() + Margin));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

int CustomizedComboBox::widthForPopup() const
{
    const int padding = count() > maxVisibleItems() ? ScrollingPopupPadding : PopupPadding;
    const QFontMetrics metrics = fontMetrics();
    int widest = width();
    for (int row = 0; row < count(); ++row)
        widest = qMax(widest, metrics.horizontalAdvance(itemText(row)) + padding);
    return widest;
}
