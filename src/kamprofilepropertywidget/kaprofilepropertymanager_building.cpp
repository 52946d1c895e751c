// From template elements to properties.

#include "kaprofilepropertymanager_p.h"
#include "profiletree_p.h"
#include "treewatch_p.h"

#include <kamprofile/domutils_p.h>
#include <kamprofile/listattribute_p.h>
#include <kamprofile/profilekeys_p.h>
#include <kapropertybrowser/managers/kaboolpropertymanager.h>
#include <kapropertybrowser/managers/kaenumpropertymanager.h>
#include <kapropertybrowser/managers/kagrouppropertymanager.h>
#include <kapropertybrowser/managers/kaintpropertymanager.h>
#include <kapropertybrowser/managers/kamultibtnpropertymanager.h>
#include <kapropertybrowser/managers/karectpropertymanager.h>
#include <kapropertybrowser/managers/kasizepropertymanager.h>
#include <kapropertybrowser/managers/kastringpropertymanager.h>
#include <kapropertybrowser/managers/katextpropertymanager.h>
#include <kapropertybrowser/managers/katimepropertymanager.h>
#include <kapropertybrowser/patterns_p.h>

#include <QTime>

using namespace Qt::StringLiterals;

namespace {

using Private = KaProfilePropertyManagerPrivate;

// This kind is also written into elements that have entries but no "dtype"; see
// constructElement().
constexpr auto ListKind = "list"_L1;

/// One "dtype": which manager holds its properties, and what it reads beyond the attributes of every element.
struct Kind
{
    QLatin1StringView name;
    // A function instead of a fixed manager, since a list finds its manager only by looking at the
    // element.
    KaAbstractPropertyManager *(*manager)(const Private &, const QDomElement &);
    // Null for kinds that have nothing further to read; applyKind() tests for that.
    void (Private::*setUp)(KaProperty *, const QDomElement &) const = nullptr;
};

// Makes one plain function per member pointer. The table of kinds can then be a compile-time
// constant that serves every manager object.
template <auto member>
KaAbstractPropertyManager *heldBy(const Private &d, const QDomElement &)
{
    return d.*member;
}

KaAbstractPropertyManager *heldByListManager(const Private &d, const QDomElement &element)
{
    return d.listManagerFor(element);
}

const Kind &kindFor(const QDomElement &element)
{
    static constexpr Kind kinds[] = {
        {DType::Group, heldBy<&Private::groupManager>},
        {DType::GroupNode, heldBy<&Private::stringManager>},
        {DType::GroupList, heldBy<&Private::enumManager>, &Private::setUpGroupList},
        {ListKind, heldByListManager, &Private::setUpList},
        {"int"_L1, heldBy<&Private::intManager>},
        {"sliderint"_L1, heldBy<&Private::sliderManager>, &Private::setUpSlider},
        {"size"_L1, heldBy<&Private::sizeManager>},
        {"rect"_L1, heldBy<&Private::rectManager>},
        {"bool"_L1, heldBy<&Private::boolManager>},
        {"time"_L1, heldBy<&Private::timeManager>},
        {"text"_L1, heldBy<&Private::textManager>},
        {"multibtn"_L1, heldBy<&Private::multiBtnManager>},
    };
    // Used for a missing "dtype" as well as for one that the table does not know, so an unfamiliar
    // element still becomes an editable string.
    static constexpr Kind fallback{"string"_L1, heldBy<&Private::stringManager>, &Private::setUpString};

    const QString dtype = element.attribute(Attr::DType);
    for (const Kind &kind : kinds) {
        if (kind.name == dtype)
            return kind;
    }
    return fallback;
}

/// Switches are on unless they are exactly "false".
bool isOn(const QDomElement &element, const QString &attribute)
{
    return element.attribute(attribute) != "false"_L1;
}

QString labelOf(const QDomElement &element)
{
    const QString label = element.attribute(Attr::Label);
    // The tag name stands in for a missing label, so that the row is not left without a caption.
    return label.isEmpty() ? element.tagName() : label;
}

std::optional<QRegularExpression> patternOf(const QDomElement &element)
{
    const QString pattern = element.attribute(u"regexp"_s);
    return pattern.isEmpty() ? std::nullopt : std::optional(Patterns::fromTemplate(pattern));
}

/// The texts of "<type>_bottom" and "<type>_top", which count only as a pair.
std::optional<std::pair<QString, QString>> regionOf(const QDomElement &element, QLatin1StringView type)
{
    const QString bottom = element.attribute(type + "_bottom"_L1);
    const QString top = element.attribute(type + "_top"_L1);
    if (bottom.isEmpty() || top.isEmpty())
        return std::nullopt;
    return std::pair(bottom, top);
}

void setEntries(KaEnumPropertyManager *manager, KaProperty *list, const QDomElement &element)
{
    // The position is the key, so that data and names match by index: the texts "a" and "b" become
    // 0 to "a" and 1 to "b".
    QMap<int, QVariant> data;
    for (const QString &text : ListAttribute::read(element, Attr::ItemData))
        data.insert(int(data.size()), text);

    // Setting the names selects an entry and so can call receivers, which may replace the tree. As
    // separate steps of a TreeWatch, the data is then not written to a list that is gone.
    TreeWatch(list).run([&] { manager->setEnumNames(list, ListAttribute::read(element, Attr::Items)); },
                        [&] { manager->setEnumData(list, data); });
}

void applyPresentation(KaProperty *property, const QDomElement &element)
{
    // The defaults differ: an item is advanced only if the attribute is exactly "true", whereas
    // without their attributes it is enabled and visible.
    const auto markAdvanced = [&] {
        if (element.attribute(Attr::AdvancedOption) == "true"_L1)
            ProfileTree::setNote(property, Attr::AdvancedOption, true);
    };
    TreeWatch(property).run(
        markAdvanced, [&] { property->setToolTip(element.attribute(Attr::Desc)); },
        [&] { property->setEnabled(isOn(element, u"enable"_s)); },
        [&] { property->setVisible(isOn(element, Attr::Visible)); });
}

} // namespace

