#pragma once

#include "job.h"

#include <kamprofilehandler/kamprofilehandler.h>

#include <QWidget>

class KaProperty;
class QListWidget;
class QPlainTextEdit;

/// Everything that a host does around the library, short of converting.
class HostWindow : public QWidget
{
    Q_OBJECT
public:
    HostWindow();
    ~HostWindow() override;

    /// Gives every job the profile with that file stem or, for an empty one, the profile of the last run.
    void start(const QString &stem);

    /// The record of the first selected job.
    QString recordText();

Q_SIGNALS:
    /// What the file commands can act on. With several jobs selected it is neither.
    void commandsAvailable(bool forCustomProfile, bool forApplicationProfile);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void layOut();
    QLayout *createCommands();
    QWidget *createLanguageChoice();
    void connectLibrary();

    QList<Job *> selectedJobs();
    QList<KamProfileData *> selectedRecords();
    void showSelection();
    void showJobs();

    void chooseProfile(const QString &url, const QString &group);
    void replaceProfile(const QString &oldUrl, const QString &newUrl, const QString &group);
    void renameProfile();
    void collectEdits();
    void applyToAll();

    void copyToTwin(const KaProperty *property);
    void linkQuality(KaProperty *property, const QString &id);
    void followAudioRateMode();
    void setQualityValue(const QString &id, const QVariant &value);
    void runBitrateCalculator();
    void runSplitDialog(int type);

    KamProfileHandler m_handler;
    KaProfileComboBox *const m_selector;
    KaProfilePropertyWidget *const m_editor;
    QList<Job> m_jobs = exampleJobs();
    QListWidget *const m_jobList;
    QPlainTextEdit *const m_recordView;
};
