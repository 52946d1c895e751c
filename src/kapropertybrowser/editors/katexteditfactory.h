#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/katextpropertymanager.h>

#include <memory>

class KaTextEditFactoryPrivate;

/// Edits texts of several lines with a QTextEdit, as plain text.
///
/// Every change is written at once, and makes the property valid before the write.
class KAMPROFILE_EXPORT KaTextEditFactory : public KaAbstractEditorFactory<KaTextPropertyManager>
{
    Q_OBJECT
public:
    explicit KaTextEditFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaTextEditFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaTextPropertyManager *manager) override;
    QWidget *createEditor(KaTextPropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaTextPropertyManager *manager) override;

private:
    const std::unique_ptr<KaTextEditFactoryPrivate> d;
};
