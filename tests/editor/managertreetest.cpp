/*
 * Checks how elements of a template become properties: which typed manager an item gets, what its
 * attributes set, and how elements with the same id are merged. Further tests replace the tree
 * while watching the signals, and call the static functions that find items by id anywhere below
 * the root. Each test makes its own fixture, so no tree or signal passes from one to the next. The
 * fixture builds muted; tests that need an unmuted build call setValue() themselves.
 */
#include "managerfixture.h"

#include <kamprofile/kamprofileutils.h>
#include <kamprofilepropertywidget/scopedmute_p.h>
#include <kapropertybrowser/managers/kaintpropertymanager.h>
#include <kapropertybrowser/managers/kastringpropertymanager.h>
#include <support/testsupport.h>

#include <QTest>

using namespace TestSupport;

namespace {

// The id "s" stands in two sections under different labels, which shows whether a function takes
// one place or both. The children of "crop" come from its size manager, not from the template.
const char NestedItems[] = R"(
    <simple id="/simple" dtype="group"><s id="s" label="Simple size"/></simple>
    <video id="/videostream" dtype="group_node"><s id="s" label="Size"/><crop id="crop" dtype="size"/></video>)";

} // namespace

/// Building the tree of a profile property manager, and reaching its items by id.
class ManagerTreeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindChoosesTheManager_data();
    void kindChoosesTheManager();
    void elementsGiveLabelsAndStates();
    void listsTakeEntriesAndPattern();
    void slidersAndStringsTakeTheirLimits();
    void elementsWithOneIdMerge();
    void newElementReplacesTheItems();
    void unmutedBuildMirrorsIntoSimpleGroup();
    void rootTakesTheTreeWithIt();
    void mutesNest();
    void idReachesEveryPlace();
    void exclusiveEnableInvertsTheRest();
    void nullPropertiesAreHarmless();
    void streamIndexesComeFromNames();
};

void ManagerTreeTest::kindChoosesTheManager_data()
{
    // The attributes also serve as the name of the row, so no two rows should have the same ones.
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("managerClass");
    QTest::addColumn<QStringList>("children");

    const auto row = [](const char *attributes, const char *kind, const char *manager,
                        QStringList children = {}) {
        QTest::newRow(attributes) << attributes << kind << QString("Ka%1PropertyManager").arg(manager)
                                  << children;
    };
    // These three kinds take nested elements as children; the kinds below ignore "inner".
    row("dtype='group'", "group", "Group", {"inner"});
    row("dtype='group_node'", "group_node", "String", {"inner"});
    row("dtype='group_list'", "group_list", "Enum", {"inner"});
    // Without a dtype, the items attribute makes the element a list.
    row("items='a'", "list", "Enum");
    row("dtype='int'", "int", "Int");
    row("dtype='sliderint'", "sliderint", "Int");
    // The children of a size or rect are the parts of its value, made by the typed manager.
    row("dtype='size'", "size", "Size", {"Width", "Height"});
    row("dtype='rect'", "rect", "Rect", {"X", "Y", "Width", "Height"});
    // A dtype that is given wins over items.
    row("dtype='bool' items='a'", "bool", "Bool");
    row("dtype='time'", "time", "Time");
    row("dtype='text'", "text", "Text");
    row("dtype='multibtn'", "multibtn", "MultiBtn");
    // Kinds are case-sensitive, and an unknown one falls back to a string. An empty dtype counts
    // as given, so items does not turn the last row into a list.
    row("dtype='Group'", "string", "String");
    row("dtype='' items='a'", "string", "String");
}

void ManagerTreeTest::kindChoosesTheManager()
{
    QFETCH(QString, attributes);
    QFETCH(QString, kind);
    // The text and the XML comment stand beside the child element to show that neither becomes an
    // item.
    const ManagerFixture f("<e id='x' " + attributes + ">text<!-- note --><c id='inner'/></e>");

    // The whole map is compared, so a plain item must carry nothing but its kind.
    QCOMPARE(f.item("x")->propertyData().toMap(), (QVariantMap{{"dtype", kind}}));
    QTEST(QString(f.item("x")->propertyManager()->metaObject()->className()), "managerClass");
    QTEST(f.ids("x"), "children");
}

void ManagerTreeTest::elementsGiveLabelsAndStates()
{
    // The flags are compared as exact lower-case words: "False" does not disable b, and "True"
    // does not make it an advanced option. An empty label counts as missing, so b shows its id.
    const ManagerFixture f(R"(<a id="a" label="A" desc="Tip" enable="false" adv_opt="true"/>
                              <b id="b" label="" enable="False" visible="false" adv_opt="True"/>)");
    const KaProperty *a = f.item("a");
    QCOMPARE(a->propertyLabel(), "A");
    QCOMPARE(a->toolTip(), "Tip");
    QVERIFY(!a->isEnabled() && a->isVisible());
    QCOMPARE(a->propertyData().toMap(), (QVariantMap{{"dtype", "string"}, {"adv_opt", true}}));

    const KaProperty *b = f.item("b");
    QCOMPARE(b->propertyLabel(), "b");
    QVERIFY(b->isEnabled() && !b->isVisible());
    QVERIFY(!b->propertyData().toMap().contains("adv_opt"));
}

