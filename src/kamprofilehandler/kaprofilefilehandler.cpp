/*
 * Saves, copies, renames and deletes the combo box's current profile, and turns a remembered stem
 * and group into a usable pair. Each of the four actions checks its arguments and the kind of
 * profile, changes the store, and only after success refreshes the model and moves the combo box
 * to the result. All but the plain save ask the user first. A failure is logged under its own
 * number and returns false; a cancelled dialog returns false without a log entry. No state is kept
 * here between calls.
 */
#include "kaprofilefilehandler.h"

#include "kaprofilenamedialog.h"

#include <kafc/kamessagebox.h>
#include <kamprofile/kamprofiledata.h>
#include <kamprofile/kaprofilemanager.h>
#include <kamprofile/kaprofilemodel.h>
#include <kamprofile/profilekeys_p.h>
#include <kamprofile/profileurl_p.h>
#include <kamprofile/tracelog_p.h>
#include <kamprofilecombobox/kaprofilecombobox.h>
#include <kamprofilepropertywidget/kaprofilepropertywidget.h>

#include <QFile>

#include <optional>

namespace {

/// The failure points, by the numbers under which the trace log knows them.
enum class Failure {
    SaveUnknownView = 48,
    SaveNotWritten = 50,
    SaveNothingShown = 51,
    SaveNotCustom = 53,
    SaveNullArgument = 56,
    SaveAsNothingToReplace = 85,
    SaveAsUnknownView = 107,
    SaveAsNotWritten = 110,
    SaveAsNothingShown = 111,
    SaveAsNotPreset = 113,
    SaveAsNullArgument = 116,
    RenameNothingToReplace = 147,
    RenameUnknownView = 172,
    RenameNotWritten = 176,
    RenameNotCustom = 179,
    RenameNullArgument = 182,
    DeleteNotRemoved = 211,
    DeleteNotCustom = 214,
    DeleteNullArgument = 217,
    RestoreNoFile = 236,
    RestoreNullModel = 269,
};

void trace(Failure failure)
{
    logFailure("kamprofile/kaprofilefilehandler", int(failure));
}

// Lets a check log its number and leave the action in one statement.
bool fail(Failure failure)
{
    trace(failure);
    return false;
}

KaProfileManager &store()
{
    return *KaProfileManager::instance();
}

/// A record with the URL and the group of the current profile, and no values yet.
KamProfileData currentProfile(const KaProfileComboBox *combo)
{
    KamProfileData profile;
    combo->getCurrentProfile(profile.url, profile.group);
    return profile;
}

struct NewName
{
    QString name;
    QString replacedUrl; ///< The custom profile that has the name so far, if any.
};

std::optional<NewName> askForName(KaProfileNameDialog::KAPDIALOG_TYPE type, const QString &url,
                                  QWidget *parent, Failure nothingToReplace)
{
    KaProfileNameDialog dialog(type, url, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    NewName answer{dialog.newName(), {}};
    // The URL is looked up before anything is written, while the name still belongs to the old
    // profile. If none is found, this is logged and the action goes on with nothing to replace.
    if (dialog.isOverride()) {
        answer.replacedUrl = store().getCustomProfileUrl(answer.name);
        if (answer.replacedUrl.isEmpty())
            trace(nothingToReplace);
    }
    return answer;
}

/// What a successful write has left behind.
struct Outcome
{
    QString url;
    QString group;
    QStringList goneUrls; ///< The profiles whose place it takes. Empty entries stand for none.
    // Handed to changeProfile(). Only profileSave() sets it, because there the URL and the group
    // stay the same and just the contents differ.
    bool announceUnchanged = false;
};

void showOutcome(KaProfileModel *model, KaProfileComboBox *combo, Outcome outcome, Failure unknownView)
{
    // A new name that replaces nothing arrives as an empty URL, which must not be announced as a
    // replaced profile.
    outcome.goneUrls.removeAll(QString());
    for (const QString &gone : std::as_const(outcome.goneUrls))
        model->deleteFromRecent(gone);
    model->refresh();

    if (model->viewType() == KaProfileViewType::List) {
        // The list view is given an empty group, both in the replace signals and in the final
        // selection.
        outcome.group.clear();
    } else if (model->viewType() != KaProfileViewType::Group) {
        // By now the recent profiles and the model are up to date; only the combo box is left as
        // it was. The calling action still returns true, since its write succeeded.
        trace(unknownView);
        return;
    }
    // Replacements are announced before the selection moves. Renaming A to the name of an existing
    // B sends two signals, B to the new URL and then A to the new URL.
    for (const QString &gone : std::as_const(outcome.goneUrls))
        combo->sendProfileReplaceSignal(gone, outcome.url, outcome.group);
    combo->changeProfile(outcome.url, outcome.group, outcome.announceUnchanged, {});
}

bool confirmDeletion(const QString &url)
{
    // Passing both texts in one arg() call replaces the markers in a single pass, so a "%1" inside
    // a profile name stays as it is.
    const QString question =
        QStringLiteral("%1\"%2\"?")
            .arg(QObject::tr("Are you sure you want to delete the profile"), store().templateName(url));
    return KaMessageBox::question(question, QString(), QMessageBox::Yes | QMessageBox::No, nullptr,
                                  QMessageBox::No, true)
           == QMessageBox::Yes;
}

/// The path of the application profile with that stem, failing that of the custom one.
QString urlOfStem(const QString &stem)
{
    QString path;
    for (const QString &folder : {store().templateDir(), store().customDir()}) {
        path = ProfileUrl::inFolder(folder, stem + FileSuffix::Profile);
        if (QFile::exists(path))
            return path;
    }
    // The path returned here is the last one tried, in the custom folder, and names no existing
    // file.
    trace(Failure::RestoreNoFile);
    return path;
}

} // namespace

bool KaProfileFileHandler::profileSave(QWidget *, KaProfileModel *model, KaProfileComboBox *combo,
                                       KaProfilePropertyWidget *widget)
{
    if (!model || !combo || !widget)
        return fail(Failure::SaveNullArgument);
    KamProfileData profile = currentProfile(combo);
    // Only a custom profile can be saved in place; a preset has to go through profileSaveAs().
    if (!store().isCustomProfile(profile.url))
        return fail(Failure::SaveNotCustom);
    if (!widget->rootProp())
        return fail(Failure::SaveNothingShown);

    widget->getProfileData(profile, true);
    if (!store().saveCustomProfile(profile))
        return fail(Failure::SaveNotWritten);

    showOutcome(model, combo, {profile.url, profile.group, {}, true}, Failure::SaveUnknownView);
    return true;
}

bool KaProfileFileHandler::profileSaveAs(QWidget *parent, KaProfileModel *model, KaProfileComboBox *combo,
                                         KaProfilePropertyWidget *widget)
{
    if (!model || !combo || !widget)
        return fail(Failure::SaveAsNullArgument);
    KamProfileData profile = currentProfile(combo);
    if (!store().isPresetProfile(profile.url))
        return fail(Failure::SaveAsNotPreset);
    if (!widget->rootProp())
        return fail(Failure::SaveAsNothingShown);

    // The values are read before the name dialog opens, so the copy holds what the editor showed
    // when the action began.
    widget->getProfileData(profile, true);
    const auto answer =
        askForName(KaProfileNameDialog::KAP_SAVE_AS, profile.url, parent, Failure::SaveAsNothingToReplace);
    if (!answer)
        return false;

    const QString url = store().saveasCustomProfile(answer->name, profile, answer->replacedUrl);
    if (url.isEmpty())
        return fail(Failure::SaveAsNotWritten);

    // The group comes from the store for the new URL; the group of the preset is not carried over.
    showOutcome(model, combo, {url, store().templateCatalogName(url), {answer->replacedUrl}},
                Failure::SaveAsUnknownView);
    return true;
}

bool KaProfileFileHandler::profileRename(QWidget *parent, KaProfileModel *model, KaProfileComboBox *combo,
                                         KaProfilePropertyWidget *)
{
    // Renaming does not involve the property widget, so that argument may be null.
    if (!model || !combo)
        return fail(Failure::RenameNullArgument);
    const QString oldUrl = currentProfile(combo).url;
    if (!store().isCustomProfile(oldUrl))
        return fail(Failure::RenameNotCustom);

    const auto answer =
        askForName(KaProfileNameDialog::KAP_RENAME, oldUrl, parent, Failure::RenameNothingToReplace);
    if (!answer)
        return false;

    const QString url = store().renameCustomProfile(oldUrl, answer->name, answer->replacedUrl);
    if (url.isEmpty())
        return fail(Failure::RenameNotWritten);

    // Two URLs can go at once: that of a profile whose name was taken over, and the old URL of the
    // renamed one.
    showOutcome(model, combo, {url, store().templateCatalogName(url), {answer->replacedUrl, oldUrl}},
                Failure::RenameUnknownView);
    return true;
}

bool KaProfileFileHandler::profileDelete(QWidget *, KaProfileModel *model, KaProfileComboBox *combo,
                                         KaProfilePropertyWidget *)
{
    if (!model || !combo)
        return fail(Failure::DeleteNullArgument);
    // Copied before the deletion, because the URL and the group are still needed afterwards to
    // find and announce a successor.
    const KamProfileData profile = currentProfile(combo);
    if (!store().isCustomProfile(profile.url))
        return fail(Failure::DeleteNotCustom);

    if (!confirmDeletion(profile.url))
        return false;
    if (!store().deleteCustomProfile(profile.url))
        return fail(Failure::DeleteNotRemoved);

    // showOutcome() does not fit here, as it needs the successor beforehand, and that is chosen
    // from the refreshed model.
    model->deleteFromRecent(profile.url);
    model->refresh();

    QString nextUrl;
    QString nextGroup;
    model->getCurrentAvailableProfile(profile.group, nextUrl, nextGroup);
    // As in showOutcome(), the replacement is announced before the selection changes.
    combo->sendProfileReplaceSignal(profile.url, nextUrl, nextGroup);
    combo->changeProfile(nextUrl, nextGroup, false, {});
    return true;
}

// On entry url holds a file stem, and on return a path. A pair that the model accepts is kept,
// while one that it rejects gives way to the fallback profile and its group. If either part is
// empty, the fallback profile is used, but a group that was given stays. Without a model both are
// left untouched.
void KaProfileFileHandler::normalizeProfileUrlAndGroup(KaProfileModel *model, QString &url, QString &group,
                                                       const QString &fallbackStem)
{
    if (!model) {
        trace(Failure::RestoreNullModel);
        return;
    }
    if (!url.isEmpty() && !group.isEmpty()) {
        // The model is asked about a full path, so the stem is resolved first, even if no such
        // file is found.
        url = urlOfStem(url);
        if (model->isAvailableProfileGroup(group, url))
            return;
        // Emptied so that the last step looks up the group that belongs to the fallback profile.
        group.clear();
    }

    url = store().templateUrl(fallbackStem);
    // An unknown fallback stem leads to a second request without a stem.
    if (url.isEmpty())
        url = store().templateUrl({});
    if (group.isEmpty())
        group = store().templateCatalogName(url);
}
