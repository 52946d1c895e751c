#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

class KaMultiBtnPropertyManagerPrivate;

/// Manages cover images, which show as icons only. The value is an image file's path, or "NULL" for none.
class KAMPROFILE_EXPORT KaMultiBtnPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaMultiBtnPropertyManager(QObject *parent = nullptr);
    ~KaMultiBtnPropertyManager() override;

    QString value(const KaProperty *property) const;

    /// The image as it is on disk now, or the skin's "open.png" when the value names no file.
    QIcon valueIcon(const KaProperty *property) const override;

public Q_SLOTS:
    void setValue(KaProperty *property, const QString &val);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QString &val);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaMultiBtnPropertyManagerPrivate> d;
};
