/*
 * Interferes with property managers and a browser at the points where they call out, and checks
 * that they stay consistent. A scene counts signals and view callbacks down and runs one
 * interference when the count reaches zero. The main test repeats an operation on a new scene with
 * the interference one step later each time, until the operation ends before its turn comes. After
 * each interrupted run the values must agree with their parts, and the browser with the
 * properties.
 */
#include "recordingbrowser.h"

#include <kapropertybrowser/managers/kaenumpropertymanager.h>
#include <kapropertybrowser/managers/kagrouppropertymanager.h>
#include <kapropertybrowser/managers/kaintpropertymanager.h>
#include <kapropertybrowser/managers/karectpropertymanager.h>
#include <kapropertybrowser/managers/kasizepolicypropertymanager.h>
#include <kapropertybrowser/managers/kasizepropertymanager.h>
#include <support/signallog.h>
#include <support/testsupport.h>

#include <QTest>

#include <optional>

namespace {

/// A browser over root(size rect policy choice), with the rectangle also at the top level. Any signal or view
/// callback counts as one step, and at one of them something interferes.
struct Scene
{
    // Slots run in the order of their connection, so filling the browser before or after the hook
    // is installed decides which of them hears a signal first. stepsLeft is 0 here, and steps
    // taken now only make it negative, so the empty interfere is not called.
    explicit Scene(bool browserHearsFirst)
    {
        KaProperty *root = groups->addProperty("root");
        for (KaProperty *property : {sizes->addProperty("size"), rects->addProperty("rect"),
                                     policies->addProperty("policy"), enums->addProperty("choice")})
            root->addSubProperty(property);
        enums->setEnumNames(find(enums), {"a", "b"});
        rects->setValue(find(rects), {500, 500, 50, 50});
        if (browserHearsFirst)
            fillBrowser();
        hook.emplace(managers(), [this](auto...) { step(); });
        fillBrowser();
        browser->onCall = [this] { step(); };
    }

    // Destroying the members can still send signals. From 0 the count only goes down, so no
    // interference reaches a half destroyed scene.
    ~Scene() { stepsLeft = 0; }

    template <class Manager>
    static KaProperty *find(const std::unique_ptr<Manager> &manager)
    {
        // Null when the manager is gone or empty. With more than one property, as after
        // addManyProperties(), do not expect the one from the constructor.
        return manager ? manager->properties().values().value(0) : nullptr;
    }

    void fillBrowser()
    {
        if (browser)
            browser->addProperty(find(groups));
        if (browser)
            browser->addProperty(find(rects));
    }

    // The sub managers are listed too, because the parts of a compound value are announced by them
    // and not by the compound's manager.
    QList<const QObject *> managers() const
    {
        return {groups.get(),
                sizes.get(),
                rects.get(),
                policies.get(),
                enums.get(),
                sizes->subIntPropertyManager(),
                rects->subIntPropertyManager(),
                policies->subIntPropertyManager(),
                policies->subEnumPropertyManager()};
    }

    void deleteManagers()
    {
        rects.reset();
        sizes.reset();
        policies.reset();
        enums.reset();
        groups.reset();
    }

    void step()
    {
        // Equals 0 just once: a count of 3 goes 2, 1, 0 and then on to -1. Steps caused by the
        // interference itself therefore do not start another.
        if (--stepsLeft == 0)
            interfere(*this);
    }

