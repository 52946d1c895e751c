#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstractpropertybrowser.h>

#include <memory>

class KaGroupBoxPropertyBrowserPrivate;

/// Lists properties in a grid, each followed by its sub-properties, with every editor open.
///
/// A property takes a block of rowSpan() grid rows: its label in the first, its editor in the last. With a
/// span of 1 the two stand side by side.
/// A property that has neither an editor nor sub-properties shows its value text.
///
/// The editor of a removed property is hidden and silent at once, and is deleted later. So a receiver of a
/// manager's signals may refill the browser while the user's edit is still being written.
class KAMPROFILE_EXPORT KaGroupBoxPropertyBrowser : public KaAbstractPropertyBrowser
{
    Q_OBJECT
public:
    /// A spacing that is not positive leaves the style's. Mind the order, which is not that of setSpacing().
    explicit KaGroupBoxPropertyBrowser(QWidget *parent = nullptr, int rowSpan = 2, int vSpacing = -1,
                                       int hSpacing = -1);
    ~KaGroupBoxPropertyBrowser() override;

    int rowSpan() const;
    /// Applies to the properties that are shown from now on.
    void setRowSpan(int rowSpan);

    int hSpacing() const;
    int vSpacing() const;
    /// A negative spacing stands for the style's.
    void setSpacing(int hSpacing, int vSpacing);

    /// Replaces the contents of @p editors with the editors of the top-level properties, from top to bottom.
    void widgetChildren(QList<QWidget *> &editors) const;

    /// The property whose editor last took the focus; null if that editor is gone.
    /// Editors here never close, so @p closeEditor has no effect.
    KaProperty *getEditorFocusProperty(bool closeEditor) override;
    void resetEditorFocusProperty() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void itemInserted(KaBrowserItem *item, KaBrowserItem *afterItem) override;
    void itemRemoved(KaBrowserItem *item) override;
    void itemChanged(KaBrowserItem *item) override;

private:
    const std::unique_ptr<KaGroupBoxPropertyBrowserPrivate> d;
};
