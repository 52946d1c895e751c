/*
 * Gives the popup tests a combo box on a real model, with helpers to open it and to send it keys
 * and clicks. Input goes to the window that would get it from a user: the popup while it is
 * visible, otherwise the host window. Each reported choice is recorded as text, to be compared
 * with the profile that the box holds. startAfresh() has to run before a Selector is made, since
 * the model reads the sample profiles.
 */
#pragma once

#include <kamprofile/kaprofilemodel.h>
#include <kamprofilecombobox/kaprofilecombobox.h>
#include <support/samples.h>
#include <support/testsupport.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTest>

/// Fresh settings, and the sample templates in English.
inline void startAfresh()
{
    TestSupport::useFreshDataDir();
    TestSupport::loadSampleProfiles();
    // Taken last and dropped, so that a test does not find messages from the loading above.
    TestSupport::takeTraceLog();
}

/// A model and a combo box in a window, wired as a host does it. Choices are written "<name>@<group>".
struct Selector
{
    explicit Selector(const QString &viewType = KaProfileViewType::Group)
        : model(viewType)
    {
        model.refresh();
        box.initProfileCombo(viewType, &model);
        box.setPopupDirection("down");
        box.setMinViewWidth(500);
        // Connected before the recorder below and so called first: the recent profiles are up to
        // date when a choice is recorded.
        QObject::connect(&box, &KaProfileComboBox::currentProfileChanged, &model,
                         &KaProfileModel::refreshRecentProfiles);
        QObject::connect(
            &box, &KaProfileComboBox::currentProfileChanged, &box,
            [this](const QString &url, const QString &group) { announced << choice(url, group); });
        box.setGeometry(0, 0, 300, 30);
        window.setGeometry(50, 50, 300, 30);
    }

    static QString choice(const QString &url, const QString &group)
    {
        return QFileInfo(url).fileName().remove(".format.xml") + '@' + group;
    }

    QString current() const
    {
        QString url;
        QString group;
        box.getCurrentProfile(url, group);
        return choice(url, group);
    }

    [[nodiscard]] bool show()
    {
        window.show();
        box.setFocus();
        return QTest::qWaitForWindowActive(&window);
    }

    [[nodiscard]] bool open()
    {
        if (!window.isVisible() && !show())
            return false;
        // Space opens the popup of the focused combo box.
        press({Qt::Key_Space});
        return QTest::qWaitForWindowExposed(popup());
    }

    QWidget *popup() const { return box.view()->window(); }
    QListWidget *groups() const { return box.view()->findChild<QListWidget *>("groupListBox"); }
    QListWidget *profiles() const { return box.view()->findChild<QListWidget *>("itemListBox"); }

    /// Through the window, as from a keyboard: Qt's popup container has its say only on that road.
    void press(const QList<Qt::Key> &keys, Qt::KeyboardModifiers modifiers = {}) const
    {
        for (const Qt::Key key : keys)
            QTest::keyClick(keyWindow(), key, modifiers);
    }

    void type(const QByteArray &text) const
    {
        for (const char character : text)
            QTest::keyClick(keyWindow(), character);
    }

    void click(const QWidget *widget, const QPoint &position) const
    {
        // The events are sent to a window, so the position has to be in its coordinates, not the
        // widget's.
        const QPoint inWindow = widget->mapTo(widget->window(), position);
        QWindow *handle = widget->window()->windowHandle();
        QTest::mouseMove(handle, inWindow);
        QTest::mouseClick(handle, Qt::LeftButton, {}, inWindow);
    }

    /// Clicks the first row whose name begins with @p name.
    void clickRow(const QAbstractItemView *list, const QString &name) const
    {
        // Rows of the profile list are matched by the text under ProfileKeyRole, other lists by
        // the text they display.
        const int role = list == profiles() ? int(KaProfileModel::ProfileKeyRole) : int(Qt::DisplayRole);
        const QModelIndexList rows = list->model()->match(list->model()->index(0, 0), role, name);
        QVERIFY2(!rows.isEmpty(), qPrintable(name));
        click(list->viewport(), list->visualRect(rows.first()).center());
    }

    // Asked anew for each key, because a key can open or close the popup.
    QWindow *keyWindow() const { return (popup()->isVisible() ? popup() : &window)->windowHandle(); }

    KaProfileModel model;
    QWidget window;
    // Declared after its model and its parent window, so it is destroyed before both and the
    // window does not delete it again.
    KaProfileComboBox box{&window};
    QStringList announced;
};
