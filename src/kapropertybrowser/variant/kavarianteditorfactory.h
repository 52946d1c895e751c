#pragma once

#include "kavariantpropertymanager.h"

#include <kapropertybrowser/kaabstracteditorfactory.h>

class KaVariantEditorFactoryPrivate;

/// Edits variant properties, each with the editor of the typed factory for its type.
///
/// Groups have no editor. Nor have locales, points, sizes, rectangles, size policies and flags, which are
/// edited through their sub-properties.
class KAMPROFILE_EXPORT KaVariantEditorFactory : public KaAbstractEditorFactory<KaVariantPropertyManager>
{
    Q_OBJECT
public:
    explicit KaVariantEditorFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaVariantEditorFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaVariantPropertyManager *manager) override;
    QWidget *createEditor(KaVariantPropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaVariantPropertyManager *manager) override;

private:
    const std::unique_ptr<KaVariantEditorFactoryPrivate> d;
};
