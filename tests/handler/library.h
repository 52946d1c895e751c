#pragma once

#include <kafc/kaenvironment.h>
#include <kamprofile/kamprofiledata.h>
#include <kamprofile/kaprofilemodel.h>
#include <kamprofilecombobox/kaprofilecombobox.h>
#include <kamprofilehandler/kamprofilehandler.h>
#include <kamprofilepropertywidget/kaprofilepropertywidget.h>
#include <kamprofilepropertywidget/profilepropertywindow.h>
#include <support/samples.h>
#include <support/testsupport.h>

inline void setProductInfo(const QHash<QString, QString> &info)
{
    KaEnvironment environment = KaEnvironment::current();
    environment.productInfo = info;
    environment.install();
}

/// The façade with all that it builds, which it deletes as a host must.
struct Library : KamProfileHandler
{
    explicit Library(int flags = ComboBox | PropertyWidget | CustomProfiles, QWidget *parent = nullptr)
        : KamProfileHandler(flags, parent)
    {
    }

    ~Library()
    {
        delete profileWindow();
        delete profileWidget();
        delete profileCombobox();
        delete profileModel();
    }

    /// Makes the profile current in the selector and shows it in the editor.
    void choose(const QString &url)
    {
        KamProfileData record = TestSupport::presetRecord(url);
        profileCombobox()->changeProfile(url, TestSupport::store().templateCatalogName(url), false, {});
        profileWidget()->putProfileData({&record});
    }
};

/// Saves the MP4 sample as a custom profile, and returns its URL.
inline QString addCustomProfile(const QString &name)
{
    return TestSupport::store().saveasCustomProfile(
        name, TestSupport::presetRecord(TestSupport::store().templateUrl("mp4")));
}