void ManagerTreeTest::listsTakeEntriesAndPattern()
{
    // By default names are split at commas and semicolons and trimmed. With list_sep the given
    // separator alone counts and blanks stay, so "a,b| c" gives "a,b" and " c". Data may be
    // shorter than the names; the entries left over have none.
    const ManagerFixture f(R"(
        <e id="fixed" items="a , b;c" item_data="1,2"/>
        <e id="free" items="a,b| c" item_data="1|2" list_sep="|" readonly="false" regexp="\d{,2}"/>
        <e id="presets" dtype="group_list" items="a,b,c" item_data="x,y" readonly="false"/>)");

    QCOMPARE(f.lists("fixed"), f.manager.enumPropertyManager());
    QCOMPARE(f.names("fixed"), (QStringList{"a", "b", "c"}));
    QCOMPARE(f.data("fixed"), (QStringList{"1", "2"}));
    // The kind found from items is written back into the document the tree was built from.
    QCOMPARE(f.document.documentElement().firstChildElement().attribute("dtype"), "list");

    // Setting readonly="false" moves a plain list to the editable manager, while the group_list
    // below stays with the fixed one.
    QCOMPARE(f.lists("free"), f.manager.editableEnumPropertyManager());
    QCOMPARE(f.names("free"), (QStringList{"a,b", " c"}));
    // The pattern leaves out its lower bound and has to mean none to two digits, so "12" is taken
    // from "123".
    QCOMPARE(f.lists("free")->regExp(f.item("free")).match("123").captured(), "12");

    // Just the two entries with data get the type "url"; the third has no data and no type.
    QCOMPARE(f.manager.enumPropertyManager()->enumDataType(f.item("presets")),
             (QMap<int, QString>{{0, "url"}, {1, "url"}}));
}

void ManagerTreeTest::slidersAndStringsTakeTheirLimits()
{
    const ManagerFixture f(R"(
        <e id="slider" dtype="sliderint" min="10" max="100" step="5"/>
        <e id="crossed" dtype="sliderint" min="50" max="10"/>
        <e id="string" regexp="[a-c]+" int_bottom="x" int_top="5" double_top="2" inputmask="aa"/>)");

    const KaIntPropertyManager *sliders = f.manager.sliderIntPropertyManager();
    const auto state = [&](const KaProperty *p) {
        return QList{sliders->minimum(p), sliders->maximum(p), sliders->singleStep(p), sliders->value(p)};
    };
    // A slider starts at its minimum, here 10.
    QCOMPARE(state(f.item("slider")), (QList{10, 100, 5, 10}));
    // With a minimum of 50 above a maximum of 10, both limits end at 10. A missing step gives 0.
    QCOMPARE(state(f.item("crossed")), (QList{10, 10, 0, 10}));

    const KaStringPropertyManager *strings = f.manager.stringPropertyManager();
    int bottom = -1, top = -1;
    double low = 0, high = 0;
    // A limit that is no number counts as 0, so "x" and "5" give the range 0 to 5. The double
    // range has a top but no bottom and is therefore not set at all.
    QVERIFY(strings->intRegion(f.item("string"), bottom, top));
    QCOMPARE(std::pair(bottom, top), std::pair(0, 5));
    QVERIFY(!strings->doubleRegion(f.item("string"), low, high));
    QCOMPARE(strings->inputMask(f.item("string")), "aa");
    // "abcd" fails the pattern [a-c]+ and is refused, which leaves the earlier value in place. The
    // mask "aa" does not stop the three letters.
    f.write("string", "abc");
    f.write("string", "abcd");
    QCOMPARE(f.read("string"), "abc");
}

void ManagerTreeTest::elementsWithOneIdMerge()
{
    const ManagerFixture f(R"(
        <g id="g" dtype="group" enable="false"><e id="a" dtype="int"/><e id="b"/></g>
        <first/><second/>
        <g id="g" dtype="group"><e id="c"/><e id="a" items="x" label="Again" adv_opt="true"/></g>)");

    // The second "g" goes into the first, and the two elements without an id share one item with
    // an empty name.
    QCOMPARE(f.ids(), (QStringList{"g", ""}));
    QCOMPARE(f.ids("g"), (QStringList{"a", "b", "c"}));
    // A later element sets the state anew: without an enable attribute it turns the disabled group
    // on again.
    QVERIFY(f.item("g")->isEnabled());
    // The first element decides the kind, so "a" stays an int although the later one has items.
    // Label and advanced flag come from the later one.
    QCOMPARE(f.item("g>a")->propertyManager(), f.manager.intPropertyManager());
    QCOMPARE(f.item("g>a")->propertyLabel(), "Again");
    QCOMPARE(f.item("g>a")->propertyData().toMap(), (QVariantMap{{"dtype", "int"}, {"adv_opt", true}}));
}

