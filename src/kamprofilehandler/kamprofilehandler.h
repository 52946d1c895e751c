#pragma once

#include <kamprofile_export.h>

#include <QString>

#include <memory>

class KamProfileHandlerPrivate;
class KaProfileComboBox;
class KaProfileModel;
class KaProfilePropertyWidget;
class ProfilePropertyWindow;
class QWidget;

/// Where a host enters the library: loads the templates, then builds and wires the selector and the editor.
///
/// The host owns what the accessors return, and places the widgets in its own windows. It deletes the
/// property window first, then the other widgets, then the model; each stores its settings as it goes.
class KAMPROFILE_EXPORT KamProfileHandler
{
public:
    /// Combined with "|".
    enum Flag {
        ComboBox = 1,
        PropertyWidget = 2,
        PropertyWindow = 4, ///< At once, rather than at the first showProfileWindow().
        CustomProfiles = 8, ///< Load the user's profiles too.
    };

    /// @p parent is the parent of the property window only.
    explicit KamProfileHandler(int flags, QWidget *parent = nullptr);
    ~KamProfileHandler();

    /// Never null.
    KaProfileModel *profileModel() const;
    /// Null without its flag. A host may assign another combo box, or null, for retranslate() to use.
    KaProfileComboBox *&profileCombobox();
    /// Null without its flag.
    KaProfilePropertyWidget *profileWidget() const;
    /// Null until it is built.
    ProfilePropertyWindow *profileWindow() const;

    /// Gives a new interface language to the store and to the widgets.
    void retranslate(const QString &lang);

    /// Shows or closes the property window. One that has to be built for this has no parent.
    void showProfileWindow(bool show);

private:
    const std::unique_ptr<KamProfileHandlerPrivate> d;
};
