/*
 * Drives the cover image editor through real clicks and file dialogs, and checks what ends up in
 * the property, on the disk and in the preferences. init() makes a fresh folder and a new
 * Workbench for each test and browser kind, and cleanup() drops the bench again. choose() is the
 * usual path: it prepares an answer for the next modal dialog, then clicks the button that opens
 * it. The tests then compare the manager's value, the editor's own URL, the visible buttons or the
 * bytes of the files.
 */
#include "workbench.h"

#include <kafc/ka.h>
#include <kafc/kapref.h>
#include <kapropertybrowser/editors/kamultibtnedit.h>
#include <kapropertybrowser/multivalues.h>

#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>

using namespace TestSupport;

namespace {

void click(QWidget *editor, const char *button)
{
    // Lets pending layout and show events through first, so that the click meets the button where
    // it finally stands.
    QCoreApplication::processEvents();
    QTest::mouseClick(editor->findChild<QPushButton *>(button), Qt::LeftButton);
}

/// Clicks @p button and enters @p path into the file dialog that opens.
void choose(QWidget *editor, const char *button, const QString &path)
{
    // Has to be set up before the click, because the dialog opens from within it.
    onNextModal([path](QWidget *modal) {
        // Without this option, a path that exists would bring up a second modal dialog asking
        // about overwriting, which nobody here would answer.
        qobject_cast<QFileDialog *>(modal)->setOption(QFileDialog::DontConfirmOverwrite);
        // The object name of the line edit inside Qt's own file dialog. A native dialog would have
        // no such child.
        modal->findChild<QLineEdit *>("fileNameEdit")->setText(path);
        QTest::keyClick(modal, Qt::Key_Return);
    });
    click(editor, button);
}

QStringList visibleButtons(const QWidget *editor)
{
    QStringList names;
    for (const QPushButton *button : editor->findChildren<QPushButton *>()) {
        // True only if the parents are shown as well, so the editor has to be on the screen. The
        // names come in the order of the child widgets, which the comparisons rely on.
        if (button->isVisible())
            names << button->objectName();
    }
    return names;
}

QByteArray formatOf(const QString &path)
{
    QImageReader reader(path);
    // Goes by the bytes and not by the suffix, so a PNG that is merely named .jpg is found out. An
    // unreadable file gives an empty format.
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

} // namespace

/// Every test runs in both browsers.
class CoverImageTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase_data() { Workbench::addKinds(); }
    void init();
    void cleanup() { bench.reset(); }

    void valuesWithoutAnImageShowOnlyBrowse();
    void jpegIsUsedWhereItLies();
    void otherImagesAreConverted();
    void unreadableImageKeepsTheCover();
    void deleteWritesNull();
    void dialogListsEveryImageType();
    void saveAsCopiesOrConverts();
    void saveAsNeverDestroysAFile();
    void editorMayGoWhileItsDialogIsOpen();
    void noButtonBecomesTheDefaultOfADialog();

private:
    QString image(const QString &name) const;
    KaMultiBtnEdit *editor() const { return bench->editor<KaMultiBtnEdit>(property); }
    QString value() const { return bench->covers->value(property); }

    // Replaced for each test. The property below is taken from it in init() and must not be used
    // once cleanup() has run.
    std::unique_ptr<Workbench> bench;
    KaProperty *property = nullptr;
    QDir folder;
};

void CoverImageTest::init()
{
    QFETCH_GLOBAL(int, kind);
    // The data folder is switched before the bench is built, so no preference or picture of an
    // earlier test is left. setPath() creates nothing, hence the mkpath() for the folder itself.
    folder.setPath(useFreshDataDir() + "/pictures");
    folder.mkpath(".");
    bench = std::make_unique<Workbench>(kind);
    property = bench->add(bench->covers);
}

