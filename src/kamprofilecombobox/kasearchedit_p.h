#pragma once

#include <kamprofile_export.h>

#include <QWidget>

class ClearButton;
class KaSearchLineEdit;
class QStyleOptionFrame;
class SearchButton;

/// The group popup's search field: a line edit with a search icon, or a clear button while there is text.
///
/// The field may hold the focus itself, and then passes the keyboard on to the line edit.
/// Its frame is the skin's.
class KAMPROFILE_TEST_EXPORT KaSearchEdit : public QWidget
{
    Q_OBJECT
public:
    explicit KaSearchEdit(QWidget *parent = nullptr);

    bool event(QEvent *event) override;
    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    /// Also emitted, with the unchanged text, when the field gains the focus.
    void textChanged(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void updateGeometries();
    void initStyleOption(QStyleOptionFrame *option) const;

    KaSearchLineEdit *const m_lineEdit;
    ClearButton *const m_clearButton;
    SearchButton *const m_searchButton;
};
