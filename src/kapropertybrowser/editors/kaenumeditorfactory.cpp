#include "kaenumeditorfactory.h"

#include "customizedcombobox_p.h"
#include "editorfactory_p.h"

#include <kapropertybrowser/managers/durationhistory_p.h>
#include <kapropertybrowser/multivalues.h>

#include <QLineEdit>
#include <QValidator>

namespace {

using Link = EditorLink<KaEnumPropertyManager, CustomizedComboBox>;

constexpr int TemporaryEntry = KaEnumPropertyManager::TemporaryEntry;

QStringList namesOf(const Link &link)
{
    return link.manager->enumNames(link.property);
}

QStringList namesWithHistory(const Link &link)
{
    QStringList names = namesOf(link);
    if (link.property->propertyName() != DurationHistory::PropertyName
        || !names.contains(DurationHistory::FullEntry))
        return names;
    if (const QStringList history = DurationHistory::entries(); !history.isEmpty()) {
        names += history;
        names.sort();
    }
    return names;
}

// Rows and indexes are the same numbers until the duration history is sorted in. From then on they pair by
// text; trying the number first keeps entries with equal names apart.

/// The manager's index for @p row; the temporary entry for a row of the history.
int indexOfRow(const Link &link, int row)
{
    const QStringList names = namesOf(link);
    const QString text = link.editor->itemText(row);
    return row < names.size() && names.at(row) == text ? row : int(names.indexOf(text));
}

int rowOfIndex(const Link &link, int index)
{
    if (index < 0)
        return -1;
    const QString name = link.manager->nameByIndex(link.property, index);
    return link.editor->itemText(index) == name ? index : link.editor->findText(name);
}

void showRows(const Link &link, const QStringList &texts)
{
    link.editor->clear();
    link.editor->addItems(texts);
    const QMap<int, QIcon> icons = link.manager->enumIcons(link.property);
    if (icons.isEmpty())
        return;
    for (int row = 0; row < texts.size(); ++row) {
        if (const int index = indexOfRow(link, row); index != TemporaryEntry)
            link.editor->setItemIcon(row, icons.value(index));
    }
}

void showValue(const Link &link)
{
    if (link.value() == TemporaryEntry)
        link.editor->showCustomText(link.manager->valueText(link.property));
    else
        link.editor->showRow(rowOfIndex(link, link.value()));
}

void showNewValue(const Link &link)
{
    showValue(link);
    // A receiver that undoes a pick puts the differing values back, not valid, before the editors hear of it.
    if (link.manager->valueText(link.property) != multiValues)
        link.property->setValid(true);
}

void showNewNames(const Link &link)
{
    showRows(link, namesOf(link));
    showValue(link);
}

void allowTyping(const Link &link)
{
    link.editor->setEditable(true);
    // Inline completion would turn a typed "64" into "640x480".
    link.editor->setCompleter(nullptr);
    if (const QRegularExpression regExp = link.manager->regExp(link.property); regExp.isValid())
        link.editor->setValidator(new QRegularExpressionValidator(regExp, link.editor));
}

void writeTemporaryEntry(const Link &link, const QString &text)
{
    // Unedited text, which may well be "[Multi-values]", is no choice of the user's.
    if (text == link.manager->valueText(link.property))
        return;
    link.property->setValid(true);
    link.manager->setValue(link.property, TemporaryEntry, text);
}

void writeCurrentRow(const Link &link)
{
    const int row = link.editor->currentIndex();
    if (row < 0)
        return;
    const int index = indexOfRow(link, row);
    if (index == TemporaryEntry) {
        writeTemporaryEntry(link, link.editor->itemText(row));
        return;
    }
    link.property->setValid(true);
    link.write(index);
}

void writeCoveredRow(const Link &link)
{
    if (link.value() == TemporaryEntry)
        writeCurrentRow(link);
}

void writeTypedText(const Link &link)
{
    // The box itself picks the row that a typed text names, unless that row is current already.
    const QString text = link.editor->currentText();
    const bool namesCurrentRow =
        link.editor->currentIndex() >= 0 && text == link.editor->itemText(link.editor->currentIndex());
    if (namesCurrentRow && text != link.manager->valueText(link.property))
        writeCurrentRow(link);
    else
        writeTemporaryEntry(link, text);
}

} // namespace

class KaEnumEditorFactoryPrivate : public EditorFactoryPrivate<KaEnumPropertyManager, CustomizedComboBox>
{
public:
    using EditorFactoryPrivate::EditorFactoryPrivate;

    bool m_editable = false;
};

KaEnumEditorFactory::KaEnumEditorFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaEnumEditorFactoryPrivate>(this))
{
}

KaEnumEditorFactory::~KaEnumEditorFactory() = default;

void KaEnumEditorFactory::setEditable(bool editable)
{
    d->m_editable = editable;
}

void KaEnumEditorFactory::connectPropertyManager(KaEnumPropertyManager *manager)
{
    d->follow(manager, &KaEnumPropertyManager::valueChanged, showNewValue);
    d->follow(manager, &KaEnumPropertyManager::enumNamesChanged, showNewNames);
}

QWidget *KaEnumEditorFactory::createEditor(KaEnumPropertyManager *manager, KaProperty *property,
                                           QWidget *parent)
{
    const Link link = d->createEditor(manager, property, parent);
    CustomizedComboBox *editor = link.editor;
    if (d->m_editable)
        allowTyping(link);
    showRows(link, namesWithHistory(link));
    showValue(link);

    if (d->m_editable)
        d->onEdit(editor, editor->lineEdit(), &QLineEdit::editingFinished, writeTypedText);
    d->onEdit(editor, &QComboBox::currentIndexChanged, writeCurrentRow);
    d->onEdit(editor, &CustomizedComboBox::currentRowPicked, writeCoveredRow);
    connect(editor, &QComboBox::activated, d.get(), [this, editor](int row) {
        d->edit(editor, [row](const Link &picked) {
            picked.manager->activated(picked.property, indexOfRow(picked, row));
        });
    });
    return editor;
}

void KaEnumEditorFactory::disconnectPropertyManager(KaEnumPropertyManager *manager)
{
    d->unfollow(manager);
}
