/*
 * Shows a property widget on the screen and lets a test read and operate it by item path. Records
 * are copied into the editor, and the widget is given pointers to these copies, so that linked
 * changes can be written to them and then shown in the tree. Reading goes straight to the property
 * tree, while input first makes the item's group visible and then uses its real editor. Collected
 * values come from the widget, not from the stored records.
 */
#include "sampleeditor.h"

#include <kamprofile/kamprofileutils.h>
#include <kamprofile/variantutils_p.h>
#include <kamprofilepropertywidget/kaprofilepropertymanager.h>
#include <kapropertybrowser/kaabstractpropertybrowser.h>
#include <kapropertybrowser/kaproperty.h>
#include <kapropertybrowser/managers/kaenumpropertymanager.h>
#include <support/editing.h>

#include <QPushButton>

using namespace TestSupport;

KaAbstractPropertyBrowser *browserOf(const KaProfilePropertyWidget &widget)
{
    return widget.findChild<KaAbstractPropertyBrowser *>();
}

QMenu *groupMenuOf(const KaProfilePropertyWidget &widget)
{
    return widget.findChild<QPushButton *>("profile_property_widget_menu_button")->menu();
}

QStringList shownRows(const KaProfilePropertyWidget &widget)
{
    QStringList ids;
    for (const KaProperty *row : browserOf(widget)->properties()) {
        if (row->isVisible())
            ids.append(row->propertyName());
    }
    return ids;
}

SampleEditor::SampleEditor(const QList<KamProfileData> &initialRecords)
    : KaProfilePropertyWidget(nullptr, {}, false, false, true)
{
    setVisibleGroup("simple", false);
    resize(300, 760);
    showActive(this);
    if (!initialRecords.isEmpty())
        load(initialRecords);
}

void SampleEditor::load(const QList<KamProfileData> &newRecords)
{
    // The copy comes first, because the pointers must lead to the member's records and not to the
    // caller's list, which may be a temporary.
    records = newRecords;
    putProfileData(recordPointers());
}

// The pointers are made anew for each use, since assigning or resizing the list makes earlier ones
// invalid.
QList<KamProfileData *> SampleEditor::recordPointers()
{
    QList<KamProfileData *> pointers;
    for (KamProfileData &record : records)
        pointers.append(&record);
    return pointers;
}

void SampleEditor::linkQualities()
{
    // Each call adds a connection, so a second call would make every change run twice.
    connect(
        this, &SampleEditor::asyncVerifyPropertyValue, this, [this](KaProperty *changed, const QString &id) {
            static const QStringList linked{"b", "b/", "ab", "ab/", "vbrquality", "/cbrorvbr"};
            // The suffix is dropped for this test only: "ab_0" passes as "ab". The full id goes on
            // to the calls below, which need it to find the stream.
            if (!linked.contains(KamProfileUtils::removeAudioStreamSuffix(id)))
                return;
            // The records must be updated first, since the tree is then refreshed from them.
            refreshItemProfileData(id, KaProfilePropertyManager::propertyValue(changed), recordPointers());
            refreshQualityItem(id, recordPointers());
        });
}

KaProperty *SampleEditor::item(const QString &path) const
{
    const KaProperty *parent = rootProp();
    // Group items have a leading slash in their names: "videostream:b" is looked up as
    // "/videostream" and then "b". An unknown group gives null.
    if (parent && path.contains(':'))
        parent = parent->findProperty('/' + path.section(':', 0, 0));
    return parent ? parent->findProperty(path.section(':', -1)) : nullptr;
}

QString SampleEditor::text(const QString &path) const
{
    const KaProperty *property = item(path);
    // A missing item gives a readable text instead of a crash, so a failed comparison names the
    // path.
    return property ? property->valueText() : "(no item " + path + ')';
}

QStringList SampleEditor::entries(const QString &path) const
{
    const KaProperty *list = item(path);
    const auto *manager = list ? qobject_cast<KaEnumPropertyManager *>(list->propertyManager()) : nullptr;
    return manager ? manager->enumNames(list) : QStringList();
}

QWidget *SampleEditor::editor(const QString &path)
{
    // Without a colon, the item itself names the group after its first character: "/videostream"
    // gives "videostream".
    const QString group = path.contains(':') ? path.section(':', 0, 0) : path.mid(1);
    setVisibleGroup(KamProfileUtils::removeAudioStreamSuffix(group), false);
    return editorOf(browserOf(*this), item(path));
}

void SampleEditor::pick(const QString &path, const QString &entry)
{
    pickEntry(editor(path), entry);
}

void SampleEditor::enter(const QString &path, const QString &text)
{
    enterInto(editor(path), text);
}

KamProfileData SampleEditor::collected(bool forSave)
{
    KamProfileData record;
    getProfileData(record, forSave);
    return record;
}

QString SampleEditor::collectedText(const QString &id)
{
    return storedText(collected().values.value(id));
}
