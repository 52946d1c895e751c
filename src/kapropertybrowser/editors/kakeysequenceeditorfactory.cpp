/*
 * Connects shortcut properties to KaKeySequenceEdit widgets. The private class names the widget's
 * setter and change signal as template arguments, and its base follows the manager's value,
 * creates and sets up the editors, and stops following on disconnect.
 */
#include "kakeysequenceeditorfactory.h"

#include "kakeysequenceedit.h"
#include "valueeditorfactory_p.h"

// The setter named here emits nothing, which keeps a value shown from the manager apart from an
// edit by the user.
class KaKeySequenceEditorFactoryPrivate
    : public ValueEditorFactoryPrivate<KaKeySequencePropertyManager, KaKeySequenceEdit,
                                       &KaKeySequenceEdit::setKeySequence,
                                       &KaKeySequenceEdit::keySequenceChanged>
{
public:
    using ValueEditorFactoryPrivate::ValueEditorFactoryPrivate;
};

KaKeySequenceEditorFactory::KaKeySequenceEditorFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaKeySequenceEditorFactoryPrivate>(this))
{
}

KaKeySequenceEditorFactory::~KaKeySequenceEditorFactory() = default;

void KaKeySequenceEditorFactory::connectPropertyManager(KaKeySequencePropertyManager *manager)
{
    d->followValue(manager);
}

QWidget *KaKeySequenceEditorFactory::createEditor(KaKeySequencePropertyManager *manager, KaProperty *property,
                                                  QWidget *parent)
{
    return d->setUp(d->createEditor(manager, property, parent));
}

void KaKeySequenceEditorFactory::disconnectPropertyManager(KaKeySequencePropertyManager *manager)
{
    d->unfollow(manager);
}