void ManagerTreeTest::newElementReplacesTheItems()
{
    ManagerFixture f("<name id='old'>Child</name>");
    QCOMPARE(f.root->valueText(), "Child");

    QDomDocument document;
    QVERIFY(document.setContent(
        QString("<format name='Attribute' desc='Tip' label='No'><e id='new'/></format>")));
    QDomElement element = document.documentElement();
    const ScopedMute mute(&f.manager);

    // This item belongs to a typed manager and not to f.manager, so the call must have no effect.
    f.manager.setValue(f.item("old"), element, document);
    QCOMPARE(f.takeSignals(), QStringList());

    f.manager.setValue(f.root, element, document);
    // A mute does not hold back the signals for the root itself. The first recorded text is left
    // out of the comparison, but it must exist for sliced(1).
    QCOMPARE(f.takeSignals().sliced(1), (QStringList{"changed Profile", "built Profile"}));
    QCOMPARE(f.ids(), QStringList{"new"});
    QCOMPARE(f.manager.value(f.root), element);
    // The name attribute gives the root its value and desc its tip, but label is not used for it.
    QCOMPARE(f.root->valueText(), "Attribute");
    QCOMPARE(f.root->toolTip(), "Tip");
    QCOMPARE(f.root->propertyLabel(), "Profile");

    // Setting the element the root already holds is no change and emits nothing.
    f.manager.setValue(f.root, element, document);
    QCOMPARE(f.takeSignals(), QStringList());
}

void ManagerTreeTest::unmutedBuildMirrorsIntoSimpleGroup()
{
    ManagerFixture f(R"(
        <simple id="/simple" dtype="group"><e id="s" items="own" item_data="0"/></simple>
        <video id="/videostream" dtype="group_node"/>
        <video id="/videostream" dtype="group_node"><e id="s" items="a,b" item_data="1,2" readonly="false"/></video>)");
    // The muted build leaves the simple group's list with its own entries.
    QCOMPARE(f.names("/simple>s"), QStringList{"own"});

    // A deep copy has other nodes, so its element does not equal the one held and the tree is
    // built again, this time unmuted.
    const QDomDocument copy = f.document.cloneNode().toDocument();
    QDomElement element = copy.documentElement();
    f.manager.setValue(f.root, element, copy);
    // Names and data of the list in the video section now replace those of the item with the same
    // id in the simple group.
    QCOMPARE(f.names("/simple>s"), (QStringList{"a", "b"}));
    QCOMPARE(f.data("/simple>s"), (QStringList{"1", "2"}));
}

void ManagerTreeTest::rootTakesTheTreeWithIt()
{
    const ManagerFixture f(QString(NestedItems)
                           + "<e id='x' dtype='sliderint'/><e id='y' items='a' readonly='false'/>");
    QCOMPARE(Manager::rootProperty(f.item("/videostream>crop>Width")), f.root);
    QCOMPARE(Manager::rootProperty(f.root), nullptr);

    // Deleting the root must also take the items out of the typed managers, or these would keep
    // pointers to deleted properties. The slider and the editable list bring in two more managers
    // to check.
    delete f.root;
    for (const auto *typed : f.manager.findChildren<KaAbstractPropertyManager *>())
        QVERIFY2(typed->properties().isEmpty(), typed->metaObject()->className());
}

void ManagerTreeTest::mutesNest()
{
    ManagerFixture f("<e id='x'/>");
    {
        const ScopedMute outer(&f.manager);
        {
            const ScopedMute inner(&f.manager);
        }
        // The end of the inner mute restores the state it found, so the outer one still holds.
        QCOMPARE(f.manager.property("ignoreSubPropertyChanged"), true);
        f.write("x", "muted");
    }
    f.write("x", "heard");
    QCOMPARE(f.takeSignals(), QStringList{"changed x"});
}

