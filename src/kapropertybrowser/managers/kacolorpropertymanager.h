#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QColor>

class KaColorPropertyManagerPrivate;
class KaIntPropertyManager;

/// Manages colours, each with the sub-properties "Red", "Green", "Blue" and "Alpha".
///
/// A new property holds an invalid colour, which shows as opaque black.
class KAMPROFILE_EXPORT KaColorPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaColorPropertyManager(QObject *parent = nullptr);
    ~KaColorPropertyManager() override;

    /// The manager of the sub-properties, to bind an editor factory to.
    KaIntPropertyManager *subIntPropertyManager() const;

    QColor value(const KaProperty *property) const;

    /// Such as "[255, 128, 0] (255)".
    QString valueText(const KaProperty *property) const override;
    /// A swatch of the colour.
    QIcon valueIcon(const KaProperty *property) const override;

public Q_SLOTS:
    /// An invalid colour that changes "Red", "Green" or "Blue" comes back from there as opaque black. That is
    /// stored and announced first; the last valueChanged() carries @p val.
    void setValue(KaProperty *property, const QColor &val);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QColor &val);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaColorPropertyManagerPrivate> d;
};
