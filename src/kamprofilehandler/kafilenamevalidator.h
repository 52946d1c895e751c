#pragma once

#include <kamprofile_export.h>

#include <QValidator>

/// Refuses the nine characters that some file systems forbid in a name: \\ / : * ? " < > |
class KAMPROFILE_EXPORT KaFileNameValidator : public QValidator
{
public:
    explicit KaFileNameValidator(QObject *parent = nullptr);

    /// Never answers Intermediate.
    State validate(QString &input, int &position) const override;
    /// Removes the forbidden characters.
    void fixup(QString &input) const override;
};