void ManagerTreeTest::idReachesEveryPlace()
{
    const ManagerFixture f(NestedItems);
    const auto sizes = [&] { return QStringList{f.text("/simple>s"), f.text("/videostream>s")}; };

    // The last argument limits the write: with false both places change, with true just the one in
    // the simple group.
    Manager::setIdValue(f.root, "s", "both", false);
    QCOMPARE(sizes(), (QStringList{"both", "both"}));
    Manager::setIdValue(f.root, "s", "plain", true);
    QCOMPARE(sizes(), (QStringList{"plain", "both"}));

    QString label = "unchanged";
    // An id that is a part of a size value, or an empty one, leaves the label as the caller set
    // it.
    Manager::getIdLabel(f.root, "Width", label);
    Manager::getIdLabel(f.root, "", label);
    QCOMPARE(label, "unchanged");
    Manager::getIdLabel(f.root, "s", label);
    QCOMPARE(label, "Size");

    Manager::setIdVisible(f.root, "s", false);
    QVERIFY(!f.item("/simple>s")->isVisible() && !f.item("/videostream>s")->isVisible());
    QVERIFY(f.item("/simple")->isVisible());

    // An empty id stands for all items below the root, but neither for the root nor for the parts
    // of a size value.
    Manager::setIdEnable(f.root, "", false);
    QVERIFY(!f.item("/simple")->isEnabled() && !f.item("/videostream>crop")->isEnabled());
    QVERIFY(f.root->isEnabled() && f.item("/videostream>crop>Width")->isEnabled());

    // One enabled place is enough for the answer, even though "s" in the simple group was disabled
    // above.
    f.item("/videostream>s")->setEnabled(true);
    bool enabled = false;
    Manager::getIdEnable(f.root, "s", enabled);
    QVERIFY(enabled);
}

void ManagerTreeTest::exclusiveEnableInvertsTheRest()
{
    const ManagerFixture f(NestedItems);
    Manager::setIdEnableExclusive(f.root, "s", true);
    QVERIFY(f.item("/simple>s")->isEnabled() && f.item("/videostream>s")->isEnabled());
    // Everything that does not have the id gets the opposite state, even the section around a
    // match. isEnabled() tells an item's own state, so "s" stays enabled inside a disabled group.
    QVERIFY(!f.item("/simple")->isEnabled() && !f.item("/videostream>crop")->isEnabled());
}

void ManagerTreeTest::nullPropertiesAreHarmless()
{
    ManagerFixture f;
    KamProfileData record;
    QVERIFY(!Manager::propertyValue(nullptr).isValid());
    Manager::setPropertyValue(nullptr, 1);
    // With no tree there is nothing to do, which counts as success.
    QVERIFY(Manager::getProfileData(nullptr, record, true));
    QVERIFY(Manager::setProfileData(nullptr, record));
    QVERIFY(Manager::setIdEnable(nullptr, "", false));
    QCOMPARE(Manager::rootProperty(nullptr), nullptr);
    f.manager.rebuildForChoices(nullptr, record);

    // Emptying the log first makes sure the entry checked below comes from the next call.
    takeTraceLog();
    f.manager.triggerSlotSubPropertyChanged(nullptr);
    QVERIFY(takeTraceLog().contains("kamprofilepropertywidget/kaprofilepropertymanager(1890)"));

    // The rules for these ids look at the parent.
    for (const char *id : {"r", "t", "/vcodec"}) {
        // An item made directly by the list manager has no parent. This part passes when writing
        // and reading simply return.
        KaEnumPropertyManager *lists = f.manager.enumPropertyManager();
        KaProperty *orphan = lists->addProperty(id);
        lists->setEnumNames(orphan, {"a", "b"});
        Manager::setPropertyValue(orphan, "1.0/5.0000");
        Manager::propertyValue(orphan);
    }
}

void ManagerTreeTest::streamIndexesComeFromNames()
{
    const ManagerFixture f(R"(
        <g id="x_12" dtype="group"><e id="d"/><e id="a_1"/><e id="b_1"/><e id="c_2"/></g>
        <g id="/audiostream_3" dtype="group"><e id="a_2"/></g>)");

    // The group's own suffix is not used: "x_12" has children with the indexes 1 and 2 and gives
    // none, while "/audiostream_3" gives 2 from its child "a_2".
    QCOMPARE(KamProfileUtils::getAudioStreamExIndexByProperty(f.item("x_12")), -1);
    QCOMPARE(KamProfileUtils::getAudioStreamExIndexByProperty(f.item("x_12>d")), -1);
    QCOMPARE(KamProfileUtils::getAudioStreamExIndexByProperty(f.item("/audiostream_3")), 2);
    QCOMPARE(KamProfileUtils::getAudioStreamExIndexListByProperty(f.item("x_12")), (QSet{1, 2}));
    // extAuIndex() goes by the item's own name instead, and needs the audio stream prefix: 3 for
    // the first, none for "x_12".
    QCOMPARE(KamExtAuProfileData().extAuIndex(f.item("/audiostream_3")), 3);
    QCOMPARE(KamExtAuProfileData().extAuIndex(f.item("x_12")), -1);
}

KAM_TEST_MAIN(ManagerTreeTest)
#include "managertreetest.moc"
