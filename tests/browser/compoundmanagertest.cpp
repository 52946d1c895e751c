/*
 * Checks how the managers of sizes, rects and size policies keep a compound value in step with the
 * sub-properties that hold its parts. A test builds a manager on the stack, changes either the
 * whole value or one part through the sub-manager, and then looks at both sides: the value of the
 * owner and the text that parts() makes of its sub-properties. Where the order of announcements
 * counts, a SignalLog is created only after the preparing calls, so that it holds nothing but the
 * signals under test. The rect tests with data rows run one body over many inputs.
 */
#include <kapropertybrowser/managers/kaenumpropertymanager.h>
#include <kapropertybrowser/managers/kaintpropertymanager.h>
#include <kapropertybrowser/managers/karectpropertymanager.h>
#include <kapropertybrowser/managers/kasizepolicypropertymanager.h>
#include <kapropertybrowser/managers/kasizepropertymanager.h>
#include <support/signallog.h>
#include <support/testsupport.h>

#include <QTest>

namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

/// Such as "Width=1 Height=2".
QString parts(const KaProperty *property)
{
    QStringList texts;
    // Follows the order of the sub-properties, so a comparison checks that order too. A part that
    // was deleted is simply left out.
    for (const KaProperty *sub : property->subProperties())
        texts << sub->propertyLabel() + '=' + sub->valueText();
    return texts.join(' ');
}

// The text that parts() must give for a rect property holding @p rect. Labels and their order have
// to match those of the manager's sub-properties, or each comparison fails.
QString partsOf(const QRect &rect)
{
    return QString("X=%1 Y=%2 Width=%3 Height=%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

/// Sets a part of an invalid @p property, and tells whether the receivers of that change found it valid.
template <class SubManager>
bool validDuringEdit(KaProperty *property, SubManager *subManager, const QString &part, int value)
{
    QList<bool> seen;
    property->setValid(false);
    // Listens to the owner's manager, not to @p subManager: the question is what a receiver of the
    // compound value sees while the edit of one part is still under way.
    const SignalHook hook({property->propertyManager()}, [&](auto...) { seen << property->isValid(); });
    subManager->setValue(property->findProperty(part), value);
    // Only the first announcement counts. Without any, value(0) gives false, so an edit that is
    // never announced is not mistaken for a valid one.
    return seen.value(0);
}

} // namespace

class CompoundManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizeReportsItsPartsFirst();
    void sizeBordersApplyToEachDimension();
    void valueSetFromRangeChangedSurvivesTheNewRange();
    void partsComeAndGoWithTheirOwner();
    void editsMakeTheValueValidBeforeItIsAnnounced();
    void rectIsClipped_data();
    void rectIsClipped();
    void rectFollowsAnEditedPart_data();
    void rectFollowsAnEditedPart();
    void constraintAnnouncesOnlyTheFittedRect();
    void constraintMaySpanEveryInt();
    void sizePolicyFollowsItsParts();
    void unlistedPolicyHasNoName();
};

// A negative width is raised to 0, so -5 x 10 is stored as 0 x 10. The width was 0 before, hence
// only Height reports, and it does so before the owner: a receiver of the owner's signals finds
// the parts up to date.
void CompoundManagerTest::sizeReportsItsPartsFirst()
{
    KaSizePropertyManager manager;
    KaProperty *p = manager.addProperty("p");
    SignalLog log({manager.subIntPropertyManager(), &manager});

    p->setValid(false);
    manager.setValue(p, {-5, 10});
    QCOMPARE(log.take(), (QStringList{"propertyChanged(Height)", "valueChanged(Height, 10)",
                                      "propertyChanged(p)", "valueChanged(p, 0x10)"}));
    QVERIFY(p->isValid());
    QCOMPARE(p->valueText(), "0 x 10");

    // -7 x 10 is clipped to the 0 x 10 already stored. That is no change, so nothing is announced
    // and the property stays invalid, although a value was set.
    p->setValid(false);
    manager.setValue(p, {-7, 10});
    QCOMPARE(log.take(), QStringList());
    QVERIFY(!p->isValid());
}

