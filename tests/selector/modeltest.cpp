/*
 * Checks how the profile model sorts templates into groups or a flat list, marks and filters them,
 * and keeps the recent list and the catalogue tab in the preferences. initTestCase writes a small
 * set of templates once, and init loads them into the shared store before each test. Each test
 * then builds a model of its own and fills it by refresh or by a setter that rebuilds. The result
 * is mostly compared as one string from outline, such as "clip*,clip.cuda,Song,photo". The test
 * that changes the store's acceleration has to stay last.
 */
#include <kafc/kapref.h>
#include <kamprofile/kaprofilemodel.h>
#include <support/samples.h>
#include <support/testsupport.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;

namespace {

// Groups and profiles share this role: for a group it holds the catalogue name, for a profile its
// URL. An item without it gives an empty string.
QString keyOf(const QStandardItem *item)
{
    return item->data(KaProfileModel::ProfileKeyRole).toString();
}

/// The children's keys, of a URL just the name. "*" marks a recommended profile and "!" an unfit one.
QString outline(const QStandardItem *parent)
{
    QStringList entries;
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *item = parent->child(row);
        // Drops the folder and the suffix, so ".../clip.cuda.format.xml" becomes "clip.cuda"; a
        // group's name passes through unchanged.
        QString entry = QFileInfo(keyOf(item)).fileName().remove(".format.xml");
        // QStandardItem::parent is null for top-level items, so neither groups nor the profiles of
        // a flat list ever get a star.
        if (item->parent() && item->data(KaProfileModel::RecommendRole).isValid())
            entry += '*';
        // Both signs are required: an item marked unfit that could still be selected would get no
        // "!" and fail the comparison.
        if (item->data(KaProfileModel::UnfitRole) == "disable" && item->flags() == Qt::NoItemFlags)
            entry += '!';
        entries.append(entry);
    }
    return entries.join(',');
}

} // namespace

class ModelTest : public QObject
{
    Q_OBJECT

    QString url(const QString &name) const
    {
        // The store's keys have native separators, so a URL built here must have them too in order
        // to match.
        return QDir::toNativeSeparators(m_templates.filePath(name + ".format.xml"));
    }

    static void writeProfile(const QString &path, const QString &name, const QString &stream,
                             const QStringList &deviceGroups)
    {
        // The stream serves twice: "video" becomes the media group and the element <videostream/>.
        // The device groups are joined by closing and opening tags, so that each gets an <item> of
        // its own.
        const QString xml = "<format><name>%1</name><full_name>full</full_name><desc>about %1</desc>"
                            "<icon>mp4.png</icon><catalog><item>%2</item></catalog>"
                            "<media_catalog><item>%3</item></media_catalog><%3stream/></format>";
        writeFile(path, xml.arg(name, deviceGroups.join("</item><item>"), stream).toUtf8());
    }

    // Filled once by initTestCase and deleted together with the test object; custom profiles go to
    // the data folder instead.
    QTemporaryDir m_templates;

private Q_SLOTS:
    void initTestCase()
    {
        // "Unused" has no profiles and recommends one that does not exist, and "User Defined"
        // recommends none, to cover groups without a usable recommendation.
        writeFile(m_templates.filePath("general.tmpl.xml"), R"(<format>
            <catalog>
                <item name="Phone" recommend="clip">Phones</item>
                <item name="Unused" recommend="gone">Unused</item>
                <item name="Tablet" recommend="Song">Tablets</item>
                <item name="User Defined">Mine</item>
            </catalog>
            <media_catalog><item name="video">Video</item><item name="audio">Audio</item></media_catalog>
        </format>)");
        // "tablet" is in lower case on purpose: the profile must still be filed under "Tablet".
        writeProfile(url("clip"), "Clip", "video", {"Phone", "tablet"});
        writeProfile(url("clip.cuda"), "Clip GPU", "video", {"Phone"});
        writeProfile(url("Song"), "Song", "audio", {"Phone", "Tablet"});
        writeProfile(url("photo"), "a photo", "picture", {"Phone"});
        // No group is called "Nowhere", so this profile can turn up only under All Profiles or in
        // a flat list.
        writeProfile(url("stray"), "Astray", "video", {"Nowhere"});
        store().setLang("en_US");
    }

    void init()
    {
        // Custom profiles that an earlier test saved stay behind in the former data folder.
        useFreshDataDir();
        store().loadTemplates(m_templates.path());
    }

    void filesProfilesUnderTheirGroups()
    {
        KaProfileModel model(KaProfileViewType::Group);
        const QSignalSpy rebuilt(&model, &KaProfileModel::dataChanged);
        model.refresh();

        // A single refresh is expected to signal twice.
        QCOMPARE(rebuilt.size(), 2);
        // "Unused" is left out because no profile names it, while "User Defined" and "Recent" stay
        // even when empty.
        QCOMPARE(outline(model.invisibleRootItem()), "Phone,Tablet,All Profiles,User Defined,Recent");
        QCOMPARE(outline(model.findGroup("PHONE")), "clip*,clip.cuda,Song,photo");
        // The mark of "clip" carries over from its first group; that of "Song" does not reach back.
        QCOMPARE(outline(model.findGroup("Tablet")), "clip*,Song*");
        // Profiles are ordered by name and not by file, with capitals first: Astray, Clip, Clip
        // GPU, Song, a photo. Both recommendations are known by now, so both carry their mark.
        QCOMPARE(outline(model.findGroup("All Profiles")), "stray,clip*,clip.cuda,Song*,photo");
        QCOMPARE(model.item(0)->text(), "Phones");
        QCOMPARE(model.item(4)->text(), "Recently Used");
    }

