// Measures the library through its façade and its real widgets, off screen, with the example skin.
//
// Times are given as multiples of a yardstick, the time that plain QDomDocument takes to parse the same
// folder of 500 profiles, so that the limits hold on a slow machine as on a fast one.

#include "measuring.h"
#include "profilefolder.h"

#include <kafc/kaskin.h>
#include <kamprofile/kamprofiledata.h>
#include <kamprofile/kaprofilemanager.h>
#include <kamprofile/kaprofilemodel.h>
#include <kamprofile/xmlshape_p.h>
#include <kamprofilecombobox/kaprofilecombobox.h>
#include <kamprofilehandler/kamprofilehandler.h>
#include <kamprofilepropertywidget/kaprofilepropertywidget.h>
#include <kamprofilepropertywidget/profilepropertywindow.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cstdio>
#include <optional>

namespace {

KaProfileManager &store()
{
    return *KaProfileManager::instance();
}

/// Freeing the documents of the run before is no part of loading.
void emptyStore()
{
    // Loading a list whose only name matches no profile takes the place of what was loaded before.
    // medianMs() runs this as its untimed preparation.
    store().loadTemplates(QDir::tempPath(), {"no such file"});
}

// The event is sent straight to the widget and handled before the call returns, so the widget
// needs no keyboard focus. No key release follows.
void press(QWidget *widget, Qt::Key key, const QString &text = {})
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &event);
}

KamProfileData recordFor(const QString &url)
{
    KamProfileData record;
    record.url = url;
    record.fileType = "video";
    store().getPresetData(record);
    return record;
}

/// The library's parts as a host holds them.
struct Host
{
    // The handler comes first because the two pointers below are initialised from it, in the order
    // of declaration.
    KamProfileHandler handler{KamProfileHandler::ComboBox | KamProfileHandler::PropertyWidget
                              | KamProfileHandler::PropertyWindow | KamProfileHandler::CustomProfiles};
    KaProfileComboBox *const selector = handler.profileCombobox();
    KaProfilePropertyWidget *const editor = handler.profileWidget();
    QWidget window;

    // The widgets are deleted here while the window and the handler still exist, as members are
    // destroyed after this body. A deleted child takes itself out of its parent, so the window
    // finds neither the editor nor the selector left to delete. The model goes after the widgets
    // that work with it.
    ~Host()
    {
        delete handler.profileWindow();
        delete editor;
        delete selector;
        delete handler.profileModel();
    }

    void show()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(selector);
        layout->addWidget(editor);
        window.resize(440, 560);
        window.show();
        // The first layout and paint happen here, so that they do not count in the first measured
        // step.
        settle();
    }

    void choose(const QString &url)
    {
        KamProfileData record = recordFor(url);
        // The record is a local, and it outlives the events that putProfileData() causes, because
        // painted() settles before it returns.
        painted(&window, [&] { editor->putProfileData({&record}); });
    }

    /// Moves the codec list of the shown video group between its first two entries, as the arrow keys do.
    void changeCodec()
    {
        // Only the list of the visible group counts, found by an entry that it offers. From index
        // 0 the key is Down, otherwise Up, so repeated calls go 0, 1, 0. The loop ends with the
        // key press, so no pointer found here is used once the editor has answered it.
        for (QComboBox *list : editor->findChildren<QComboBox *>()) {
            if (list->isVisible() && list->findText("H.265/HEVC") >= 0)
                return painted(
                    &window, [list] { press(list, list->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up); });
        }
        qFatal("The editor shows no codec list");
    }
};

// The documents are handed back alive, so the caller decides when they are freed and whether that
// is timed. Any file that cannot be opened or parsed ends the program, since a shorter yardstick
// would make every ratio wrong.
QList<QDomDocument> parsePlainly(const ProfileFolder &folder)
{
    QList<QDomDocument> docs;
    for (const QFileInfo &entry : QDir(folder.profilesDir()).entryInfoList(QDir::Files, QDir::NoSort)) {
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly) || !docs.emplace_back().setContent(&file))
            qFatal("Cannot parse %s", qPrintable(file.fileName()));
    }
    return docs;
}

double yardstickMs(const ProfileFolder &folder)
{
    QList<QDomDocument> docs;
    // The list lives outside the timed step and is cleared in the untimed one, which keeps freeing
    // the previous documents out of the yardstick.
    return medianMs([&] { docs = parsePlainly(folder); }, [&] { docs.clear(); });
}

double loadMs(const ProfileFolder &folder)
{
    return medianMs([&] { store().loadTemplates(folder.profilesDir()); }, emptyStore);
}

// Three heap readings give two differences: what the manager holds, and what plain documents of
// the same files hold. With readings of 10, 32 and 52 MB the result is 22 / 20 = 1.1. The plain
// documents must still be alive at the last reading.
double loadedOverParsedHeap(const ProfileFolder &folder)
{
    emptyStore();
    const double empty = heapBytes();
    store().loadTemplates(folder.profilesDir());
    const double loaded = heapBytes();
    const QList<QDomDocument> docs = parsePlainly(folder);
    return (loaded - empty) / (heapBytes() - loaded);
}

