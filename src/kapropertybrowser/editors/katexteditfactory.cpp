#include "katexteditfactory.h"

#include "editorfactory_p.h"

#include <QTextEdit>

namespace {

using Link = EditorLink<KaTextPropertyManager, QTextEdit>;

constexpr int MinimumEditorHeight = 100;

/// As toPlainText(), which would also turn no-break spaces into plain ones.
QString textOf(const QTextEdit *editor)
{
    return editor->document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n');
}

void showValue(const Link &link)
{
    link.editor->setPlainText(link.value());
}

bool isShown(const Link &link)
{
    return textOf(link.editor) == link.value();
}

void commit(const Link &link)
{
    if (!link.property->isValid() && isShown(link))
        return;
    link.property->setValid(true);
    link.write(textOf(link.editor));
}

} // namespace

class KaTextEditFactoryPrivate : public EditorFactoryPrivate<KaTextPropertyManager, QTextEdit>
{
public:
    using EditorFactoryPrivate::EditorFactoryPrivate;
};

KaTextEditFactory::KaTextEditFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaTextEditFactoryPrivate>(this))
{
}

KaTextEditFactory::~KaTextEditFactory() = default;

void KaTextEditFactory::connectPropertyManager(KaTextPropertyManager *manager)
{
    d->followValue(manager, showValue, isShown);
}

QWidget *KaTextEditFactory::createEditor(KaTextPropertyManager *manager, KaProperty *property,
                                         QWidget *parent)
{
    const Link link = d->createEditor(manager, property, parent);
    link.editor->setMinimumHeight(MinimumEditorHeight);
    link.editor->setAcceptRichText(false);
    // Tabbing through the editors must not type into this one.
    link.editor->setTabChangesFocus(true);
    showValue(link);
    d->onEdit(link.editor, &QTextEdit::textChanged, commit);
    return link.editor;
}

void KaTextEditFactory::disconnectPropertyManager(KaTextPropertyManager *manager)
{
    d->unfollow(manager);
}
