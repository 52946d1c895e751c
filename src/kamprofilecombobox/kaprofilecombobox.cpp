/*
 * Keeps the current profile as a URL and a group, and shows it both on the closed box and in the
 * popup. Code sets it through changeProfile() and setCurrentItem(), which look it up in the model;
 * the user sets it through the popup, whose choice arrives in one of the two
 * slotCurrentIndexChanged(). While the code itself moves the box, m_changing keeps the index slot
 * from taking that for a choice. A rebuilt model makes the box look its profile up again.
 * setSearchShow() must come before initProfileCombo(), since the flag is read when the popup is
 * created.
 */
#include "kaprofilecombobox.h"

#include "kagroupitemview_p.h"
#include "kaprofilecombobox_p.h"
#include "kaprofilelistview_p.h"

#include <kafc/kapref.h>
#include <kamprofile/kaprofilemanager.h>
#include <kamprofile/kaprofilemodel_p.h>
#include <kamprofile/profilekeys_p.h>
#include <kamprofile/profileurl_p.h>
#include <kamprofile/tracelog_p.h>

#include <QDebug>
#include <QScopedValueRollback>

namespace {

/// The failure points, by the numbers under which the trace log knows them.
enum class Failure {
    UnknownViewType = 62,
    NoListPopup = 316,
};

void trace(Failure failure)
{
    logFailure("kamprofilecombobox/kaprofilecombobox", int(failure));
}

constexpr int VisibleRowLimit = 20;

// The first match in the order audio, picture wins, so a source with both gets the audio filter.
QString typeFilterFor(const QStringList &sourceTypes)
{
    for (const QLatin1StringView filter : {FileType::Audio, FileType::Picture}) {
        if (sourceTypes.contains(filter))
            return filter;
    }
    return NoTypeFilter;
}

bool hasGroups(const KaProfileModel *model)
{
    return model && model->viewType() == KaProfileViewType::Group;
}

// Null for a model with groups, whose top-level rows are no profiles. The model itself must not be
// null.
QStandardItem *findTopLevelProfile(const KaProfileModel *model, const QString &url)
{
    return hasGroups(model) ? nullptr : findChildByKey(model->invisibleRootItem(), url, Qt::CaseInsensitive);
}

QStandardItem *findProfileInGroup(const KaProfileModel *model, const QString &url, const QString &group)
{
    return findChildByKey(model->findGroup(group), url, Qt::CaseSensitive);
}

} // namespace

// The living combo boxes: the constructor adds and the destructor removes each one, and
// slotProfileTabChange() updates them all.
QList<KaProfileComboBox *> KaProfileComboBoxPrivate::m_controls;

KaProfileModel *KaProfileComboBoxPrivate::profileModel() const
{
    return qobject_cast<KaProfileModel *>(q->model());
}

KaProfileListView *KaProfileComboBoxPrivate::listView() const
{
    return qobject_cast<KaProfileListView *>(q->view());
}

// The view type becomes the popup's object name, by which initProfileCombo() recognises a popup
// that is already in place and the destructor saves the last view. An unknown type leaves the old
// popup.
void KaProfileComboBoxPrivate::installPopup(const QString &viewType)
{
    QAbstractItemView *popup = nullptr;
    QWidget *watched = nullptr;
    if (viewType == KaProfileViewType::Group) {
        auto *groups = new KaGroupItemView(q, m_searchShow);
        QObject::connect(groups, &KaGroupItemView::itemChanged, q,
                         qOverload<const QStandardItem *>(&KaProfileComboBox::slotCurrentIndexChanged));
        watched = popup = groups;
    } else if (viewType == KaProfileViewType::List) {
        popup = new KaProfileListView(q);
        watched = popup->viewport();
    } else {
        return;
    }
    popup->setObjectName(viewType);
    // The combo box takes ownership and deletes the view it had before.
    q->setView(popup);
    // The filter installed last runs first, and ours must run before that of Qt's popup container.
    watched->installEventFilter(q);
}

// A group that the model does not know is replaced by the catalog group of the profile. If the
// group has no such profile, the box only moves to that group, and the recorded profile stays.
void KaProfileComboBoxPrivate::selectInGroup(const QString &profileUrl, const QString &profileGroup)
{
    KaProfileModel *model = profileModel();
    if (model->rowCount() == 0)
        model->refresh();

    const QString key = model->findGroup(profileGroup)
                            ? profileGroup
                            : KaProfileManager::instance()->templateCatalogName(profileUrl);
    const QStandardItem *group = model->findGroup(key);
    if (!group)
        return;
    q->setRootModelIndex(group->index());

    const QStandardItem *profile = findChildByKey(group, profileUrl, Qt::CaseSensitive);
    if (!profile)
        return;
    m_group = key;
    m_url = profileUrl;
    if (q->getGroupItemView()) {
        // The popup may have wandered to another group while its index stayed, and follows only a change.
        setPopupIndex({});
        setPopupIndex(profile->index());
    }
    showOnClosedBox(profile->index());
}

