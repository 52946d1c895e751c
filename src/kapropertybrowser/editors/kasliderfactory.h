#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/kaintpropertymanager.h>

#include <memory>

class KaSliderFactoryPrivate;

/// Edits integers with a horizontal QSlider that follows the property's range and step.
///
/// Every value that a drag passes is written. The property becomes valid when its value changes.
class KAMPROFILE_EXPORT KaSliderFactory : public KaAbstractEditorFactory<KaIntPropertyManager>
{
    Q_OBJECT
public:
    explicit KaSliderFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaSliderFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaIntPropertyManager *manager) override;
    QWidget *createEditor(KaIntPropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaIntPropertyManager *manager) override;

private:
    const std::unique_ptr<KaSliderFactoryPrivate> d;
};
