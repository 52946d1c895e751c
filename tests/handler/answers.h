#pragma once

#include <support/editing.h>
#include <support/testsupport.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

inline QPushButton *buttonOf(const QWidget *dialog,
                             QDialogButtonBox::StandardButton which = QDialogButtonBox::Ok)
{
    return dialog->findChild<QDialogButtonBox *>()->button(which);
}

inline void clickButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(buttonOf(dialog, which), Qt::LeftButton);
}

/// Answers the next message box, or cancels the next dialog. A box's text goes to @p text.
inline void answerNext(QDialogButtonBox::StandardButton which, QString *text = nullptr)
{
    TestSupport::onNextModal([which, text](QWidget *box) {
        if (text)
            *text = static_cast<QMessageBox *>(box)->text();
        clickButton(box, which);
    });
}

/// Types @p text into the first field of the next dialog and confirms. With @p replace, also agrees to
/// replace the profile of that name.
inline void enterInNextDialog(const QString &text, bool replace = false)
{
    TestSupport::onNextModal([text, replace](QWidget *dialog) {
        TestSupport::showActive(dialog);
        TestSupport::typeInto(dialog->findChild<QLineEdit *>(), text);
        if (replace)
            answerNext(QDialogButtonBox::Yes);
        clickButton(dialog, QDialogButtonBox::Ok);
    });
}
