/*
 * Assembles a profile selector and a property editor according to a mask of flags. The constructor
 * loads the shared KaProfileManager, builds the model, then the combo box, the property widget and
 * the window, in that order. The window takes its root property from the property widget and
 * follows its replacement by signal, so the widget has to exist first. retranslate() and
 * showProfileWindow() later work on whichever parts are there, and the second builds the window if
 * need be.
 */
#include "kamprofilehandler.h"

#include <kafc/ka.h>
#include <kafc/kalangitemmodel.h>
#include <kafc/kapref.h>
#include <kamprofile/kaprofilemanager.h>
#include <kamprofile/kaprofilemodel.h>
#include <kamprofile/profilekeys_p.h>
#include <kamprofile/tracelog_p.h>
#include <kamprofilecombobox/kaprofilecombobox.h>
#include <kamprofilecombobox/selectorskin_p.h>
#include <kamprofilepropertywidget/kaprofilepropertywidget.h>
#include <kamprofilepropertywidget/profilepropertywindow.h>

#include <QDir>
#include <QPointer>
#include <QToolButton>

namespace {

/// The failure points, by the numbers under which the trace log knows them.
enum class Failure {
    WindowWithoutWidget = 1,
    UnknownViewType = 2,
    NoPopupBuilt = 3,
};

void trace(Failure failure)
{
    logFailure("kamprofilehandler/kamprofilehandler", int(failure));
}

QStringList splitNames(const QString &text)
{
    // "a||b" gives two names, and an empty text gives an empty list rather than one empty name,
    // which is what applyProductFilters() tests for.
    return text.split(u'|', Qt::SkipEmptyParts);
}

QString textOr(const QString &text, const QString &fallback)
{
    return text.isEmpty() ? fallback : text;
}

/// A filter that the product leaves empty keeps whatever the host has given the store.
void applyProductFilters(KaProfileManager *store)
{
    // Pairs each product setting with the setter that takes its names, so that one loop serves all
    // three.
    static constexpr std::pair<const char *, void (KaProfileManager::*)(const QStringList &)> Filters[] = {
        {"profile_filter", &KaProfileManager::setProfileFilter},
        {"profile_group_filter", &KaProfileManager::setProfileGroupFilter},
        {"property_group_filter", &KaProfileManager::setPropertyGroupFilter},
    };
    for (const auto &[key, setFilter] : Filters) {
        const QStringList names = splitNames(Ka::productInfo(QLatin1StringView(key)));
        if (!names.isEmpty())
            (store->*setFilter)(names);
    }
}

void loadStore(bool withCustomProfiles)
{
    KaProfileManager *store = KaProfileManager::instance();
    // The language and the filters go in first, so the store has them by the time it loads the
    // templates.
    store->setLang(KaLangItemModel::currentLangName());
    applyProductFilters(store);
    store->loadTemplates(QDir::toNativeSeparators(KaPref::appDir() + "/profiles"));
    if (withCustomProfiles)
        store->loadCustomTemplates();
}

KaProfileModel *createModel()
{
    // An unknown type name from the product is passed on as it is; initProfileCombobox() is where
    // it gets logged.
    auto *model = new KaProfileModel(
        textOr(Ka::productInfo(QStringLiteral("profile_combobox_type")), KaProfileViewType::Group));
    model->setIconDir(selectorImageDir());
    model->setRecentProfiles(splitNames(KaPref::value(SettingKey::RecentProfiles).toString()));
    // Comes last, so that the refresh finds the icon folder and the recent profiles in place.
    model->refresh();
    return model;
}

void restoreVisibleGroup(KaProfilePropertyWidget *widget, const QString &key, const QString &fallback)
{
    // The outer textOr() covers a setting that is stored but empty.
    widget->setVisibleGroup(textOr(KaPref::value(key, fallback).toString(), fallback), false);
}

} // namespace

class KamProfileHandlerPrivate
{
public:
    void initProfileCombobox();
    void initProfileWidget();
    void initProfileWindow(QWidget *parent);

    KaProfileModel *model = nullptr;
    // A plain pointer that does not notice deletion. A host that deletes the combo box must reset
    // this through profileCombobox() before it calls retranslate() again.
    KaProfileComboBox *combobox = nullptr;
    // The host deletes these when it pleases, the window perhaps along with its parent.
    QPointer<KaProfilePropertyWidget> propertyWidget;
    QPointer<ProfilePropertyWindow> propertyWindow;
};

