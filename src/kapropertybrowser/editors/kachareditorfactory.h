#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/kacharpropertymanager.h>

#include <memory>

class KaCharEditorFactoryPrivate;

/// Edits characters with a KaCharEdit.
///
/// A property that has an editor becomes valid when its value changes.
class KAMPROFILE_EXPORT KaCharEditorFactory : public KaAbstractEditorFactory<KaCharPropertyManager>
{
    Q_OBJECT
public:
    explicit KaCharEditorFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaCharEditorFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaCharPropertyManager *manager) override;
    QWidget *createEditor(KaCharPropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaCharPropertyManager *manager) override;

private:
    const std::unique_ptr<KaCharEditorFactoryPrivate> d;
};