void CompoundManagerTest::sizeBordersApplyToEachDimension()
{
    KaSizePropertyManager manager;
    KaProperty *p = manager.addProperty("p");
    manager.setValue(p, {5, 50});
    SignalLog log({manager.subIntPropertyManager(), &manager});

    // The borders are sorted for each dimension by itself: the width gets 10 to 100, and the
    // height, given as 200 and 20, gets 20 to 200. The width of 5 moves up to 10, while the height
    // of 50 fits and reports only its range. The owner announces its range first and its value
    // last, with the parts between.
    manager.setRange(p, {10, 200}, {100, 20});
    QCOMPARE(log.take(),
             (QStringList{"rangeChanged(p, 10x20, 100x200)", "rangeChanged(Width, 10, 100)",
                          "propertyChanged(Width)", "valueChanged(Width, 10)",
                          "rangeChanged(Height, 20, 200)", "propertyChanged(p)", "valueChanged(p, 10x50)"}));
    // A border pushed past the opposite one takes that along. The minimum width of 150 lifts the
    // maximum from 100 to 150, then the maximum of 120 pulls the minimum down to 120. The value
    // follows within both dimensions, to 120 x 30.
    manager.setMinimum(p, {150, 0});
    QCOMPARE(manager.maximum(p), QSize(150, 200));
    manager.setMaximum(p, {120, 30});
    QCOMPARE(manager.minimum(p), QSize(120, 0));
    QCOMPARE(parts(p), "Width=120 Height=30");
    // A null property is answered with the invalid default size, not with 0 x 0.
    QCOMPARE(manager.value(nullptr), QSize(-1, -1));
}

// The owner's rangeChanged comes before those of its parts, so a receiver may set a value while
// the change of range is still going on. The manager must not overwrite it afterwards with the old
// value fitted to the new range, which would be 50 x 50 here.
void CompoundManagerTest::valueSetFromRangeChangedSurvivesTheNewRange()
{
    KaSizePropertyManager manager;
    KaProperty *p = manager.addProperty();
    manager.setRange(p, {0, 0}, {10, 10});
    // Connected after the first setRange(), so that only the second one runs the receiver. 70 x 80
    // lies outside the old range of 0 to 10 and inside the new one.
    connect(&manager, &KaSizePropertyManager::rangeChanged, this, [&] { manager.setValue(p, {70, 80}); });
    manager.setRange(p, {50, 50}, {100, 100});
    QCOMPARE(manager.value(p), QSize(70, 80));
    QCOMPARE(parts(p), "Width=70 Height=80");
}

void CompoundManagerTest::partsComeAndGoWithTheirOwner()
{
    KaRectPropertyManager manager;
    KaProperty *p = manager.addProperty("p");
    // A part may be deleted on its own. The owner still stores y as 2 and shows it in its text,
    // and the other three parts go on following the value.
    delete p->findProperty("Y");
    manager.setValue(p, {1, 2, 3, 4});
    QCOMPARE(parts(p), "X=1 Width=3 Height=4");
    QCOMPARE(p->valueText(), "[(1, 2), 3 x 4]");

    SignalLog log({&manager});
    delete p;
    // The owner reports its own end first, then the removal of each part that is left. Y is
    // missing from the list as it went earlier.
    QCOMPARE(log.take(), (QStringList{"propertyDestroyed(p)", "propertyRemoved(X, p)",
                                      "propertyRemoved(Width, p)", "propertyRemoved(Height, p)"}));
    // The parts belong to their owner: none may stay behind in the sub-manager.
    QVERIFY(manager.subIntPropertyManager()->properties().isEmpty());
}

void CompoundManagerTest::editsMakeTheValueValidBeforeItIsAnnounced()
{
    KaSizePropertyManager sizes;
    KaRectPropertyManager rects;
    KaSizePolicyPropertyManager policies;
    QVERIFY(validDuringEdit(sizes.addProperty(), sizes.subIntPropertyManager(), "Height", 3));
    QVERIFY(validDuringEdit(rects.addProperty(), rects.subIntPropertyManager(), "X", 3));
    KaProperty *policy = policies.addProperty();
    QVERIFY(validDuringEdit(policy, policies.subIntPropertyManager(), "Vertical Stretch", 3));
    // The helper makes the policy invalid again, so the stretch edited before has no bearing on
    // this. The result is dropped on purpose, as only the state afterwards matters: this edit
    // leaves the policy invalid.
    validDuringEdit(policy, policies.subEnumPropertyManager(), "Vertical Policy", 3);
    QVERIFY(!policy->isValid());
}

