#include "editorbook_p.h"

#include <kapropertybrowser/kaabstractpropertymanager.h>
#include <kapropertybrowser/kaproperty.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

/// Holds back an editor's deleteLater() for as long as it exists.
///
/// A receiver of an edit may run a modal dialog, and a browser may close the editor meanwhile. The dialog's
/// event loop would then delete an editor that is still inside its own signal.
class DeletionGuard : public QObject
{
public:
    explicit DeletionGuard(QWidget *editor)
        : m_editor(editor)
    {
        editor->installEventFilter(this);
    }

    ~DeletionGuard() override
    {
        if (!m_deletionDue || !m_editor)
            return;
        // Qt may drop a second deleteLater() as a duplicate. A plain delete would get past the guard of
        // another edit, such as the activation that follows a pick.
        QTimer::singleShot(0, m_editor, [editor = m_editor.data()] {
            QEvent deletion(QEvent::DeferredDelete);
            QCoreApplication::sendEvent(editor, &deletion);
        });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::DeferredDelete)
            return false;
        m_deletionDue = true;
        return true;
    }

private:
    const QPointer<QWidget> m_editor;
    bool m_deletionDue = false;
};

} // namespace

EditorBook::~EditorBook()
{
    while (!m_propertyOfEditor.isEmpty())
        delete m_propertyOfEditor.cbegin().key();
}

void EditorBook::initializeEditor(KaProperty *property, QWidget *editor)
{
    m_editorsOfProperty[property].append(editor);
    m_propertyOfEditor.insert(editor, property);
    connect(editor, &QObject::destroyed, this, &EditorBook::slotEditorDestroyed);
    connect(property->propertyManager(), &KaAbstractPropertyManager::propertyDestroyed, this,
            &EditorBook::slotPropertyDestroyed, Qt::UniqueConnection);
}

KaProperty *EditorBook::propertyOf(const QObject *editor) const
{
    return m_propertyOfEditor.value(editor);
}

QList<QWidget *> EditorBook::editorsOf(const KaProperty *property) const
{
    QList<QWidget *> editors = m_editorsOfProperty.value(property);
    editors.removeIf([](const QWidget *editor) { return editor->signalsBlocked(); });
    return editors;
}

void EditorBook::runEdit(QWidget *editor, const std::function<void()> &write)
{
    // The signal may be that of a child, such as the line edit of a combo box, which is not blocked with it.
    if (editor->signalsBlocked())
        return;
    const DeletionGuard guard(editor);
    write();
}

void EditorBook::slotEditorDestroyed(QObject *editor)
{
    const auto editors = m_editorsOfProperty.find(m_propertyOfEditor.take(editor));
    if (editors == m_editorsOfProperty.end())
        return;
    editors->removeOne(editor);
    if (editors->isEmpty())
        m_editorsOfProperty.erase(editors);
}

void EditorBook::slotPropertyDestroyed(KaProperty *property)
{
    for (const QWidget *editor : m_editorsOfProperty.take(property))
        m_propertyOfEditor[editor] = nullptr;
}
