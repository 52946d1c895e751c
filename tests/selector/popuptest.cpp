/*
 * Plays whole choices, from opening the combo box to the profile that it reports. A test builds
 * its own Selector, usually sets a starting profile, opens the popup and sends keys or clicks to
 * its window. It then compares the announced choices, the current profile and whether the popup is
 * still open. Choices are compared as name and group together, so the same profile reached through
 * another group counts as a different result. The skin is loaded once, while settings and sample
 * profiles are renewed before each test, because the tests change the recent profiles and the
 * stored tab.
 */
#include "selector.h"

#include <kafc/kapref.h>
#include <kafc/kaskin.h>
#include <support/samples.h>

#include <QLineEdit>
#include <QProxyStyle>
#include <QTabBar>

using namespace TestSupport;

namespace {

using Keys = QList<Qt::Key>;

/// The file names of the profiles that the group popup lists.
QStringList listed(const Selector &selector)
{
    QStringList names;
    for (int row = 0; row < selector.profiles()->count(); ++row) {
        // A row carries a plain pointer to the model's item, so it can be read only as long as
        // that item exists. rowsDoNotOutliveTheModelsItems() checks that the rows go away with the
        // items.
        const void *item =
            selector.profiles()->item(row)->data(KaProfileModel::ModelItemRole).value<void *>();
        const QString url =
            static_cast<const QStandardItem *>(item)->data(KaProfileModel::ProfileKeyRole).toString();
        // A path that ends in mp4.format.xml becomes "mp4".
        names << QFileInfo(url).fileName().remove(".format.xml");
    }
    return names;
}

// Makes item views activate a row on a single click, as some desktop styles do. One click then
// brings both the clicked and the activated signal, which a popup that listens to both could take
// for two choices.
class SingleClickStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *result) const override
    {
        return hint == SH_ItemView_ActivateItemOnSingleClick
               || QProxyStyle::styleHint(hint, option, widget, result);
    }
};

} // namespace

/// Drives the real popups, in the example skin, with the events of a real mouse and keyboard.
class PopupTest : public QObject
{
    Q_OBJECT

    static void verifyPicked(const Selector &selector, const QString &choice)
    {
        // The whole list is compared, so a choice announced twice fails just like a wrong one.
        QCOMPARE(selector.announced, QStringList{choice});
        QCOMPARE(selector.current(), choice);
        // The part before the '@' names the sample: "mp4@Television" must leave the combo box on
        // the item of "mp4".
        QCOMPARE(selector.box.currentData(KaProfileModel::ProfileKeyRole),
                 sampleUrl(choice.section('@', 0, 0)));
        QVERIFY(!selector.popup()->isVisible());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come first: the "skin:" prefix in the next line is resolved through this search
        // path.
        QDir::addSearchPath("skin", KaSkin::path());
        qApp->setStyleSheet(readFile("skin:style.qss"));
    }

    // Runs before each data row as well, so no row sees the recent profiles or the tab of the row
    // before.
    void init() { startAfresh(); }