// All rows are set against the constraint 0,0 100x100 with 1,2 3x4 stored before. A rect over an
// edge is cut: x from -10 with width 20 leaves 0 to 10. A negative width is turned round first, so
// 10 with -4 becomes 6 with 4. Touching the edge at 100 still counts as inside and leaves width 0,
// but a rect wholly outside is refused and the earlier value stays.
void CompoundManagerTest::rectIsClipped_data()
{
    QTest::addColumn<QRect>("given");
    QTest::addColumn<QRect>("stored");
    QTest::newRow("over two edges") << QRect(-10, 90, 20, 20) << QRect(0, 90, 10, 10);
    QTest::newRow("negative size") << QRect(10, 20, -4, 5) << QRect(6, 20, 4, 5);
    QTest::newRow("empty") << QRect(10, 10, 0, 0) << QRect(10, 10, 0, 0);
    QTest::newRow("touching") << QRect(100, 0, 10, 10) << QRect(100, 0, 0, 10);
    QTest::newRow("outside") << QRect(0, 101, 10, 10) << QRect(1, 2, 3, 4);
    // This width is 4294967296, more than an int can hold, so clipping has to work from the edges
    // in a wider type rather than from width().
    QTest::newRow("wider than an int") << QRect(QPoint(IntMin, 0), QPoint(IntMax, 9)) << QRect(0, 0, 100, 10);
}

void CompoundManagerTest::rectIsClipped()
{
    QFETCH(QRect, given);
    QFETCH(QRect, stored);
    KaRectPropertyManager manager;
    KaProperty *p = manager.addProperty();
    manager.setConstraint(p, {0, 0, 100, 100});
    // A value unlike any row's input, so that a refused rect can be told from one reset to zero.
    manager.setValue(p, {1, 2, 3, 4});

    manager.setValue(p, given);
    QCOMPARE(manager.value(p), stored);
    QCOMPARE(parts(p), partsOf(stored));
}

// Each row edits one part of 50,60 20x30 within 0,0 limit x limit. A moved rect keeps its place
// and loses size: X=95 leaves a width of 5. A resized rect keeps its size and gives up its place:
// Width=80 would end at 130, so x goes from 50 to 20. The rows with the largest int would overflow
// if position and size were added as ints.
void CompoundManagerTest::rectFollowsAnEditedPart_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRect>("stored");
    QTest::newRow("move") << 100 << "Y" << 5 << QRect(50, 5, 20, 30);
    QTest::newRow("move clips") << 100 << "X" << 95 << QRect(95, 60, 5, 30);
    QTest::newRow("width gives way") << 100 << "Width" << 80 << QRect(20, 60, 80, 30);
    QTest::newRow("height gives way") << 100 << "Height" << 80 << QRect(50, 20, 20, 80);
    // A right edge one less than the left one is how QRect holds a width of 0.
    QTest::newRow("largest x") << IntMax << "X" << IntMax
                               << QRect(QPoint(IntMax, 60), QPoint(IntMax - 1, 89));
    QTest::newRow("largest height") << IntMax << "Height" << IntMax << QRect(50, 0, 20, IntMax);
}

void CompoundManagerTest::rectFollowsAnEditedPart()
{
    QFETCH(int, limit);
    QFETCH(QString, part);
    QFETCH(int, value);
    QFETCH(QRect, stored);
    KaRectPropertyManager manager;
    KaProperty *p = manager.addProperty();
    manager.setConstraint(p, {0, 0, limit, limit});
    manager.setValue(p, {50, 60, 20, 30});

    // Goes through the sub-manager, as an edit of that part does. The sibling parts must then show
    // the fitted rect as well, which the last comparison checks.
    manager.subIntPropertyManager()->setValue(p->findProperty(part), value);
    QCOMPARE(manager.value(p), stored);
    QCOMPARE(parts(p), partsOf(stored));
}

