/*
 * Exercises the Library facade: which parts its flags build, how product settings pick the popup
 * and filter the profiles, what preferences a second Library takes over from a first, and how a
 * stored choice is resolved. Product settings are put in place before the Library is constructed,
 * because the checks look at what the constructor made of them. The profile store, the
 * preferences, the product info and the trace log are reached through global functions, not
 * through the Library. So init() resets the surroundings before each test, and a test that narrows
 * the store's filters undoes that itself.
 */
#include "library.h"

#include <kafc/kapref.h>
#include <kamprofilehandler/kaprofilefilehandler.h>
#include <support/samples.h>

#include <QAbstractItemView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace TestSupport;

namespace {

// Taking the log also empties it, so the count covers only what was logged since the last take, at
// the latest in init().
int facadeLogEntries()
{
    return int(takeTraceLog().count("kamprofilehandler/kamprofilehandler("));
}

} // namespace

// Q_OBJECT in a source file needs the moc include at the end, after this class.
class FacadeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();

    void flagsChooseWhatIsBuilt();
    void productChoosesThePopup_data();
    void productChoosesThePopup();
    void productFiltersTheProfiles();
    void settingsComeBackAtTheNextStart();
    void windowOnDemandFollowsTheWidget();
    void languageReachesEveryPart();
    void storedChoiceIsRestored_data();
    void storedChoiceIsRestored();
};

void FacadeTest::init()
{
    useFreshDataDir();
    setProductInfo({});
    // Comes last so that entries caused by the two resets are not counted by a test.
    takeTraceLog();
}

void FacadeTest::flagsChooseWhatIsBuilt()
{
    {
        Library bare(0);
        QVERIFY(bare.profileModel()->rowCount() > 0);
        QVERIFY(!bare.profileCombobox() && !bare.profileWidget() && !bare.profileWindow());
        // Hiding a window that was not built must not build it.
        bare.showProfileWindow(false);
        QVERIFY(!bare.profileWindow());
        // Stays on disk for the two libraries below: the one without CustomProfiles must not know
        // the name, the one with the flag must.
        addCustomProfile("Mine");
    }
    {
        QWidget parent;
        const Library lonelyWindow(Library::PropertyWindow, &parent);
        QCOMPARE(lonelyWindow.profileWindow()->parent(), &parent);
        // A window without its widget is built all the same, at the price of one log entry. The
        // count runs from init(), so it also shows that the bare library logged nothing.
        QCOMPARE(facadeLogEntries(), 1);
        QVERIFY(!store().isCustomProfileName("Mine"));
    }
    const Library withCustom(Library::CustomProfiles);
    QVERIFY(store().isCustomProfileName("Mine"));
}

void FacadeTest::productChoosesThePopup_data()
{
    QTest::addColumn<QString>("viewType");
    QTest::addColumn<QString>("popupName");
    QTest::addColumn<int>("logEntries");
    QTest::newRow("default") << ""
                             << "rk_profile_groupview" << 0;
    QTest::newRow("list") << "rk_profile_listview"
                          << "rk_profile_listview" << 0;
    // The two known types log nothing, while a type that is not known costs two entries.
    QTest::newRow("unknown") << "other"
                             << "" << 2;
}

void FacadeTest::productChoosesThePopup()
{
    QFETCH(QString, viewType);
    setProductInfo({{"profile_combobox_type", viewType}});
    Library library(Library::ComboBox);
    QTEST(library.profileCombobox()->view()->objectName(), "popupName");
    // Whichever view the popup uses, the combo box must work on the library's own model, or
    // choices and refreshes would miss it.
    QCOMPARE(library.profileCombobox()->model(), library.profileModel());
    QTEST(facadeLogEntries(), "logEntries");
}

void FacadeTest::productFiltersTheProfiles()
{
    // The filters live in the store and outlast the Library, so without this guard the tests that
    // follow would see a shortened catalogue, even if a check here fails and returns early.
    const auto unfilter = qScopeGuard([] {
        store().setProfileFilter({});
        store().setProfileGroupFilter({});
        store().templateCatalogClear();
    });
    store().templateCatalogClear();
    store().setProfileGroupFilter({"Television"});
    // Each entry stands between its own bars: "|mp4||mp3|" lets two profiles through, hence two
    // rows under "All Profiles". The group filter "||" names no group, and Television, hidden
    // directly in the store above, is expected to stay hidden.
    setProductInfo({{"profile_filter", "|mp4||mp3|"}, {"profile_group_filter", "||"}});

    const Library library(0);
    QCOMPARE(library.profileModel()->findGroup("All Profiles")->rowCount(), 2);
    QVERIFY(library.profileModel()->findGroup("Computer"));
    QVERIFY(!library.profileModel()->findGroup("Television"));
}

