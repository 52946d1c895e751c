#pragma once

#include <kamprofile_export.h>

#include <QChar>
#include <QWidget>

#include <memory>

class KaCharEditPrivate;

/// Takes one printable character from a key press. The context menu offers to clear it.
///
/// The application's shortcuts do not fire while the editor has the focus.
class KAMPROFILE_EXPORT KaCharEdit : public QWidget
{
    Q_OBJECT
public:
    explicit KaCharEdit(QWidget *parent = nullptr);
    ~KaCharEdit() override;

    QChar value() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    /// Emits nothing.
    void setValue(const QChar &value);

Q_SIGNALS:
    /// The user has changed the value.
    void valueChanged(const QChar &value);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void slotClearChar();

    const std::unique_ptr<KaCharEditPrivate> d;
};
