// From records to a tree that shows them.

#include "kaprofilepropertywidget_p.h"

#include "profiletree_p.h"
#include "recorditems_p.h"
#include "scopedmute_p.h"
#include "treewatch_p.h"

#include <kamprofile/kammultivalue.h>
#include <kamprofile/kamprofiledata.h>
#include <kamprofile/kamprofileutils.h>
#include <kamprofile/kaprofilemanager.h>
#include <kamprofile/profilekeys_p.h>
#include <kapropertybrowser/kaabstractpropertybrowser.h>
#include <kapropertybrowser/kaproperty.h>

#include <QDir>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

using namespace std::chrono_literals;
using Failure = KaProfilePropertyWidgetPrivate::Failure;
using Rebuild = KaProfilePropertyWidgetPrivate::Rebuild;

namespace {

constexpr auto CbrRefreshDelay = 1000ms;

QDomElement copyForStream(const QDomElement &element, int stream)
{
    QDomElement copy = element.cloneNode(true).toElement();
    KamProfileUtils::addSuffixDomElementTagName(copy, QString::number(stream));
    return copy;
}

void addStreamSections(QDomElement format, int count)
{
    const QDomElement standard = format.firstChildElement(Tag::AudioStream);
    if (standard.isNull() || format.tagName() != Tag::Format)
        return;
    for (int stream = 0; stream < count; ++stream)
        format.appendChild(copyForStream(standard, stream));
}

/// One audio quality cannot speak for several streams, so the simple view shows none. The items stay in the
/// tree to carry the streams' quality lists.
void addStreamQualities(QDomElement simple, int count)
{
    QDomElement standard = simple.firstChildElement(Tag::AudioQuality);
    if (standard.isNull())
        return;
    standard.setAttribute(Attr::Visible, AttrValue::False);
    for (int stream = count - 1; stream >= 0; --stream)
        simple.insertAfter(copyForStream(standard, stream), standard);
}

/// Records that hold one codec in its two forms, as a preset's name and as an entry's data, do not differ.
void reconcileCodecs(const KaProperty *root, const QList<KamProfileData *> &records, KamProfileData &merged)
{
    ProfileTree::walk(root, [&](const KaProperty *list) {
        const QString id = list->propertyName();
        if (id != ItemId::VideoCodec && id != ItemId::AudioCodec)
            return;
        const QVariant first = records.first()->values.value(id);
        const int entry = ProfileTree::chosenPreset(list, first);
        const auto agrees = [&](const KamProfileData *record) {
            return ProfileTree::chosenPreset(list, record->values.value(id)) == entry;
        };
        if (entry >= 0 && std::all_of(records.begin(), records.end(), agrees))
            merged.values.insert(id, first);
    });
}

/// Profiles may give one preset name to different codecs, such as a GPU's. Their common list then lacks that
/// entry and refuses the value, and the entry that it goes on showing would be collected into every record.
void markUnlistedVideoCodec(const KaProperty *root, const KamProfileData &merged)
{
    const QString codec = merged.values.value(ItemId::VideoCodec).toString();
    ProfileTree::walk(root, [&codec](KaProperty *item) {
        if (item->propertyName() == ItemId::VideoCodec && !codec.isEmpty() && item->valueText() != codec
            && KaProfilePropertyManager::propertyValue(item).toString() != codec) {
            KaProfilePropertyManager::setPropertyValue(item, multiValueMarker());
        }
    });
}

/// Profiles without a codec in common leave one blank entry, and so nothing to choose.
void disableBlankCodecLists(const KaProperty *root)
{
    ProfileTree::walk(root, [](KaProperty *list) {
        const QString id = list->propertyName();
        if ((id == ItemId::VideoCodec || id == ItemId::AudioCodec) && ProfileTree::offersNoChoice(list))
            list->setEnabled(false);
    });
}

} // namespace