    void describesEachProfile()
    {
        writeProfile(store().customDir() + "/1.format.xml", "My own", "video", {"User Defined"});
        // The file was written after init had loaded the store, so it has to be read in before the
        // model is refreshed.
        store().loadCustomTemplates();
        KaProfileModel model(KaProfileViewType::Group);
        model.setIconDir(KaPref::skinDir() + "/app_example/profile");
        // Recent profiles are given by bare name, and "gone" has no template.
        model.setRecentProfiles({"1", "gone"});
        model.refresh();

        const QStandardItem *clip = model.findGroup("Phone")->child(0);
        // The text is the name and the full name joined by " - "; a custom profile shows its name
        // alone, as checked below.
        QCOMPARE(clip->text(), "Clip - full");
        QCOMPARE(clip->toolTip(), "about Clip");
        QCOMPARE(keyOf(clip), url("clip"));
        // value(0) gives an invalid size when the icon has none, so a missing image fails the
        // comparison instead of reading past the list.
        QCOMPARE(clip->icon().availableSizes().value(0), QSize(16, 16));
        QCOMPARE(clip->data(KaProfileModel::LargeIconRole).value<QIcon>().availableSizes().value(0),
                 QSize(35, 35));

        const QStandardItem *custom = model.findGroup("User Defined")->child(0);
        QCOMPARE(custom->text(), "My own");
        QCOMPARE(keyOf(model.findGroup("Recent")->child(0)), keyOf(custom));
        // An unknown recent profile keeps its row, with both halves of the text empty.
        QCOMPARE(model.findGroup("Recent")->child(1)->text(), " - ");
    }

