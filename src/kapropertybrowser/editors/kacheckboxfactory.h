#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/kaboolpropertymanager.h>

#include <memory>

class KaCheckBoxFactoryPrivate;

/// Edits three-state booleans with a KaBoolEdit.
///
/// A click writes checked or unchecked, never the middle state. A changed value makes the property valid.
class KAMPROFILE_EXPORT KaCheckBoxFactory : public KaAbstractEditorFactory<KaBoolPropertyManager>
{
    Q_OBJECT
public:
    explicit KaCheckBoxFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaCheckBoxFactory() override;

    using KaAbstractEditorFactory::createEditor;

    /// Sets the texts that replace "Yes" and "No" in later editors of the properties called @p name.
    void insertTextShowMap(const QString &name, const QString &checkedText, const QString &uncheckedText);

protected:
    void connectPropertyManager(KaBoolPropertyManager *manager) override;
    QWidget *createEditor(KaBoolPropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaBoolPropertyManager *manager) override;

private:
    const std::unique_ptr<KaCheckBoxFactoryPrivate> d;
};
