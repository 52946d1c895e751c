#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QRegularExpression>

class KaStringPropertyManagerPrivate;

/// Manages single lines of text.
///
/// The manager itself enforces only the regular expression; the mask and the regions are for editors. Setting
/// one of them never touches the present value.
class KAMPROFILE_EXPORT KaStringPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaStringPropertyManager(QObject *parent = nullptr);
    ~KaStringPropertyManager() override;

    QString value(const KaProperty *property) const;
    /// What a value must match as a whole.
    /// That of a new property accepts every text, and so does an invalid one.
    QRegularExpression regExp(const KaProperty *property) const;
    QString inputMask(const KaProperty *property) const;
    /// Writes the bounds as they were set, at first 0 and 0. The region counts, and the result is true, only
    /// when @p top is greater than @p bottom.
    bool intRegion(const KaProperty *property, int &bottom, int &top) const;
    /// As intRegion(), for floating-point numbers.
    bool doubleRegion(const KaProperty *property, double &bottom, double &top) const;

    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    /// Silently refuses a text that regExp() does not accept.
    void setValue(KaProperty *property, const QString &val);
    void setRegExp(KaProperty *property, const QRegularExpression &regExp);
    void setIntRegion(KaProperty *property, int bottom, int top);
    void setDoubleRegion(KaProperty *property, double bottom, double top);
    /// Emits nothing, so an open editor keeps its mask.
    void setInputMask(KaProperty *property, const QString &inputMask);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QString &val);
    void regExpChanged(KaProperty *property, const QRegularExpression &regExp);
    void intRegionChanged(KaProperty *property, int bottom, int top);
    void doubleRegionChanged(KaProperty *property, double bottom, double top);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaStringPropertyManagerPrivate> d;
};
