#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/kakeysequencepropertymanager.h>

#include <memory>

class KaKeySequenceEditorFactoryPrivate;

/// Edits keyboard shortcuts with a KaKeySequenceEdit.
///
/// A property that has an editor becomes valid when its value changes.
class KAMPROFILE_EXPORT KaKeySequenceEditorFactory
    : public KaAbstractEditorFactory<KaKeySequencePropertyManager>
{
    Q_OBJECT
public:
    explicit KaKeySequenceEditorFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaKeySequenceEditorFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaKeySequencePropertyManager *manager) override;
    QWidget *createEditor(KaKeySequencePropertyManager *manager, KaProperty *property,
                          QWidget *parent) override;
    void disconnectPropertyManager(KaKeySequencePropertyManager *manager) override;

private:
    const std::unique_ptr<KaKeySequenceEditorFactoryPrivate> d;
};