void FacadeTest::settingsComeBackAtTheNextStart()
{
    constexpr int AllWidgets = Library::ComboBox | Library::PropertyWidget | Library::PropertyWindow;
    KaPref::setValue("recent_profiles", "|wav||mp3|", false);
    KaPref::setValue("property_widget_visible_group", "", false);
    {
        Library first(AllWidgets);
        QCOMPARE(first.profileWidget()->visibleGroup(), "simple");
        QCOMPARE(first.profileWindow()->propWidget()->visibleGroup(), "all");
        first.choose(store().templateUrl("mkv"));
        first.profileWidget()->setVisibleGroup("videostream", false);
        first.profileWindow()->propWidget()->setVisibleGroup("audiostream", false);
        // The preference is written as soon as the group changes, while the first library still
        // exists.
        QCOMPARE(KaPref::value("property_window_visible_group"), "audiostream");
    }
    const Library second(AllWidgets);
    // The first library read wav and mp3 from the preference and put the chosen mkv in front of
    // them.
    QCOMPARE(second.profileModel()->getRecentProfiles(), QStringList({"mkv", "wav", "mp3"}));
    QCOMPARE(second.profileWidget()->visibleGroup(), "videostream");
    QCOMPARE(second.profileWindow()->propWidget()->visibleGroup(), "audiostream");
}

void FacadeTest::windowOnDemandFollowsTheWidget()
{
    Library library;
    library.choose(store().templateUrl("mp4"));
    library.showProfileWindow(true);

    ProfilePropertyWindow *window = library.profileWindow();
    QVERIFY(window->isVisible() && !window->parent());
    // Only direct children are searched, which leaves out the buttons inside the embedded property
    // widget.
    QCOMPARE(window->findChild<QPushButton *>({}, Qt::FindDirectChildrenOnly)->text(), "Apply to All");
    QVERIFY(library.profileWidget()->findChild<QToolButton *>("makePropFloatBtn")->isChecked());
    // Window and widget show the same property tree, not two copies, and must still share it after
    // another profile is chosen.
    QCOMPARE(window->propWidget()->rootProp(), library.profileWidget()->rootProp());

    library.choose(store().templateUrl("mp3"));
    QCOMPARE(window->propWidget()->rootProp(), library.profileWidget()->rootProp());

    library.showProfileWindow(false);
    QVERIFY(!window->isVisible());
    library.showProfileWindow(true);
    // Hiding keeps the window, so showing it again must give the same object.
    QCOMPARE(library.profileWindow(), window);
}

void FacadeTest::languageReachesEveryPart()
{
    Library library(Library::ComboBox | Library::PropertyWidget | Library::PropertyWindow);
    library.choose(store().templateUrl("mp4"));
    // Read before the switch, as the label to compare the French one with.
    const QString english = library.profileWidget()->getIDLabel("ab/");

    library.retranslate("fr_FR");
    QCOMPARE(library.profileCombobox()->currentText(), QStringLiteral("MP4 - Vidéo MPEG-4"));
    const QString french = library.profileWidget()->getIDLabel("ab/");
    QVERIFY(!french.isEmpty() && french != english);
    QCOMPARE(library.profileWindow()->propWidget()->getIDLabel("ab/"), french);
}

void FacadeTest::storedChoiceIsRestored_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("expected");
    QTest::newRow("offered") << "mp4"
                             << "Television"
                             << "mp3"
                             << "mp4@Television";
    QTest::newRow("custom") << "1"
                            << "User Defined"
                            << "mp4"
                            << "1@User Defined";
    QTest::newRow("not in that group") << "mp3"
                                       << "Consoles"
                                       << "mp4"
                                       << "mp4@Computer";
    // Only one custom profile is added, with the stem 1, so nothing stands behind 2. Fallback and
    // group are then both replaced, giving mp4 in Computer.
    QTest::newRow("file gone") << "2"
                               << "User Defined"
                               << "mp4"
                               << "mp4@Computer";
    QTest::newRow("no stem keeps the group") << ""
                                             << "X"
                                             << "mp4"
                                             << "mp4@X";
    QTest::newRow("no group drops the stem") << "mp3"
                                             << ""
                                             << "mp4"
                                             << "mp4@Computer";
    QTest::newRow("unknown fallback") << ""
                                      << "X"
                                      << "none"
                                      << "first@X";
}

void FacadeTest::storedChoiceIsRestored()
{
    QFETCH(QString, stem);
    QFETCH(QString, group);
    QFETCH(QString, fallback);
    QFETCH(QString, expected);
    const Library library(0);
    addCustomProfile("Mine");
    // The profile was added after the model was built, so the model has to read the store again
    // before it can offer "1@User Defined".
    library.profileModel()->refresh();

    QString url = stem;
    // Changes url and group in place. The url goes in as a bare stem and must come out as the full
    // template url.
    KaProfileFileHandler::normalizeProfileUrlAndGroup(library.profileModel(), url, group, fallback);
    // The expected text is split at the @: "mp4@Computer" gives the stem mp4 and the group
    // Computer. For "first@X" the word is cut away, so the url is compared with what the store
    // returns for an empty stem.
    QCOMPARE(url, store().templateUrl(expected.section('@', 0, 0).remove("first")));
    QCOMPARE(group, expected.section('@', 1));
}

KAM_TEST_MAIN(FacadeTest)
#include "facadetest.moc"
