#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QRect>

class KaIntPropertyManager;
class KaRectPropertyManagerPrivate;

/// Manages rectangles within a constraint, each with the sub-properties "X", "Y", "Width" and "Height".
///
/// A new property is empty and constrained to coordinates that are not negative. Sub-properties report a
/// change before their rectangle does, and each such change makes the rectangle valid.
class KAMPROFILE_EXPORT KaRectPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaRectPropertyManager(QObject *parent = nullptr);
    ~KaRectPropertyManager() override;

    /// The manager of the sub-properties, to bind an editor factory to.
    KaIntPropertyManager *subIntPropertyManager() const;

    QRect value(const KaProperty *property) const;
    QRect constraint(const KaProperty *property) const;

    /// Such as "[(10, 20), 30 x 40]".
    QString valueText(const KaProperty *property) const override;

public Q_SLOTS:
    /// Normalizes @p val and clips it to the constraint. Refuses a rectangle that lies wholly outside.
    void setValue(KaProperty *property, const QRect &val);
    /// Normalizes @p constraint, and moves the value into it, shrinking it only where it is too large.
    void setConstraint(KaProperty *property, const QRect &constraint);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QRect &val);
    /// Comes before any other signal that the new constraint causes.
    void constraintChanged(KaProperty *property, const QRect &constraint);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaRectPropertyManagerPrivate> d;
};
