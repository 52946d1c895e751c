#pragma once

#include <kamprofile_export.h>

#include <QWidget>

#include <memory>

class KaMultiBtnEditPrivate;

/// Edits a cover image: a thumbnail and the buttons Browse, Save As and Delete.
///
/// The buttons have no text. Under a style sheet, that must give them their images, by the names "addBtn",
/// "saveBtn" and "delBtn".
///
/// The file dialogs keep their folders in the settings "last_openid3cover_dir" and "last_saveid3cover_dir".
class KAMPROFILE_EXPORT KaMultiBtnEdit : public QWidget
{
    Q_OBJECT
public:
    /// Starts without a cover, showing only Browse.
    explicit KaMultiBtnEdit(QWidget *parent = nullptr);
    ~KaMultiBtnEdit() override;

    /// Shows a property's value: as the cover if it names a readable image, and otherwise as no cover.
    void setCurUrl(const QString &url);

    /// The path of the cover, or "NULL" for none.
    QString getCoverUrl() const;
    /// Takes the image @p url as the cover: a JPEG file where it lies, any other as a JPEG copy in the
    /// temporary folder, which is never deleted. On failure the previous cover stays.
    void setCoverUrl(const QString &url);
    /// Makes getCoverUrl() answer "NULL", without changing what is shown.
    void setNULLUrl();

    /// Shows or hides the thumbnail, Save As and Delete.
    void setHasCover(bool has);

    /// What follows the last "." of @p path, in lower case; empty without one.
    static QString getExtOfFile(const QString &path);
    /// A path in @p folder, named by a new UUID in braces and @p suffix.
    static QString makeUniqueFileName(const QString &folder, const QString &suffix);

public Q_SLOTS:
    /// Asks for an image and takes it as the cover.
    void on_addBtnClick();
    /// Asks for a file name and saves the cover there, in the format that its extension names.
    /// An existing file is replaced only by a complete one, and the cover's own file never.
    void on_saveBtnClick();
    void on_delBtnClick();

Q_SIGNALS:
    /// The user has chosen the cover @p value, or has deleted the cover: "NULL".
    void addCoverFinished(const QString &value);

private:
    const std::unique_ptr<KaMultiBtnEditPrivate> d;
};
