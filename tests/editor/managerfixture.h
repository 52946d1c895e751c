#pragma once

#include <kamprofile/kamprofiledata.h>
#include <kamprofilepropertywidget/kaprofilepropertymanager.h>
#include <kapropertybrowser/managers/kaenumpropertymanager.h>

using Manager = KaProfilePropertyManager;

/// A profile property manager with one tree, driven without a widget.
class ManagerFixture
{
public:
    /// Starts with the tree of a template that holds @p items.
    explicit ManagerFixture(const QString &items = {});

    /// Replaces the tree, muted.
    void build(const QString &items);
    /// Replaces it by that of @p records, and shows the first one's values.
    void show(QList<KamProfileData> records);

    /// The property at @p path, ids joined with ">"; null when there is none.
    KaProperty *find(const QString &path) const;
    /// As find(), but a missing property is fatal.
    KaProperty *item(const QString &path) const;
    QString text(const QString &path) const;
    /// The ids of the items directly below @p path.
    QStringList ids(const QString &path = {}) const;
    KaEnumPropertyManager *lists(const QString &path) const;
    QStringList names(const QString &path) const;
    QStringList data(const QString &path) const;

    void write(const QString &path, const QVariant &value) const;
    QVariant read(const QString &path) const;
    /// Does what a list's editor does when the user picks the entry @p name.
    void pick(const QString &path, const QString &name) const;
    KamProfileData collect(bool forSave = false) const;

    /// The manager's signals since the last call, each as a word and its arguments.
    QStringList takeSignals();

    Manager manager;
    QDomDocument document;
    KaProperty *root = nullptr;

private:
    void replaceTree(const QDomDocument &newDocument);
    void recordSignals();

    QStringList m_signals;
    QObject m_recorder;
};
