#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/kadatetimepropertymanager.h>

#include <memory>

class KaDateTimeEditFactoryPrivate;

/// Edits dates with a time of day with a QDateTimeEdit.
///
/// A property that has an editor becomes valid when its value changes.
class KAMPROFILE_EXPORT KaDateTimeEditFactory : public KaAbstractEditorFactory<KaDateTimePropertyManager>
{
    Q_OBJECT
public:
    explicit KaDateTimeEditFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaDateTimeEditFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaDateTimePropertyManager *manager) override;
    QWidget *createEditor(KaDateTimePropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaDateTimePropertyManager *manager) override;

private:
    const std::unique_ptr<KaDateTimeEditFactoryPrivate> d;
};
