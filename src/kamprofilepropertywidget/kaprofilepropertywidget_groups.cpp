// The group menu, and which properties the browser shows.

#include "kaprofilepropertywidget_p.h"

#include "profiletree_p.h"
#include "treewatch_p.h"

#include <kafc/kapref.h>
#include <kamprofile/kaprofilemanager.h>
#include <kamprofile/profilekeys_p.h>
#include <kapropertybrowser/browsers/kagroupboxpropertybrowser.h>
#include <kapropertybrowser/kaproperty.h>

#include <QActionGroup>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr QLatin1StringView ShowAdvancedKey("show_adv_option");

struct Group
{
    QString tag;
    QString label;
};

QList<Group> pairUp(const QStringList &tags, const QStringList &labels)
{
    QList<Group> groups;
    for (qsizetype i = 0; i < tags.size(); ++i)
        groups.append({tags.at(i), labels.value(i)});
    return groups;
}

/// The simple group, then the streams, then the other plain groups.
QList<Group> groupsInMenuOrder()
{
    const KaProfileManager *store = KaProfileManager::instance();
    QList<Group> groups = pairUp(store->groupListTags(), store->groupListLabels());
    for (const Group &group : pairUp(store->groupTags(), store->groupLabels())) {
        if (group.tag.compare(Tag::Simple, Qt::CaseInsensitive) == 0)
            groups.prepend(group);
        else
            groups.append(group);
    }
    return groups;
}

/// A group with a value needs a row of its own. The menu names a plain one, so its items suffice.
QList<KaProperty *> topLevelRows(const QList<KaProperty *> &groups, const KaProperty *root)
{
    if (groups.last() != root && groups.last()->hasValue())
        return groups;

    QList<KaProperty *> items = groups.last()->subProperties();
    items.removeIf([](const KaProperty *item) { return item->propertyName() == ItemId::Simple; });
    return items;
}

void showAdvancedOptions(const QList<KaProperty *> &properties, bool show, const TreeWatch &watch)
{
    for (KaProperty *property : properties) {
        const bool intact = watch.run(
            [&] {
                if (ProfileTree::note(property, Attr::AdvancedOption).toBool())
                    property->setVisible(show);
            },
            [&] { showAdvancedOptions(property->subProperties(), show, watch); });
        if (!intact)
            return;
    }
}

} // namespace

void KaProfilePropertyWidgetPrivate::_initGroupMenu()
{
    groupMenu.clear();
    for (const Group &group : groupsInMenuOrder())
        addGroupEntry(group.tag, group.label);
    if (treeMode)
        addGroupEntry(AllGroups, KaProfilePropertyWidget::tr("All"));

    if (advVideoOptionsEntry) {
        groupMenu.addSeparator();
        advVideoOptionsAction =
            groupMenu.addAction(KaProfilePropertyWidget::tr("Show Advanced Video Options"));
        advVideoOptionsAction->setCheckable(true);
        advVideoOptionsAction->setChecked(q->isAdvVideoOptsVisible());
        QObject::connect(advVideoOptionsAction, &QAction::toggled, q,
                         &KaProfilePropertyWidget::slotShowAdvancedVideoOptions);
    }
}

void KaProfilePropertyWidgetPrivate::addGroupEntry(const QString &tag, const QString &label)
{
    QAction *entry = groupMenu.addAction(label);
    entry->setData(tag);
    entry->setCheckable(true);
    groupActions->addAction(entry);
}

QAction *KaProfilePropertyWidgetPrivate::visibleGroupEntry() const
{
    const QList<QAction *> entries = groupActions->actions();
    const auto found = std::find_if(entries.begin(), entries.end(), [this](const QAction *entry) {
        return entry->data().toString() == visibleGroup;
    });
    return found == entries.end() ? nullptr : *found;
}

/// Matching a part of the name finds the extra audio streams along with the standard one.
/// For the group "all", the result is the root.
QList<KaProperty *> KaProfilePropertyWidgetPrivate::visibleGroupProperties() const
{
    if (!root)
        return {};

    QList<KaProperty *> groups = root->subProperties();
    groups.removeIf([this](const KaProperty *group) {
        return !group->propertyName().contains(visibleGroup, Qt::CaseInsensitive);
    });
    if (groups.isEmpty() && visibleGroup == AllGroups)
        groups.append(root);
    return groups;
}

/// False, with the browser empty, when the tree has no such group.
bool KaProfilePropertyWidgetPrivate::fillBrowser()
{
    // The host hears of each option that comes or goes, and may then load another tree: so the groups are
    // looked up again afterwards.
    q->showAdvancedVideoOptions(visibleGroupProperties(), q->isAdvVideoOptsVisible());

    browser()->clear();
    const QList<KaProperty *> groups = visibleGroupProperties();
    if (groups.isEmpty())
        return false;
    for (KaProperty *row : topLevelRows(groups, root))
        browser()->addProperty(row);
    return true;
}

QList<QWidget *> KaProfilePropertyWidgetPrivate::tabOrder() const
{
    QList<QWidget *> editors;
    gridBrowser->widgetChildren(editors);
    return QList<QWidget *>{menuButton, floatButton} + editors;
}

QString KaProfilePropertyWidget::visibleGroup() const
{
    return d->visibleGroup;
}

void KaProfilePropertyWidget::setVisibleGroup(const QString &group, bool force)
{
    if (group == d->visibleGroup && !force)
        return;
    d->visibleGroup = group;
    refreshVisibleGroup();
}

void KaProfilePropertyWidget::refreshVisibleGroup()
{
    QAction *entry = d->visibleGroupEntry();
    if (!entry)
        return;
    entry->setChecked(true);

    if (d->root) {
        if (!d->fillBrowser())
            return;
        Q_EMIT visibleGroupChanged(visibleGroup());
    }
    if (d->gridBrowser)
        Q_EMIT rearrangeTabOrder(d->tabOrder());
}

void KaProfilePropertyWidget::updateTitleLabel()
{
    if (!d->treeMode)
        return;
    d->_initGroupMenu();
    refreshVisibleGroup();
}

void KaProfilePropertyWidget::slotGroupActionTriggered(QAction *action)
{
    const QString group = action->data().toString();
    if (group == d->visibleGroup)
        return;
    setVisibleGroup(group, false);
    Q_EMIT visibleGroupChangedForTQZ(visibleGroup());
}

bool KaProfilePropertyWidget::isAdvVideoOptsVisible() const
{
    return KaPref::value(ShowAdvancedKey, false).toBool();
}

void KaProfilePropertyWidget::showAdvancedVideoOptions(KaProperty *prop, bool show)
{
    if (prop)
        showAdvancedVideoOptions(QList<KaProperty *>{prop}, show);
}

void KaProfilePropertyWidget::showAdvancedVideoOptions(const QList<KaProperty *> &props, bool show)
{
    showAdvancedOptions(props, show, TreeWatch(props.value(0)));
}

/// Another widget may have changed the setting since the menu was last open.
void KaProfilePropertyWidget::slotGroupMenuAboutToShow()
{
    if (d->advVideoOptionsAction)
        d->advVideoOptionsAction->setChecked(isAdvVideoOptsVisible());
}

void KaProfilePropertyWidget::slotGroupValueChanged(KaProperty *prop)
{
    showAdvancedVideoOptions(prop, isAdvVideoOptsVisible());
}

void KaProfilePropertyWidget::slotShowAdvancedVideoOptions(bool show)
{
    // Stored first: the host may load another tree on hearing of the first option, and that must follow.
    KaPref::setValue(ShowAdvancedKey, show, false);
    showAdvancedVideoOptions(rootProp(), show);
}
