#pragma once

#include "editorfactories_p.h"
#include "kaprofilepropertymanager.h"
#include "kaprofilepropertywidget.h"

#include <kapropertybrowser/propertypointer_p.h>

#include <QColor>
#include <QDomDocument>
#include <QMenu>
#include <QPointer>

class KaGroupBoxPropertyBrowser;
class KaTreePropertyBrowser;
class QActionGroup;
class QPushButton;
class QSplitter;
class QTextBrowser;
class QToolButton;

class KaProfilePropertyWidgetPrivate
{
public:
    /// The failure points, by the numbers under which the trace log knows them.
    enum class Failure {
        NoRecords = 1,
        NoManager = 2,
        NoTree = 3,
        NoProfileTemplate = 4,
        NoLinkedItem = 5,
        NoMergedItem = 6,
        NoFileNameItem = 7,
        UnknownRateMode = 8,
    };
    static void trace(Failure failure);

    KaProfilePropertyWidgetPrivate(KaProfilePropertyWidget *widget, bool treeMode, bool moreButtonLayout,
                                   bool advVideoOptionsEntry);

    // Browser and manager
    void _initPropertyBrowsers();
    void _initPropertyManagers();
    void createManager();
    void releaseManager();
    KaAbstractPropertyBrowser *browser() const;

    // Layout
    void _initUIVars();
    QWidget *createToolBar();
    QLayout *createMoreButtonRow();
    void createSplitter();
    QWidget *createBrowserPane();
    void updateFloatButtonToolTip();
    void restoreSettings();
    void storeSettings() const;

    // Groups
    void _initGroupMenu();
    void addGroupEntry(const QString &tag, const QString &label);
    QAction *visibleGroupEntry() const;
    QList<KaProperty *> visibleGroupProperties() const;
    bool fillBrowser();
    QList<QWidget *> tabOrder() const;

    // Loading
    enum class Rebuild {
        Refused,
        Done,
        Superseded, ///< A receiver of rootPropertyReplaced() has had yet another tree built.
    };
    /// Fills in what the shared templates say of the elements of @p doc, in the store's language.
    static void complete(QDomDocument &doc);
    Rebuild rebuildTree(QDomDocument *doc);
    void showRecords(const QList<KamProfileData *> &records, const KamProfileData &merged);

    // Language
    KamProfileData captureValues() const;

    KaProfilePropertyWidget *const q;
    const bool treeMode;
    const bool moreButtonLayout;
    const bool advVideoOptionsEntry;

    /// A child of the widget that created it. Null once an adopted one has died.
    QPointer<KaProfilePropertyManager> manager;
    /// Any widget that shares the tree may delete it.
    PropertyPointer root;
    /// The document of the root's element, which does not keep it alive by itself.
    QDomDocument rootDocument;
    /// What the tree was built from, out of reach of the caller's later changes. Null for an adopted tree.
    QDomDocument templateCopy;
    const EditorFactories factories;

    // Exactly one of the two exists.
    KaGroupBoxPropertyBrowser *gridBrowser = nullptr;
    KaTreePropertyBrowser *treeBrowser = nullptr;

    // Either the first two exist, or the third.
    QPushButton *menuButton = nullptr;
    QToolButton *floatButton = nullptr;
    QPushButton *moreButton = nullptr;

    QSplitter *splitter = nullptr;
    QTextBrowser *tipsPane = nullptr;
    QMenu groupMenu;
    QActionGroup *groupActions = nullptr;
    QAction *advVideoOptionsAction = nullptr;

    QString language;
    QString visibleGroup;
    QColor infoColor;
    bool offersBitCalc = false;
};
