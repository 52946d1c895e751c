#include "sampleeditor.h"

#include <kamprofilepropertywidget/profilepropertywindow.h>
#include <kapropertybrowser/kaabstractpropertybrowser.h>
#include <support/editing.h>
#include <support/growth.h>
#include <support/samples.h>
#include <support/testsupport.h>

#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;

/// The editor and the property window, as a host has them, show a template in a time in proportion to its
/// size.
class ShowingGrowthTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { loadSampleProfiles(); }

    void templateShowsInProportion();
    void valuesAreCollectedInProportion();

private:
    QString url(int groups, char variant) const;

    QTemporaryDir m_dir;
};

namespace {

constexpr int FewGroups = 20;
constexpr int ManyGroups = 700;

/// Groups side by side in the metadata, where both the editor and the window show them, each with a list, a
/// number and a text, which all have values.
QByteArray profile(const QByteArray &name, int groups)
{
    QByteArray metadata;
    for (int group = 0; group < groups; ++group) {
        const QByteArray id = "g" + QByteArray::number(group);
        metadata += "<" + id + " id=\"" + id + "\" dtype=\"group\">";
        metadata += "<choice id=\"" + id + "/choice\" dtype=\"list\" items=\"one,two\">two</choice>";
        metadata += "<number id=\"" + id + "/number\" dtype=\"int\">7</number>";
        metadata += "<note id=\"" + id + "/note\" dtype=\"string\">note</note>";
        metadata += "</" + id + ">";
    }
    // The editor takes profiles of one unique id for one template.
    return "<format unique_id=\"" + name + "\"><name>" + name + "</name><metadata>" + metadata
           + "</metadata></format>";
}

} // namespace

QString ShowingGrowthTest::url(int groups, char variant) const
{
    return QDir::toNativeSeparators(
        m_dir.filePath(QStringLiteral("%1%2.format.xml").arg(groups).arg(variant)));
}

void ShowingGrowthTest::initTestCase()
{
    QVERIFY(QFile::copy(sampleDir() + "/general.tmpl.xml", m_dir.filePath("general.tmpl.xml")));
    for (const int groups : {FewGroups, ManyGroups}) {
        for (const char variant : {'a', 'b'})
            writeFile(url(groups, variant),
                      profile(QFileInfo(url(groups, variant)).baseName().toUtf8(), groups));
    }
    store().loadTemplates(m_dir.path());
}

void ShowingGrowthTest::templateShowsInProportion()
{
    SampleEditor editor;
    editor.setVisibleGroup("metadata", false);
    ProfilePropertyWindow window;
    connect(&editor, &KaProfilePropertyWidget::rootPropertyReplaced, &window,
            &ProfilePropertyWindow::slotRootPropertyReplaced);
    window.propWidget()->setVisibleGroup("all", false);
    window.resize(420, 800);
    showActive(&window);

    // Two profiles in turn, so that each is built anew.
    bool second = false;
    const Growth growth = measureGrowth(
        [&](int groups) {
            editor.load({presetRecord(url(groups, (second = !second) ? 'b' : 'a'))});
            // Laying out and painting are part of showing.
            QCoreApplication::processEvents();
            runDeferredDeletes();
        },
        FewGroups, ManyGroups);
    QVERIFY2(growth.isWithinLimit(), qPrintable(growth.report()));
    QCOMPARE(shownRows(editor).size(), ManyGroups);
    QCOMPARE(browserOf(*window.propWidget())->items(editor.item("metadata:g0")).size(), 1);
}

void ShowingGrowthTest::valuesAreCollectedInProportion()
{
    SampleEditor editor;
    int shown = 0;
    KamProfileData values;
    const Growth growth = measureGrowth(
        [&](int) {
            values = {};
            editor.getProfileData(values);
        },
        FewGroups, ManyGroups,
        [&](int groups) {
            if (std::exchange(shown, groups) != groups)
                editor.load({presetRecord(url(groups, 'a'))});
        });
    QVERIFY2(growth.isWithinLimit(), qPrintable(growth.report()));
    QCOMPARE(int(values.values.size()), 3 * ManyGroups);
}

KAM_TEST_MAIN(ShowingGrowthTest)
#include "showinggrowthtest.moc"