// Writes a plain 80 x 80 picture and returns its full path. The suffix of @p name picks the
// format, and an existing file is written anew.
QString CoverImageTest::image(const QString &name) const
{
    QImage picture(80, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(folder.filePath(name));
    return folder.filePath(name);
}

void CoverImageTest::valuesWithoutAnImageShowOnlyBrowse()
{
    const KaMultiBtnEdit *edit = editor();
    for (const QString &none : QStringList{"NULL", "", multiValues, folder.filePath("missing.jpg")}) {
        // Starts each round from a real image with all three buttons, so that the next value has
        // to take two of them away again.
        bench->covers->setValue(property, image("cover.jpg"));
        QCOMPARE(visibleButtons(edit), QStringList({"addBtn", "saveBtn", "delBtn"}));
        bench->covers->setValue(property, none);
        QCOMPARE(visibleButtons(edit), {"addBtn"});
        // The editor reports NULL for whatever is no usable image, but the property keeps the text
        // it was given.
        QCOMPARE(edit->getCoverUrl(), "NULL");
        QCOMPARE(value(), none);
    }
}

void CoverImageTest::jpegIsUsedWhereItLies()
{
    property->setValid(false);
    // Starts as false, so the check below fails too if no change is reported at all.
    bool validWhenReported = false;
    connect(bench->covers, &KaMultiBtnPropertyManager::propertyChanged, this,
            [&] { validWhenReported = property->isValid(); });

    KaMultiBtnEdit *edit = editor();
    // The suffix in capitals counts as JPEG as well: the path is stored as it is, without a
    // converted copy. The 80 pixel picture appears scaled down to 20.
    choose(edit, "addBtn", image("COVER.JPG"));
    QCOMPARE(value(), folder.filePath("COVER.JPG"));
    QVERIFY(validWhenReported);
    QCOMPARE(KaPref::value("last_openid3cover_dir"), folder.path());
    QCOMPARE(edit->findChild<QLabel *>()->pixmap().size(), QSize(20, 20));
}

void CoverImageTest::otherImagesAreConverted()
{
    choose(editor(), "addBtn", image("cover.png"));
    const QFileInfo converted(value());
    QCOMPARE(converted.dir(), QDir(Ka::tempPath()));
    // A UUID in braces: 32 hexadecimal digits and 4 hyphens make the 36 characters. The content is
    // checked apart from the name, as a mere copy of the PNG would pass this line.
    QVERIFY(QRegularExpression(R"(^\{[-0-9a-f]{36}\}\.jpg$)").match(converted.fileName()).hasMatch());
    QCOMPARE(formatOf(value()), "jpeg");
}

void CoverImageTest::unreadableImageKeepsTheCover()
{
    const QString cover = image("cover.jpg");
    bench->covers->setValue(property, cover);
    KaMultiBtnEdit *edit = editor();
    const QSignalSpy reports(edit, &KaMultiBtnEdit::addCoverFinished);

    // The second name matters as much as the first: a JPEG needs no conversion, yet it has to be
    // readable before its path replaces the cover.
    for (const char *name : {"broken.png", "broken.jpg"}) {
        writeFile(folder.filePath(name), "not an image");
        choose(edit, "addBtn", folder.filePath(name));
        QCOMPARE(edit->getCoverUrl(), cover);
    }
    QCOMPARE(reports.size(), 0);
}

void CoverImageTest::deleteWritesNull()
{
    bench->covers->setValue(property, image("cover.jpg"));
    KaMultiBtnEdit *edit = editor();
    click(edit, "delBtn");
    QCOMPARE(value(), "NULL");
    QCOMPARE(edit->getCoverUrl(), "NULL");
    QCOMPARE(visibleButtons(edit), {"addBtn"});
    // Only the property lets go of the image, the file stays.
    QVERIFY(folder.exists("cover.jpg"));
}

void CoverImageTest::dialogListsEveryImageType()
{
    for (const char *name : {"a.jpg", "b.jpeg", "c.png", "d.bmp"})
        image(name);
    writeFile(folder.filePath("e.txt"), "text");
    // The folder remembered from the last choice is where the dialog opens, so its list shows the
    // files made above.
    KaPref::setValue("last_openid3cover_dir", folder.path(), false);

    onNextModal([](QWidget *modal) {
        // Closes the dialog even when the comparison below fails and leaves this function early.
        // Otherwise the click would never return.
        const auto cancel = qScopeGuard([modal] { modal->close(); });
        const auto *list = modal->findChild<QListView *>("listView");
        // Tried repeatedly, since the dialog's model reads the folder in the background. Four rows
        // mean that the text file is filtered out.
        QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 4);
    });
    click(editor(), "addBtn");
    QCOMPARE(value(), "");
}

