#pragma once

#include <kamprofile_export.h>

#include <QColor>
#include <QWidget>

#include <memory>

class KaColorEditWidgetPrivate;

/// Shows a colour, with a button that opens the colour dialog.
class KAMPROFILE_EXPORT KaColorEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KaColorEditWidget(QWidget *parent = nullptr);
    ~KaColorEditWidget() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    /// Emits nothing.
    void setValue(const QColor &value);

Q_SIGNALS:
    /// The user has changed the value.
    void valueChanged(const QColor &value);

private:
    void buttonClicked();

    const std::unique_ptr<KaColorEditWidgetPrivate> d;
};
