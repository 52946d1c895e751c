#include "katimeeditfactory.h"

#include "editorfactory_p.h"

#include <kapropertybrowser/kapropertybrowserutils_p.h>

#include <QTimeEdit>

namespace {

using Link = EditorLink<KaTimePropertyManager, QTimeEdit>;

void showValue(const Link &link)
{
    // The editor ignores a null time, and would go on showing the previous one.
    link.editor->setTime(link.value().isValid() ? link.value() : QTime(0, 0));
}

} // namespace

class KaTimeEditFactoryPrivate : public EditorFactoryPrivate<KaTimePropertyManager, QTimeEdit>
{
public:
    using EditorFactoryPrivate::EditorFactoryPrivate;

    void commit(const Link &link)
    {
        if (const QTime time = m_editorToTime.take(link.editor); time.isValid())
            link.write(time);
    }

    void slotEditorDestroyed(QObject *editor) override
    {
        m_editorToTime.remove(editor);
        EditorFactoryPrivate::slotEditorDestroyed(editor);
    }

    /// What the user has entered and not yet committed.
    QHash<const QObject *, QTime> m_editorToTime;
};

KaTimeEditFactory::KaTimeEditFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaTimeEditFactoryPrivate>(this))
{
}

KaTimeEditFactory::~KaTimeEditFactory() = default;

void KaTimeEditFactory::connectPropertyManager(KaTimePropertyManager *manager)
{
    d->followValue(manager, [this](const Link &link) {
        d->m_editorToTime.remove(link.editor);
        showValue(link);
    });
}

QWidget *KaTimeEditFactory::createEditor(KaTimePropertyManager *manager, KaProperty *property,
                                         QWidget *parent)
{
    const Link link = d->createEditor(manager, property, parent);
    link.editor->setDisplayFormat(KaPropertyBrowserUtils::TimeFormat);
    showValue(link);
    d->onEdit(link.editor, &QTimeEdit::timeChanged,
              [this](const Link &edited) { d->m_editorToTime.insert(edited.editor, edited.editor->time()); });
    d->onEdit(link.editor, &QTimeEdit::editingFinished, [this](const Link &edited) { d->commit(edited); });
    return link.editor;
}

void KaTimeEditFactory::disconnectPropertyManager(KaTimePropertyManager *manager)
{
    d->unfollow(manager);
}
