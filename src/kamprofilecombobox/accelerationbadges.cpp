/*
 * Draws up to two images near the right end of a row, where a lone one takes the outer place.
 */
#include "accelerationbadges_p.h"

#include <QPainter>

AccelerationBadges::AccelerationBadges(const QString &cudaPath, const QString &atiPath)
    : m_cuda(cudaPath)
    , m_ati(atiPath)
{
}

void AccelerationBadges::paint(QPainter *painter, const QRect &row, bool cuda, bool ati) const
{
    // In a row from x = 0 to 199, the images start at 174 and 154.
    const QPoint last(row.right() - 25, row.top());
    const QPoint beforeLast(row.right() - 45, row.top());
    if (cuda)
        painter->drawImage(ati ? beforeLast : last, m_cuda);
    if (ati)
        painter->drawImage(last, m_ati);
}