    int stepsLeft = 0;
    std::function<void(Scene &)> interfere;
    std::unique_ptr<KaGroupPropertyManager> groups = std::make_unique<KaGroupPropertyManager>();
    std::unique_ptr<KaSizePropertyManager> sizes = std::make_unique<KaSizePropertyManager>();
    std::unique_ptr<KaRectPropertyManager> rects = std::make_unique<KaRectPropertyManager>();
    std::unique_ptr<KaSizePolicyPropertyManager> policies = std::make_unique<KaSizePolicyPropertyManager>();
    std::unique_ptr<KaEnumPropertyManager> enums = std::make_unique<KaEnumPropertyManager>();
    std::unique_ptr<RecordingBrowser> browser = std::make_unique<RecordingBrowser>();
    std::optional<SignalHook> hook;
};

using Action = std::function<void(Scene &)>;
using Actions = QList<std::pair<const char *, Action>>;

Actions operations()
{
    return {
        {"size range",
         [](Scene &s) {
             s.sizes->setRange(s.find(s.sizes), {5, 5}, {90, 90});
         }},
        {"rect constraint",
         [](Scene &s) {
             // The rectangle starts at 500, 500 and is 50 wide, so neither its place nor its width
             // fits into 40 by 100 at the origin.
             s.rects->setConstraint(s.find(s.rects), {0, 0, 40, 100});
         }},
        {"rect part",
         [](Scene &s) {
             // With x at 500 the right edge, x + width - 1, would be 2147484146 and exceed int.
             // Text and parts must agree even then.
             s.rects->subIntPropertyManager()->setValue(s.find(s.rects)->findProperty("Width"), 2147483647);
         }},
        {"policy",
         [](Scene &s) {
             s.policies->setValue(s.find(s.policies), {QSizePolicy::Ignored, QSizePolicy::Maximum});
         }},
        {"choice", [](Scene &s) { s.enums->setValue(s.find(s.enums), 1); }},
        {"names", [](Scene &s) { s.enums->setEnumNames(s.find(s.enums), {"c"}); }},
        {"entry data", [](Scene &s) { s.enums->setEnumData(s.find(s.enums), {}); }},
        {"create", [](Scene &s) { s.policies->addProperty("new"); }},
        {"link", [](Scene &s) { s.find(s.sizes)->addSubProperty(s.find(s.rects)); }},
        {"unlink", [](Scene &s) { s.find(s.groups)->removeSubProperty(s.find(s.rects)); }},
        {"show", [](Scene &s) { s.browser->addProperty(s.find(s.policies)); }},
        {"clear browser", [](Scene &s) { s.browser->clear(); }},
        {"delete compound", [](Scene &s) { delete s.find(s.rects); }},
        {"delete part", [](Scene &s) { delete s.find(s.rects)->findProperty("X"); }},
        {"delete root", [](Scene &s) { s.groups->clear(); }},
        {"delete manager", [](Scene &s) { s.rects.reset(); }},
    };
}

void forEachManager(Scene &s, void (*action)(KaAbstractPropertyManager *))
{
    for (KaAbstractPropertyManager *manager : QList<KaAbstractPropertyManager *>{
             s.rects.get(), s.sizes.get(), s.policies.get(), s.enums.get(), s.groups.get()}) {
        if (manager)
            action(manager);
    }
}

void clearSubManagers(KaAbstractPropertyManager *manager)
{
    // The sub managers are children of the compound's manager, so this deletes the parts while the
    // compound property stays.
    for (const KaAbstractPropertyManager *subManager : manager->findChildren<KaAbstractPropertyManager *>())
        subManager->clear();
}

/// Enough of them to move the managers' records in memory.
void addManyProperties(Scene &s)
{
    for (int i = 0; i < 70; ++i) {
        s.sizes->addProperty();
        s.enums->addProperty();
    }
}

void setOtherValues(Scene &s)
{
    s.sizes->setValue(s.find(s.sizes), {33, 44});
    if (s.rects)
        s.rects->setValue(s.find(s.rects), {1, 2, 3, 4});
    s.enums->setEnumNames(s.find(s.enums), {});
}

void relink(Scene &s)
{
    if (KaProperty *root = s.find(s.groups)) {
        root->removeSubProperty(s.find(s.rects));
        root->insertSubProperty(s.find(s.rects), nullptr);
    }
}

void refillBrowser(Scene &s)
{
    s.browser->clear();
    s.fillBrowser();
}

Actions interferences()
{
    return {
        {"delete properties", [](Scene &s) { forEachManager(s, [](auto *manager) { manager->clear(); }); }},
        {"delete parts", [](Scene &s) { forEachManager(s, clearSubManagers); }},
        {"add properties", addManyProperties},
        {"delete managers", &Scene::deleteManagers},
        {"delete browser", [](Scene &s) { s.browser.reset(); }},
        {"refill browser", refillBrowser},
        {"set values", setOtherValues},
        {"relink", relink},
    };
}

/// Whether the numbers in the text of @p property are those of its parts, unless a part is gone.
bool agreesWithParts(const KaProperty *property, const QString &format)
{
    // A compound with a part missing or a foreign child cannot be compared: after the link
    // operation the size has three children against two placeholders.
    if (!property || property->subProperties().size() != format.count('%'))
        return true;
    QString text = format;
    // arg() fills the lowest placeholder left, so the parts must come in order: "%1 x %2" becomes
    // "33 x %2" and then "33 x 44".
    for (const KaProperty *sub : property->subProperties())
        text = text.arg(sub->valueText());
    return text == property->valueText();
}

} // namespace

