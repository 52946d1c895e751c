#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/kafontpropertymanager.h>

#include <memory>

class KaFontEditorFactoryPrivate;

/// Edits fonts with a KaFontEditWidget.
///
/// A property that has an editor becomes valid when its value changes.
class KAMPROFILE_EXPORT KaFontEditorFactory : public KaAbstractEditorFactory<KaFontPropertyManager>
{
    Q_OBJECT
public:
    explicit KaFontEditorFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaFontEditorFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaFontPropertyManager *manager) override;
    QWidget *createEditor(KaFontPropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaFontPropertyManager *manager) override;

private:
    const std::unique_ptr<KaFontEditorFactoryPrivate> d;
};
