#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/kadoublepropertymanager.h>

#include <memory>

class KaDoubleSpinBoxFactoryPrivate;

/// Edits floating-point numbers with a QDoubleSpinBox that follows the property's range, step and decimals.
///
/// A step is written at once, a typed number when the typing ends. Either makes the property valid.
class KAMPROFILE_EXPORT KaDoubleSpinBoxFactory : public KaAbstractEditorFactory<KaDoublePropertyManager>
{
    Q_OBJECT
public:
    explicit KaDoubleSpinBoxFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaDoubleSpinBoxFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaDoublePropertyManager *manager) override;
    QWidget *createEditor(KaDoublePropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaDoublePropertyManager *manager) override;

private:
    const std::unique_ptr<KaDoubleSpinBoxFactoryPrivate> d;
};
