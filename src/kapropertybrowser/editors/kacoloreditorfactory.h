#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/kacolorpropertymanager.h>

#include <memory>

class KaColorEditorFactoryPrivate;

/// Edits colours with a KaColorEditWidget.
///
/// A property that has an editor becomes valid when its value changes.
class KAMPROFILE_EXPORT KaColorEditorFactory : public KaAbstractEditorFactory<KaColorPropertyManager>
{
    Q_OBJECT
public:
    explicit KaColorEditorFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaColorEditorFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaColorPropertyManager *manager) override;
    QWidget *createEditor(KaColorPropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaColorPropertyManager *manager) override;

private:
    const std::unique_ptr<KaColorEditorFactoryPrivate> d;
};
