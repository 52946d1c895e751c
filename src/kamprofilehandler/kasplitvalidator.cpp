#include "kasplitvalidator_p.h"

KaSplitValidator::KaSplitValidator(int bottom, int top, QObject *parent)
    : QIntValidator(bottom, top, parent)
{
    QLocale plainDigits = QLocale::c();
    plainDigits.setNumberOptions(QLocale::RejectGroupSeparator);
    setLocale(plainDigits);
}

QValidator::State KaSplitValidator::validate(QString &input, int &position) const
{
    // The base lets a number above the top through while it has no more digits than the top.
    if (input.contains(u'+') || input.toLongLong() > qMax(top(), 0))
        return Invalid;
    return QIntValidator::validate(input, position);
}

void KaSplitValidator::fixup(QString &input) const
{
    input.remove(u'+');
}