void KaProfilePropertyManager::setValue(KaProperty *prop, QDomElement &val, const QDomDocument &)
{
    if (!d->elements.contains(prop))
        return;
    // QDomElement compares the node it refers to, not the content. Another parse of the same
    // template therefore counts as new and is built.
    if (value(prop) == val) {
        d->treeState->snapshots.clear();
        return;
    }

    // Element and tree state change before anything is emitted. Receivers then read the new
    // element through value(), and a build that was still under way finds its tree replaced and
    // stops.
    d->elements.insert(prop, val);
    d->treeState = std::make_shared<Private::TreeState>();
    // Old items leave first, so that constructElement() does not find and reuse them by id. Both
    // signals come after the build, when the tree is complete.
    TreeWatch(this).run([&] { Private::unlinkItems(prop); }, [&] { d->constructTree(prop, val); },
                        [&] { Q_EMIT propertyChanged(prop); }, [&] { Q_EMIT valueChanged(prop, val); });
}

void KaProfilePropertyManagerPrivate::unlinkItems(KaProperty *parent)
{
    // They are not deleted: a caller further up may be walking over them. They go with the root.
    const TreeWatch tree(parent);
    for (KaProperty *item : parent->subProperties())
        tree.run([&] { parent->removeSubProperty(item); });
}

// Builds the given element and all siblings after it. A null element, as from a container without
// children, builds nothing. The watch is asked in every round because receivers called by one
// element may replace the tree before the next.
void KaProfilePropertyManagerPrivate::constructTree(KaProperty *parent, const QDomElement &first)
{
    const TreeWatch tree(q);
    for (QDomElement element = first; !element.isNull() && tree.intact();
         element = element.nextSiblingElement())
        constructElement(parent, element);
}

void KaProfilePropertyManagerPrivate::constructElement(KaProperty *parent, QDomElement element)
{
    // The parameter is a copy, but it refers to the same node, so the attribute goes into the
    // template itself and kindFor() reads it from there later.
    if (element.hasAttribute(Attr::Items) && !element.hasAttribute(Attr::DType))
        element.setAttribute(Attr::DType, ListKind);

    const TreeWatch tree(q);
    if (element.parentNode().isDocument()) {
        // The document element stands for the parent itself.
        tree.run([&] { constructTree(parent, element.firstChildElement()); },
                 [&] { applyPresentation(parent, element); });
        return;
    }

    // An item with the same id that the parent already has is set up again, so a repeated id does
    // not give a second row.
    KaProperty *property = parent->findProperty(element.attribute(Attr::Id));
    if (!property)
        property = createProperty(element);
    // The property is complete before it joins its parent, so that no half-finished row is shown,
    // and mirroring comes last because it reads the entries that applyKind() sets. When
    // createProperty() gives null the tree is no longer intact, and none of these steps runs.
    tree.run([&] { property->setPropertyLabel(labelOf(element)); }, [&] { applyKind(property, element); },
             [&] { applyPresentation(property, element); }, [&] { parent->addSubProperty(property); },
             [&] { mirrorIntoSimpleGroup(parent, property, element); });
}

KaProperty *KaProfilePropertyManagerPrivate::createProperty(const QDomElement &element) const
{
    const Kind &kind = kindFor(element);
    KaAbstractPropertyManager *manager = kind.manager(*this, element);
    const TreeWatch tree(q);
    KaProperty *property = manager->addProperty(element.attribute(Attr::Id));
    // Receivers that hear of the new property may replace the tree, and the pointer may then
    // already be dangling.
    if (!tree.intact())
        return nullptr;

    // A time starts as the time of day, which must not be shown or taken as a value of the profile.
    if (manager == timeManager) {
        // Without the blocker the midnight value would be reported as an edit and go through
        // validateEdit().
        const QSignalBlocker blocker(timeManager);
        timeManager->setValue(property, QTime(0, 0));
        property->setValid(false);
    }
    // Notes the kind actually used, not the attribute: an element with an unknown "dtype" is noted
    // as "string".
    ProfileTree::setNote(property, Attr::DType, QString(kind.name));
    return property;
}

