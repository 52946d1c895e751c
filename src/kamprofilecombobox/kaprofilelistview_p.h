#pragma once

#include "accelerationbadges_p.h"

#include <kamprofile_export.h>

#include <QTreeView>

/// The popup that shows all profiles as one flat list.
class KAMPROFILE_TEST_EXPORT KaProfileListView : public QTreeView
{
    Q_OBJECT
public:
    explicit KaProfileListView(QWidget *parent = nullptr);

    /// The height of all rows and one to spare; 0 without a KaProfileModel.
    int idealHeight() const;

    void setModel(QAbstractItemModel *model) override;

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                 const QModelIndex &index) const override;

private Q_SLOTS:
    void slotModelDataChanged();

private:
    const AccelerationBadges m_badges;
    const AccelerationBadges m_greyBadges;
    QMetaObject::Connection m_rebuildConnection;
};
