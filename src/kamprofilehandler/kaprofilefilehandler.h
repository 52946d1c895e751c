#pragma once

#include <kamprofile_export.h>

#include <QString>

class KaProfileComboBox;
class KaProfileModel;
class KaProfilePropertyWidget;
class QWidget;

/// What a host's Save, Save As, Rename and Delete commands do to the combo box's current profile.
///
/// An operation returns once the user has answered its questions. When it succeeds, the model is rebuilt, the
/// combo box emits profileReplaced() for each profile that is gone, and then makes the resulting profile
/// current. It returns false, and has changed nothing, when the user cancels, the profile is of the wrong
/// kind or a file cannot be read, written or deleted.
class KAMPROFILE_EXPORT KaProfileFileHandler
{
public:
    /// Writes the values that @p widget shows into a custom profile, and announces that profile anew.
    static bool profileSave(QWidget *parent, KaProfileModel *model, KaProfileComboBox *combo,
                            KaProfilePropertyWidget *widget);

    /// Makes a custom profile from an application profile and the values that @p widget shows.
    static bool profileSaveAs(QWidget *parent, KaProfileModel *model, KaProfileComboBox *combo,
                              KaProfilePropertyWidget *widget);

    /// Gives a custom profile a new name, and with it a new URL. @p widget may be null.
    static bool profileRename(QWidget *parent, KaProfileModel *model, KaProfileComboBox *combo,
                              KaProfilePropertyWidget *widget);

    /// Deletes a custom profile and moves on to the one that KaProfileModel::getCurrentAvailableProfile()
    /// gives for its group. @p widget may be null.
    static bool profileDelete(QWidget *parent, KaProfileModel *model, KaProfileComboBox *combo,
                              KaProfilePropertyWidget *widget);

    /// Turns a stored choice into one for KaProfileComboBox::changeProfile().
    ///
    /// @p url and @p group come in as the settings "last_profile_url" (a file stem) and "last_profile_group".
    /// Unless @p model offers that profile in that group, they go out as the profile with the stem
    /// @p fallbackStem, failing that as the first one loaded.
    static void normalizeProfileUrlAndGroup(KaProfileModel *model, QString &url, QString &group,
                                            const QString &fallbackStem);
};