/// Most of what can go wrong here is for the sanitizers to see.
class ReentrancyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void interferenceAtAnyStepLeavesAllConsistent_data();
    void interferenceAtAnyStepLeavesAllConsistent();
    void lastSignalCarriesTheFinalValue();
};

void ReentrancyTest::interferenceAtAnyStepLeavesAllConsistent_data()
{
    QTest::addColumn<Action>("operation");
    QTest::addColumn<Action>("interference");
    QTest::addColumn<bool>("browserHearsFirst");
    // 16 operations, 8 interferences and both hearing orders make 256 rows.
    for (const auto &[operationName, operation] : operations()) {
        for (const auto &[interferenceName, interference] : interferences()) {
            QTest::addRow("%s / %s before browser", operationName, interferenceName)
                << operation << interference << false;
            QTest::addRow("%s / %s after browser", operationName, interferenceName)
                << operation << interference << true;
        }
    }
}

void ReentrancyTest::interferenceAtAnyStepLeavesAllConsistent()
{
    QFETCH(Action, operation);
    QFETCH(Action, interference);
    QFETCH(bool, browserHearsFirst);
    // There is no upper limit, since the number of steps is not known. An operation with 3 steps
    // is interrupted in runs 1 to 3, and run 4 ends with one step left and returns.
    for (int step = 1;; ++step) {
        Scene s(browserHearsFirst);
        s.interfere = interference;
        s.stepsLeft = step;
        operation(s);
        if (std::exchange(s.stepsLeft, 0) > 0) {
            // An operation without a single step would test nothing, and its row must not pass.
            QVERIFY(step > 1);
            return;
        }

        const QByteArray where = "at step " + QByteArray::number(step);
        QVERIFY2(agreesWithParts(s.find(s.sizes), "%1 x %2"), where);
        QVERIFY2(agreesWithParts(s.find(s.rects), "[(%1, %2), %3 x %4]"), where);
        QVERIFY2(agreesWithParts(s.find(s.policies), "[%1, %2, %3, %4]"), where);
        if (s.browser) {
            QCOMPARE(where + s.browser->shownTree(), where + s.browser->propertyTree());
            QVERIFY2(s.browser->viewIsComplete(), where);
        }
    }
}

void ReentrancyTest::lastSignalCarriesTheFinalValue()
{
    KaIntPropertyManager manager;
    KaProperty *p = manager.addProperty("p");
    SignalLog log({&manager});
    // The nested call sets 8 while 7 is still being announced, and the nesting ends because 8 on 8
    // is no change. The outer call must not report its outdated 7 afterwards.
    connect(&manager, &KaIntPropertyManager::propertyChanged, this, [&] { manager.setValue(p, 8); });
    manager.setValue(p, 7);
    QCOMPARE(log.take().last(), "valueChanged(p, 8)");
}

KAM_TEST_MAIN(ReentrancyTest)
#include "reentrancytest.moc"
