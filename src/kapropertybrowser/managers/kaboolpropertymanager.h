#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

class KaBoolPropertyManagerPrivate;

/// Manages check boxes. The value is a Qt::CheckState: 0 unchecked, 1 for values that differ, 2 checked.
///
/// A new property is unchecked. Any other number is stored as it comes and shown as unchecked.
class KAMPROFILE_EXPORT KaBoolPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaBoolPropertyManager(QObject *parent = nullptr);
    ~KaBoolPropertyManager() override;

    int value(const KaProperty *property) const;

    /// Shows these texts in place of "Yes" and "No" for every property named @p name. Emits nothing.
    void insertTextShowMap(const QString &name, const QString &checkedText, const QString &uncheckedText);

    /// The checked text, the unchecked text or multiValues.
    QString valueText(const KaProperty *property) const override;
    /// A check box in the style that the application had when the first one was drawn.
    QIcon valueIcon(const KaProperty *property) const override;

public Q_SLOTS:
    void setValue(KaProperty *property, int val);

Q_SIGNALS:
    void valueChanged(KaProperty *property, int val);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaBoolPropertyManagerPrivate> d;
};