    void filtersTheFlatList_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("expected");
        // The flat list follows the file names regardless of case: "clip.cuda.format.xml" comes
        // before "clip.format.xml" because c sorts before f, and Song comes after photo.
        QTest::newRow("none") << "none" << QStringList() << "clip.cuda,clip,photo,Song,stray";
        QTest::newRow("audio") << "audio" << QStringList() << "clip.cuda!,clip!,photo!,Song,stray!";
        // A picture leaves the video profiles fit and rules out only the audio one.
        QTest::newRow("picture") << "picture" << QStringList() << "clip.cuda,clip,photo,Song!,stray";
        // Hidden names are whole file names in any case: CLIP hides clip but not clip.cuda, and
        // "stray" without its suffix hides nothing.
        QTest::newRow("hidden") << "none" << QStringList{"CLIP.format.xml", "song.format.xml", "stray"}
                                << "clip.cuda,photo,stray";
    }

    void filtersTheFlatList()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, hidden);
        KaProfileModel model(KaProfileViewType::List);
        // Qt's tester checks the model at each of its signals, so it is attached before the first
        // rebuild.
        const QAbstractItemModelTester tester(&model);
        model.refresh();
        // The return value says whether the filter changed, and "none" is what a new model starts
        // with.
        QCOMPARE(model.setTypeFilter(type), type != "none");
        model.setHidenFilter(hidden);
        QTEST(outline(model.invisibleRootItem()), "expected");
    }

    void recentGroupObeysTheTypeFilterButNotTheHiddenFilter()
    {
        KaProfileModel model(KaProfileViewType::Group);
        model.setRecentProfiles({"Song", "clip"});
        model.setTypeFilter("audio");
        model.setHidenFilter({"clip.format.xml", "Song.format.xml"});
        QCOMPARE(outline(model.findGroup("Recent")), "Song,clip!");
        QCOMPARE(model.findGroup("Recent")->child(1)->toolTip(), "unfit to the file you selected");
        // Its two profiles, clip and Song, are both hidden, and a group emptied that way
        // disappears.
        QVERIFY(!model.findGroup("Tablet"));
    }

    void catalogTabIsStoredAndRestored()
    {
        KaProfileModel model(KaProfileViewType::Group);
        const QSignalSpy rebuilt(&model, &KaProfileModel::dataChanged);
        // A new model is already on this tab, so nothing may be rebuilt.
        model.setGroupType(GroupTypeNP::Device);
        QVERIFY(rebuilt.isEmpty());

        model.setGroupType(GroupTypeNP::MultimediaFormat);
        QCOMPARE(outline(model.invisibleRootItem()), "video,audio,Recent");
        // A second model finds the tab, so it must have come from the preferences and not from the
        // first model.
        QCOMPARE(KaProfileModel(KaProfileViewType::Group).getGroupType(), GroupTypeNP::MultimediaFormat);

        KaPref::setValue("last_profile_tab", 2, false);
        QCOMPARE(KaProfileModel(KaProfileViewType::Group).getGroupType(), GroupTypeNP::Device);
    }

    void choiceMovesToTheFrontOfTheRecentList_data()
    {
        QTest::addColumn<QString>("viewType");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("stored");
        const QString groups = KaProfileViewType::Group;
        // Both old entries of the profile are removed before it goes to the front, so it is listed
        // once.
        QTest::newRow("known twice") << groups << "a|clip|b|clip"
                                     << "clip"
                                     << "Phone"
                                     << "clip|a|b";
        QTest::newRow("GPU variant") << groups << "a"
                                     << "clip.cuda"
                                     << "Phone"
                                     << "clip|a";
        // Eleven entries go in and ten come out: clip moves to the front, a to i follow, and j and
        // k drop off.
        QTest::newRow("full") << groups << "a|b|c|d|e|f|g|h|i|j|k"
                              << "clip"
                              << "Phone"
                              << "clip|a|b|c|d|e|f|g|h|i";
        // A choice made from the Recent group leaves the order as it was.
        QTest::newRow("from recent") << groups << "a|clip"
                                     << "clip"
                                     << "Recent"
                                     << "a|clip";
        QTest::newRow("flat list") << QString(KaProfileViewType::List) << "a"
                                   << "clip"
                                   << ""
                                   << "a";
    }

    void choiceMovesToTheFrontOfTheRecentList()
    {
        QFETCH(QString, viewType);
        QFETCH(QString, before);
        QFETCH(QString, chosen);
        QFETCH(QString, group);
        QFETCH(QString, stored);
        {
            // The model lives in an inner scope, so the preference is read after it has been
            // destroyed.
            KaProfileModel model(viewType);
            model.setRecentProfiles(before.split('|'));
            model.refresh();
            model.refreshRecentProfiles(url(chosen), group);
            // A flat list has no Recent group, so there only the stored value is checked. Names
            // without a template stay in the group, and its entries carry no star.
            if (const QStandardItem *recent = model.findGroup("Recent"))
                QCOMPARE(outline(recent).split(','), stored.split('|'));
        }
        QCOMPARE(KaPref::value("recent_profiles").toString(), stored);
    }

    void answersQueries()
    {
        KaProfileModel model(KaProfileViewType::Group);
        model.refresh();

        // Neither the group nor the URL has the case of the original here, and both must still
        // match.
        QVERIFY(model.isAvailableProfileGroup("tablet", url("song")));
        QVERIFY(!model.isAvailableProfileGroup("Tablet", url("photo")));
        QVERIFY(!model.isAvailableProfileGroup("Unused", url("clip")));
        // Three groups come from the catalogue: Phone, Tablet and User Defined. All Profiles and
        // Recent, which the file does not name, make it five.
        QCOMPARE(model.getGroupItems(GroupTypeNP::Device), 3 + 2);
        QCOMPARE(model.getRecommendProfile("TABLET"), url("Song"));
        QCOMPARE(model.getRecommendProfile("video"), QString());
        // The catalogue names "gone" for this group, but a recommendation without a template
        // counts as none.
        QCOMPARE(model.getRecommendProfile("Unused"), QString());
        QCOMPARE(KaProfileModel::toSmallIconFilename("a.b.png"), "a.b_16.png");
    }

    void offersAProfileToFallBackOn_data()
    {
        QTest::addColumn<QString>("viewType");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("expectedUrl");
        QTest::addColumn<QString>("expectedGroup");
        const QString groups = KaProfileViewType::Group;
        // The group comes back spelt as it was asked for, with the first profile that it holds.
        QTest::newRow("same group") << groups << "all profiles" << url("stray") << "all profiles";
        // User Defined holds nothing here, so the first profile of the first group takes its
        // place.
        QTest::newRow("empty group") << groups << "User Defined" << url("clip") << "Phone";
        QTest::newRow("flat list") << QString(KaProfileViewType::List) << "Phone" << url("clip.cuda") << "";
        QTest::newRow("unknown view") << "other"
                                      << "Phone"
                                      << ""
                                      << "";
    }

    void offersAProfileToFallBackOn()
    {
        QFETCH(QString, viewType);
        QFETCH(QString, group);
        KaProfileModel model(viewType);
        model.refresh();
        QString found = "stale";
        // The same variable goes in as the wanted group and comes back as the one found. "stale"
        // shows that the URL is overwritten even when there is nothing to offer.
        model.getCurrentAvailableProfile(group, found, group);
        QTEST(found, "expectedUrl");
        QTEST(group, "expectedGroup");
    }

    // Last, because the store's choice of acceleration cannot be taken back.
    void recommendsTheVariantOfTheChosenGpu()
    {
        store().hidenH264ProfileFilter("cuda");
        KaProfileModel model(KaProfileViewType::Group);
        model.refresh();
        QCOMPARE(outline(model.findGroup("Phone")), "clip*,clip.cuda*,Song,photo");
        // The catalogue still names "clip"; with cuda chosen, its variant is marked as well and is
        // the one returned.
        QCOMPARE(model.getRecommendProfile("Phone"), url("clip.cuda"));
    }
};

KAM_TEST_MAIN(ModelTest)
#include "modeltest.moc"