// Unlike a value set from outside, one left outside by a new constraint is moved in, not refused:
// 500 becomes 110 - 30 = 80, y rises from 0 to 10, and the height of 200 is cut to 100.
void CompoundManagerTest::constraintAnnouncesOnlyTheFittedRect()
{
    KaRectPropertyManager manager;
    KaProperty *p = manager.addProperty("p");
    manager.setValue(p, {500, 0, 30, 200});
    SignalLog log({&manager});

    // With its negative size turned round, this is the same 10,10 100x100 as in the next call,
    // which therefore announces nothing. The log holds one constraintChanged and a single, final
    // value.
    manager.setConstraint(p, {110, 110, -100, -100});
    manager.setConstraint(p, {10, 10, 100, 100});
    QCOMPARE(log.take(), (QStringList{"constraintChanged(p, 10,10 100x100)", "propertyChanged(p)",
                                      "valueChanged(p, 80,10 30x100)"}));
    QCOMPARE(parts(p), "X=80 Y=10 Width=30 Height=100");
    QCOMPARE(manager.subIntPropertyManager()->maximum(p->findProperty("X")), 110);

    // The value at which the new range held X for a moment is an ordinary edit now.
    manager.subIntPropertyManager()->setValue(p->findProperty("X"), 110);
    QCOMPARE(manager.value(p), QRect(110, 10, 0, 100));
}

void CompoundManagerTest::constraintMaySpanEveryInt()
{
    KaRectPropertyManager manager;
    KaProperty *p = manager.addProperty();
    // The width and height of this constraint do not fit into an int. It must be read by its
    // edges, or values far apart such as these would be clipped wrongly.
    manager.setConstraint(p, QRect(QPoint(IntMin, IntMin), QPoint(IntMax, IntMax)));
    manager.setValue(p, {-2000000000, 2000000000, 2000000000, 7});
    QCOMPARE(p->valueText(), "[(-2000000000, 2000000000), 2000000000 x 7]");
    QCOMPARE(parts(p), partsOf(manager.value(p)));
}

void CompoundManagerTest::sizePolicyFollowsItsParts()
{
    KaSizePolicyPropertyManager manager;
    KaProperty *p = manager.addProperty();
    QCOMPARE(parts(p),
             "Horizontal Policy=Fixed Vertical Policy=Fixed Horizontal Stretch=0 Vertical Stretch=0");

    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum, QSizePolicy::Slider);
    policy.setVerticalStretch(3);
    manager.setValue(p, policy);
    QCOMPARE(parts(p),
             "Horizontal Policy=Expanding Vertical Policy=Minimum Horizontal Stretch=0 Vertical Stretch=3");

    manager.subEnumPropertyManager()->setValueByName(p->findProperty("Vertical Policy"), "Ignored");
    // A stretch ends at 255, the most that QSizePolicy can hold, so 300 is cut to that.
    manager.subIntPropertyManager()->setValue(p->findProperty("Horizontal Stretch"), 300);
    QCOMPARE(p->valueText(), "[Expanding, Ignored, 255, 3]");
    // The control type has no sub-property. Edits of parts have to change the stored policy in
    // place, as one built anew from the four parts would lose it.
    QCOMPARE(manager.value(p).controlType(), QSizePolicy::Slider);
}

void CompoundManagerTest::unlistedPolicyHasNoName()
{
    KaSizePolicyPropertyManager manager;
    KaProperty *p = manager.addProperty();
    // An enum part that is set to -1 with a typed text stands for no policy, and the owner keeps
    // its value.
    manager.subEnumPropertyManager()->setValue(p->findProperty("Vertical Policy"), -1, "typed");
    QCOMPARE(manager.value(p), QSizePolicy());

    // The expand flag alone is not one of the named policies. The owner stores it all the same,
    // shows an empty name in its text and in the part, and finds the name again once a listed
    // policy follows.
    manager.setValue(p, {QSizePolicy::Policy(QSizePolicy::ExpandFlag), QSizePolicy::Maximum});
    QCOMPARE(p->valueText(), "[, Maximum, 0, 0]");
    QCOMPARE(p->findProperty("Horizontal Policy")->valueText(), "");
    manager.setValue(p, QSizePolicy());
    QCOMPARE(p->findProperty("Horizontal Policy")->valueText(), "Fixed");
}

KAM_TEST_MAIN(CompoundManagerTest)
#include "compoundmanagertest.moc"
