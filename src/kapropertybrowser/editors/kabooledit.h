#pragma once

#include <kamprofile_export.h>

#include <QWidget>

#include <memory>

class KaBoolEditPrivate;

/// A check box that names its state, and has a middle state for values that differ.
///
/// A left click anywhere on the widget toggles the box.
class KAMPROFILE_EXPORT KaBoolEdit : public QWidget
{
    Q_OBJECT
public:
    /// Starts unchecked, with the texts "Yes" and "No".
    explicit KaBoolEdit(QWidget *parent = nullptr);
    ~KaBoolEdit() override;

    /// The middle state does not count: it only covers this one.
    bool isChecked() const;
    /// Also ends the middle state.
    void setChecked(bool checked);

    /// Draws the box partially checked, beside "[Multi-values]". That text stays until the next showText().
    void setMiddleState(bool on);

    /// Whether a text stands beside the box, which is the default.
    void setTextVisible(bool visible);
    void setShowText(const QString &checkedText, const QString &uncheckedText);
    /// Shows the text that goes with isChecked().
    void showText();

    /// Silences the box, and with it toggled().
    void blockCheckBoxSignals(bool block);

Q_SIGNALS:
    void toggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    const std::unique_ptr<KaBoolEditPrivate> d;
};
