#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/katimepropertymanager.h>

#include <memory>

class KaTimeEditFactoryPrivate;

/// Edits times with a QTimeEdit that shows "hh:mm:ss".
///
/// A changed time is written on Return and when the editor loses the focus, unless the manager has set
/// another one meanwhile. The property becomes valid when its value changes.
class KAMPROFILE_EXPORT KaTimeEditFactory : public KaAbstractEditorFactory<KaTimePropertyManager>
{
    Q_OBJECT
public:
    explicit KaTimeEditFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaTimeEditFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaTimePropertyManager *manager) override;
    QWidget *createEditor(KaTimePropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaTimePropertyManager *manager) override;

private:
    const std::unique_ptr<KaTimeEditFactoryPrivate> d;
};
