#include "kacursoreditorfactory.h"

#include "customizedcombobox_p.h"
#include "editorfactory_p.h"

#include <kapropertybrowser/managers/kacursordatabase_p.h>

namespace {

using Link = EditorLink<KaCursorPropertyManager, CustomizedComboBox>;

void listShapes(QComboBox *editor)
{
    const QStringList names = KaCursorDatabase::cursorShapeNames();
    const QMap<int, QIcon> icons = KaCursorDatabase::cursorShapeIcons();
    for (int row = 0; row < names.size(); ++row)
        editor->addItem(icons.value(row), names.at(row));
}

void showValue(const Link &link)
{
    link.editor->showRow(KaCursorDatabase::cursorToValue(link.value()));
}

void writeValue(const Link &link)
{
    link.write(KaCursorDatabase::valueToCursor(link.editor->currentIndex()));
}

} // namespace

class KaCursorEditorFactoryPrivate : public EditorFactoryPrivate<KaCursorPropertyManager, CustomizedComboBox>
{
public:
    using EditorFactoryPrivate::EditorFactoryPrivate;
};

KaCursorEditorFactory::KaCursorEditorFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaCursorEditorFactoryPrivate>(this))
{
}

KaCursorEditorFactory::~KaCursorEditorFactory() = default;

void KaCursorEditorFactory::connectPropertyManager(KaCursorPropertyManager *manager)
{
    d->followValue(manager, showValue);
}

QWidget *KaCursorEditorFactory::createEditor(KaCursorPropertyManager *manager, KaProperty *property,
                                             QWidget *parent)
{
    const Link link = d->createEditor(manager, property, parent);
    listShapes(link.editor);
    showValue(link);
    d->onEdit(link.editor, &QComboBox::currentIndexChanged, writeValue);
    return link.editor;
}

void KaCursorEditorFactory::disconnectPropertyManager(KaCursorPropertyManager *manager)
{
    d->unfollow(manager);
}
