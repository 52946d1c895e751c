#pragma once

#include <QVariant>

#include <functional>

class KaEnumPropertyManager;
class KaProperty;

/// Finding one's way in the tree that a profile property manager has built.
namespace ProfileTree {

inline constexpr QLatin1StringView RootName("Profile");

/// The parent, of which a profile tree has one for each property; null for a root or an unlinked property.
KaProperty *parentOf(const KaProperty *property);
/// Empty without a parent.
QString parentName(const KaProperty *property);
/// The item id without its stream suffix.
QString baseId(const KaProperty *property);
/// The manager of a list; null for a property of another kind.
KaEnumPropertyManager *listManager(const KaProperty *property);
/// Whether all that @p list offers is one blank entry, as when the profiles shown have no option in common.
bool offersNoChoice(const KaProperty *list);
/// The entry of @p list that stands for a record's @p value; -1 when there is none.
int entryWithData(const KaProperty *list, const QVariant &value);
/// The same for a list of presets. A profile's own record holds the name, a collected one the data.
int chosenPreset(const KaProperty *list, const QVariant &value);

/// An entry of the map that the properties of the tree hold as their free data.
QVariant note(const KaProperty *property, const QString &key);
/// An invalid @p value removes the entry.
void setNote(KaProperty *property, const QString &key, const QVariant &value);
/// The "dtype" that the property was built as; empty for the parts of a size or a rectangle.
QString kindOf(const KaProperty *property);

enum class Descent { AllContainers, PlainGroups };

/// Visits the items below @p top depth first. A container comes before its items, which are listed only then,
/// so the walk follows a rebuild that the visit caused. It stops when the tree has been replaced.
void walk(const KaProperty *top, const std::function<void(KaProperty *)> &visit,
          Descent descent = Descent::AllContainers);

} // namespace ProfileTree
