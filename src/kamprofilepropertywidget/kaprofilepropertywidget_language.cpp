// Rebuilding the tree in another language, with the values that it shows.

#include "kaprofilepropertywidget_p.h"

#include "recorditems_p.h"
#include "scopedmute_p.h"

#include <kamprofile/kammultivalue.h>
#include <kamprofile/kamprofiledata.h>
#include <kamprofile/profilekeys_p.h>
#include <kamprofile/variantutils_p.h>

/// A record from which a new tree gets back into the state of the present one.
KamProfileData KaProfilePropertyWidgetPrivate::captureValues() const
{
    KamProfileData record;
    KaProfilePropertyManager::getProfileData(root, record, true);
    KaProfilePropertyManager::getUnsetItems(root, record);

    // The custom entry of a quality list follows from the value in force, where there is one to go by.
    const auto deriveQuality = [&](const QString &valueId, const QString &qualityId) {
        const QVariant value = record.values.value(valueId);
        if (isUsable(value) && !isMultiValueMarker(record.values.value(qualityId)))
            q->refreshItemProfileData(valueId, value, {&record});
    };
    const bool variable = RecordItems::audioRateMode(record) == RateMode::Variable;
    deriveQuality(ItemId::VideoBitrate, ItemId::VideoQuality);
    if (!isMultiValueMarker(record.values.value(ItemId::AudioRateMode)))
        deriveQuality(variable ? ItemId::AudioVbrQuality : ItemId::AudioBitrate, ItemId::AudioQuality);
    return record;
}

void KaProfilePropertyWidget::setLang(const QString &lang)
{
    if (!d->root || lang == d->language)
        return;
    d->language = lang;

    KamProfileData record = d->captureValues();
    QDomDocument doc = d->templateCopy.cloneNode(true).toDocument();
    d->complete(doc);

    const ScopedMute mute(d->manager);
    if (d->rebuildTree(&doc) != KaProfilePropertyWidgetPrivate::Rebuild::Superseded)
        d->showRecords({&record}, record);

    updateTitleLabel();
    updateButtonText();
    d->_initGroupMenu();
    refreshVisibleGroup();
}
