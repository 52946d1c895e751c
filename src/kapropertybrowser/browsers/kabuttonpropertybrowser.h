#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstractpropertybrowser.h>

#include <memory>

class KaButtonPropertyBrowserPrivate;

/// Shows properties as rows of a name and an open editor, or the value text where there is no editor.
///
/// The name of a property with sub-properties is a button, which shows and hides them in a panel below it. A
/// new group is collapsed. The visible flag and the value icon of a property are not used.
///
/// The class is abstract: a subclass supplies getEditorFocusProperty() and resetEditorFocusProperty().
class KAMPROFILE_EXPORT KaButtonPropertyBrowser : public KaAbstractPropertyBrowser
{
    Q_OBJECT
public:
    explicit KaButtonPropertyBrowser(QWidget *parent = nullptr);
    ~KaButtonPropertyBrowser() override;

    /// Does nothing for an item without children. Emits nothing.
    void setExpanded(KaBrowserItem *item, bool expanded);
    bool isExpanded(KaBrowserItem *item) const;

Q_SIGNALS:
    /// The user has collapsed or expanded @p item.
    void collapsed(KaBrowserItem *item);
    void expanded(KaBrowserItem *item);

protected:
    void itemInserted(KaBrowserItem *item, KaBrowserItem *afterItem) override;
    void itemRemoved(KaBrowserItem *item) override;
    void itemChanged(KaBrowserItem *item) override;

private:
    const std::unique_ptr<KaButtonPropertyBrowserPrivate> d;
};
