#pragma once

#include "kavariantproperty.h"

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QMap>
#include <QStringList>

class KaVariantPropertyManagerPrivate;

/// The value of the attribute "enumIcons": the icons by the index of their entry.
using KaIconMap = QMap<int, QIcon>;

/// Manages properties of every type, with values and named attributes as QVariant.
///
/// A type id is that of QMetaType, or one of the three below. Each type follows the rules of its typed
/// manager, and the parts of a compound value are variant sub-properties.
///
/// | Type                                  | Attributes                                     |
/// |---------------------------------------|------------------------------------------------|
/// | Int                                   | "maximum", "minimum", "singleStep"             |
/// | Double                                | "decimals", "maximum", "minimum", "singleStep" |
/// | QString                               | "regExp"                                       |
/// | QDate, QSize                          | "maximum", "minimum"                           |
/// | QPointF                               | "decimals"                                     |
/// | QSizeF                                | "decimals", "maximum", "minimum"               |
/// | QRect                                 | "constraint"                                   |
/// | QRectF                                | "constraint", "decimals"                       |
/// | enumTypeId()                          | "enumIcons", "enumNames"                       |
/// | flagTypeId()                          | "flagNames"                                    |
/// | Bool, QChar, QTime, QDateTime, QPoint |                                                |
/// | QColor, QCursor, QFont, QKeySequence  |                                                |
/// | QLocale, QSizePolicy, groupTypeId()   |                                                |
///
/// A Bool property is written as a truth value, but reads as an int: 0, 2, or 1 for values that differ.
class KAMPROFILE_EXPORT KaVariantPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaVariantPropertyManager(QObject *parent = nullptr);
    ~KaVariantPropertyManager() override;

    /// The type of a choice among names, whose value is an index. These ids differ from process to process.
    static int enumTypeId();
    /// The type of a set of flags, whose value is a bit mask.
    static int flagTypeId();
    /// The type of a property that has sub-properties in place of a value.
    static int groupTypeId();
    /// The id of KaIconMap.
    static int iconMapTypeId();

    /// Null for a type that is not supported. The base class's addProperty() creates nothing here.
    virtual KaVariantProperty *addProperty(int propertyType, const QString &name = QString());

    /// These three answer 0 or null for a property of another manager.
    int propertyType(const KaProperty *property) const;
    int valueType(const KaProperty *property) const;
    KaVariantProperty *variantProperty(const KaProperty *property) const;

    virtual bool isPropertyTypeSupported(int propertyType) const;
    /// 0 for a group, and for a type that is not supported.
    virtual int valueType(int propertyType) const;
    /// Sorted by name.
    virtual QStringList attributes(int propertyType) const;
    /// 0 for an attribute that the type does not have.
    virtual int attributeType(int propertyType, const QString &attribute) const;

    /// Invalid for a group.
    /// Like the text and the icon, it is also given for a property of another variant manager.
    virtual QVariant value(const KaProperty *property) const;
    /// Invalid for an attribute that the property does not have.
    virtual QVariant attributeValue(const KaProperty *property, const QString &attribute) const;

    bool hasValue(const KaProperty *property) const override;
    QString valueText(const KaProperty *property) const override;
    QIcon valueIcon(const KaProperty *property) const override;

public Q_SLOTS:
    /// Ignores a value whose type does not convert to valueType(). One whose content does not, such as "abc"
    /// for an integer, is written as the type's default.
    virtual void setValue(KaProperty *property, const QVariant &val);
    /// Converts @p value as setValue() does.
    virtual void setAttribute(KaProperty *property, const QString &attribute, const QVariant &value);

Q_SIGNALS:
    /// Comes before propertyChanged(), unlike the signal of a typed manager.
    void valueChanged(KaProperty *property, const QVariant &val);
    /// A new range is reported as "minimum", then "maximum", even if only one of them moved.
    void attributeChanged(KaProperty *property, const QString &attribute, const QVariant &val);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;
    KaProperty *createProperty() override;

private:
    friend class KaVariantPropertyManagerPrivate;
    const std::unique_ptr<KaVariantPropertyManagerPrivate> d;
};
