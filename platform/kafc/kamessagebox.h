#pragma once

#include <kafc_export.h>

#include <QMessageBox>

/// Modal message boxes. Their texts are shown as they are, never as markup.
///
/// An empty title stands for the application's name.
/// With @c blockApplication false, only the parent's window is blocked.
class KAFC_EXPORT KaMessageBox
{
public:
    KaMessageBox() = delete;

    static void info(const QString &text, const QString &title, QWidget *parent, bool blockApplication);

    /// Returns the button that was pressed.
    static QMessageBox::StandardButton question(const QString &text, const QString &title,
                                                QMessageBox::StandardButtons buttons, QWidget *parent,
                                                QMessageBox::StandardButton defaultButton,
                                                bool blockApplication);
};
