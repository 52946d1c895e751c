#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/kastringpropertymanager.h>

#include <memory>

class KaLineEditFactoryPrivate;

/// Edits strings with a QLineEdit, which writes on Return and when it loses the focus.
///
/// A new editor takes the property's input mask, and validates by the first that is set of its floating-point
/// region, its integer region and its expression. In an open editor the one that changed last decides.
///
/// A commit makes the property valid before the write. Only a text that the user has not edited leaves a
/// property that is not valid as it is, so that passing through "[Multi-values]" does not make that a value.
class KAMPROFILE_EXPORT KaLineEditFactory : public KaAbstractEditorFactory<KaStringPropertyManager>
{
    Q_OBJECT
public:
    explicit KaLineEditFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaLineEditFactory() override;

    using KaAbstractEditorFactory::createEditor;

protected:
    void connectPropertyManager(KaStringPropertyManager *manager) override;
    QWidget *createEditor(KaStringPropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaStringPropertyManager *manager) override;

private:
    const std::unique_ptr<KaLineEditFactoryPrivate> d;
};
