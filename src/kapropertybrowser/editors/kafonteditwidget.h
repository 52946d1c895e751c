#pragma once

#include <kamprofile_export.h>

#include <QFont>
#include <QWidget>

#include <memory>

class KaFontEditWidgetPrivate;

/// Shows a font, with a button that opens the font dialog.
///
/// The font takes only these from the dialog, and only where they differ:
/// family, point size, bold, italic, underline and strike-out.
class KAMPROFILE_EXPORT KaFontEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KaFontEditWidget(QWidget *parent = nullptr);
    ~KaFontEditWidget() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    /// Emits nothing.
    void setValue(const QFont &value);

Q_SIGNALS:
    /// The user has changed the value.
    void valueChanged(const QFont &value);

private:
    void buttonClicked();

    const std::unique_ptr<KaFontEditWidgetPrivate> d;
};
