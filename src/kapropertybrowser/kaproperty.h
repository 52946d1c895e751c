#pragma once

#include <kamprofile_export.h>

#include <QIcon>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class KaAbstractPropertyManager;
class KaPropertyPrivate;

/// One node of a property tree.
///
/// A property holds no value: that lives in the manager that created and owns it, and the manager's signals
/// report every change. A property may have several parents. Parents do not own their sub-properties.
///
/// Each setter but setValid() has the manager emit propertyChanged(), unless it changes nothing.
class KAMPROFILE_EXPORT KaProperty
{
public:
    /// For KaAbstractPropertyManager::createProperty(); everybody else calls the manager's addProperty().
    explicit KaProperty(KaAbstractPropertyManager *manager);
    /// Reports the removal from each parent, then the destruction. The sub-properties stay alive.
    virtual ~KaProperty();

    KaAbstractPropertyManager *propertyManager() const;

    /// The key by which code finds the property.
    QString propertyName() const;
    /// Also fills an empty label.
    void setPropertyName(const QString &name);

    /// The text that browsers show.
    QString propertyLabel() const;
    void setPropertyLabel(const QString &label);

    /// Free data of the property's user; the framework never reads it.
    QVariant propertyData() const;
    void setPropertyData(const QVariant &data);

    QString toolTip() const;
    void setToolTip(const QString &text);
    QString statusTip() const;
    void setStatusTip(const QString &text);
    QString whatsThis() const;
    void setWhatsThis(const QString &text);

    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isVisible() const;
    void setVisible(bool visible);

    /// Browsers emphasise a modified property.
    bool isModified() const;
    /// Becoming modified also makes the property valid.
    void setModified(bool modified);

    /// False while the property has no real value: none yet, or a stand-in for values that differ.
    bool isValid() const;
    /// Notifies nobody.
    void setValid(bool valid);

    /// What the manager answers for this property.
    bool hasValue() const;
    QIcon valueIcon() const;
    QString valueText() const;

    /// The direct sub-properties, in display order.
    QList<KaProperty *> subProperties() const;
    /// The parents, in no particular order.
    QList<KaProperty *> parentProperties() const;
    /// The first direct sub-property named @p name, or null.
    KaProperty *findProperty(const QString &name) const;

    /// Inserts @p property after the last sub-property.
    void addSubProperty(KaProperty *property);
    /// Inserts @p property after @p afterProperty, or first when that is no sub-property. Silently refuses
    /// null, a property that is a sub-property already, and one that would close a cycle.
    void insertSubProperty(KaProperty *property, KaProperty *afterProperty);
    /// Reports the removal while the link still exists, then unlinks @p property. It is not deleted.
    void removeSubProperty(KaProperty *property);

protected:
    /// Has the manager emit propertyChanged() for this property.
    void propertyChanged();

private:
    Q_DISABLE_COPY_MOVE(KaProperty)
    friend class KaPropertyPrivate;
    const std::unique_ptr<KaPropertyPrivate> d;
};
