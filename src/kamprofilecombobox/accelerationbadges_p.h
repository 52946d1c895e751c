#pragma once

#include <QImage>

class QPainter;

/// The marks at the right end of a profile's row that say which GPUs can speed it up.
class AccelerationBadges
{
public:
    /// An image that cannot be loaded draws nothing.
    AccelerationBadges(const QString &cudaPath, const QString &atiPath);

    void paint(QPainter *painter, const QRect &row, bool cuda, bool ati) const;

private:
    QImage m_cuda;
    QImage m_ati;
};
