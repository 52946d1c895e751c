#include "kamultibtnedit.h"

#include <kafc/ka.h>
#include <kafc/kapref.h>
#include <kapropertybrowser/kapropertybrowserutils_p.h>

#include <QBuffer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QUuid>

namespace {

constexpr QSize ThumbnailSize(30, 20);
constexpr QLatin1StringView
    ImageFilter("All Supported Image Files (*.jpg *.jpeg *.png *.bmp);;BMP Files(*.bmp);;"
                "JPEG Files(*.jpg *.jpeg);;PNG Files(*.png)");

bool isJpeg(const QString &path)
{
    const QString extension = KaMultiBtnEdit::getExtOfFile(path);
    return extension == u"jpg" || extension == u"jpeg";
}

bool isSameFile(const QString &path, const QString &otherPath)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(otherPath).canonicalFilePath();
}

/// The image in @p path, whatever its extension claims, scaled to fit into @p bounds if those are given.
QImage readImage(const QString &path, QSize bounds = {})
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // Decoding straight to the small size spares most of the work on a large photograph.
    if (bounds.isValid())
        reader.setScaledSize(reader.size().scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1}));
    return reader.read();
}

/// What a file called @p target must hold to show the image @p source; empty if that cannot be had.
QByteArray contentFor(const QString &source, const QString &target)
{
    if (isJpeg(source) && isJpeg(target)) {
        QFile file(source);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QBuffer buffer;
    const QByteArray format = KaMultiBtnEdit::getExtOfFile(target).toLatin1();
    return readImage(source).save(&buffer, format.constData()) ? buffer.data() : QByteArray();
}

/// Copies or converts the image @p source. On failure @p target stays as it was.
bool saveImageAs(const QString &source, const QString &target)
{
    const QByteArray content = contentFor(source, target);
    QSaveFile file(target);
    // commit() alone does not notice a full disk.
    return !content.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
           && file.flush() && file.commit();
}

/// The file that the user names, whose folder is then kept in the setting @p folderKey. Empty when the user
/// cancels, and when @p parent is deleted meanwhile, as a browser that is refilled does with its editors.
QString askForFile(QWidget *parent, QFileDialog::AcceptMode mode, const QString &title,
                   const QString &folderKey)
{
    const QString folder = KaPref::value(folderKey, Ka::picturePath()).toString();
    const QPointer<QFileDialog> dialog = new QFileDialog(parent, title, folder, ImageFilter);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const QString path = accepted && dialog ? dialog->selectedFiles().value(0) : QString();
    delete dialog;

    if (!path.isEmpty())
        KaPref::setValue(folderKey, QFileInfo(path).absolutePath(), false);
    return path;
}

QPushButton *addButton(KaMultiBtnEdit *edit, const QString &name, const QString &toolTip,
                       QStyle::StandardPixmap icon, void (KaMultiBtnEdit::*slot)())
{
    auto *button = new QPushButton(edit);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    // In a host's dialog, Return in any other editor would press the first of these buttons.
    button->setAutoDefault(false);
    // Without a skin the buttons would be blank; with one, an icon would cover the skin's image.
    if (!button->style()->inherits("QStyleSheetStyle"))
        button->setIcon(button->style()->standardIcon(icon));
    edit->layout()->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, edit, slot);
    return button;
}

} // namespace

class KaMultiBtnEditPrivate
{
public:
    bool takeCover(const QString &url);
    void showCoverControls();

    QLabel *m_thumbnail = nullptr;
    QPushButton *m_saveBtn = nullptr;
    QPushButton *m_delBtn = nullptr;
    QString m_coverUrl;
    /// The file that the cover was taken from, which differs from m_coverUrl if it had to be converted.
    QString m_sourceUrl;
    bool m_hasCover = false;
};

