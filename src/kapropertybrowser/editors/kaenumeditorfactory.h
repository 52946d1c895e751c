#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstracteditorfactory.h>
#include <kapropertybrowser/managers/kaenumpropertymanager.h>

#include <memory>

class KaEnumEditorFactoryPrivate;

/// Edits enumerations with a QComboBox, which shows the temporary entry without listing it.
///
/// A pick makes the property valid, is written, and is then reported through the manager's activated().
///
/// For the duration, a property "t" with the entry "Full", a new editor also lists the setting
/// "duration_history", sorted in among the entries. A duration picked from there becomes the temporary entry,
/// and is reported as -1.
class KAMPROFILE_EXPORT KaEnumEditorFactory : public KaAbstractEditorFactory<KaEnumPropertyManager>
{
    Q_OBJECT
public:
    explicit KaEnumEditorFactory(QObject *parent = nullptr);
    /// Deletes the editors that are still open.
    ~KaEnumEditorFactory() override;

    using KaAbstractEditorFactory::createEditor;

    /// Whether later editors also take typed text, which becomes the temporary entry. Off by default.
    void setEditable(bool editable);

protected:
    void connectPropertyManager(KaEnumPropertyManager *manager) override;
    QWidget *createEditor(KaEnumPropertyManager *manager, KaProperty *property, QWidget *parent) override;
    void disconnectPropertyManager(KaEnumPropertyManager *manager) override;

private:
    const std::unique_ptr<KaEnumEditorFactoryPrivate> d;
};
