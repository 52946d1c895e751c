/*
 * Connects cover properties to KaMultiBtnEdit widgets. Values come in through setCurUrl(), which
 * emits nothing, and go out when addCoverFinished carries a path or "NULL" to the lambda in
 * createEditor().
 */
#include "kamultibtneditfactory.h"

#include "editorfactory_p.h"
#include "kamultibtnedit.h"

namespace {

using Link = EditorLink<KaMultiBtnPropertyManager, KaMultiBtnEdit>;

void showValue(const Link &link)
{
    link.editor->setCurUrl(link.value());
}

bool isShown(const Link &link)
{
    // Compares with the path of the JPEG in use. A cover just chosen is written under that path
    // and so counts as shown, while a value that names a PNG file does not, as the editor holds a
    // converted copy.
    return link.editor->getCoverUrl() == link.value();
}

} // namespace

class KaMultiBtnEditFactoryPrivate : public EditorFactoryPrivate<KaMultiBtnPropertyManager, KaMultiBtnEdit>
{
public:
    using EditorFactoryPrivate::EditorFactoryPrivate;
};

KaMultiBtnEditFactory::KaMultiBtnEditFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaMultiBtnEditFactoryPrivate>(this))
{
}

KaMultiBtnEditFactory::~KaMultiBtnEditFactory() = default;

void KaMultiBtnEditFactory::connectPropertyManager(KaMultiBtnPropertyManager *manager)
{
    d->followValue(manager, showValue, isShown);
}

QWidget *KaMultiBtnEditFactory::createEditor(KaMultiBtnPropertyManager *manager, KaProperty *property,
                                             QWidget *parent)
{
    const Link link = d->createEditor(manager, property, parent);
    showValue(link);
    // With d as the context object the connection ends when d is destroyed, so the lambda cannot
    // use it afterwards.
    connect(link.editor, &KaMultiBtnEdit::addCoverFinished, d.get(),
            [this, editor = link.editor](const QString &cover) {
                d->edit(editor, [cover](const Link &edited) {
                    edited.property->setValid(true);
                    edited.write(cover);
                });
            });
    return link.editor;
}

void KaMultiBtnEditFactory::disconnectPropertyManager(KaMultiBtnPropertyManager *manager)
{
    d->unfollow(manager);
}
