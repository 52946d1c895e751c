/*
 * Checks and repairs a name with one shared character test, so whatever fixup() leaves passes
 * validate(). An empty name is Acceptable too.
 */
#include "kafilenamevalidator.h"

#include <algorithm>

namespace {

bool isForbidden(QChar character)
{
    return QStringView(uR"(\/:*?"<>|)").contains(character);
}

} // namespace

KaFileNameValidator::KaFileNameValidator(QObject *parent)
    : QValidator(parent)
{
}

QValidator::State KaFileNameValidator::validate(QString &input, int &) const
{
    return std::any_of(input.cbegin(), input.cend(), isForbidden) ? Invalid : Acceptable;
}

void KaFileNameValidator::fixup(QString &input) const
{
    input.removeIf(isForbidden);
}
