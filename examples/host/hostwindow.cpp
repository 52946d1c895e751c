/*
 * Runs a small window in which jobs, each with its own profile record, are edited through the
 * library's selector and editor. Selecting jobs hands their records to the editor, edits come back
 * through its signals, and collectEdits() writes them into the records and renews the display.
 * Choosing a profile resets the selected jobs and shows them again. Row n of the list is job n,
 * which all lookups rely on. start() must be called before the window is of use, since it gives
 * the jobs their first profile and selects one.
 */
#include "hostwindow.h"

#include <kafc/kalangitemmodel.h>
#include <kafc/kapref.h>
#include <kamprofile/kamprofileutils.h>
#include <kamprofile/kaprofilemanager.h>
#include <kamprofile/kaprofilemodel.h>
#include <kamprofilecombobox/kaprofilecombobox.h>
#include <kamprofilehandler/kambitratecalc.h>
#include <kamprofilehandler/kaprofilecustomsplitdialog.h>
#include <kamprofilehandler/kaprofilefilehandler.h>
#include <kamprofilepropertywidget/kaprofilepropertymanager.h>
#include <kamprofilepropertywidget/kaprofilepropertywidget.h>
#include <kamprofilepropertywidget/profilepropertywindow.h>
#include <kapropertybrowser/kaproperty.h>

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {

constexpr int AllParts = KamProfileHandler::ComboBox | KamProfileHandler::PropertyWidget
                         | KamProfileHandler::PropertyWindow | KamProfileHandler::CustomProfiles;

KaProfileManager &store()
{
    return *KaProfileManager::instance();
}

QLabel *heading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName("heading");
    return label;
}

// A record without the item counts as constant, because a missing value does not equal "VBR".
bool hasVariableAudioRate(const KamProfileData &record)
{
    return record.values.value("/cbrorvbr") == "VBR";
}

/// The two "Customize..." entries of the split list are requests for a dialog, and no values to keep.
bool asksForSplitDialog(const KaProperty *property)
{
    // The comparison is made on text, so it holds whether the property carries a number or a
    // string.
    const QString value = KaProfilePropertyManager::propertyValue(property).toString();
    return property->propertyName() == "vs" && (value == "-2" || value == "-3");
}

} // namespace

// The selector and the editor are taken from the handler, so it has to be initialised before them.
HostWindow::HostWindow()
    : m_handler(AllParts, this)
    , m_selector(m_handler.profileCombobox())
    , m_editor(m_handler.profileWidget())
    , m_jobList(new QListWidget)
    , m_recordView(new QPlainTextEdit)
{
    // This host has no GPU encoder, so it offers the plain form of each profile.
    m_handler.profileModel()->setHidenFilter(store().hidenH264ProfileFilter({}));
    m_editor->refreshVideoQualityForBitCalc(true);
    m_editor->updateButtonText();
    m_handler.profileWindow()->propWidget()->updateButtonText();

    m_jobList->setObjectName("jobs");
    m_jobList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The entries are added in the order of the jobs, which lets a row serve as an index into
    // them.
    for (const Job &job : std::as_const(m_jobs))
        m_jobList->addItem(job.source);
    m_recordView->setObjectName("record");
    m_recordView->setReadOnly(true);

    layOut();
    connectLibrary();
}

HostWindow::~HostWindow()
{
    // An editor that is still open commits as it goes, and nobody is here to listen any more.
    m_editor->disconnect(this);
    // The list is silenced too, since a change of selection would run showSelection() on the
    // editor deleted below.
    m_jobList->disconnect(this);

    delete m_handler.profileWindow();
    delete m_editor;
    delete m_selector;
    delete m_handler.profileModel();
}

// With a stem, URL and group start empty, so that the stem decides. Without one, the remembered
// profile is tried, and "mp4" stands in for it if needed.
void HostWindow::start(const QString &stem)
{
    QString url = stem.isEmpty() ? KaPref::value("last_profile_url").toString() : QString();
    QString group = stem.isEmpty() ? KaPref::value("last_profile_group").toString() : QString();
    KaProfileFileHandler::normalizeProfileUrlAndGroup(m_handler.profileModel(), url, group,
                                                      stem.isEmpty() ? "mp4" : stem);

    // All jobs get their profile before a row is selected, because the selection immediately shows
    // the job's record.
    for (Job &job : m_jobs)
        job.useProfile(url, group);
    m_jobList->setCurrentRow(0);
}

QString HostWindow::recordText()
{
    const QList<Job *> jobs = selectedJobs();
    return jobs.isEmpty() ? QString() : jobs.first()->recordText();
}

void HostWindow::closeEvent(QCloseEvent *)
{
    m_handler.showProfileWindow(false);
}