void KaProfileComboBoxPrivate::selectInFlatList(const QString &profileUrl, const QString &profileGroup)
{
    const QStandardItem *profile = findTopLevelProfile(profileModel(), profileUrl);
    if (!profile)
        return;
    m_group = profileGroup;
    m_url = profileUrl;
    if (listView())
        setPopupIndex(profile->index());
    else
        trace(Failure::NoListPopup);
    showOnClosedBox(profile->index());
}

void KaProfileComboBoxPrivate::setPopupIndex(const QModelIndex &index)
{
    // The view itself would refuse an unfit profile, which can still be the current one.
    q->view()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

void KaProfileComboBoxPrivate::showOnClosedBox(const QModelIndex &index)
{
    const QScopedValueRollback changing(m_changing, true);
    // setCurrentIndex() counts rows below the root, so the root must be set first: profile 3 of a
    // group needs that group as root and then row 3. An invalid index gives row -1, and the box
    // shows nothing.
    q->setRootModelIndex(index.parent());
    q->setCurrentIndex(index.row());
}

/// Qt selects the first row of a new or refilled model. That would show a group, or a profile that nobody
/// chose and whose picking would go unnoticed.
void KaProfileComboBoxPrivate::showCurrentProfile()
{
    const KaProfileModel *model = profileModel();
    // Looks among the top-level rows, then in the recorded group, then among all profiles, since
    // the group may be gone from a rebuilt model.
    const QStandardItem *profile = findTopLevelProfile(model, m_url);
    if (!profile)
        profile = findProfileInGroup(model, m_url, m_group);
    if (!profile)
        profile = findProfileInGroup(model, m_url, GroupKey::AllProfiles);
    showOnClosedBox(profile ? profile->index() : QModelIndex());
}

void KaProfileComboBoxPrivate::announceCurrentProfile()
{
    // Copies, because a receiver may change the profile before the next one is called.
    Q_EMIT q->currentProfileChanged(QString(m_url), QString(m_group));
}

KaProfileComboBox::KaProfileComboBox(QWidget *parent)
    : QComboBox(parent)
    , d(std::make_unique<KaProfileComboBoxPrivate>(this))
{
    connect(this, &QComboBox::currentIndexChanged, this,
            qOverload<int>(&KaProfileComboBox::slotCurrentIndexChanged));
    KaProfileComboBoxPrivate::m_controls.append(this);
}

KaProfileComboBox::~KaProfileComboBox()
{
    KaProfileComboBoxPrivate::m_controls.removeOne(this);
    // Signals sent during the rest of the destruction would reach slots whose private data is
    // already deleted.
    disconnect(this, &QComboBox::currentIndexChanged, this, nullptr);
    disconnect(d->m_rebuildConnection);

    KaPref::setValue(QStringLiteral("last_profile_view"), view()->objectName(), false);
    KaPref::setValue(QStringLiteral("last_profile_group"), d->m_group, false);
    KaPref::setValue(QStringLiteral("last_profile_url"), ProfileUrl::stem(d->m_url), false);
}

void KaProfileComboBox::initProfileCombo(const QString &viewType, KaProfileModel *model)
{
    if (view()->objectName() != viewType)
        d->installPopup(viewType);
    if (model)
        setModel(model);
    setMaxVisibleItems(VisibleRowLimit);
    // Installing the same filter again only moves it to the front, so repeated calls do not make
    // it run twice.
    installEventFilter(this);
}

void KaProfileComboBox::setSearchShow(bool show)
{
    d->m_searchShow = show;
}

KaGroupItemView *KaProfileComboBox::getGroupItemView() const
{
    return qobject_cast<KaGroupItemView *>(view());
}

void KaProfileComboBox::setModel(QAbstractItemModel *model)
{
    QComboBox::setModel(model);
    disconnect(d->m_rebuildConnection);
    if (const KaProfileModel *profiles = d->profileModel()) {
        d->m_rebuildConnection =
            connect(profiles, &KaProfileModel::dataChanged, this, [this] { d->showCurrentProfile(); });
        d->showCurrentProfile();
    }
}

void KaProfileComboBox::getCurrentProfile(QString &url, QString &group) const
{
    url = d->m_url;
    group = d->m_group;
}

void KaProfileComboBox::changeProfile(const QString &url, const QString &group, bool force,
                                      const QStringList &types)
{
    KaProfileModel *profiles = d->profileModel();
    // The filter comes first, so that the profile is looked up in the filtered model.
    const bool filterChanged = profiles && profiles->setTypeFilter(typeFilterFor(types));

    if (url.isEmpty()) {
        d->m_url.clear();
        const QSignalBlocker blocker(this);
        setCurrentIndex(-1);
        // Else the next index change would take the old profile back from the popup.
        d->setPopupIndex({});
    } else if (url != d->m_url || force) {
        setCurrentItem(url, group);
        Q_EMIT currentProfileChanged(url, group);
    }

    // The boxes are updated only after the new URL is recorded, for slotProfileTabChange() reads
    // it.
    if (filterChanged)
        slotProfileTabChange();
}

void KaProfileComboBox::sendProfileReplaceSignal(const QString &srcUrl, const QString &repUrl,
                                                 const QString &repGroup)
{
    Q_EMIT profileReplaced(srcUrl, repUrl, repGroup);
}

void KaProfileComboBox::setLang(const QString &lang)
{
    const bool changed = std::exchange(d->m_lang, lang) != lang;
    if (KaProfileModel *profiles = d->profileModel(); changed && profiles) {
        profiles->setLang(lang);
        if (profiles->viewType() == KaProfileViewType::Group)
            setCurrentItem(d->m_url, d->m_group);
        else if (profiles->viewType() == KaProfileViewType::List)
            setCurrentItem(d->m_url, QString());
        else
            trace(Failure::UnknownViewType);
    }
    retranslate();
}

void KaProfileComboBox::retranslate()
{
    if (KaGroupItemView *popup = getGroupItemView())
        popup->retranslate();
}

// A model with groups needs the group's name: with an empty one the search goes to the flat list,
// finds no top-level profile and changes nothing.
void KaProfileComboBox::setCurrentItem(const QString &profileUrl, const QString &profileGroup)
{
    const KaProfileModel *profiles = d->profileModel();
    if (!profiles)
        return;
    if (profileGroup.isEmpty() || profiles->viewType() == KaProfileViewType::List)
        d->selectInFlatList(profileUrl, profileGroup);
    else
        d->selectInGroup(profileUrl, profileGroup);
}

void KaProfileComboBox::slotProfileTabChange()
{
    // By position, because a receiver of an index change may create or delete a combo box.
    const QList<KaProfileComboBox *> &comboBoxes = KaProfileComboBoxPrivate::m_controls;
    for (qsizetype i = 0; i < comboBoxes.size(); ++i) {
        KaProfileComboBox *comboBox = comboBoxes.at(i);
        // The recorded group may belong to the catalog just left, so the group is asked for anew.
        const QString url = comboBox->d->m_url;
        if (url.isEmpty())
            comboBox->setCurrentIndex(-1);
        else
            comboBox->setCurrentItem(url, KaProfileManager::instance()->templateCatalogName(url));
    }
}

void KaProfileComboBox::slotCurrentIndexChanged(int)
{
    // The number passed in is only a row below some root, so the profile is taken from the popup's
    // index.
    const QModelIndex current = view()->currentIndex();
    if (d->m_changing || !current.isValid())
        return;

    const QModelIndex group = current.parent();
    if (group.isValid())
        d->m_group = group.data(KaProfileModel::ProfileKeyRole).toString();
    else
        qDebug() << "The profile [" << current.data().toString() << "] has no group?";

    // A group without profiles has no children, so in a model with groups a top-level row counts
    // as a group as well.
    const bool isGroup = model()->hasChildren(current) || (!group.isValid() && hasGroups(d->profileModel()));
    if (isGroup)
        return;
    d->m_url = current.data(KaProfileModel::ProfileKeyRole).toString();
    // The group popup announces its choice through the other overload.
    if (view()->objectName() == KaProfileViewType::List)
        d->announceCurrentProfile();
}

void KaProfileComboBox::slotCurrentIndexChanged(const QStandardItem *si)
{
    hidePopup();
    // An item without a parent is a group, not a profile.
    if (!si || !si->parent())
        return;
    d->m_group = keyOf(si->parent());
    d->m_url = keyOf(si);
    // Receivers of the index change may alter the model; a persistent index then follows its item
    // or turns invalid.
    const QPersistentModelIndex index = si->index();
    d->showOnClosedBox(index);
    d->setPopupIndex(index);
    // Last, so that receivers find the box and the popup on the new profile.
    d->announceCurrentProfile();
}
