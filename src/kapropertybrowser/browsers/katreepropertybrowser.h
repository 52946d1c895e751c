#pragma once

#include <kamprofile_export.h>
#include <kapropertybrowser/kaabstractpropertybrowser.h>

#include <memory>

class KaTreePropertyBrowserPrivate;

/// Shows properties as a tree of labels and values, with at most one editor open.
///
/// A click on a value opens its editor; so do Space, Return and Enter on the current row. The edge between
/// the columns can be dragged in any row, and a double click fits the first column to its labels.
///
/// For an item that this browser does not show, setters do nothing and getters give a default.
class KAMPROFILE_EXPORT KaTreePropertyBrowser : public KaAbstractPropertyBrowser
{
    Q_OBJECT
    Q_PROPERTY(int indentation READ indentation WRITE setIndentation)
    Q_PROPERTY(bool rootIsDecorated READ rootIsDecorated WRITE setRootIsDecorated)
    Q_PROPERTY(bool alternatingRowColors READ alternatingRowColors WRITE setAlternatingRowColors)
    Q_PROPERTY(bool headerVisible READ isHeaderVisible WRITE setHeaderVisible)
    Q_PROPERTY(ResizeMode resizeMode READ resizeMode WRITE setResizeMode)
    Q_PROPERTY(int splitterPosition READ splitterPosition WRITE setSplitterPosition)
    Q_PROPERTY(bool propertiesWithoutValueMarked READ propertiesWithoutValueMarked WRITE
                   setPropertiesWithoutValueMarked)
public:
    /// How the columns get their widths, as in QHeaderView.
    enum ResizeMode { Interactive, Stretch, Fixed, ResizeToContents };
    Q_ENUM(ResizeMode)

    /// Starts with a visible header, stretched columns and alternating row colours.
    explicit KaTreePropertyBrowser(QWidget *parent = nullptr);
    ~KaTreePropertyBrowser() override;

    int indentation() const;
    void setIndentation(int indentation);

    bool rootIsDecorated() const;
    void setRootIsDecorated(bool decorated);

    bool alternatingRowColors() const;
    void setAlternatingRowColors(bool enable);

    bool isHeaderVisible() const;
    void setHeaderVisible(bool visible);

    ResizeMode resizeMode() const;
    void setResizeMode(ResizeMode mode);

    /// The width of the first column.
    int splitterPosition() const;
    void setSplitterPosition(int position);

    /// Whether groups stand out as dark rows, which carry an expand icon while the root is not decorated.
    bool propertiesWithoutValueMarked() const;
    void setPropertiesWithoutValueMarked(bool marked);

    /// A new item starts expanded.
    bool isExpanded(KaBrowserItem *item) const;
    void setExpanded(KaBrowserItem *item, bool expanded);

    /// The colour that was given to @p item itself.
    QColor backgroundColor(KaBrowserItem *item) const;
    /// Colours @p item and the items below it. An invalid colour takes the item's own away.
    void setBackgroundColor(KaBrowserItem *item, const QColor &color);
    /// The colour of @p item, or of its nearest ancestor that has one.
    QColor calculatedBackgroundColor(KaBrowserItem *item) const;

    /// Makes @p item current and opens its editor.
    void editItem(KaBrowserItem *item);

    /// The property for which an editor was last asked, until it is reset or its row goes.
    /// With @p closeEditor, that editor commits and closes first.
    KaProperty *getEditorFocusProperty(bool closeEditor) override;
    void resetEditorFocusProperty() override;

Q_SIGNALS:
    void collapsed(KaBrowserItem *item);
    void expanded(KaBrowserItem *item);

protected:
    void itemInserted(KaBrowserItem *item, KaBrowserItem *afterItem) override;
    void itemRemoved(KaBrowserItem *item) override;
    void itemChanged(KaBrowserItem *item) override;

private:
    const std::unique_ptr<KaTreePropertyBrowserPrivate> d;
};