void HostWindow::layOut()
{
    auto *jobs = new QVBoxLayout;
    jobs->addWidget(heading(tr("Jobs")));
    jobs->addWidget(m_jobList, 2);
    jobs->addWidget(heading(tr("Collected record")));
    jobs->addWidget(m_recordView, 3);
    jobs->addWidget(createLanguageChoice());

    auto *profile = new QVBoxLayout;
    profile->addWidget(heading(tr("Profile")));
    profile->addWidget(m_selector);
    profile->addWidget(m_editor, 1);
    profile->addLayout(createCommands());

    auto *columns = new QHBoxLayout(this);
    columns->addLayout(jobs, 1);
    columns->addSpacing(8);
    columns->addLayout(profile, 1);

    setObjectName("host");
    // A plain QWidget subclass paints the background of a style sheet only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(tr("Example Host"));
    resize(860, 620);
}

QLayout *HostWindow::createCommands()
{
    auto *row = new QHBoxLayout;
    // Each button listens to the same signal and picks the flag that concerns it. When several
    // jobs are selected both flags are false, and all the commands are disabled.
    const auto addCommand = [this, row](const QString &text, bool forCustomProfiles, auto command) {
        auto *button = new QPushButton(text);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, command);
        connect(this, &HostWindow::commandsAvailable, button,
                [button, forCustomProfiles](bool custom, bool application) {
                    button->setEnabled(forCustomProfiles ? custom : application);
                });
    };
    using Files = KaProfileFileHandler;
    KaProfileModel *model = m_handler.profileModel();
    addCommand(tr("Save"), true, [this, model] { Files::profileSave(this, model, m_selector, m_editor); });
    addCommand(tr("Save As..."), false,
               [this, model] { Files::profileSaveAs(this, model, m_selector, m_editor); });
    addCommand(tr("Rename..."), true, &HostWindow::renameProfile);
    addCommand(tr("Delete"), true,
               [this, model] { Files::profileDelete(this, model, m_selector, m_editor); });
    return row;
}

QWidget *HostWindow::createLanguageChoice()
{
    auto *choice = new QComboBox;
    choice->setObjectName("language");
    choice->addItem("English", "en_US");
    choice->addItem("Deutsch", "de_DE");
    choice->addItem("Français", "fr_FR");
    // A language that is not on the list gives -1, which becomes the first entry.
    choice->setCurrentIndex(qMax(0, choice->findData(KaLangItemModel::currentLangName())));
    // The signal comes only from a choice by the user, so setting the index above does not
    // retranslate anything. Showing the selection again fills the editor in the new language.
    connect(choice, &QComboBox::activated, this, [this, choice] {
        m_handler.retranslate(choice->currentData().toString());
        showSelection();
    });
    return choice;
}

void HostWindow::connectLibrary()
{
    connect(m_jobList, &QListWidget::itemSelectionChanged, this, &HostWindow::showSelection);
    connect(m_selector, &KaProfileComboBox::currentProfileChanged, this, &HostWindow::chooseProfile);
    connect(m_selector, &KaProfileComboBox::profileReplaced, this, &HostWindow::replaceProfile);

    using Editor = KaProfilePropertyWidget;
    connect(m_editor, &Editor::propertyChanged, this, [this](KaProperty *property) {
        // The twin is set before the edits are collected, otherwise the old value of the twin
        // could be the one that is collected. A request for the split dialog is not collected
        // here, as runSplitDialog() does that once it has a real value.
        copyToTwin(property);
        if (!asksForSplitDialog(property))
            collectEdits();
    });
    connect(m_editor, &Editor::asyncVerifyPropertyValue, this, &HostWindow::linkQuality);
    connect(m_editor, &Editor::asyncShowBitCalcDialog, this, &HostWindow::runBitrateCalculator);
    connect(m_editor, &Editor::asyncShowSplitDialog, this, &HostWindow::runSplitDialog);
    connect(m_editor, &Editor::showFloatWindow, this,
            [this](bool show) { m_handler.showProfileWindow(show); });

    const ProfilePropertyWindow *window = m_handler.profileWindow();
    connect(window, &ProfilePropertyWindow::applyProfileToAllItem, this, &HostWindow::applyToAll);
    // The window can be closed by its own frame, and then the editor's button would still appear
    // pressed.
    connect(window, &ProfilePropertyWindow::closed, this, [this] {
        m_editor->findChild<QToolButton *>("makePropFloatBtn")->setChecked(false);
        m_editor->updateButtonText();
    });
}