void CoverImageTest::saveAsCopiesOrConverts()
{
    const QString cover = image("cover.jpg");
    // A conversion would not carry this over.
    writeFile(cover, readFile(cover) + "trailer");
    bench->covers->setValue(property, cover);
    KaMultiBtnEdit *edit = editor();

    // The same format under another suffix is copied byte for byte, over the old content. The PNG
    // suffix, again in capitals, asks for a conversion.
    writeFile(folder.filePath("copy.jpeg"), "old");
    choose(edit, "saveBtn", folder.filePath("copy.jpeg"));
    QCOMPARE(readFile(folder.filePath("copy.jpeg")), readFile(cover));
    choose(edit, "saveBtn", folder.filePath("converted.PNG"));
    QCOMPARE(formatOf(folder.filePath("converted.PNG")), "png");
    QCOMPARE(KaPref::value("last_saveid3cover_dir"), folder.path());
}

void CoverImageTest::saveAsNeverDestroysAFile()
{
    const auto survives = [this](const QString &name) {
        const QByteArray before = readFile(folder.filePath(name));
        choose(editor(), "saveBtn", folder.filePath(name));
        // A missing file reads as empty both times and would seem to survive, so the content
        // before must not be empty.
        return !before.isEmpty() && readFile(folder.filePath(name)) == before;
    };
    for (const char *name : {"notes.txt", "notes", "other.jpg"})
        writeFile(folder.filePath(name), "precious");

    const QString source = image("source.png");
    // Encoding the picture again onto itself would drop this trailer, and the comparison would
    // notice.
    writeFile(source, readFile(source) + "trailer");
    bench->covers->setValue(property, source);
    QVERIFY(survives("source.png"));

    bench->covers->setValue(property, image("cover.jpg"));
    QVERIFY(survives("cover.jpg"));
    QVERIFY(survives("notes.txt"));
    QVERIFY(survives("notes"));

    KaMultiBtnEdit *edit = editor();
    // The source vanishes after the editor has taken it up. The target may be replaced only once
    // the source has proved readable, so its old content must still be there.
    folder.remove("cover.jpg");
    choose(edit, "saveBtn", folder.filePath("other.jpg"));
    QCOMPARE(readFile(folder.filePath("other.jpg")), "precious");
}

void CoverImageTest::editorMayGoWhileItsDialogIsOpen()
{
    const QPointer<KaMultiBtnEdit> edit = editor();
    // Clearing the browser removes the editor while its click is still waiting for the dialog. The
    // editor must go in the end, and take the dialog with it.
    onNextModal([this](QWidget *) { bench->browser->clear(); });
    click(edit, "addBtn");
    QTRY_VERIFY(!edit);
    QVERIFY(!QApplication::activeModalWidget());
}

void CoverImageTest::noButtonBecomesTheDefaultOfADialog()
{
    QDialog dialog;
    // Declared after the dialog and so destroyed before it. The other way round, the dialog would
    // delete this child on the stack.
    const KaMultiBtnEdit edit(&dialog);
    dialog.show();
    // Push buttons in a QDialog are auto-default unless told otherwise, and showing the dialog
    // makes one of them the default. Return in another field would then click it.
    for (const QPushButton *button : edit.findChildren<QPushButton *>())
        QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
}

KAM_TEST_MAIN(CoverImageTest)
#include "coverimagetest.moc"
