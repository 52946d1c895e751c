/*
 * Builds a tool window from a properties widget with a button below it, and connects the two to an
 * owner outside. A tree comes in through setRootProperty(), either directly or by way of
 * slotRootPropertyReplaced(), and is shown while its manager is muted. The window holds no profile
 * values itself: a click on the button and the closing of the window go out as signals for the
 * owner to act on. The visible group is stored whenever the slot for it is called, and once more
 * on destruction.
 */
#include "profilepropertywindow.h"

#include "kaprofilepropertywidget.h"
#include "scopedmute_p.h"

#include <kafc/kapref.h>
#include <kafc/kawidgethelper.h>
#include <kamprofile/profilekeys_p.h>
#include <kapropertybrowser/kaabstractpropertymanager.h>
#include <kapropertybrowser/kaproperty.h>

#include <QBoxLayout>
#include <QPushButton>

namespace {

void updateTitle(ProfilePropertyWindow *window)
{
    const QString title = ProfilePropertyWindow::tr("Advanced Profile Settings");
    // Where a widget helper exists, the title is set through it, and the window's own title serves
    // only without one.
    if (KaWidgetHelper *helper = window->widgetHelper())
        helper->setAllWindowTitle(title);
    else
        window->setWindowTitle(title);
}

} // namespace

class ProfilePropertyWindowPrivate
{
public:
    // Both are children of the window, which deletes them, so these pointers own nothing.
    KaProfilePropertyWidget *propWidget = nullptr;
    QPushButton *applyToAllBtn = nullptr;
};

ProfilePropertyWindow::ProfilePropertyWindow(QWidget *parent)
    : KaWidget(parent, Qt::Window, true, false)
    , d(std::make_unique<ProfilePropertyWindowPrivate>())
{
    setObjectName(QStringLiteral("rk_profile_property_window"));
    // This replaces the flags given to the base class. The customize hint switches off the default
    // title bar buttons, which leaves the title and the close button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setSizingEnabled(true);

    d->propWidget = new KaProfilePropertyWidget(this, {}, true, false, true);
    d->applyToAllBtn = new QPushButton(this);
    d->applyToAllBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(d->applyToAllBtn, &QPushButton::clicked, this, &ProfilePropertyWindow::slotApplyToAll);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(5, 1, 5, 1);
    buttonRow->addStretch();
    buttonRow->addWidget(d->applyToAllBtn);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->propWidget);
    layout->addLayout(buttonRow);

    updateTitle(this);
    if (KaWidgetHelper *helper = widgetHelper())
        helper->frame()->setProperty("single_system_close_btn", true);
}

ProfilePropertyWindow::~ProfilePropertyWindow()
{
    // An open editor commits as it loses the focus, and the host may answer that with a new tree. Left to the
    // base's destructor, the tree would reach a window that is half gone.
    if (QWidget *editor = focusWidget())
        editor->clearFocus();
    // Called directly, so the group is stored even if no signal is connected to the slot. It has
    // to happen here, while the private data still exists.
    slotVisibleGroupChanged(d->propWidget->visibleGroup());
}

KaProfilePropertyWidget *ProfilePropertyWindow::propWidget() const
{
    return d->propWidget;
}

void ProfilePropertyWindow::setRootProperty(KaProperty *root)
{
    if (!root)
        return;
    // The manager belongs to the tree and not to this window, so the mute also covers the other
    // widget that shows the tree.
    const ScopedMute mute(root->propertyManager());
    d->propWidget->setRootProperty(root);
    d->propWidget->refreshVisibleGroup();
}

void ProfilePropertyWindow::setApplyToAllEnabled(bool enable)
{
    d->applyToAllBtn->setEnabled(enable);
}

void ProfilePropertyWindow::updateResource()
{
    updateTitle(this);
    d->applyToAllBtn->setText(tr("Apply to All"));
}

void ProfilePropertyWindow::slotRootPropertyReplaced(KaProperty *newProp)
{
    // An earlier receiver of the signal may have loaded other records, which deleted newProp.
    const auto *widget = qobject_cast<KaProfilePropertyWidget *>(sender());
    // A direct call has no sender, and then the argument is used. If the sender has no tree any
    // more, setRootProperty() ignores the null.
    setRootProperty(widget ? widget->rootProp() : newProp);
}

void ProfilePropertyWindow::slotVisibleGroupChanged(const QString &newGroup)
{
    KaPref::setValue(SettingKey::WindowVisibleGroup, newGroup, false);
}

void ProfilePropertyWindow::slotApplyToAll()
{
    Q_EMIT applyProfileToAllItem();
}

void ProfilePropertyWindow::closeEvent(QCloseEvent *event)
{
    KaWidget::closeEvent(event);
    // Sent after the base class has handled the event, whether or not it accepted it.
    Q_EMIT closed();
}