// The pointers lead into m_jobs and hold only as long as that list is neither resized nor copied
// and changed. They follow the rows, not the order of clicking, so the first is the topmost
// selected job.
QList<Job *> HostWindow::selectedJobs()
{
    QList<Job *> jobs;
    for (int row = 0; row < m_jobList->count(); ++row) {
        if (m_jobList->item(row)->isSelected())
            jobs.append(&m_jobs[row]);
    }
    return jobs;
}

QList<KamProfileData *> HostWindow::selectedRecords()
{
    QList<KamProfileData *> records;
    for (Job *job : selectedJobs())
        records.append(&job->record);
    return records;
}

void HostWindow::showSelection()
{
    const QList<KamProfileData *> records = selectedRecords();
    if (records.isEmpty()) {
        // The selector and the editor always speak of some job.
        m_jobList->currentItem()->setSelected(true);
        // Selecting the item has already run this method again through itemSelectionChanged.
        return;
    }
    const KamProfileData &first = *records.first();
    // The group remembered in the record may not contain the profile, and then the selector has to
    // look through all of them.
    const bool groupOffersIt = m_handler.profileModel()->isAvailableProfileGroup(first.group, first.url);
    m_selector->setCurrentItem(first.url, groupOffersIt ? first.group : "All Profiles");
    const bool single = records.size() == 1;
    Q_EMIT commandsAvailable(single && store().isCustomProfile(first.url),
                             single && store().isPresetProfile(first.url));

    // The editor must show the records before its labels are asked for below. With several jobs
    // nothing is removed, as what it shows is then not the content of one record.
    m_editor->putProfileData(records);
    if (single) {
        // The record may still hold items of a former codec, which the editor now no longer shows.
        records.first()->values.removeIf(
            [this](QVariantMap::iterator item) { return m_editor->getIDLabel(item.key()).isEmpty(); });
    }
    // The rate mode settles the audio quality first, so that the values collected next already
    // agree with it.
    followAudioRateMode();
    collectEdits();
}

void HostWindow::showJobs()
{
    for (int row = 0; row < m_jobs.size(); ++row) {
        const Job &job = m_jobs.at(row);
        m_jobList->item(row)->setText(job.source + "  →  " + store().templateName(job.record.url));
    }
    // Setting the text sends the view back to the top, so the position is kept and restored. A
    // shorter text limits it to the new end.
    const int scrolled = m_recordView->verticalScrollBar()->value();
    m_recordView->setPlainText(recordText());
    m_recordView->verticalScrollBar()->setValue(scrolled);
}

void HostWindow::chooseProfile(const QString &url, const QString &group)
{
    for (Job *job : selectedJobs())
        job->useProfile(url, group);
    showSelection();
}

void HostWindow::replaceProfile(const QString &oldUrl, const QString &newUrl, const QString &group)
{
    // Jobs that are not selected are included, since they too would go on naming the replaced
    // profile.
    for (Job &job : m_jobs) {
        if (job.record.url == oldUrl)
            job.useProfile(newUrl, group);
    }
}

/// The new name is announced as another profile, which would cost the jobs their unsaved edits.
void HostWindow::renameProfile()
{
    // The copy shares its data until the first change to m_jobs, which separates the two, so the
    // former records stay intact here.
    const QList<Job> before = m_jobs;
    const QString oldUrl = selectedRecords().first()->url;
    // After a cancelled or failed renaming the jobs are left as they are.
    if (!KaProfileFileHandler::profileRename(this, m_handler.profileModel(), m_selector, m_editor))
        return;

    for (int row = 0; row < m_jobs.size(); ++row) {
        if (before.at(row).record.url == oldUrl) {
            // The whole former job comes back, edits included, and then only URL and group are
            // taken from the selector, which by now stands on the new name.
            m_jobs[row] = before.at(row);
            m_selector->getCurrentProfile(m_jobs[row].record.url, m_jobs[row].record.group);
        }
    }
    showSelection();
}

void HostWindow::collectEdits()
{
    for (KamProfileData *record : selectedRecords())
        m_editor->getProfileData(*record);
    showJobs();
}

void HostWindow::applyToAll()
{
    // This is a copy because the loop writes to all jobs, the one it was taken from among them.
    const KamProfileData model = *selectedRecords().first();
    for (Job &job : m_jobs)
        job.copySettings(model);
    showSelection();
}

/// These items stand both in the simple view and in their own group, and only one of the two is collected.
void HostWindow::copyToTwin(const KaProperty *property)
{
    static const QStringList twins = {"s", "ac", "t"};
    const QVariant value = KaProfilePropertyManager::propertyValue(property);
    // An empty value is not passed on, so it cannot wipe the twin.
    if (twins.contains(property->propertyName()) && !value.toString().isEmpty())
        m_editor->setItemValue(property->propertyName(), value);
}

