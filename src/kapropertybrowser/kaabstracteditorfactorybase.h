#pragma once

#include <kamprofile_export.h>

#include <QObject>

class KaAbstractPropertyManager;
class KaProperty;
class QWidget;

/// What a browser needs of an editor factory, whatever its manager type.
/// Factories derive from KaAbstractEditorFactory.
class KAMPROFILE_EXPORT KaAbstractEditorFactoryBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// A new editor for @p property, a child of @p parent; null when the property's manager is not served.
    virtual QWidget *createEditor(KaProperty *property, QWidget *parent) = 0;
    /// Stops serving @p manager. Open editors stay open.
    virtual void breakConnection(KaAbstractPropertyManager *manager) = 0;

protected Q_SLOTS:
    /// Forgets @p manager without touching it.
    virtual void managerDestroyed(QObject *manager) = 0;
};
