#include "kacheckboxfactory.h"

#include "editorfactory_p.h"
#include "kabooledit.h"

namespace {

using Link = EditorLink<KaBoolPropertyManager, KaBoolEdit>;

struct StateTexts
{
    QString checked;
    QString unchecked;
};

void showValue(const Link &link)
{
    const int state = link.value();
    if (state == Qt::PartiallyChecked)
        link.editor->setMiddleState(true);
    else if (state == Qt::Checked || state == Qt::Unchecked)
        link.editor->setChecked(state == Qt::Checked);
}

void writeValue(const Link &link)
{
    link.write(link.editor->isChecked() ? Qt::Checked : Qt::Unchecked);
}

} // namespace

class KaCheckBoxFactoryPrivate : public EditorFactoryPrivate<KaBoolPropertyManager, KaBoolEdit>
{
public:
    using EditorFactoryPrivate::EditorFactoryPrivate;

    QHash<QString, StateTexts> m_textShowMap;
};

KaCheckBoxFactory::KaCheckBoxFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaCheckBoxFactoryPrivate>(this))
{
}

KaCheckBoxFactory::~KaCheckBoxFactory() = default;

void KaCheckBoxFactory::insertTextShowMap(const QString &name, const QString &checkedText,
                                          const QString &uncheckedText)
{
    d->m_textShowMap.insert(name, {checkedText, uncheckedText});
}

void KaCheckBoxFactory::connectPropertyManager(KaBoolPropertyManager *manager)
{
    d->followValue(manager, showValue);
}

QWidget *KaCheckBoxFactory::createEditor(KaBoolPropertyManager *manager, KaProperty *property,
                                         QWidget *parent)
{
    const Link link = d->createEditor(manager, property, parent);
    if (const auto texts = d->m_textShowMap.constFind(property->propertyName());
        texts != d->m_textShowMap.cend())
        link.editor->setShowText(texts->checked, texts->unchecked);
    showValue(link);
    d->onEdit(link.editor, &KaBoolEdit::toggled, writeValue);
    return link.editor;
}

void KaCheckBoxFactory::disconnectPropertyManager(KaBoolPropertyManager *manager)
{
    d->unfollow(manager);
}
