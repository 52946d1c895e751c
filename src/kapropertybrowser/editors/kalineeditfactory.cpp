/*
 * Edits string properties in a QLineEdit. createEditor() picks a validator, applies the mask and
 * shows the value; editingFinished then leads to commit(), which marks the property valid and
 * writes the text. Changes in the manager come back through the handlers that
 * connectPropertyManager() registers. Whether a text counts as edited rests on QLineEdit's
 * modified flag, which setText() clears and typing sets.
 */
#include "kalineeditfactory.h"

#include "editorfactory_p.h"

#include <kapropertybrowser/multivalues.h>

#include <QLineEdit>
#include <QValidator>

namespace {

using Link = EditorLink<KaStringPropertyManager, QLineEdit>;

constexpr int UnlimitedDecimals = 1000;

void replaceValidator(QLineEdit *editor, QValidator *validator)
{
    const QValidator *previous = editor->validator();
    // setValidator() does not delete the old validator, which would otherwise live as long as the
    // editor. The new one goes in first, so the editor does not point at a deleted object.
    editor->setValidator(validator);
    delete previous;
}

/// The text is stored and parsed as it is typed, so it must not take the form of the user's locale.
QValidator *forStoredNumbers(QValidator *validator)
{
    QLocale locale = QLocale::c();
    // The C locale fixes the point as the decimal sign; this option also turns away "1,234", which
    // has a group separator.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    validator->setLocale(locale);
    return validator;
}

void validateByRegExp(const Link &link)
{
    const QRegularExpression regExp = link.manager->regExp(link.property);
    replaceValidator(link.editor,
                     regExp.isValid() ? new QRegularExpressionValidator(regExp, link.editor) : nullptr);
}

void validateByIntRegion(const Link &link)
{
    int bottom = 0;
    int top = 0;
    link.manager->intRegion(link.property, bottom, top);
    // A region whose bottom lies above its top, such as 1 to 0, leaves the editor without a
    // validator, so it takes any text.
    replaceValidator(link.editor,
                     bottom <= top ? forStoredNumbers(new QIntValidator(bottom, top, link.editor)) : nullptr);
}

void validateByDoubleRegion(const Link &link)
{
    double bottom = 0;
    double top = 0;
    link.manager->doubleRegion(link.property, bottom, top);
    replaceValidator(link.editor, bottom <= top ? forStoredNumbers(
                                      new QDoubleValidator(bottom, top, UnlimitedDecimals, link.editor))
                                                : nullptr);
}

void chooseValidator(const Link &link)
{
    // The numbers read here are dropped. The chosen handler asks for them again, so that a new
    // editor and a later change signal take the same path.
    if (double bottom, top; link.manager->doubleRegion(link.property, bottom, top))
        validateByDoubleRegion(link);
    else if (int first, last; link.manager->intRegion(link.property, first, last))
        validateByIntRegion(link);
    else
        validateByRegExp(link);
}

void showValue(const Link &link)
{
    link.editor->setText(link.value());
    // setText() leaves the cursor at the end, which would scroll a long text to its tail.
    link.editor->setCursorPosition(0);
}

bool isShown(const Link &link)
{
    return link.editor->text() == link.value();
}

bool isUnedited(const Link &link)
{
    if (link.editor->isModified())
        return link.editor->text() == multiValues;
    // A mask reshapes the value without the user's doing.
    return isShown(link) || !link.editor->inputMask().isEmpty();
}

void commit(const Link &link)
{
    // The test spares only a property that is not valid; a valid one is written even if its text
    // is unchanged.
    if (!link.property->isValid() && isUnedited(link))
        return;
    // From here on only new typing counts as an edit, should the property stop being valid again.
    link.editor->setModified(false);
    link.property->setValid(true);
    link.write(link.editor->text());
}

} // namespace

class KaLineEditFactoryPrivate : public EditorFactoryPrivate<KaStringPropertyManager, QLineEdit>
{
public:
    using EditorFactoryPrivate::EditorFactoryPrivate;
};

KaLineEditFactory::KaLineEditFactory(QObject *parent)
    : KaAbstractEditorFactory(parent)
    , d(std::make_unique<KaLineEditFactoryPrivate>(this))
{
}

KaLineEditFactory::~KaLineEditFactory() = default;

void KaLineEditFactory::connectPropertyManager(KaStringPropertyManager *manager)
{
    d->followValue(manager, showValue, isShown);
    d->follow(manager, &KaStringPropertyManager::regExpChanged, validateByRegExp);
    d->follow(manager, &KaStringPropertyManager::intRegionChanged, validateByIntRegion);
    d->follow(manager, &KaStringPropertyManager::doubleRegionChanged, validateByDoubleRegion);
}

QWidget *KaLineEditFactory::createEditor(KaStringPropertyManager *manager, KaProperty *property,
                                         QWidget *parent)
{
    const Link link = d->createEditor(manager, property, parent);
    chooseValidator(link);
    if (const QString mask = manager->inputMask(property); !mask.isEmpty())
        link.editor->setInputMask(mask);
    showValue(link);
    d->onEdit(link.editor, &QLineEdit::editingFinished, commit);
    return link.editor;
}

void KaLineEditFactory::disconnectPropertyManager(KaStringPropertyManager *manager)
{
    d->unfollow(manager);
}
