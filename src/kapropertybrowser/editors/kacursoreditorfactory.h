#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/kacursorpropertymanager.h>

#include <memory>

class KaCursorEditorFactoryPrivate;

/// Edits cursors with a QComboBox of the standard shapes. For a drag or bitmap cursor it shows no entry.
///
/// A property that has an editor becomes valid when its value changes.
class KAMPROFILE_EXPORT KaCursorEditorFactory : public KaAbstractEditorFactory<KaCursorPropertyManager>
{
    Q_OBJECT
public:
    explicit KaCursorEditorFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaCursorEditorFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaCursorPropertyManager *manager) override;
    QWidget *createEditor(KaCursorPropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaCursorPropertyManager *manager) override;

private:
    const std::unique_ptr<KaCursorEditorFactoryPrivate> d;
};
