#pragma once

#include <kafc/kadialog.h>
#include <kamprofile_export.h>

#include <memory>

class KaProfileNameDialogPrivate;

/// Asks for the name of a custom profile. It changes nothing itself.
///
/// It proposes a free name, refuses those of the application's profiles, and asks before it accepts the name
/// of another custom profile.
class KAMPROFILE_EXPORT KaProfileNameDialog : public KaDialog
{
    Q_OBJECT
public:
    enum KAPDIALOG_TYPE : int {
        KAP_SAVE_AS = 0, ///< For a new custom profile made from an application profile.
        KAP_RENAME = 1,  ///< For a custom profile that exists.
    };

    /// @p url is the profile that is saved under a new name, or renamed.
    KaProfileNameDialog(KAPDIALOG_TYPE type, const QString &url, QWidget *parent = nullptr);
    ~KaProfileNameDialog() override;

    /// The name entered, without blanks around it.
    QString newName() const;
    /// Whether the user agreed to replace the custom profile that has that name.
    bool isOverride() const;

protected:
    void updateUiState() override;

protected Q_SLOTS:
    void slotRefreshOkButton(const QString &text);
    void okAccept();

private:
    const std::unique_ptr<KaProfileNameDialogPrivate> d;
};
