/*
 * Lookups on a property tree: links and names, the entries of a list, and the map of notes that a
 * property carries. The kind of an item is one of those notes, and walk() goes by it to decide
 * which items to enter.
 */
#include "profiletree_p.h"

#include "treewatch_p.h"

#include <kamprofile/kamprofileutils.h>
#include <kamprofile/profilekeys_p.h>
#include <kamprofile/variantutils_p.h>
#include <kapropertybrowser/managers/kaenumpropertymanager.h>

namespace ProfileTree {

KaProperty *parentOf(const KaProperty *property)
{
    return property->parentProperties().value(0);
}

QString parentName(const KaProperty *property)
{
    const KaProperty *parent = parentOf(property);
    return parent ? parent->propertyName() : QString();
}

QString baseId(const KaProperty *property)
{
    return KamProfileUtils::removeAudioStreamSuffix(property->propertyName());
}

KaEnumPropertyManager *listManager(const KaProperty *property)
{
    return qobject_cast<KaEnumPropertyManager *>(property->propertyManager());
}

bool offersNoChoice(const KaProperty *list)
{
    const KaEnumPropertyManager *manager = listManager(list);
    // A single entry with a blank name still counts as a choice if its data hold text.
    return manager && manager->enumNames(list) == QStringList{QString()}
           && manager->dataByIndex(list, 0).toString().isEmpty();
}

int entryWithData(const KaProperty *list, const QVariant &value)
{
    // Entry data are texts, whereas a record may hold the same value as a number.
    return value.isValid() ? listManager(list)->findData(list, storedText(value)) : -1;
}

int chosenPreset(const KaProperty *list, const QVariant &value)
{
    const QString text = storedText(value);
    // entryWithData() uses the manager unchecked, so a property that is no list has to be turned
    // away first.
    if (!listManager(list) || text.isEmpty())
        return -1;
    const int index = entryWithData(list, value);
    // Data win over names: a text that is the data of entry 2 and the name of entry 0 gives 2.
    return index >= 0 ? index : listManager(list)->findName(list, text);
}

QVariant note(const KaProperty *property, const QString &key)
{
    return property->propertyData().toMap().value(key);
}

void setNote(KaProperty *property, const QString &key, const QVariant &value)
{
    QVariantMap notes = property->propertyData().toMap();
    if (value.isValid())
        notes.insert(key, value);
    else
        notes.remove(key);
    property->setPropertyData(notes);
}

QString kindOf(const KaProperty *property)
{
    return note(property, Attr::DType).toString();
}

void walk(const KaProperty *top, const std::function<void(KaProperty *)> &visit, Descent descent)
{
    if (!top)
        return;

    const TreeWatch tree(top);
    for (KaProperty *item : top->subProperties()) {
        const QString kind = kindOf(item);
        const bool enter = descent == Descent::PlainGroups ? kind == DType::Group : DType::isContainer(kind);
        // An item that is not entered becomes a null top, for which the inner walk returns at
        // once. Once the tree is replaced the remaining pointers of this loop are dead, so the
        // outer walks stop as well.
        if (!tree.run([&] { visit(item); }, [&] { walk(enter ? item : nullptr, visit, descent); }))
            return;
    }
}

} // namespace ProfileTree
