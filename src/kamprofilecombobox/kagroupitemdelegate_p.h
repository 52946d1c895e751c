#pragma once

#include "accelerationbadges_p.h"

#include <kamprofile_export.h>

#include <QStyledItemDelegate>

/// Paints a list of the group popup. To the standard row it adds a triangle in the group list; in the profile
/// list, the badges and the bold name, for which the row's text leaves its first line empty.
class KAMPROFILE_TEST_EXPORT KaGroupItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    /// The delegate becomes a child of @p widget, the list whose properties give the colour of selected text.
    KaGroupItemDelegate(bool groupMode, const QString &recommendPath, const QString &cudaPath,
                        const QString &atiPath, const QString &greyRecommendPath, const QString &greyCudaPath,
                        const QString &greyAtiPath, QWidget *widget);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    /// Has no width, so that a long name never widens the list.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct BadgeSet
    {
        QImage recommended;
        AccelerationBadges acceleration;
    };

    QColor selectedTextColor(QStyle::State state) const;
    void paintBadges(QPainter *painter, const QRect &row, const QModelIndex &index) const;

    const bool m_groupMode;
    const BadgeSet m_badges;
    const BadgeSet m_greyBadges;
    const QWidget *const m_widget;
};
