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

// Qt wraps a word that is longer than a line anywhere, but takes time quadratic in its length to find out,
// and a damaged template may hold a megabyte without a blank. No real word comes near this length.
constexpr qsizetype LongestWord = 1000;

/// Whether a line may break at @p c. Qt never breaks at a no-break space.
bool breaksLine(QChar c)
{
    return c.isSpace() && c != QChar::Nbsp && c != u'\u2007' && c != u'\u202f';
}

bool holdsLongWord(QStringView text)
{
    qsizetype length = 0;
    for (const QChar c : text) {
        length = breaksLine(c) ? 0 : length + 1;
        if (length > LongestWord)
            return true;
    }
    return false;
}

void showValue(const Link &link)
{
    // The wrap mode is the document's: with a long word in it, its other words break anywhere too, which is
    // the price of showing such a text at all. The mode changes while the cheap one of the two texts is
    // shown, as a change lays out the whole document again.
    const QString value = link.value();
    const bool anywhere = holdsLongWord(value);
    if (anywhere)
        link.editor->setWordWrapMode(QTextOption::WrapAnywhere);
    link.editor->setPlainText(value);
    if (!anywhere)
        link.editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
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
