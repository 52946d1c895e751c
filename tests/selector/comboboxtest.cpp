/*
 * Drives a profile combo box and its popup the way a user or a host would, then checks what it
 * shows, which profile and group it reports and what it announces. Each test builds its own
 * Selector, which joins a box, a model and a record of the announcements, and reads a choice as
 * "name@group", such as "mp4@Computer". Starting choices are mostly made with setCurrentItem,
 * which announces nothing, so whatever the record holds comes from the step under test. Rules that
 * hold for the grouped and the flat view run once for each, through the rows of addViewTypes.
 */
#include "selector.h"

#include <kafc/kapref.h>
#include <support/samples.h>

#include <QAbstractButton>
#include <QListView>
#include <QScreen>
#include <QTabBar>
#include <QTranslator>

using namespace TestSupport;

namespace {

// Turns source texts into capitals, so that a relabelled widget can be told from a stale one
// without a translation file.
class ShoutingTranslator : public QTranslator
{
public:
    // A translator without a loaded file counts as empty, and for an empty one Qt sends no
    // LanguageChange event when it is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *text, const char *, int) const override
    {
        return QString(text).toUpper();
    }
};

// Rows for tests that must pass in both views; a test that uses them has to fetch the "viewType"
// column.
void addViewTypes()
{
    QTest::addColumn<QString>("viewType");
    QTest::newRow("groups") << QString(KaProfileViewType::Group);
    QTest::newRow("flat list") << QString(KaProfileViewType::List);
}

} // namespace

class ComboBoxTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls this before each data row too, not just once per function.
    void init() { startAfresh(); }

    void changeProfileAnnouncesWhatItWasGiven_data()
    {
        // Each row starts from mp4@Computer. "announced" repeats the request word for word, while
        // "current" is where the box really ends up, and the two may differ.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QString>("announced");
        QTest::addColumn<QString>("current");
        QTest::newRow("other") << "mp3"
                               << "music players" << false << "mp3@music players"
                               << "mp3@music players";
        // The URL is already current, so without force the other group is ignored as well: nothing
        // is announced and Computer stays.
        QTest::newRow("same") << "mp4"
                              << "Television" << false << ""
                              << "mp4@Computer";
        QTest::newRow("forced") << "mp4"
                                << "Television" << true << "mp4@Television"
                                << "mp4@Television";
        // The box settles on a group that does hold the profile, yet listeners still hear the
        // group that was asked for.
        QTest::newRow("unknown group") << "phone_hd"
                                       << "Video" << false << "phone_hd@Video"
                                       << "phone_hd@Phones";
        QTest::newRow("unknown profile") << "gone"
                                         << "Phones" << false << "gone@Phones"
                                         << "mp4@Computer";
    }

    void changeProfileAnnouncesWhatItWasGiven()
    {
        QFETCH(QString, name);
        QFETCH(QString, group);
        QFETCH(bool, force);
        Selector selector;
        selector.box.setCurrentItem(sampleUrl("mp4"), "Computer");
        selector.box.changeProfile(sampleUrl(name), group, force, {});
        // Joined by commas, a second announcement would lengthen the string and fail the row; an
        // empty string stands for silence.
        QTEST(selector.announced.join(u','), "announced");
        QTEST(selector.current(), "current");
    }

    void emptyUrlClearsTheChoiceSilently_data() { addViewTypes(); }
    void emptyUrlClearsTheChoiceSilently()
    {
        QFETCH(QString, viewType);
        Selector selector(viewType);
        selector.box.setCurrentItem(sampleUrl("mp4"), "Computer");
        // Even with force set, an empty URL announces nothing, and the group passed with it does
        // not replace Computer.
        selector.box.changeProfile({}, "Phones", true, {});
        // A tab change after the clearing must not bring a choice back.
        selector.box.slotProfileTabChange();
        QCOMPARE(selector.current(), "@Computer");
        QCOMPARE(selector.box.currentIndex(), -1);
        QCOMPARE(selector.announced, QStringList());
    }

    void rebuildNeitherChoosesNorChangesWhatIsShown_data() { addViewTypes(); }
    void rebuildNeitherChoosesNorChangesWhatIsShown()
    {
        QFETCH(QString, viewType);
        Selector selector(viewType);
        QCOMPARE(selector.box.currentText(), "");
        // QComboBox makes the first row current by itself when rows arrive in an empty box, so a
        // rebuild could choose a profile nobody asked for.
        selector.model.refresh();
        QCOMPARE(selector.box.currentText(), "");

        selector.box.setCurrentItem(sampleUrl("mp4"), "Television");
        selector.model.setHidenFilter({"avi.format.xml"});
        QCOMPARE(selector.box.currentText(), "MP4 - MPEG-4 Video");
        // The tab change swaps the set of groups in the model, yet the box must go on reporting
        // the group that was chosen before it.
        selector.model.setGroupType(GroupTypeNP::MultimediaFormat);
        QCOMPARE(selector.box.currentText(), "MP4 - MPEG-4 Video");
        QCOMPARE(selector.current(), "mp4@Television");
        QCOMPARE(selector.announced, QStringList());
    }

    void typeFilterRegroupsEveryLiveBox()
    {
        Selector selector;
        KaProfileComboBox second;
        second.initProfileCombo(KaProfileViewType::Group, &selector.model);
        second.setCurrentItem(sampleUrl("phone_hd"), "All Profiles");
        // A box that has come and gone must not be reached when the filter later updates the boxes
        // that still live.
        delete new KaProfileComboBox;

        selector.box.changeProfile(sampleUrl("mp3"), "All Profiles", false, {"picture", "audio"});
        // setTypeFilter returns false when the filter is already in force, which shows that the
        // list of picture and audio left "audio" set.
        QVERIFY(!selector.model.setTypeFilter("audio"));
        QString url;
        QString group;
        second.getCurrentProfile(url, group);
        // The second box was never touched, but the regrouping moves it from All Profiles to
        // Phones while its profile stays the same.
        QCOMPARE(Selector::choice(url, group), "phone_hd@Phones");
        QCOMPARE(second.currentData(KaProfileModel::ProfileKeyRole), url);
    }

    void emptyGroupIsNoProfile()
    {
        Selector selector;
        // Groups and profiles keep their keys under the same role, so a lookup by URL can hit a
        // group. The group's key is passed as the URL here to prove that it does not count as a
        // profile.
        selector.box.setCurrentItem("User Defined", {});
        QCOMPARE(selector.current(), "@");

        const QModelIndex emptyGroup = selector.model.findGroup("User Defined")->index();
        // The same rule by another way in: the group's row is made current directly, past
        // setCurrentItem.
        selector.box.view()->setCurrentIndex(emptyGroup);
        selector.box.setCurrentIndex(emptyGroup.row());
        QCOMPARE(selector.current(), "@");
    }

    void survivesAForeignOrDeletedModel_data() { addViewTypes(); }
    void survivesAForeignOrDeletedModel()
    {
        QFETCH(QString, viewType);
        Selector selector(viewType);
        QVERIFY(selector.show());
        auto *shortLived = new KaProfileModel(viewType);
        shortLived->refresh();
        selector.box.setModel(shortLived);
        selector.box.setCurrentItem(sampleUrl("mp4"), "Computer");
        // The box still points at this model and has a choice from it, so whatever it kept from
        // the model is gone from here on.
        delete shortLived;

        // Goes through language, choice, popup and keys while no usable profile model is set; the
        // main point is that it gets through without a crash.
        const auto useIt = [&selector](const QString &lang) {
            selector.box.setLang(lang);
            selector.box.changeProfile(sampleUrl("mp3"), "Computer", true, {"audio"});
            selector.box.showPopup();
            selector.press({Qt::Key_Right, Qt::Key_Return, Qt::Key_A, Qt::Key_Escape});
        };
        useIt("de_DE");
        // Declared after the selector, so it is destroyed first and the box has to outlive this
        // model as well.
        QStandardItemModel foreign(2, 1);
        selector.box.setModel(&foreign);
        useIt("fr_FR");
        // Neither request for mp3 could be met, so the mp4 chosen before the deletion remains. The
        // group is cut off and not checked.
        QCOMPARE(selector.current().section('@', 0, 0), "mp4");
    }

    void storesTheChoiceWhenDestroyed()
    {
        {
            // The inner scope destroys the box before the preferences are read, since the test is
            // about what is stored at that moment.
            Selector selector;
            selector.box.changeProfile(sampleUrl("mp4_hd.cuda"), "All Profiles", false, {});
        }
        QCOMPARE(KaPref::value("last_profile_view"), "rk_profile_groupview");
        QCOMPARE(KaPref::value("last_profile_group"), "All Profiles");
        // The GPU variant is stored under its base name: "mp4_hd.cuda" becomes "mp4_hd", in the
        // recent list too.
        QCOMPARE(KaPref::value("last_profile_url"), "mp4_hd");
        QCOMPARE(KaPref::value("recent_profiles"), "mp4_hd");
    }

    void languageChangeRelabelsEverything()
    {
        Selector selector;
        selector.box.setCurrentItem(sampleUrl("mp4"), "Television");
        const QString englishGroup = selector.groups()->currentItem()->text();

        // Destroyed at the end of the test, which also takes it out of the application, so the
        // capitals do not leak into later tests.
        ShoutingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Profile and group names come from the templates in the store's language, while the box's
        // own texts come from the translator; both have to change.
        store().setLang("fr_FR");
        selector.box.setLang("fr_FR");

        QCOMPARE(selector.box.currentText(), "MP4 - Vidéo MPEG-4");
        QVERIFY(selector.profiles()->currentItem()->text().contains("Lisible"));
        QVERIFY(selector.groups()->currentItem()->text() != englishGroup);
        QCOMPARE(selector.groups()->item(selector.groups()->count() - 1)->text(), "RECENTLY USED");
        QCOMPARE(selector.popup()->findChild<QTabBar *>()->tabText(1), "MULTIMEDIA FORMAT");
        // Qt posts LanguageChange to the top-level widgets, so the tool tips are read only after
        // the queue has been worked off.
        QCoreApplication::processEvents();
        QStringList toolTips;
        for (const QAbstractButton *button : selector.popup()->findChildren<QAbstractButton *>())
            toolTips << button->toolTip();
        QVERIFY(toolTips.contains("CLEAR") && toolTips.contains("SEARCH"));
        QCOMPARE(selector.current(), "mp4@Television");
        QCOMPARE(selector.announced, QStringList());
    }

    void closedBoxIgnoresKeysAndWheel_data() { addViewTypes(); }
    void closedBoxIgnoresKeysAndWheel()
    {
        QFETCH(QString, viewType);
        Selector selector(viewType);
        selector.box.setCurrentItem(sampleUrl("mkv"), "All Profiles");
        QVERIFY(selector.show());
        const QString shown = selector.box.currentText();

        // A stock QComboBox moves its choice on the arrow, page, Home and End keys, and searches
        // on a letter such as W.
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,
                                  Qt::Key_End, Qt::Key_Return, Qt::Key_W}) {
            selector.press({key});
            QCOMPARE(selector.box.currentText(), shown);
        }
        // One notch downwards, which would move a stock QComboBox to the next row.
        QWheelEvent wheel({5, 5}, {5, 5}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&selector.box, &wheel);
        QCOMPARE(selector.box.currentText(), shown);
        QVERIFY(!selector.popup()->isVisible());
        QCOMPARE(selector.announced, QStringList());
    }

    void shortcutFocusOpensThePopup()
    {
        Selector selector;
        QVERIFY(selector.show());
        // Setting the focus on a widget that already has it sends no focus event, so it has to be
        // given up first.
        selector.box.clearFocus();
        selector.box.setFocus(Qt::ShortcutFocusReason);
        QVERIFY(selector.popup()->isVisible());
    }

    void popupOpensOnItsSideAndStaysOnScreen_data()
    {
        QTest::addColumn<QString>("viewType");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QPoint>("boxPosition");
        QTest::addColumn<QRect>("expected");
        const QString groups = KaProfileViewType::Group;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint corner = screen.bottomRight() - QPoint(320, 160);
        // The popup begins 29 pixels below the box's top, at 300 + 29 = 329. The mixed case of the
        // directions shows that case is ignored.
        QTest::newRow("down") << groups << "Down" << QPoint(50, 300) << QRect(50, 329, 500, 208);
        // Rows 93 to 300 make the full 208, so the popup ends on the top row of the box.
        QTest::newRow("up") << groups << "UP" << QPoint(50, 300) << QRect(50, 93, 500, 208);
        QTest::newRow("flat list") << QString(KaProfileViewType::List) << "down" << QPoint(50, 300)
                                   << QRect(50, 329, 400, 200);
        // Only rows 0 to 150 are left above the box, so the height shrinks from 208 to 151.
        QTest::newRow("at the top") << groups << "up" << QPoint(50, 150) << QRect(50, 0, 500, 151);
        // The box's top is 160 above the screen's last row, which leaves 160 - 29 + 1 = 132 rows.
        // The popup moves left to keep its width of 500.
        QTest::newRow("in the corner")
            << groups << "down" << corner
            << QRect(QPoint(screen.right() - 499, corner.y() + 29), screen.bottomRight());
    }

    void popupOpensOnItsSideAndStaysOnScreen()
    {
        QFETCH(QString, viewType);
        QFETCH(QString, direction);
        QFETCH(QPoint, boxPosition);
        Selector selector(viewType);
        // The window gets the size of the box, so that the position given is that of the box
        // itself.
        selector.window.setGeometry({boxPosition, selector.box.size()});
        selector.box.setPopupDirection(direction);
        selector.box.setMaxViewHeight(200);
        QVERIFY(selector.open());
        QFETCH(QRect, expected);
        // Off screen, Qt keeps two pixels at the top for a frame that a popup does not have.
        if (QGuiApplication::platformName() == "offscreen")
            expected.moveTop(qMax(2, expected.top()));
        QCOMPARE(selector.popup()->geometry(), expected);
    }

    /// A skin or a host may give any number; what Qt cannot take means no limit, and no profile goes out of
    /// reach.
    void limitsOutOfQtsRangeMeanNone_data()
    {
        QTest::addColumn<QString>("viewType");
        QTest::addColumn<int>("limit");
        for (const QString &viewType :
             {QString(KaProfileViewType::Group), QString(KaProfileViewType::List)}) {
            QTest::addRow("%s, negative", qPrintable(viewType)) << viewType << -100;
            // One more than the largest size that Qt accepts for a widget.
            QTest::addRow("%s, too large", qPrintable(viewType)) << viewType << QWIDGETSIZE_MAX + 1;
        }
    }

    void limitsOutOfQtsRangeMeanNone()
    {
        QFETCH(QString, viewType);
        QFETCH(int, limit);
        // A box without limits gives the measure, so the test needs no fixed sizes.
        Selector unlimited(viewType);
        QVERIFY(unlimited.open());
        const QSize expected = unlimited.popup()->size();
        unlimited.box.hidePopup();

        Selector selector(viewType);
        selector.box.setMinViewWidth(limit);
        selector.box.setMinViewWidth(500);
        selector.box.setMaxViewHeight(limit);
        selector.box.setMaxViewWidth(limit);
        QVERIFY(selector.open());
        QCOMPARE(selector.popup()->size(), expected);
    }

    void otherViewOpensAsQtsOwnPopup()
    {
        Selector selector(KaProfileViewType::List);
        selector.box.setView(new QListView);
        QVERIFY(selector.open());
        QVERIFY(selector.popup()->height() > 100);

        selector.box.setCurrentItem(sampleUrl("mp4"), {});
        QCOMPARE(selector.current(), "mp4@");
        QVERIFY(takeTraceLog().contains("kamprofilecombobox/kaprofilecombobox(316)"));
    }

    void popupIsReplacedOnlyByAnotherType()
    {
        Selector selector;
        const QAbstractItemView *groups = selector.box.view();
        selector.box.initProfileCombo(KaProfileViewType::Group, &selector.model);
        // Neither the same type nor an unknown one may replace the view, so the pointer taken
        // before must still match.
        selector.box.initProfileCombo("unknown", &selector.model);
        QCOMPARE(selector.box.view(), groups);

        KaProfileModel flat(KaProfileViewType::List);
        selector.box.initProfileCombo(KaProfileViewType::List, &flat);
        QVERIFY(!selector.box.getGroupItemView());
        flat.refresh();
        // The former model is still alive; its rebuild must not draw the box back to it.
        selector.model.refresh();
        QCOMPARE(selector.box.view()->model(), &flat);
    }
};

KAM_TEST_MAIN(ComboBoxTest)
#include "comboboxtest.moc"
