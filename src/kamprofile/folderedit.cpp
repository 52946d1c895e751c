/*
 * Carries out changes to files as a list of steps that are taken back if one fails, and tracks
 * what each touched path holds. The file operations record their results in m_holdings, and
 * applyTo() later brings the store's documents in line with them without following the single
 * steps. Locks are kept by path and move along with their files, while m_asides remembers where
 * files were set aside.
 */
#include "folderedit_p.h"

#include "kaprofilemanager_p.h"
#include "profilekeys_p.h"

#include <tuple>
#include <utility>

namespace {

/// A step that cannot be taken back ends this, and the folder stays as a process that died at that point
/// would have left it.
void takeBack(const QList<FolderEdit::Step> &steps, qsizetype last)
{
    // Newest first, because a later step may build on an earlier one. A start of -1 means there is
    // nothing to take back.
    for (qsizetype step = last; step >= 0; --step) {
        if (!XmlFile::tookEffect(steps[step].takeBack()))
            return;
    }
}

} // namespace

bool FolderEdit::run(const QList<Step> &steps)
{
    for (qsizetype made = 0; made < steps.size(); ++made) {
        const Change change = steps[made].make();
        // If the third step fails without effect, made is 2 and steps 1 and 0 are taken back. If
        // it took effect all the same, step 2 is taken back as well.
        if (change != Change::Done) {
            // A change that took effect without reaching the disk goes back with the others.
            takeBack(steps, XmlFile::tookEffect(change) ? made : made - 1);
            return false;
        }
    }
    return true;
}

FolderEdit::Change FolderEdit::writeTemporary(const QString &path, const QByteArray &content,
                                              QString &temporary)
{
    XmlFile::Lock lock;
    temporary = XmlFile::writeTemporary(path, content, lock);
    // An empty name reports the failure; nothing is recorded then.
    if (temporary.isEmpty())
        return Change::Failed;
    m_locks[temporary] = std::move(lock);
    m_holdings.insert(temporary, {Holding::Content, {}, content});
    return Change::Done;
}

FolderEdit::Change FolderEdit::keepCopy(const QString &path, const QByteArray &content, QString &copy)
{
    XmlFile::Lock lock;
    copy = XmlFile::keepCopy(path, content, lock);
    if (copy.isEmpty())
        return Change::Failed;
    m_locks[copy] = std::move(lock);
    m_holdings.insert(copy, {Holding::Content, {}, content});
    return Change::Done;
}

FolderEdit::Change FolderEdit::replace(const QString &path, const QByteArray &content)
{
    const Change change = XmlFile::replace(path, content);
    if (XmlFile::tookEffect(change)) {
        m_holdings.insert(path, {Holding::Content, {}, content});
        // The file under the path is a new one, which a later move locks anew.
        m_locks.erase(path);
    }
    return change;
}

FolderEdit::Change FolderEdit::move(const QString &from, const QString &to)
{
    // The file is locked before it is touched. If the lock can't be had, no move is tried.
    return hold(from) ? moved(from, to, XmlFile::move(from, to)) : Change::Failed;
}

FolderEdit::Change FolderEdit::moveOver(const QString &from, const QString &to)
{
    return hold(from) ? moved(from, to, XmlFile::moveOver(from, to)) : Change::Failed;
}

FolderEdit::Change FolderEdit::remove(const QString &path)
{
    const Change change = XmlFile::remove(path);
    if (XmlFile::tookEffect(change))
        m_holdings.insert(path, {Holding::Nothing, {}, {}});
    return change;
}

FolderEdit::Change FolderEdit::setAside(const QString &path)
{
    const QString aside = XmlFile::temporaryPath(path);
    const Change change = move(path, aside);
    if (XmlFile::tookEffect(change))
        m_asides.insert(path, aside);
    // A missing file counts as set aside: there is nothing to move, and the path is recorded as
    // empty. Other results go to the caller as they are.
    if (change != Change::Absent)
        return change;
    m_holdings.insert(path, {Holding::Nothing, {}, {}});
    return Change::Done;
}

FolderEdit::Change FolderEdit::putBack(const QString &path)
{
    // take() forgets the entry, so a second call does nothing and discardSetAside() leaves the
    // file alone. A path that was not set aside counts as done.
    return m_asides.contains(path) ? move(m_asides.take(path), path) : Change::Done;
}

void FolderEdit::discardSetAside()
{
    // Results are ignored, so one file that can't be removed does not keep the others. After this
    // putBack() has nothing to restore.
    for (const QString &aside : std::as_const(m_asides))
        std::ignore = remove(aside);
    m_asides.clear();
}

void FolderEdit::note(const QString &path, const QByteArray &content)
{
    // Records the content without touching the disk, for applyTo() to load.
    m_holdings.insert(path, {Holding::Content, {}, content});
}

void FolderEdit::applyTo(KaProfileManagerPrivate &store) const
{
    // The documents that change their path are taken before any path changes.
    QHash<QString, QDomDocument> moved;
    // Two files that swap names through a temporary one each end up holding the other's former
    // document. Inserting the first would overwrite the document the second still needs, hence the
    // separate pass. The copies share their trees with the store and keep them alive.
    for (const auto &[path, holding] : m_holdings.asKeyValueRange()) {
        const QDomDocument *doc =
            holding.kind == Holding::Former ? store.document(holding.formerPath) : nullptr;
        if (doc && holding.formerPath != path)
            moved.insert(path, *doc);
    }
    // Temporary files are no profiles.
    for (const auto &[path, holding] : m_holdings.asKeyValueRange()) {
        if (!path.endsWith(FileSuffix::Profile))
            continue;
        // New content is parsed, and a moved document is inserted under its new path. A path is
        // removed if it is empty now or its former document was not in the store. A file that was
        // moved away and back again matches none of these and stays untouched.
        if (holding.kind == Holding::Content)
            store.loadCustomProfile(path, holding.content);
        else if (moved.contains(path))
            store.insert(path, moved.value(path));
        else if (holding.kind == Holding::Nothing || holding.formerPath != path)
            store.remove(path);
    }
}

FolderEdit::Holding FolderEdit::holding(const QString &path) const
{
    // A path that no step has touched still holds its own former file.
    return m_holdings.value(path, {Holding::Former, path, {}});
}

bool FolderEdit::hold(const QString &path)
{
    // A file that this edit has locked already is not locked a second time.
    if (m_locks.count(path))
        return true;
    XmlFile::Lock lock;
    if (!lock.acquire(path))
        return false;
    m_locks[path] = std::move(lock);
    return true;
}

FolderEdit::Change FolderEdit::moved(const QString &from, const QString &to, Change change)
{
    if (XmlFile::tookEffect(change)) {
        // Copies the origin's holding before the origin is marked empty. Through a chain of moves
        // from A to T to B, B thus names A as its former path, not T.
        m_holdings.insert(to, holding(from));
        m_holdings.insert(from, {Holding::Nothing, {}, {}});
        // The lock is on the file, whatever its name.
        m_locks[to] = std::move(m_locks[from]);
        m_locks.erase(from);
    }
    return change;
}
