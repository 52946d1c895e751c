#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/kadatepropertymanager.h>

#include <memory>

class KaDateEditFactoryPrivate;

/// Edits dates with a QDateEdit that has a calendar popup and follows the property's range.
///
/// A property that has an editor becomes valid when its value changes.
class KAMPROFILE_EXPORT KaDateEditFactory : public KaAbstractEditorFactory<KaDatePropertyManager>
{
    Q_OBJECT
public:
    explicit KaDateEditFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaDateEditFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaDatePropertyManager *manager) override;
    QWidget *createEditor(KaDatePropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaDatePropertyManager *manager) override;

private:
    const std::unique_ptr<KaDateEditFactoryPrivate> d;
};