struct SelectorTimes
{
    double startup = 0;
    double popup = 0;
    double search = 0;
};

SelectorTimes selectorMs(const ProfileFolder &folder)
{
    folder.install();
    SelectorTimes times;
    std::optional<Host> host;
    // Construction is timed, while the destruction of the previous host is not. Preparation goes
    // before each run and not after the last, so a finished host is left for the steps below.
    times.startup = medianMs([&] { host.emplace(); },
                             [&] {
                                 host.reset();
                                 emptyStore();
                             });
    host->show();

    KaProfileComboBox *selector = host->selector;
    QWidget *popup = selector->view()->window();
    selector->changeProfile(folder.url("mp4"), "All Profiles", false, {});
    // Each run starts from a hidden popup. The last run leaves it open, and the search that
    // follows relies on that.
    times.popup =
        medianMs([&] { painted(popup, [&] { selector->showPopup(); }); }, [&] { selector->hidePopup(); });

    auto *search = popup->findChild<QLineEdit *>();
    // Clearing the field beforehand makes each run type into an empty one, and medianMs() settles
    // the effects of the clearing before it starts the clock.
    times.search =
        medianMs([&] { painted(popup, [&] { press(search, Qt::Key_E, "e"); }); }, [&] { search->clear(); });
    // A filter that leaves few rows would make the search look cheap. With 500 profiles, 250 rows
    // or fewer end the program.
    if (popup->findChild<QAbstractItemView *>("itemListBox")->model()->rowCount() <= folder.urls().size() / 2)
        qFatal("The search does not match most profiles");
    selector->hidePopup();
    return times;
}

// The first two are milliseconds, and heapDrift is a ratio in which 1 means no growth.
struct EditorFigures
{
    double chooseMs = 0;
    double codecMs = 0;
    double heapDrift = 0;
};

EditorFigures editorFigures(const ProfileFolder &folder)
{
    folder.install();
    Host host;
    host.show();
    int turn = 0;
    // The turn is counted across all the loops below, so two choices in a row never take the same
    // profile: mp4, mkv, mp4.
    const auto nextUrl = [&] { return folder.url(++turn % 2 ? "mp4" : "mkv"); };

    EditorFigures figures;
    host.editor->setVisibleGroup("simple", false);
    figures.chooseMs = medianMs([&] { host.choose(nextUrl()); });
    // changeCodec() looks for a visible list, so this group has to be shown before it is called.
    host.editor->setVisibleGroup("videostream", false);
    figures.codecMs = medianMs([&] { host.changeCodec(); });

    const auto heapAfter = [&](int rounds) {
        for (int round = 0; round < rounds; ++round) {
            host.choose(nextUrl());
            host.changeCodec();
        }
        return heapBytes();
    };
    // The first 100 rounds fill whatever is kept for reuse, and the next 900 show what keeps
    // growing. Going from 50 MB to 51 MB gives 1.02.
    const double early = heapAfter(100);
    figures.heapDrift = heapAfter(900) / early;
    return figures;
}

double putRecordsMs(const ProfileFolder &folder, int count)
{
    folder.install();
    Host host;
    host.show();
    QList<KamProfileData> records;
    for (const QString &url : folder.urls().first(count))
        records.append(recordFor(url));
    // The pointers are taken in a second loop, once the list is complete, because appending may
    // move the records.
    QList<KamProfileData *> selection;
    for (KamProfileData &record : records)
        selection.append(&record);
    return medianMs([&] { host.editor->putProfileData(selection); });
}

/// The editor, showing the metadata, and the property window, showing all, take the two profiles in turn, so
/// that each time the tree is built anew.
double showTemplatesMs(const ProfileFolder &folder, const QStringList &urls)
{
    folder.install();
    Host host;
    host.show();
    host.editor->setVisibleGroup(QStringLiteral("metadata"), false);
    host.handler.profileWindow()->show();
    QList<KamProfileData> records;
    for (const QString &url : urls)
        records.append(recordFor(url));
    int turn = 0;
    // The index goes 1, 0, 1, so exactly two URLs are needed.
    return medianMs([&] { host.editor->putProfileData({&records[++turn % 2]}); });
}