    void mousePicksOnce_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QByteArray>("search");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("expected");
        // Rows are found by the beginning of their name. The dash makes the text narrow enough to
        // skip other names that begin with MP4.
        QTest::newRow("device group") << 0 << "Television" << QByteArray() << "MP4 -"
                                      << "mp4@Television";
        QTest::newRow("format group") << 1 << "Audio" << QByteArray() << "FLAC"
                                      << "flac@Audio";
        // The label in the list begins with "Recently", but the choice is reported under the group
        // name "Recent".
        QTest::newRow("recent group") << 0 << "Recently" << QByteArray() << "WAV"
                                      << "wav@Recent";
        // Mixed case must still find WebM, and a hit is reported under "All Profiles" although
        // Phones was clicked before the search.
        QTest::newRow("search") << 0 << "Phones" << QByteArray("wEbm") << "WebM"
                                << "webm@All Profiles";
    }

    void mousePicksOnce()
    {
        QFETCH(int, tab);
        QFETCH(QString, group);
        QFETCH(QByteArray, search);
        QFETCH(QString, profile);
        QFETCH(QString, expected);
        Selector selector;
        // Set before the refresh, so that the rebuilt model has both profiles in its recent group.
        selector.model.setRecentProfiles({"avi", "wav"});
        selector.model.refresh();
        QVERIFY(selector.show());

        selector.click(&selector.box, {20, 10});
        // The clicks below go through the popup's window handle, so the popup has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(selector.popup()));
        const auto *tabs = selector.popup()->findChild<QTabBar *>("tabProfileGroup");
        selector.click(tabs, tabs->tabRect(tab).center());
        selector.clickRow(selector.groups(), group);
        // Comes after the group click, so that the search decides which rows are listed. Rows
        // without a search text send no key here.
        selector.type(search);
        selector.clickRow(selector.profiles(), profile);
        verifyPicked(selector, expected);
    }

    void keyboardPicksOnce_data()
    {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("expected");
        using namespace Qt;
        QTest::newRow("current profile") << Keys{Key_Return} << "mp4@Computer";
        QTest::newRow("next profile") << Keys{Key_Down, Key_Return} << "mp4_hd@Computer";
        // Left enters the group list, Down goes from Computer to Phones, Right returns to the
        // profiles and Return takes the first one.
        QTest::newRow("device group") << Keys{Key_Left, Key_Down, Key_Right, Key_Return} << "phone_hd@Phones";
        // The first Enter, pressed on a group, must not choose yet; the second one picks the
        // profile.
        QTest::newRow("enter twice") << Keys{Key_Left, Key_Down, Key_Enter, Key_Enter} << "phone_hd@Phones";
        QTest::newRow("back and forth")
            << Keys{Key_Right, Key_Left, Key_Down, Key_Right, Key_Select} << "phone_hd@Phones";
        // Backtab reaches the tabs and Right switches to the format groups. Tab leaves the tabs
        // again, and the remaining keys go one group down and take its first profile.
        QTest::newRow("format group")
            << Keys{Key_Backtab, Key_Right, Key_Tab, Key_Left, Key_Down, Key_Right, Key_Return}
            << "mp4_hd@HD Video";
        // End jumps to the recent group, which lists avi before wav, so one Down reaches wav.
        QTest::newRow("recent group")
            << Keys{Key_Left, Key_End, Key_Right, Key_Down, Key_Return} << "wav@Recent";
        QTest::newRow("search") << Keys{Key_F, Key_L, Key_A, Key_C, Key_Down, Key_Return}
                                << "flac@All Profiles";
    }

    void keyboardPicksOnce()
    {
        QFETCH(Keys, keys);
        QFETCH(QString, expected);
        Selector selector;
        selector.model.setRecentProfiles({"avi", "wav"});
        selector.model.refresh();
        // A known start, since the key sequences count their steps from this row and group.
        selector.box.setCurrentItem(sampleUrl("mp4"), "Computer");
        QVERIFY(selector.open());
        selector.press(keys);
        verifyPicked(selector, expected);
    }

    void flatListPicksOnce()
    {
        Selector selector(KaProfileViewType::List);
        // The first row, which Qt on its own takes for chosen already.
        QVERIFY(selector.open());
        selector.clickRow(selector.box.view(), "AAC");
        // Nothing follows the '@', because the flat list has no groups to report.
        verifyPicked(selector, "aac@");

        // verifyPicked() expects exactly one entry, so the first choice has to go before the
        // second is made.
        selector.announced.clear();
        QVERIFY(selector.open());
        // The popup reopens on AAC, and one step down is AVI.
        selector.press({Qt::Key_Down, Qt::Key_Return});
        verifyPicked(selector, "avi@");
    }

    void picksOnceWhereQtPlacesThePopup()
    {
        Selector selector;
        selector.box.setCurrentItem(sampleUrl("mp4"), "Computer");
        QVERIFY(selector.show());
        // Takes back the "down" that Selector sets, which leaves the placing of the popup to Qt.
        selector.box.setPopupDirection({});
        QVERIFY(selector.open());
        // The rows were listed before the skin gave them their height.
        QVERIFY(selector.profiles()->visualItemRect(selector.profiles()->item(0)).height() > 40);
        selector.press({Qt::Key_Left, Qt::Key_Down, Qt::Key_Return, Qt::Key_Return});
        verifyPicked(selector, "phone_hd@Phones");
    }

    void singleClickActivationPicksOnce()
    {
        // Declared before the selector and so destroyed after it: setStyle() does not take
        // ownership, and the list must not outlive its style.
        SingleClickStyle style;
        Selector selector;
        selector.profiles()->setStyle(&style);
        selector.model.refreshRecentProfiles(sampleUrl("wav"), "Computer");
        selector.box.setCurrentItem(sampleUrl("wav"), "Recent");
        QVERIFY(selector.open());
        // This row is the current one already. Clicking it still counts as a choice, announced
        // once despite the two signals.
        selector.clickRow(selector.profiles(), "WAV");
        verifyPicked(selector, "wav@Recent");
    }

    void escapeKeepsTheProfile_data()
    {
        QTest::addColumn<QString>("viewType");
        QTest::addColumn<QString>("expected");
        QTest::newRow("groups") << QString(KaProfileViewType::Group) << "mp4@Computer";
        QTest::newRow("flat list") << QString(KaProfileViewType::List) << "mp4@";
    }

    void escapeKeepsTheProfile()
    {
        QFETCH(QString, viewType);
        Selector selector(viewType);
        selector.box.setCurrentItem(sampleUrl("mp4"), "Computer");
        QVERIFY(selector.open());
        // The two steps down only move the highlight; Escape has to drop it without a change or an
        // announcement.
        selector.press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape});
        QVERIFY(!selector.popup()->isVisible());
        QTEST(selector.current(), "expected");
        QCOMPARE(selector.announced, QStringList());
    }

    void unfitOrMissingRowIsNotPicked()
    {
        Selector selector;
        // With audio wanted, the video profile set next stays listed but is marked as unfit.
        selector.model.setTypeFilter("audio");
        selector.box.setCurrentItem(sampleUrl("mp4"), "Television");
        QVERIFY(selector.open());
        QVERIFY(selector.profiles()->currentItem()->text().contains("unfit"));

        // Neither the picking keys nor a click may choose the unfit row. After the search finds
        // nothing, Return has no row to take, and the popup stays open as well.
        selector.press({Qt::Key_Return, Qt::Key_Select, Qt::Key_Right, Qt::Key_Return});
        selector.clickRow(selector.profiles(), "MP4 -");
        selector.type("no such profile");
        selector.press({Qt::Key_Return});
        QVERIFY(selector.popup()->isVisible());
        QCOMPARE(selector.announced, QStringList());
    }

    void clickOnAnUnfitRowOfTheFlatListPicksNoOther()
    {
        Selector selector(KaProfileViewType::List);
        selector.model.setTypeFilter("audio");
        QVERIFY(selector.open());
        // Gives the view a valid current row away from the one to be clicked. A refused click on
        // AVI must not fall back to choosing it.
        selector.press({Qt::Key_Home});
        QVERIFY(selector.box.view()->currentIndex().isValid());
        selector.clickRow(selector.box.view(), "AVI");
        QCOMPARE(selector.announced, QStringList());
        QVERIFY(selector.popup()->isVisible());
    }

    void reopensOnTheCurrentProfileInAReorderedList()
    {
        Selector selector;
        for (const char *name : {"mp4", "webm", "aac"}) {
            selector.box.setCurrentItem(sampleUrl(name), "All Profiles");
            QVERIFY(selector.open());
            // Recommended profiles are listed first, so a row number from the model would point at
            // another profile here.
            QCOMPARE(listed(selector).value(selector.profiles()->currentRow()), name);
            const QRect row = selector.profiles()->visualItemRect(selector.profiles()->currentItem());
            // The viewport has to be the topmost child at both ends of the row, so the row is in
            // sight and no hover button covers it.
            QCOMPARE(selector.profiles()->childAt(row.center().x(), row.top()),
                     selector.profiles()->viewport());
            QCOMPARE(selector.profiles()->childAt(row.center().x(), row.bottom()),
                     selector.profiles()->viewport());
            // Leaves the popup on the first group, so the next round must find its way back to
            // "All Profiles" by itself.
            selector.press({Qt::Key_Left, Qt::Key_Home, Qt::Key_Right, Qt::Key_Escape});
        }
    }

    void recommendedProfilesComeFirst()
    {
        Selector selector;
        selector.box.setCurrentItem(sampleUrl("aac"), "All Profiles");
        const QStandardItem *all = selector.model.findGroup("All Profiles");
        QStringList recommended;
        QStringList others;
        for (int row = 0; row < all->rowCount(); ++row) {
            const QStandardItem *profile = all->child(row);
            // Still has its ending here; the 11 characters of ".format.xml" are cut off below.
            const QString name =
                QFileInfo(profile->data(KaProfileModel::ProfileKeyRole).toString()).fileName();
            (profile->data(KaProfileModel::RecommendRole).isValid() ? recommended : others)
                << name.chopped(11);
        }
        // With two or more recommended profiles the comparison also covers their order among
        // themselves, which has to stay that of the model.
        QVERIFY(recommended.size() > 1);
        QCOMPARE(listed(selector), recommended + others);
    }

    void typingAnywhereSearches_data()
    {
        QTest::addColumn<Keys>("keysBefore");
        QTest::newRow("just opened") << Keys();
        QTest::newRow("group list") << Keys{Qt::Key_Left};
        QTest::newRow("profile list") << Keys{Qt::Key_Right};
    }

    void typingAnywhereSearches()
    {
        QFETCH(Keys, keysBefore);
        Selector selector;
        selector.box.setCurrentItem(sampleUrl("phone_hd"), "Phones");
        QVERIFY(selector.open());
        selector.press(keysBefore);
        selector.type("wav -x");
        // No name matches "wav -x"; taking back the x leaves "wav -", which matches one.
        QCOMPARE(listed(selector), QStringList());
        selector.press({Qt::Key_Backspace});
        QCOMPARE(listed(selector), QStringList{"wav"});
        // A search replaces the listed profiles but leaves the selected group alone.
        QCOMPARE(selector.groups()->currentItem()->text(), "Phones");

        // The field has no use for this key, and hands it back to the popup.
        selector.press({Qt::Key_B}, Qt::ControlModifier);
        QCOMPARE(selector.popup()->findChild<QLineEdit *>()->text(), "wav -");
    }

    void tabSwitchRegroupsTheCurrentProfile()
    {
        Selector selector;
        selector.box.setCurrentItem(sampleUrl("flac"), "All Profiles");
        QVERIFY(selector.open());
        const auto *tabs = selector.popup()->findChild<QTabBar *>();
        // The two tabs share the popup's height: at 401 pixels, each would be 400 / 2 - 14 = 186
        // high.
        QCOMPARE(tabs->tabRect(1).size(), QSize(25, (selector.popup()->height() - 1) / 2 - 14));
        selector.click(tabs, tabs->tabRect(1).center());

        QVERIFY(selector.popup()->isVisible());
        // The profile stays while its group changes to one of the new tab. That is no choice, so
        // nothing is announced, but the tab is remembered in the settings.
        QCOMPARE(selector.current(), "flac@Audio");
        QCOMPARE(selector.groups()->currentItem()->text(), "Audio");
        QCOMPARE(KaPref::value("last_profile_tab"), 1);
        QCOMPARE(selector.announced, QStringList());
    }

    void rowsDoNotOutliveTheModelsItems()
    {
        Selector selector;
        selector.model.refreshRecentProfiles(sampleUrl("wav"), "Computer");
        selector.box.setCurrentItem(sampleUrl("wav"), "Recent");
        // The list is already showing "Recent" when the model changes, and must follow at once,
        // with the newest profile in front.
        selector.model.refreshRecentProfiles(sampleUrl("avi"), "Computer");
        QCOMPARE(listed(selector), QStringList({"avi", "wav"}));

        selector.model.findGroup("Recent")->removeRow(0);
        // Removing one item empties the whole list, so no row keeps a pointer to a deleted item.
        QCOMPARE(listed(selector), QStringList());
        selector.box.setCurrentItem(sampleUrl("mp4"), "Computer");
        selector.model.clear();
        QCOMPARE(listed(selector), QStringList());
    }

    void worksWithoutTabsAndSearch()
    {
        // Set before the combo box is built.
        KaPref::setValue("show_profiletab", false, false);
        Selector selector(KaProfileViewType::List);
        KaProfileModel groups(KaProfileViewType::Group);
        groups.refresh();
        selector.box.setSearchShow(false);
        // Replaces the flat list that Selector set up, so this also covers a second call on the
        // same box.
        selector.box.initProfileCombo(KaProfileViewType::Group, &groups);
        QVERIFY(selector.open());
        // Without search the field does not exist at all, whereas the tab bar exists but stays
        // hidden.
        QVERIFY(!selector.popup()->findChild<QLineEdit *>());
        QVERIFY(!selector.popup()->findChild<QTabBar *>()->isVisible());

        // T has no search field to go to, and must not keep the following keys from reaching the
        // profile.
        selector.press({Qt::Key_T, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return, Qt::Key_Return});
        verifyPicked(selector, "phone_hd@Phones");
    }
};

KAM_TEST_MAIN(PopupTest)
#include "popuptest.moc"