/// Keeps a quality of the simple view and the bitrate that it stands for in step.
void HostWindow::linkQuality(KaProperty *property, const QString &id)
{
    static const QStringList linked = {"b", "b/", "ab", "ab/", "vbrquality"};
    // An extra stream's rate mode is left out, as the editor would take it for the standard stream's.
    const bool rateMode = id == "/cbrorvbr";
    // The suffix is removed only for the comparison, so the bitrate of an extra stream is linked
    // too and keeps its full id in the call. The rate mode is compared with its suffix, which
    // limits it to the standard stream.
    if (rateMode || linked.contains(KamProfileUtils::removeAudioStreamSuffix(id)))
        setQualityValue(id, KaProfilePropertyManager::propertyValue(property));
    // This comes after the value is set, because the mode is read from the records and not from
    // the property.
    if (rateMode || id == "vbrquality")
        followAudioRateMode();
}

/// The audio quality stands for one of two items, depending on the rate mode. Only that one can be edited.
void HostWindow::followAudioRateMode()
{
    const QList<KamProfileData *> records = selectedRecords();
    // One constant record is enough to make this false: for VBR and CBR together the bitrate can
    // be edited and the variable quality cannot.
    bool variable = true;
    for (KamProfileData *record : records) {
        const QString id = hasVariableAudioRate(*record) ? "vbrquality" : "ab";
        // Records without an audio quality, or without a value for the item in question, are left
        // alone. Each is refreshed by itself, since its own mode decides which item counts.
        if (record->values.contains("ab/") && !record->values.value(id).toString().isEmpty())
            m_editor->refreshItemProfileData(id, record->values.value(id), {record});
        variable = variable && hasVariableAudioRate(*record);
    }
    m_editor->refreshQualityItem("ab", records);
    m_editor->setItemValue("ab/", m_editor->mergeMediaItemQualityData("ab/", records));
    m_editor->setItemEnable("ab", !variable);
    m_editor->setItemEnable("vbrquality", variable);
}

void HostWindow::setQualityValue(const QString &id, const QVariant &value)
{
    // With nothing entered, the records keep the values that they have.
    if (value.toString().isEmpty())
        return;
    const QList<KamProfileData *> records = selectedRecords();
    // The records are brought up to date first, because the editor's item is then refreshed from
    // them.
    m_editor->refreshItemProfileData(id, value, records);
    m_editor->refreshQualityItem(id, records);
}

void HostWindow::runBitrateCalculator()
{
    const Job &job = *selectedJobs().first();
    const int audioKbps = job.record.values.value("ab").toInt();
    const int videoKbps = job.record.values.value("b").toInt();
    // Kilobits per second times seconds, divided by 8 * 1024, gives megabytes: 2000 kbps over 600
    // s is 1200000 / 8192, or 146. Short or empty jobs would give 0, so 1 is the least.
    const qint64 sizeMB = qMax<qint64>(1, (audioKbps + videoKbps) * (job.durationMs / 1000) / (8 * 1024));

    KamBitrateCalc calculator(this, job.durationMs, sizeMB, audioKbps, videoKbps);
    if (calculator.exec() == QDialog::Accepted) {
        setQualityValue("b", calculator.videoBitrateInKBPS());
        // The audio bitrate is left alone when the record has none or when its rate is variable.
        if (audioKbps != 0 && !hasVariableAudioRate(job.record))
            setQualityValue("ab", calculator.audioBitrateInKBPS());
    } else {
        // Each job goes back to the quality that its own bitrate stands for.
        m_editor->refreshItemProfileDataByVideoSize(selectedRecords());
        m_editor->refreshQualityItem("b/", selectedRecords());
    }
    collectEdits();
}

void HostWindow::runSplitDialog(int type)
{
    using Dialog = KaProfileCustomSplitDialog;
    // Type -2 asks for a split by size, and any other type is treated as one by time.
    const bool bySize = type == -2;
    Dialog dialog(bySize ? Dialog::KAPCD_SPLIT_SIZE : Dialog::KAPCD_SPLIT_TIME, bySize ? 700 : 10, 1,
                  bySize ? 100000 : 600, this);

    // The request itself was never collected, so the records still hold the former split.
    // Cancelling puts that back in place of the "Customize..." entry.
    QVariant split = m_editor->mergeMediaItemData(selectedRecords()).values.value("vs");
    if (dialog.exec() == QDialog::Accepted)
        split = bySize ? QStringLiteral("%1MB").arg(dialog.customData())
                       : QString::number(dialog.customData() * 60);
    m_editor->setItemValue("vs", split);
    collectEdits();
}
