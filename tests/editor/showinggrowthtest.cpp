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

private:
    QString url(int groups, char variant) const;

    QTemporaryDir m_dir;
};

namespace {

constexpr int Groups = 70;

/// Groups side by side in the metadata, where both the editor and the window show them, each with a list, a
/// number and a text.
QByteArray profile(const QByteArray &name, int groups)
{
    QByteArray metadata;
    for (int group = 0; group < groups; ++group) {
        const QByteArray id = "g" + QByteArray::number(group);
        metadata += "<" + id + " id=\"" + id + "\" dtype=\"group\">";
        metadata += "<choice id=\"" + id + "/choice\" dtype=\"list\" items=\"one,two\"/>";
        metadata += "<number id=\"" + id + "/number\" dtype=\"int\"/>";
        metadata += "<note id=\"" + id + "/note\" dtype=\"string\"/>";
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
    for (const int groups : {Groups, 10 * Groups}) {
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
    const double growth = tenfoldGrowth(
        [&](int groups) {
            editor.load({presetRecord(url(groups, (second = !second) ? 'b' : 'a'))});
            // Laying out and painting are part of showing.
            QCoreApplication::processEvents();
            runDeferredDeletes();
        },
        Groups);
    QVERIFY2(growth < ProportionalGrowthLimit, qPrintable(QString::number(growth)));
    QCOMPARE(shownRows(editor).size(), Groups);
    QCOMPARE(browserOf(*window.propWidget())->items(editor.item("metadata:g0")).size(), 1);
}

KAM_TEST_MAIN(ShowingGrowthTest)
#include "showinggrowthtest.moc"
