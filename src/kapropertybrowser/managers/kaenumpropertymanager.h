#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

class KaEnumPropertyManagerPrivate;

/// Manages choices from a list of names. The value is an index into that list.
///
/// Besides the list, each property has one temporary entry, which lets it show a value that is not on offer:
/// typed text, a duration, multiValues.
///
/// Icons, data and data types are kept by index, independently of the names.
class KAMPROFILE_EXPORT KaEnumPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaEnumPropertyManager(QObject *parent = nullptr);
    ~KaEnumPropertyManager() override;

    /// The values that are no index into the names.
    enum SpecialIndex { TemporaryEntry = -1, NoEntry = -2 };

    /// NoEntry for a new property, and for that of another manager.
    int value(const KaProperty *property) const;
    /// The current entry's name.
    QString valueText(const KaProperty *property) const override;
    /// The current entry's icon, provided that its index is less than the number of icons.
    QIcon valueIcon(const KaProperty *property) const override;
    /// The temporary entry's data, or the current entry's if its index is less than the size of enumData().
    QVariant valueData(const KaProperty *property) const;

    QStringList enumNames(const KaProperty *property) const;
    QMap<int, QIcon> enumIcons(const KaProperty *property) const;
    QMap<int, QString> enumDataType(const KaProperty *property) const;
    QMap<int, QVariant> enumData(const KaProperty *property) const;
    /// What may be typed into an editable editor. That of a new property accepts every text.
    QRegularExpression regExp(const KaProperty *property) const;

    QIcon iconByIndex(const KaProperty *property, int index) const;
    /// Also answers for TemporaryEntry, whose name and data last until it is set again.
    QString nameByIndex(const KaProperty *property, int index) const;
    QVariant dataByIndex(const KaProperty *property, int index) const;
    /// The lowest index with this name, or -1.
    int findName(const KaProperty *property, const QString &name) const;
    /// The lowest index with this data, or -1.
    int findData(const KaProperty *property, const QVariant &data) const;

    /// For editors: emits propertyValueActivated(), and does nothing else.
    void activated(KaProperty *property, int val);

public Q_SLOTS:
    /// Records @p tempName as the newest of the ten durations in the setting "duration_history"; the property
    /// itself stays as it is. Skips "00:00:00", and a property that offers "Full" but is not named "t".
    void addEnumNames(KaProperty *property, const QString &tempName);

    /// Selects the entry @p val, or with TemporaryEntry shows @p tempName and @p tempData.
    ///
    /// Refuses an index that names no entry; only a property without names takes any negative one. Also
    /// refuses a @p tempName that is the present text, unless it is empty and @p val names an entry.
    void setValue(KaProperty *property, int val, const QString &tempName = QString(),
                  const QVariant &tempData = QVariant());
    /// Selects the entry that findName() gives, if any, and returns that result.
    int setValueByName(KaProperty *property, const QString &name);
    /// Selects the entry that findData() gives, if any, and returns that result.
    int setValueByData(KaProperty *property, const QVariant &data);

    /// Different names reset the value to 0, or to NoEntry when there are none, and always announce it.
    void setEnumNames(KaProperty *property, const QStringList &names);
    /// These three do not compare: each call emits the map's own signal, then propertyChanged().
    void setEnumIcons(KaProperty *property, const QMap<int, QIcon> &icons);
    void setEnumDataType(KaProperty *property, const QMap<int, QString> &dataTypes);
    void setEnumData(KaProperty *property, const QMap<int, QVariant> &data);
    void setRegExp(KaProperty *property, const QRegularExpression &regExp);

Q_SIGNALS:
    /// setValue() is about to replace the current index @p val by one other than TemporaryEntry.
    void valueAboutToBeChanged(KaProperty *property, int val);
    void valueChanged(KaProperty *property, int val);
    void enumNamesChanged(KaProperty *property, const QStringList &names);
    void enumIconsChanged(KaProperty *property, const QMap<int, QIcon> &icons);
    void enumDataTypeChanged(KaProperty *property, const QMap<int, QString> &dataTypes);
    void enumDataChanged(KaProperty *property, const QMap<int, QVariant> &data);
    void regExpChanged(KaProperty *property, const QRegularExpression &regExp);
    /// The user chose the entry @p val, which may have been current already.
    void propertyValueActivated(KaProperty *property, int val);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaEnumPropertyManagerPrivate> d;
};
