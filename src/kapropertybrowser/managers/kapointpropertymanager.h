#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QPoint>

class KaIntPropertyManager;
class KaPointPropertyManagerPrivate;

/// Manages points, each with the sub-properties "X" and "Y". A new property is (0, 0).
///
/// The sub-properties hold ±2147483647. A coordinate beyond that is corrected, and announced, from within
/// setValue(), whose own valueChanged() still carries the point as it was given.
class KAMPROFILE_EXPORT KaPointPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaPointPropertyManager(QObject *parent = nullptr);
    ~KaPointPropertyManager() override;

    /// The manager of the sub-properties, to bind an editor factory to.
    KaIntPropertyManager *subIntPropertyManager() const;

    QPoint value(const KaProperty *property) const;

    /// Such as "(3, -4)".
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    void setValue(KaProperty *property, const QPoint &val);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QPoint &val);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaPointPropertyManagerPrivate> d;
};
