#pragma once

#include <kafc/kawidget.h>
#include <kamprofile_export.h>
#include <kapropertybrowser/kaproperty.h>

#include <memory>

class KaProfilePropertyWidget;
class ProfilePropertyWindowPrivate;

/// The tool window "Advanced Profile Settings": another widget's properties as a tree, above "Apply to All".
///
/// The window and that widget edit one tree, and the widget reports the edits of both. The owner gives the
/// window the widget's root, and connects
/// - the widget's rootPropertyReplaced() to slotRootPropertyReplaced(), and
/// - visibleGroupChanged() of propWidget() to slotVisibleGroupChanged().
class KAMPROFILE_EXPORT ProfilePropertyWindow : public KaWidget
{
    Q_OBJECT
public:
    explicit ProfilePropertyWindow(QWidget *parent = nullptr);
    /// Stores the visible group.
    ~ProfilePropertyWindow() override;

    /// The window's own widget, which takes its language and its visible group from the owner.
    KaProfilePropertyWidget *propWidget() const;

    /// Shows the tree of @p root, without reporting a change. Null is ignored.
    void setRootProperty(KaProperty *root);

    void setApplyToAllEnabled(bool enable);

    /// Translates the title and the button, which has no text before the first call.
    void updateResource();

Q_SIGNALS:
    void closed();
    /// The user clicked "Apply to All".
    void applyProfileToAllItem();

public Q_SLOTS:
    void slotRootPropertyReplaced(KaProperty *newProp);
    /// Stores @p newGroup as the group that the window opens with.
    void slotVisibleGroupChanged(const QString &newGroup);
    void slotApplyToAll();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    const std::unique_ptr<ProfilePropertyWindowPrivate> d;
};
