#pragma once

#include <kamprofile_export.h>

#include <QKeySequence>
#include <QWidget>

#include <memory>

class KaKeySequenceEditPrivate;

/// Records a keyboard shortcut from key presses. The context menu offers to clear it.
///
/// Each press adds a key. A fifth starts a new sequence, and so does the first after a loss of focus. The
/// application's shortcuts do not fire while the editor has the focus.
class KAMPROFILE_EXPORT KaKeySequenceEdit : public QWidget
{
    Q_OBJECT
public:
    explicit KaKeySequenceEdit(QWidget *parent = nullptr);
    ~KaKeySequenceEdit() override;

    QKeySequence keySequence() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    /// Emits nothing. A different sequence ends the one being recorded.
    void setKeySequence(const QKeySequence &sequence);

Q_SIGNALS:
    /// The user has changed the sequence.
    void keySequenceChanged(const QKeySequence &sequence);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void slotClearShortcut();

    const std::unique_ptr<KaKeySequenceEditPrivate> d;
};