void KaProfilePropertyWidgetPrivate::complete(QDomDocument &doc)
{
    if (doc.isNull())
        return;
    const KaProfileManager *store = KaProfileManager::instance();
    store->applyTemplates(doc);
    store->refreshSimpleGroup(doc);
}

Rebuild KaProfilePropertyWidgetPrivate::rebuildTree(QDomDocument *doc)
{
    if (!doc || doc->isNull()) {
        browser()->clear();
        return Rebuild::Refused;
    }
    QDomElement format = doc->documentElement();
    if (!manager || format.tagName() != Tag::Format) {
        trace(manager ? Failure::NoProfileTemplate : Failure::NoManager);
        return Rebuild::Refused;
    }

    {
        const QSignalBlocker blocker(manager);
        manager->clear();
        root = manager->addProperty(ProfileTree::RootName);
        rootDocument = *doc;
        manager->setValue(root, format, rootDocument);
        KaProfilePropertyManager::refreshBitCalc(root, offersBitCalc);
    }

    // Without a copy, a load from inside the signal builds its own tree, which the watch notices.
    templateCopy = QDomDocument();
    const TreeWatch watch(manager.data());
    Q_EMIT q->rootPropertyReplaced(root);
    if (!watch.intact())
        return Rebuild::Superseded;
    templateCopy = doc->cloneNode(true).toDocument();
    return Rebuild::Done;
}

/// The manager must be muted.
void KaProfilePropertyWidgetPrivate::showRecords(const QList<KamProfileData *> &records,
                                                 const KamProfileData &merged)
{
    // A template is composed for its default codecs, whose items need not be the ones that have values here.
    manager->rebuildForChoices(root, merged);
    q->refreshQualityItem(QString(), records);
    // That passes over the extra streams of a variable-bitrate record, which need their custom entries too.
    if (RecordItems::audioRateMode(merged) == RateMode::Variable) {
        for (int stream = 0; stream < merged.extAu.extAuCounts(); ++stream)
            q->refreshQualityItem(RecordItems::streamId(ItemId::AudioQuality, stream), records);
    }
    KaProfilePropertyManager::setProfileData(root, merged);
    if (records.size() > 1)
        markUnlistedVideoCodec(root, merged);
    disableBlankCodecLists(root);
}

bool KaProfilePropertyWidget::setProfileTemplate(QDomDocument *doc)
{
    return d->rebuildTree(doc) != Rebuild::Refused;
}

void KaProfilePropertyWidget::genExtAudioTpl(QDomDocument &doc, const QList<KamProfileData *> &list)
{
    const int count = list.size() == 1 ? KamProfileUtils::getMinExtAuStreamNum(list) : 0;
    if (count < 1)
        return;
    addStreamSections(doc.documentElement(), count);
    addStreamQualities(doc.documentElement().firstChildElement(Tag::Simple), count);
}

void KaProfilePropertyWidget::putProfileData(const QList<KamProfileData *> &datalist)
{
    if (datalist.isEmpty() || !d->manager) {
        d->trace(d->manager ? Failure::NoRecords : Failure::NoManager);
        return;
    }

    d->manager->clearUrls();
    for (const KamProfileData *record : datalist)
        d->manager->addUrl(QDir::toNativeSeparators(record->url));

    {
        const ScopedMute mute(d->manager);
        const KaProfileManager *store = KaProfileManager::instance();
        QDomDocument doc = store->mergeTemplates(datalist);
        if (!store->sameTemplates(doc, d->templateCopy)) {
            d->complete(doc);
            genExtAudioTpl(doc, datalist);
            if (d->rebuildTree(&doc) == Rebuild::Superseded)
                return;
        }

        KamProfileData merged = mergeMediaItemData(datalist);
        reconcileCodecs(d->root, datalist, merged);
        d->showRecords(datalist, merged);
        if (merged.values.value(ItemId::VideoRateMode).toString() == RateMode::Constant)
            QTimer::singleShot(CbrRefreshDelay, this, &KaProfilePropertyWidget::refreshForCBR);
    }
    refreshVisibleGroup();
}
