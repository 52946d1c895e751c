/*
 * Builds, shows and destroys one modal message box per call. Both public functions go through
 * run(), which blocks in a local event loop until the box is closed and then returns the button.
 */
#include "kamessagebox.h"

#include <QPointer>

namespace {

QMessageBox::StandardButton run(QMessageBox::Icon icon, const QString &text, const QString &title,
                                QMessageBox::StandardButtons buttons, QWidget *parent,
                                QMessageBox::StandardButton defaultButton, bool blockApplication)
{
    // The parent may be deleted while the box runs its event loop, and takes the box with it.
    const QPointer<QMessageBox> box = new QMessageBox(icon, title, text, buttons, parent);
    // Without this Qt guesses the format, and a text that looks like HTML would be rendered.
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(defaultButton);
    // Has to precede exec(), as a change of modality has no effect on a window that is already
    // visible.
    box->setWindowModality(blockApplication ? Qt::ApplicationModal : Qt::WindowModal);
    box->exec();

    // The pointer is null if the parent took the box with it; the answer is then NoButton, so
    // callers must expect a button they did not offer.
    const QMessageBox::StandardButton answer =
        box ? box->standardButton(box->clickedButton()) : QMessageBox::NoButton;
    delete box;
    return answer;
}

} // namespace

void KaMessageBox::info(const QString &text, const QString &title, QWidget *parent, bool blockApplication)
{
    run(QMessageBox::Information, text, title, QMessageBox::Ok, parent, QMessageBox::Ok, blockApplication);
}

QMessageBox::StandardButton KaMessageBox::question(const QString &text, const QString &title,
                                                   QMessageBox::StandardButtons buttons, QWidget *parent,
                                                   QMessageBox::StandardButton defaultButton,
                                                   bool blockApplication)
{
    return run(QMessageBox::Question, text, title, buttons, parent, defaultButton, blockApplication);
}