void KamProfileHandlerPrivate::initProfileCombobox()
{
    const QString viewType = model->viewType();
    // An unknown type is only logged, under both numbers; the combo box is still built and given
    // that type.
    if (viewType != KaProfileViewType::Group && viewType != KaProfileViewType::List) {
        trace(Failure::UnknownViewType);
        trace(Failure::NoPopupBuilt);
    }
    combobox = new KaProfileComboBox;
    // Connected before the combo box is initialised, so a profile change announced during that
    // step also reaches the recent profiles.
    QObject::connect(combobox, &KaProfileComboBox::currentProfileChanged, model,
                     &KaProfileModel::refreshRecentProfiles);
    combobox->initProfileCombo(viewType, model);
}

void KamProfileHandlerPrivate::initProfileWidget()
{
    constexpr bool TreeMode = false;
    constexpr bool MoreButton = false;
    constexpr bool AdvancedOptionsEntry = true;
    propertyWidget = new KaProfilePropertyWidget(nullptr, {}, TreeMode, MoreButton, AdvancedOptionsEntry);
    restoreVisibleGroup(propertyWidget, SettingKey::WidgetVisibleGroup, Tag::Simple);
}

void KamProfileHandlerPrivate::initProfileWindow(QWidget *parent)
{
    propertyWindow = new ProfilePropertyWindow(parent);
    propertyWindow->updateResource();

    KaProfilePropertyWidget *ownWidget = propertyWindow->propWidget();
    // The property widget is missing when its flag was not given or the host has deleted it. The
    // window is then built without a root property or a restored group.
    if (propertyWidget) {
        // The signal covers later replacements of the root property; the call after it hands over
        // the present one.
        QObject::connect(propertyWidget, &KaProfilePropertyWidget::rootPropertyReplaced, propertyWindow,
                         &ProfilePropertyWindow::slotRootPropertyReplaced);
        propertyWindow->setRootProperty(propertyWidget->rootProp());
        restoreVisibleGroup(ownWidget, SettingKey::WindowVisibleGroup, AllGroups);
    } else {
        trace(Failure::WindowWithoutWidget);
    }
    // Connected after the group is restored, so the window hears of later changes but not of the
    // restoring itself.
    QObject::connect(ownWidget, &KaProfilePropertyWidget::visibleGroupChanged, propertyWindow,
                     &ProfilePropertyWindow::slotVisibleGroupChanged);
}

KamProfileHandler::KamProfileHandler(int flags, QWidget *parent)
    : d(std::make_unique<KamProfileHandlerPrivate>())
{
    // The store has to be loaded before the model is built on it. As an example, flags of 3 build
    // the combo box and the property widget, and leave the window to the first
    // showProfileWindow(true).
    loadStore(flags & CustomProfiles);
    d->model = createModel();
    if (flags & ComboBox)
        d->initProfileCombobox();
    if (flags & PropertyWidget)
        d->initProfileWidget();
    if (flags & PropertyWindow)
        d->initProfileWindow(parent);
}

// Defined here because the unique_ptr needs the complete private class to delete it. The model and
// the widgets are not destroyed with it.
KamProfileHandler::~KamProfileHandler() = default;

KaProfileModel *KamProfileHandler::profileModel() const
{
    return d->model;
}

// The reference points into the private object, so it must not be used after the handler is gone.
KaProfileComboBox *&KamProfileHandler::profileCombobox()
{
    return d->combobox;
}

KaProfilePropertyWidget *KamProfileHandler::profileWidget() const
{
    // The QPointer turns null when the host deletes the widget, so callers have to check the
    // result each time.
    return d->propertyWidget;
}

ProfilePropertyWindow *KamProfileHandler::profileWindow() const
{
    return d->propertyWindow;
}

void KamProfileHandler::retranslate(const QString &lang)
{
    // The store comes first, so that a widget which asks it for names while changing language gets
    // the new ones.
    KaProfileManager::instance()->setLang(lang);
    if (d->combobox)
        d->combobox->setLang(lang);
    if (d->propertyWidget)
        d->propertyWidget->setLang(lang);
    if (d->propertyWindow) {
        d->propertyWindow->propWidget()->setLang(lang);
        d->propertyWindow->updateResource();
    }
}

void KamProfileHandler::showProfileWindow(bool show)
{
    if (!show) {
        if (d->propertyWindow)
            d->propertyWindow->close();
        return;
    }
    // This also holds after an earlier window has been destroyed, in which case a new one is
    // built.
    if (!d->propertyWindow)
        d->initProfileWindow(nullptr);
    d->propertyWindow->show();

    if (!d->propertyWidget)
        return;
    // The button is looked up by object name and may be absent. Closing returns earlier and leaves
    // its state alone.
    if (auto *floatButton = d->propertyWidget->findChild<QToolButton *>(ObjectName::FloatButton))
        floatButton->setChecked(true);
}
