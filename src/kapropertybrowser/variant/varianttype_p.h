#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>

class KaAbstractPropertyManager;
class KaProperty;
class QObject;

/// The value or one attribute of a typed manager's properties, as a QVariant.
struct VariantField
{
    using Report = std::function<void(KaProperty *, const QVariant &)>;

    int typeId = QMetaType::UnknownType;
    std::function<QVariant(const KaProperty *)> read = [](auto...) { return QVariant(); };
    std::function<void(KaProperty *, const QVariant &)> write = [](auto...) {};
    /// Has every change that the manager announces reported, for as long as the context lives.
    std::function<void(KaAbstractPropertyManager *, QObject *context, const Report &)> watch = [](auto...) {};
};

/// One row of the table that drives the variant manager.
struct VariantType
{
    struct Attribute
    {
        QString name;
        VariantField field;
    };

    static const QList<VariantType> &all();
    /// Null for an id that is not in the table.
    static const VariantType *withId(int id);
    /// The type of the properties of the typed @p manager; null for another kind of manager.
    static const VariantType *of(const KaAbstractPropertyManager *manager);

    /// Null for an attribute that the type does not have.
    const VariantField *attribute(const QString &name) const;
    /// In the order in which changes that come with one signal are reported.
    QStringList attributeNames() const;

    int id;
    const QMetaObject *managerClass;
    KaAbstractPropertyManager *(*createManager)(QObject *parent);
    VariantField value;
    QList<Attribute> attributes;
    /// The attributes whose changes are also reported for the sub-properties.
    QStringList partAttributes;
};

/// The typed manager's property that holds the value of the variant property @p property, or null.
KaProperty *wrappedProperty(const KaProperty *property);
