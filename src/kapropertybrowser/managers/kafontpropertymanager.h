#pragma once

#include <kapropertybrowser/kaabstractpropertymanager.h>

#include <QFont>

class KaBoolPropertyManager;
class KaEnumPropertyManager;
class KaFontPropertyManagerPrivate;
class KaIntPropertyManager;

/// Manages fonts, each with the sub-properties "Family", "Point Size", "Bold", "Italic", "Underline",
/// "Strikeout" and "Kerning". A new property holds the application's font.
///
/// "Family" offers the families that were installed when the manager was built. What the sub-properties
/// cannot show, such as another family or a size in pixels, is stored all the same.
class KAMPROFILE_EXPORT KaFontPropertyManager : public KaAbstractPropertyManager
{
    Q_OBJECT
public:
    explicit KaFontPropertyManager(QObject *parent = nullptr);
    ~KaFontPropertyManager() override;

    /// The manager of "Point Size", to bind an editor factory to.
    KaIntPropertyManager *subIntPropertyManager() const;
    /// The manager of "Family", to bind an editor factory to.
    KaEnumPropertyManager *subEnumPropertyManager() const;
    /// The manager of the other sub-properties, to bind an editor factory to.
    KaBoolPropertyManager *subBoolPropertyManager() const;

    QFont value(const KaProperty *property) const;

    /// The family and the point size, such as "DejaVu Sans, 12".
    QString valueText(const KaProperty *property) const override;
    /// A letter in the font.
    QIcon valueIcon(const KaProperty *property) const override;

public Q_SLOTS:
    /// An equal font is a change if other attributes of it were set explicitly.
    void setValue(KaProperty *property, const QFont &val);

Q_SIGNALS:
    void valueChanged(KaProperty *property, const QFont &val);

protected:
    void initializeProperty(KaProperty *property) override;
    void uninitializeProperty(KaProperty *property) override;

private:
    const std::unique_ptr<KaFontPropertyManagerPrivate> d;
};
