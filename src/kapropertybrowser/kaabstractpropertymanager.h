#pragma once

#include "kaproperty.h"

#include <QObject>
#include <QSet>

class KaAbstractPropertyManagerPrivate;

/// Creates and owns properties, and reports what happens to them.
///
/// The typed managers that derive from it keep the values. Unless they say otherwise:
/// - A setter does nothing for a property of another manager, and a getter gives a default-constructed value.
/// - A setter that changes nothing emits nothing.
/// - A new value is stored, then announced by propertyChanged(), then by the manager's valueChanged().
/// - A receiver may change or delete any property, or the manager. What is emitted afterwards carries the
///   value as it then is, and nothing more is emitted for a deleted property.
class KAMPROFILE_EXPORT KaAbstractPropertyManager : public QObject
{
    Q_OBJECT
public:
    explicit KaAbstractPropertyManager(QObject *parent = nullptr);
    /// Deletes the remaining properties. A subclass that needs uninitializeProperty() for them calls clear()
    /// in its own destructor.
    ~KaAbstractPropertyManager() override;

    /// Creates a property; null when createProperty() gives none, or a receiver deletes it at once. A name
    /// that is not empty is announced by propertyChanged() before the manager holds the property.
    KaProperty *addProperty(const QString &name = QString());
    QSet<KaProperty *> properties() const;
    /// One of the properties named @p name, or null.
    KaProperty *findProperty(const QString &name) const;
    /// Deletes every property.
    void clear() const;

    /// True, unless a subclass says otherwise.
    virtual bool hasValue(const KaProperty *property) const;
    virtual QIcon valueIcon(const KaProperty *property) const;
    virtual QString valueText(const KaProperty *property) const;

Q_SIGNALS:
    /// @p property became a sub-property of this manager's @p parent, behind @p after (first if null).
    void propertyInserted(KaProperty *property, KaProperty *parent, KaProperty *after);
    /// Something that browsers show of @p property changed.
    void propertyChanged(KaProperty *property);
    /// @p property is about to leave this manager's @p parent; the two are still linked.
    void propertyRemoved(KaProperty *property, KaProperty *parent);
    /// @p property is being deleted. It still has its value and its links.
    void propertyDestroyed(KaProperty *property);

protected:
    /// Called once for each new property, when it has its name and is among properties().
    virtual void initializeProperty(KaProperty *property) = 0;
    /// Called once for each deleted property, right after propertyDestroyed().
    virtual void uninitializeProperty(KaProperty *property);
    /// Lets a subclass hand out its own kind of KaProperty.
    virtual KaProperty *createProperty();

private:
    friend class KaProperty;
    void releaseProperty(KaProperty *property);

    const std::unique_ptr<KaAbstractPropertyManagerPrivate> d;
};