KaEnumPropertyManager *KaProfilePropertyManagerPrivate::listManagerFor(const QDomElement &element) const
{
    // A list is editable only if "readonly" is exactly "false". Without the attribute it goes to
    // the manager for fixed choices.
    return isOn(element, u"readonly"_s) ? enumManager : editableEnumManager;
}

// Records in builtFor which choice a section stands for, reads what its kind needs, and then
// builds the children of containers. These come back here through constructElement(), so the
// recursion is as deep as the template is nested.
void KaProfilePropertyManagerPrivate::applyKind(KaProperty *property, const QDomElement &element)
{
    const Kind &kind = kindFor(element);
    // Composition leaves the choice that it made as the element's text.
    if (kind.name == DType::GroupList || isRootChangeList(property))
        treeState->builtFor.insert(property, Dom::text(element));

    const TreeWatch tree(q);
    if (kind.setUp)
        (this->*kind.setUp)(property, element);
    if (tree.intact() && DType::isContainer(kind.name))
        constructTree(property, element.firstChildElement());
}

void KaProfilePropertyManagerPrivate::setUpList(KaProperty *property, const QDomElement &element) const
{
    // Asked again rather than passed along; the same element gives the same manager as it did in
    // createProperty().
    KaEnumPropertyManager *manager = listManagerFor(element);
    const TreeWatch tree(q);
    setEntries(manager, property, element);
    // The second test matters because setEntries() may have led a receiver to replace the tree.
    if (const auto pattern = patternOf(element); pattern && tree.intact())
        manager->setRegExp(property, *pattern);
}

void KaProfilePropertyManagerPrivate::setUpGroupList(KaProperty *property, const QDomElement &element) const
{
    const auto markPresets = [&] {
        // Only indexes that have data get the type: three data texts mark 0, 1 and 2, and a name
        // beyond them stays unmarked.
        QMap<int, QString> types;
        for (const int index : enumManager->enumData(property).keys())
            types.insert(index, PresetEntryType);
        enumManager->setEnumDataType(property, types);
    };
    // The types come last, so that the first entry's being selected does not start a rebuild.
    TreeWatch(q).run([&] { setEntries(enumManager, property, element); }, markPresets);
}

void KaProfilePropertyManagerPrivate::setUpSlider(KaProperty *property, const QDomElement &element) const
{
    // toInt() gives 0 for a missing or unreadable attribute. Each limit is a step of its own
    // because moving one may change the value and so call receivers.
    TreeWatch(q).run([&] { sliderManager->setMinimum(property, element.attribute(u"min"_s).toInt()); },
                     [&] { sliderManager->setMaximum(property, element.attribute(u"max"_s).toInt()); },
                     [&] { sliderManager->setSingleStep(property, element.attribute(u"step"_s).toInt()); });
}

void KaProfilePropertyManagerPrivate::setUpString(KaProperty *property, const QDomElement &element) const
{
    if (const auto pattern = patternOf(element))
        stringManager->setRegExp(property, *pattern);
    // "int_bottom" of 1 and "int_top" of 128 allow 1 to 128. Every rule here is independent, and
    // one whose attributes are absent is not set at all.
    if (const auto region = regionOf(element, "int"_L1))
        stringManager->setIntRegion(property, region->first.toInt(), region->second.toInt());
    if (const auto region = regionOf(element, "double"_L1))
        stringManager->setDoubleRegion(property, region->first.toDouble(), region->second.toDouble());
    if (const QString mask = element.attribute(u"inputmask"_s); !mask.isEmpty())
        stringManager->setInputMask(property, mask);
}

// Gives the item of the same id in the simple group the same entries. During a section's first
// build nothing is copied: constructElement() links the section only after its children exist, so
// it has no parent yet. The copy is made when a section that already lies in the tree gets its
// items anew.
void KaProfilePropertyManagerPrivate::mirrorIntoSimpleGroup(const KaProperty *parent,
                                                            const KaProperty *property,
                                                            const QDomElement &element) const
{
    const QString id = property->propertyName();
    if ((id != ItemId::VideoSize && id != ItemId::Channels) || isMuted())
        return;

    const KaProperty *top = ProfileTree::parentOf(parent);
    const KaProperty *simple = top ? top->findProperty(ItemId::Simple) : nullptr;
    KaProperty *copy = simple ? simple->findProperty(id) : nullptr;
    if (!copy)
        return;

    // The original may lie on either list manager, depending on its element, whereas the copy has
    // to lie on enumManager.
    const KaEnumPropertyManager *source = listManagerFor(element);
    // Names go before data, as in setEntries(), and a replaced tree stops the second step.
    TreeWatch(q).run([&] { enumManager->setEnumNames(copy, source->enumNames(property)); },
                     [&] { enumManager->setEnumData(copy, source->enumData(property)); });
}
