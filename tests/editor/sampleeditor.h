#pragma once

#include <kamprofile/kamprofiledata.h>
#include <kamprofilepropertywidget/kaprofilepropertywidget.h>

#include <QStringList>

class KaAbstractPropertyBrowser;
class QMenu;

KaAbstractPropertyBrowser *browserOf(const KaProfilePropertyWidget &widget);
QMenu *groupMenuOf(const KaProfilePropertyWidget &widget);
/// The ids of the browser's top-level rows, hidden ones left out.
QStringList shownRows(const KaProfilePropertyWidget &widget);

/// The embedded property widget on the screen, with the records that a host would hold for it.
///
/// An item is named by its group and its id, as in "videostream:b". Without a group it is one of the root's.
class SampleEditor : public KaProfilePropertyWidget
{
public:
    explicit SampleEditor(const QList<KamProfileData> &initialRecords = {});

    void load(const QList<KamProfileData> &newRecords);
    QList<KamProfileData *> recordPointers();

    /// From now on keeps the bitrates and quality indexes in step, in records and tree, as a host does.
    void linkQualities();

    /// Null when the tree has no such item.
    KaProperty *item(const QString &path) const;
    QString text(const QString &path) const;
    QStringList entries(const QString &path) const;

    /// These show the item's group and use its editor.
    QWidget *editor(const QString &path);
    void pick(const QString &path, const QString &entry);
    void enter(const QString &path, const QString &text);

    KamProfileData collected(bool forSave = false);
    /// One value of collected(), as text.
    QString collectedText(const QString &id);

    QList<KamProfileData> records;
};
