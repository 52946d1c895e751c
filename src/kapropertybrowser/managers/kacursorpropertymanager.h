#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QCursor>

class KaCursorPropertyManagerPrivate;

/// Manages mouse cursors. A new property holds the arrow.
class KAMPROFILE_EXPORT KaCursorPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaCursorPropertyManager(QObject *parent = nullptr);
    ~KaCursorPropertyManager() override;

    QCursor value(const KaProperty *property) const;

    /// The name of the shape, such as "Size Vertical"; null for a drag cursor or a bitmap cursor.
    QString valueText(const KaProperty *property) const override;
    /// A picture of the shape; null where the text is, and for the blank cursor.
    QIcon valueIcon(const KaProperty *property) const override;

public Q_SLOTS:
    /// Compares shapes only, and takes every bitmap cursor for a change.
    void setValue(KaProperty *property, const QCursor &val);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QCursor &val);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaCursorPropertyManagerPrivate> d;
};
