#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/kamultibtnpropertymanager.h>

#include <memory>

class KaMultiBtnEditFactoryPrivate;

/// Edits cover images with a KaMultiBtnEdit.
///
/// Choosing or deleting a cover makes the property valid, then writes the path of a JPEG file or "NULL".
class KAMPROFILE_EXPORT KaMultiBtnEditFactory : public KaAbstractEditorFactory<KaMultiBtnPropertyManager>
{
    Q_OBJECT
public:
    explicit KaMultiBtnEditFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaMultiBtnEditFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaMultiBtnPropertyManager *manager) override;
    QWidget *createEditor(KaMultiBtnPropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaMultiBtnPropertyManager *manager) override;

private:
    const std::unique_ptr<KaMultiBtnEditFactoryPrivate> d;
};
