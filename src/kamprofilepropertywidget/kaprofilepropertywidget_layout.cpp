// The widgets around the browser, and the settings that they keep.

#include "kaprofilepropertywidget_p.h"

#include <kafc/kapref.h>
#include <kamprofile/profilekeys_p.h>
#include <kapropertybrowser/browsers/kagroupboxpropertybrowser.h>
#include <kapropertybrowser/browsers/katreepropertybrowser.h>
#include <kapropertybrowser/kaproperty.h>

#include <QActionGroup>
#include <QBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>

namespace {

constexpr QLatin1StringView MoreShownKey("button_adv_show");
// One entry serves all widgets, so the last one to store its state determines what the next one
// restores.
constexpr QLatin1StringView SplitterKey("property_splitter");
constexpr int DefaultColumnWidth = 150;

// The object name keeps the widths of differently named trees apart: a tree called "x" uses
// "x_tree_splitter_pos". The name has to be the same in restoreSettings() and storeSettings(), or
// the stored width is not found again.
QString columnWidthKey(const KaTreePropertyBrowser *browser)
{
    return browser->objectName() + QLatin1StringView("_tree_splitter_pos");
}

// The stored setting, not the checked state of the button, decides the button's text and what the
// next click does.
bool isMoreShown()
{
    return KaPref::value(MoreShownKey, false).toBool();
}

QString moreButtonText()
{
    return isMoreShown() ? KaProfilePropertyWidget::tr("More <<") : KaProfilePropertyWidget::tr("More >>");
}

QString menuButtonToolTip()
{
    return KaProfilePropertyWidget::tr("Choose profile category");
}

// Passing the parent to the constructor installs the layout on that widget, which then owns it.
template <class Layout>
Layout *createTightLayout(QWidget *parent)
{
    auto *layout = new Layout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

// The browser must exist already, since createSplitter() places it. The action group has to be
// there before addGroupEntry() fills the menu, and the splitter needs its panes before
// restoreSettings() applies the stored sizes to them.
void KaProfilePropertyWidgetPrivate::_initUIVars()
{
    QObject::connect(&groupMenu, &QMenu::aboutToShow, q, &KaProfilePropertyWidget::slotGroupMenuAboutToShow);
    groupActions = new QActionGroup(q);
    QObject::connect(groupActions, &QActionGroup::triggered, q,
                     &KaProfilePropertyWidget::slotGroupActionTriggered);

    auto *layout = createTightLayout<QVBoxLayout>(q);
    if (!moreButtonLayout)
        layout->addWidget(createToolBar());
    createSplitter();
    layout->addWidget(splitter);
    if (moreButtonLayout)
        layout->addLayout(createMoreButtonRow());

    restoreSettings();
    // Skins expect the style-sheet style, which any sheet brings, even one that Qt cannot parse.
    q->setStyleSheet(QStringLiteral("{foo {}"));
}

QWidget *KaProfilePropertyWidgetPrivate::createToolBar()
{
    menuButton = new QPushButton;
    menuButton->setObjectName(QStringLiteral("profile_property_widget_menu_button"));
    menuButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The button does not take ownership of the menu, which remains a member of the private
    // object.
    menuButton->setMenu(&groupMenu);
    menuButton->setToolTip(menuButtonToolTip());

    floatButton = new QToolButton;
    floatButton->setObjectName(QString(ObjectName::FloatButton));
    floatButton->setCheckable(true);
    floatButton->setChecked(KaPref::value(QStringLiteral("property_window_visible"), false).toBool());
    // The signal clicked() is not emitted by setChecked(), so setting the state from code does not
    // ask for the window to be shown or hidden.
    QObject::connect(floatButton, &QToolButton::clicked, q, &KaProfilePropertyWidget::slotFloatBtnClick);

    auto *toolBar = new QFrame;
    toolBar->setObjectName(QStringLiteral("propToolBar"));
    auto *layout = createTightLayout<QHBoxLayout>(toolBar);
    layout->addWidget(menuButton);
    layout->addStretch(1);
    layout->addWidget(floatButton);
    toolBar->setStyleSheet(QStringLiteral("foo{}"));
    return toolBar;
}

QLayout *KaProfilePropertyWidgetPrivate::createMoreButtonRow()
{
    // Must precede moreButtonText(), which reads this setting: the row thus starts with "More >>",
    // whatever was stored before.
    KaPref::setValue(MoreShownKey, false, false);

    moreButton = new QPushButton(moreButtonText(), q);
    moreButton->setObjectName(QStringLiteral("switchAdvancedBtn"));
    moreButton->setFixedWidth(100);
    moreButton->setCheckable(true);
    QObject::connect(moreButton, &QPushButton::clicked, q,
                     &KaProfilePropertyWidget::slotButtonAdvancedClicked);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(5, 1, 5, 1);
    row->addStretch(1);
    row->addWidget(moreButton, 0, Qt::AlignHCenter);
    return row;
}

void KaProfilePropertyWidgetPrivate::createSplitter()
{
    splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("rk_pb_splitter"));
    splitter->setContentsMargins(0, 0, 0, 0);
    splitter->setHandleWidth(6);

    // Created in every layout, even where it stays hidden, because the slots for the tips and
    // their colour use it without a null check.
    tipsPane = new QTextBrowser;
    tipsPane->setObjectName(QStringLiteral("rk_pb_tips"));

    if (QWidget *pane = createBrowserPane())
        splitter->addWidget(pane);
    splitter->addWidget(tipsPane);
    tipsPane->setVisible(treeMode && !moreButtonLayout);

    for (int i = 0; i < splitter->count(); ++i) {
        splitter->setCollapsible(i, false);
        splitter->handle(i)->setContentsMargins(0, 0, 0, 0);
    }
    // The split is five to one: a height of 480 gives 400 and 80. Only the first pane gets a
    // stretch factor, so it takes up the extra space when the widget grows.
    const int height = splitter->height();
    splitter->setSizes({5 * height / 6, height / 6});
    splitter->setStretchFactor(0, 1);
}

/// Null for a tree with the More button, a layout that has room for the column of editors only.
QWidget *KaProfilePropertyWidgetPrivate::createBrowserPane()
{
    if (gridBrowser) {
        auto *scrollArea = new QScrollArea;
        scrollArea->setObjectName(QStringLiteral("rk_pb_scrollarea"));
        // A null viewport makes Qt create a plain new one and delete the old. This has to come
        // before setWidget(), which makes the browser a child of the current viewport.
        scrollArea->setViewport(nullptr);
        scrollArea->setWidgetResizable(true);
        scrollArea->setWidget(gridBrowser);
        return scrollArea;
    }
    if (!moreButtonLayout)
        return treeBrowser;
    // The tree goes into no layout here, so it must be hidden explicitly; the pointer stays in use
    // as the browser.
    treeBrowser->hide();
    return nullptr;
}

void KaProfilePropertyWidgetPrivate::updateFloatButtonToolTip()
{
    if (!floatButton)
        return;
    // The text names what the next click will do, so a checked button offers to hide.
    floatButton->setToolTip(floatButton->isChecked()
                                ? KaProfilePropertyWidget::tr("Hide advanced profile settings")
                                : KaProfilePropertyWidget::tr("Show advanced profile settings"));
}

void KaProfilePropertyWidgetPrivate::restoreSettings()
{
    if (treeBrowser)
        treeBrowser->setSplitterPosition(
            KaPref::value(columnWidthKey(treeBrowser), DefaultColumnWidth).toInt());
    // An empty byte array is rejected by restoreState(), which leaves the sizes from
    // createSplitter() in force.
    splitter->restoreState(KaPref::value(SplitterKey).toByteArray());
}

// Needs the splitter and the browser alive. The visible group is stored only by a widget with the
// column of editors, so a tree does not overwrite that choice.
void KaProfilePropertyWidgetPrivate::storeSettings() const
{
    KaPref::setValue(SplitterKey, splitter->saveState(), false);
    if (treeBrowser)
        KaPref::setValue(columnWidthKey(treeBrowser), treeBrowser->splitterPosition(), false);
    else
        KaPref::setValue(SettingKey::WidgetVisibleGroup, visibleGroup, false);
}

// Each layout has only some of the buttons, hence the checks. createToolBar() leaves the menu
// button without a text, so this must also run once after construction, not just on a change of
// language.
void KaProfilePropertyWidget::updateButtonText()
{
    if (d->moreButton) {
        d->moreButton->setText(moreButtonText());
        d->moreButton->setToolTip(d->moreButton->text());
    }
    if (d->menuButton) {
        d->menuButton->setToolTip(menuButtonToolTip());
        d->menuButton->setText(tr("Profile"));
    }
    d->updateFloatButtonToolTip();
}

void KaProfilePropertyWidget::slotFloatBtnClick(bool checked)
{
    // Receivers run before the tip is renewed. If one of them changes the button's state, the tip
    // follows that state, not the argument.
    Q_EMIT showFloatWindow(checked);
    d->updateFloatButtonToolTip();
}

void KaProfilePropertyWidget::slotButtonAdvancedClicked()
{
    const bool show = !isMoreShown();
    // Stored before the text is renewed and the signal sent, since moreButtonText() and any
    // receiver that reads the setting need the new state.
    KaPref::setValue(MoreShownKey, show, false);
    if (d->moreButton)
        d->moreButton->setText(moreButtonText());
    Q_EMIT showFloatWindow(show);
}

void KaProfilePropertyWidget::slotTreePropertyBrowserCurrentItemChanged(KaBrowserItem *item)
{
    // Without a current item the pane is cleared, so no tip of an earlier item lingers.
    d->tipsPane->setText(item ? item->property()->toolTip() : QString());
}

QString KaProfilePropertyWidget::defaultInfoTextColor() const
{
    if (!d->infoColor.isValid())
        return QStringLiteral("0");
    return QString::asprintf("%d|%d|%d", d->infoColor.red(), d->infoColor.green(), d->infoColor.blue());
}

void KaProfilePropertyWidget::setDefaultInfoTextColor(const QString &text)
{
    // The "0" that defaultInfoTextColor() returns for an unset colour has one part, so passing it
    // back changes nothing.
    const QStringList parts = text.split(u'|');
    if (parts.size() != 3)
        return;

    // Text that is no number counts as 0, and the rest is clamped: "300|-5|x" becomes 255, 0, 0.
    const auto component = [&parts](int i) { return qBound(0, parts.at(i).toInt(), 255); };
    d->infoColor.setRgb(component(0), component(1), component(2));
    d->tipsPane->setTextColor(d->infoColor);
    // The colour applies only to text that is set after it.
    d->tipsPane->setPlainText(d->tipsPane->toPlainText());
}