bool KaMultiBtnEditPrivate::takeCover(const QString &url)
{
    QString cover = url;
    if (!isJpeg(url)) {
        cover = KaMultiBtnEdit::makeUniqueFileName(Ka::tempPath(), QStringLiteral(".jpg"));
        if (!saveImageAs(url, cover))
            return false;
    }
    const QImage thumbnail = readImage(cover, ThumbnailSize);
    if (thumbnail.isNull())
        return false;

    m_coverUrl = cover;
    m_sourceUrl = url;
    m_thumbnail->setPixmap(QPixmap::fromImage(thumbnail));
    return true;
}

void KaMultiBtnEditPrivate::showCoverControls()
{
    m_thumbnail->setVisible(m_hasCover);
    m_saveBtn->setVisible(m_hasCover);
    m_delBtn->setVisible(m_hasCover);
}

KaMultiBtnEdit::KaMultiBtnEdit(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<KaMultiBtnEditPrivate>())
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setAlignment(Qt::AlignLeft);

    d->m_thumbnail = new QLabel(this);
    d->m_thumbnail->setFixedSize(ThumbnailSize);
    layout->addWidget(d->m_thumbnail);

    setFocusProxy(addButton(this, QStringLiteral("addBtn"), tr("Browse..."), QStyle::SP_DialogOpenButton,
                            &KaMultiBtnEdit::on_addBtnClick));
    d->m_saveBtn = addButton(this, QStringLiteral("saveBtn"), tr("Save As..."), QStyle::SP_DialogSaveButton,
                             &KaMultiBtnEdit::on_saveBtnClick);
    d->m_delBtn = addButton(this, QStringLiteral("delBtn"), tr("Delete"), QStyle::SP_TrashIcon,
                            &KaMultiBtnEdit::on_delBtnClick);
    d->showCoverControls();
}

KaMultiBtnEdit::~KaMultiBtnEdit() = default;

void KaMultiBtnEdit::setCurUrl(const QString &url)
{
    const bool hasCover =
        url != KaPropertyBrowserUtils::NoCover && QFileInfo::exists(url) && d->takeCover(url);
    if (!hasCover)
        setNULLUrl();
    setHasCover(hasCover);
}

QString KaMultiBtnEdit::getCoverUrl() const
{
    return d->m_coverUrl;
}

void KaMultiBtnEdit::setCoverUrl(const QString &url)
{
    d->takeCover(url);
}

void KaMultiBtnEdit::setNULLUrl()
{
    d->m_coverUrl = KaPropertyBrowserUtils::NoCover;
}

void KaMultiBtnEdit::setHasCover(bool has)
{
    if (std::exchange(d->m_hasCover, has) != has)
        d->showCoverControls();
}

QString KaMultiBtnEdit::getExtOfFile(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot < 0 ? QString() : path.mid(dot + 1).toLower();
}

QString KaMultiBtnEdit::makeUniqueFileName(const QString &folder, const QString &suffix)
{
    const bool hasSeparator = folder.endsWith(u'/') || folder.endsWith(u'\\');
    return (hasSeparator ? folder : folder + u'/') + QUuid::createUuid().toString() + suffix;
}

void KaMultiBtnEdit::on_addBtnClick()
{
    const QString path = askForFile(this, QFileDialog::AcceptOpen, tr("Please select a file:"),
                                    QStringLiteral("last_openid3cover_dir"));
    if (path.isEmpty() || !d->takeCover(path))
        return;
    setHasCover(true);
    Q_EMIT addCoverFinished(getCoverUrl());
}

void KaMultiBtnEdit::on_saveBtnClick()
{
    const QString target =
        askForFile(this, QFileDialog::AcceptSave, tr("Save As"), QStringLiteral("last_saveid3cover_dir"));
    if (target.isEmpty() || !d->m_hasCover)
        return;
    // Saving onto the source would replace the user's image by what the conversion to JPEG has left of it.
    if (!isSameFile(target, d->m_coverUrl) && !isSameFile(target, d->m_sourceUrl))
        saveImageAs(d->m_coverUrl, target);
}

void KaMultiBtnEdit::on_delBtnClick()
{
    setHasCover(false);
    Q_EMIT addCoverFinished(KaPropertyBrowserUtils::NoCover);
}
