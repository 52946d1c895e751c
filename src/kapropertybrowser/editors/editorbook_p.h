#pragma once

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>

class KaProperty;
class QWidget;

/// Which editors a factory has made for which property. Editors and properties may go at any time; the
/// editors that are left go with the book.
///
/// A browser takes an editor out of service by blocking its signals. Such an editor only waits to be deleted:
/// it is not updated and writes nothing.
class EditorBook : public QObject
{
public:
    EditorBook() = default;
    ~EditorBook() override;

    void initializeEditor(KaProperty *property, QWidget *editor);

    /// Null for an editor that is not in the book, or whose property is gone.
    KaProperty *propertyOf(const QObject *editor) const;
    /// The editors in service, oldest first.
    QList<QWidget *> editorsOf(const KaProperty *property) const;

protected:
    /// Runs @p write, which passes on what the user did in @p editor, unless that is out of service.
    static void runEdit(QWidget *editor, const std::function<void()> &write);

    /// For a factory that keeps more about an editor. Not called for the editors that go with the book.
    virtual void slotEditorDestroyed(QObject *editor);

private:
    void slotPropertyDestroyed(KaProperty *property);

    QHash<const KaProperty *, QList<QWidget *>> m_editorsOfProperty;
    QHash<const QObject *, KaProperty *> m_propertyOfEditor;
};
