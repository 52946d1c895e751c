#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/kaintpropertymanager.h>

#include <memory>

class KaSpinBoxFactoryPrivate;

/// Edits integers with a QSpinBox that follows the property's range and step.
///
/// A step is written at once, a typed number when the typing ends. Either makes the property valid.
class KAMPROFILE_EXPORT KaSpinBoxFactory : public KaAbstractEditorFactory<KaIntPropertyManager>
{
    Q_OBJECT
public:
    explicit KaSpinBoxFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaSpinBoxFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaIntPropertyManager *manager) override;
    QWidget *createEditor(KaIntPropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaIntPropertyManager *manager) override;

private:
    const std::unique_ptr<KaSpinBoxFactoryPrivate> d;
};