/// A profile as large as a custom profile can keep, through all that a host does with it: loading, the
/// selector, the editor and the property window, collecting its values, saving them as a custom profile, and
/// loading and showing that.
double roadMs(const ProfileFolder &folder)
{
    // A custom profile holds a value beside each element of its template, so it can keep a template of about
    // half the elements that a file may have. A group and its three items are four.
    constexpr int ElementsPerGroup = 4;
    // Were the limit 20000 elements, this would give (10000 - 500) / 4 = 2375 groups. The seven
    // elements that addWideProfile() writes outside the groups fit into the 500 taken off.
    constexpr int Groups = int(XmlShape::MaxElements / 2 - 500) / ElementsPerGroup;
    const QString url = folder.addWideProfile("road", Groups);
    folder.install();
    std::optional<Host> host;
    const auto goTheRoad = [&] {
        host.emplace();
        host->show();
        host->editor->setVisibleGroup(QStringLiteral("metadata"), false);
        host->handler.profileWindow()->show();
        host->selector->changeProfile(url, store().templateCatalogName(url), false, {});
        host->choose(url);
        KamProfileData record = recordFor(url);
        // The values are read back from the editor, so the profile must have been chosen there
        // first.
        host->editor->getProfileData(record, true);
        const QString saved = store().saveasCustomProfile("Road", record);
        if (saved.isEmpty())
            qFatal("The profile of %d groups cannot be saved as a custom profile", Groups);
        store().loadCustomTemplates();
        host->choose(saved);
    };
    // The host goes before the store is emptied, and the saved files go last, so each run starts
    // without the custom profile of the run before.
    return medianMs(goTheRoad, [&] {
        host.reset();
        emptyStore();
        const QDir customs(store().customDir());
        for (const QString &name : customs.entryList(QDir::Files))
            QFile::remove(customs.filePath(name));
    });
}

// A missed limit is only noted, so the remaining figures are still measured, and finish() turns
// the notes into the exit code.
class Report
{
public:
    void add(const char *name, double ratio, double limit, std::optional<double> ms = {})
    {
        const QByteArray time = ms ? QByteArray::number(*ms, 'f', 1) : "-";
        std::printf("%-16s %6.3f %5.2f %8s\n", name, ratio, limit, time.constData());
        // Piped output is buffered, and a later qFatal() would lose the rows that had not been
        // written yet.
        std::fflush(stdout);
        if (ratio > limit)
            m_missed.append(name);
    }

    int finish() const
    {
        if (!m_missed.isEmpty())
            std::fprintf(stderr, "over the limit: %s\n", m_missed.join(' ').constData());
        return m_missed.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
    }

private:
    QByteArrayList m_missed;
};

/// One comes from running off screen, the other from the property widget's placeholder sheet.
void dropKnownNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Fatal messages pass through here as well, and Qt ends the program after the handler returns.
    if (!message.startsWith("This plugin does not support")
        && !message.startsWith("Could not parse stylesheet of object KaProfilePropertyWidget("))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen while the application is constructed, so this must come before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropKnownNotices);
    QApplication application(argc, argv);

    const ProfileFolder small(500);
    const ProfileFolder large(5000);
    small.install();
    QApplication::setStyle("Fusion");
    // Paths beginning with "skin:" resolve only once this is registered, so it precedes the style
    // sheet.
    QDir::addSearchPath("skin", KaSkin::path());
    application.setStyleSheet("file:///" + KaSkin::path() + "/style.qss");

    Report report;
    const double yardstick = yardstickMs(small);
    // The heading goes to stderr with the other remarks, which leaves stdout with nothing but the
    // rows.
    std::fprintf(stderr, "yardstick: %.1f ms\nname              ratio limit       ms\n", yardstick);
    // With a yardstick of 200 ms, a step of 250 ms is reported as 1.25.
    const auto addTime = [&](const char *name, double ms, double limit) {
        report.add(name, ms / yardstick, limit, ms);
    };

    addTime("load", loadMs(small), 1.3);
    const SelectorTimes few = selectorMs(small);
    addTime("startup", few.startup, 2.5);
    addTime("popup", few.popup, 0.35);
    addTime("search", few.search, 0.35);
    const EditorFigures editor = editorFigures(small);
    addTime("choose", editor.chooseMs, 0.35);
    addTime("codec", editor.codecMs, 0.2);

    const SelectorTimes many = selectorMs(large);
    // Pairs compare by their first part, so the worst growth wins and brings its own time along.
    // Ten times the profiles should cost about ten times as much, which 12 allows, while quadratic
    // growth would come near 100.
    const auto [growth, growthMs] = std::max({std::pair(many.startup / few.startup, many.startup),
                                              std::pair(many.popup / few.popup, many.popup),
                                              std::pair(many.search / few.search, many.search)});
    report.add("growth-profiles", growth, 12, growthMs);
    // Both calls use the large folder, so that only the number of records differs.
    const double thousandMs = putRecordsMs(large, 1000);
    report.add("growth-records", thousandMs / putRecordsMs(large, 100), 12, thousandMs);

    const ProfileFolder templates(0);
    const double wideMs = showTemplatesMs(
        templates, {templates.addWideProfile("wide-a", 1000), templates.addWideProfile("wide-b", 1000)});
    const double narrowMs = showTemplatesMs(
        templates, {templates.addWideProfile("narrow-a", 100), templates.addWideProfile("narrow-b", 100)});
    report.add("growth-template", wideMs / narrowMs, 12, wideMs);
    // The temporary folder lives until the end of this statement, and so through the whole
    // measurement.
    addTime("road", roadMs(ProfileFolder(0)), 130);

    report.add("memory", loadedOverParsedHeap(small), 1.15);
    report.add("memory-drift", editor.heapDrift, 1.02);
    return report.finish();
}
