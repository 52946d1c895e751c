#pragma once

#include <QIntValidator>

/// Accepts plain digits up to the top of its range: no plus sign and no group separator.
class KaSplitValidator : public QIntValidator
{
public:
    KaSplitValidator(int bottom, int top, QObject *parent);

    State validate(QString &input, int &position) const override;
    void fixup(QString &input) const override;
};
