/*
 * Checks the parts of the profile popup one by one, without the combo box: hover and key handling
 * of the list, the search field, the painting of a row, the row heights in the popup's view and
 * the wrapping of text. The list tests share one fixed geometry, so a pointer height translates
 * into a row number. Painting is judged by single pixels of an image and needs no window, while
 * the hover, key and focus tests first wait for an active one. The pointer is real and shared by
 * the tests, so it is moved away before each of them.
 */
#include <kamprofile/kaprofilemodel.h>
#include <kamprofilecombobox/kagroupitemdelegate_p.h>
#include <kamprofilecombobox/kagroupitemview_p.h>
#include <kamprofilecombobox/kaitemlistbox_p.h>
#include <kamprofilecombobox/kasearchedit_p.h>
#include <support/testsupport.h>

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace TestSupport;

namespace {

/// Gives the list eight rows, of which it shows five.
[[nodiscard]] bool showWithRows(KaItemListBox &list)
{
    // Eight rows of 40 pixels make 320, against a window height of 200, so 120 pixels are left to
    // scroll.
    for (int row = 0; row < 8; ++row)
        (new QListWidgetItem(QString::number(row), &list))->setSizeHint({0, 40});
    // Without a frame the viewport starts at the list's own top, and y / 40 gives the row: 60 lies
    // in row 1, 140 in row 3.
    list.setFrameShape(QFrame::NoFrame);
    list.setGeometry(100, 100, 150, 200);
    list.show();
    return QTest::qWaitForWindowActive(&list);
}

void pointAt(const QWidget *widget, const QPoint &position)
{
    QCursor::setPos(widget->mapToGlobal(position));
    // Handled after each move, so that several calls in a row reach the list as separate
    // positions.
    QCoreApplication::processEvents();
}

QString dotImage(const QColor &color)
{
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(color);
    // The delegate takes paths, not images, so each dot becomes a file named after its colour,
    // such as #ff0000.png for red.
    const QString path = QDir::temp().filePath(color.name() + ".png");
    dot.save(path);
    return path;
}

/// A row of 200 by 40 pixels, painted on white with a magenta pen.
QImage paintRow(bool groupMode, const QMap<int, QVariant> &roles)
{
    QStandardItemModel model(1, 1);
    model.setItemData(model.index(0, 0), roles);
    QWidget list;
    // Owned by the local widget, which deletes it on return. The bright dots stand for the star,
    // CUDA and ATI badges, the dark ones for the same badges on an unfit row.
    const auto *delegate = new KaGroupItemDelegate(groupMode, dotImage(Qt::red), dotImage(Qt::green),
                                                   dotImage(Qt::blue), dotImage(Qt::darkRed),
                                                   dotImage(Qt::darkGreen), dotImage(Qt::darkBlue), &list);
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    QPainter painter(&image);
    // An unusual colour, so that whatever the delegate draws with the painter's own pen can be
    // told from the badges.
    painter.setPen(Qt::magenta);
    delegate->paint(&painter, option, model.index(0, 0));
    return image;
}

} // namespace

class PopupPartsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The list opens at (100, 100); a pointer left there by an earlier test would hover over a row
    // at once.
    void init() { QCursor::setPos(0, 0); }

    void groupListReportsOnlyTheRowThatThePointerRestsOn()
    {
        KaItemListBox list(true, nullptr);
        QVERIFY(showWithRows(list));
        QSignalSpy reported(&list, &KaItemListBox::currentRowChangedDelay);
        // Crosses rows 1 and 2 and stops on row 3.
        for (const int y : {60, 100, 140})
            pointAt(&list, {20, y});
        // Nothing may be reported while the pointer has only just arrived, because the signal is a
        // delayed one.
        QVERIFY(reported.isEmpty());

        QVERIFY(reported.wait());
        // Compares the full record of emissions, so a late report for row 1 or 2 would fail too.
        QCOMPARE(reported, QList<QVariantList>{{3}});
        QCOMPARE(list.currentRow(), 3);
    }

    void hoverButtonScrollsToTheEndAndGoes()
    {
        KaItemListBox list(false, nullptr);
        QVERIFY(showWithRows(list));
        const auto *up = list.findChild<QWidget *>("KaHoverUp");
        const auto *down = list.findChild<QWidget *>("KaHoverDown");
        QVERIFY(!up->isVisible() && down->isVisible());

        pointAt(&list, {20, 60});
        QCOMPARE(list.currentRow(), 1);
        QTest::mouseMove(list.windowHandle(), down->geometry().center());
        // Polled, since the list scrolls on while the pointer rests on the button; the button
        // hides at the end.
        QTRY_VERIFY(!down->isVisible());
        QVERIFY(up->isVisible());
        // Scrolled by the full 120 pixels, the list has lost rows 0 to 2 and shows 3 to 7.
        QVERIFY(list.isItemVisible(7) && !list.isItemVisible(2));
    }

    void keysKeepTheCurrentRowInSight_data()
    {
        QTest::addColumn<bool>("groupMode");
        QTest::newRow("groups") << true;
        QTest::newRow("profiles") << false;
    }

    void keysKeepTheCurrentRowInSight()
    {
        QFETCH(bool, groupMode);
        KaItemListBox list(groupMode, nullptr);
        QVERIFY(showWithRows(list));
        list.setCurrentRow(0);
        const QList<std::pair<Qt::Key, int>> steps{
            {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_End, 7}, {Qt::Key_Up, 6}, {Qt::Key_Home, 0}};
        for (const auto &[key, row] : steps) {
            QTest::keyClick(&list, key);
            QCOMPARE(list.currentRow(), row);
            const QRect rect = list.visualItemRect(list.currentItem());
            // childAt() gives the topmost child at a point: a hover button if one covers the row,
            // null if the row lies outside the list. Testing the first and last pixel line proves
            // that the row is neither cut off nor covered.
            for (const int y : {rect.top(), rect.bottom()})
                QCOMPARE(list.childAt(rect.center().x(), y), list.viewport());
        }
    }

    void searchFieldSwapsItsButtonsAndRepeatsItsTextOnFocus()
    {
        KaSearchEdit field;
        field.show();
        QVERIFY(QTest::qWaitForWindowActive(&field));
        // Hidden children are skipped by childAt(), so this finds whichever button is showing at
        // the right edge.
        const auto shownButton = [&field] { return field.childAt(field.width() - 5, 10); };
        QCOMPARE(shownButton()->toolTip(), "Search");

        const QSignalSpy texts(&field, &KaSearchEdit::textChanged);
        QTest::keyClick(&field, 'a');
        QCOMPARE(shownButton()->toolTip(), "Clear");
        field.findChild<QLineEdit *>()->clearFocus();
        field.setFocus();
        QTest::mouseClick(shownButton(), Qt::LeftButton);
        QCOMPARE(shownButton()->toolTip(), "Search");
        // One emission each for typing, for the return of the focus with unchanged text, and for
        // the click that clears the field.
        QCOMPARE(texts, QList<QVariantList>({{"a"}, {"a"}, {""}}));
    }

    void delegatePlacesTheBadges_data()
    {
        QTest::addColumn<QList<int>>("marks");
        QTest::addColumn<QString>("unfit");
        QTest::addColumn<QList<QColor>>("leftMiddleRight");
        const int star = KaProfileModel::RecommendRole;
        const int cuda = KaProfileModel::CudaSupportRole;
        const int ati = KaProfileModel::AtiSupportRole;
        using Colors = QList<QColor>;
        QTest::newRow("all") << QList{star, cuda, ati} << "" << Colors{Qt::red, Qt::green, Qt::blue};
        // A lone badge takes the rightmost place: green moves from x = 154 to x = 174.
        QTest::newRow("cuda") << QList{cuda} << "" << Colors{Qt::white, Qt::white, Qt::green};
        QTest::newRow("unfit") << QList{star, cuda, ati} << "disable"
                               << Colors{Qt::darkRed, Qt::darkGreen, Qt::darkBlue};
    }

    void delegatePlacesTheBadges()
    {
        QFETCH(QList<int>, marks);
        QFETCH(QString, unfit);
        QMap<int, QVariant> roles{{KaProfileModel::UnfitRole, unfit}};
        for (const int role : marks)
            roles.insert(role, true);
        const QImage row = paintRow(false, roles);
        QTEST(QList<QColor>({row.pixelColor(0, 2), row.pixelColor(154, 0), row.pixelColor(174, 0)}),
              "leftMiddleRight");
    }

    // No roles are needed; (192, 20) is at mid-height near the right edge of the row.
    void groupTriangleHasTheTextColour() { QCOMPARE(paintRow(true, {}).pixelColor(192, 20), Qt::magenta); }

    void eachProfileRowHasTheHeightThatItNeeds_data()
    {
        QTest::addColumn<bool>("hasIcon");
        QTest::addColumn<QString>("description");
        QTest::newRow("last has no icon") << false << "one";
        QTest::newRow("last has more lines") << true << "one\ntwo\nthree";
    }

    void eachProfileRowHasTheHeightThatItNeeds()
    {
        QFETCH(bool, hasIcon);
        QFETCH(QString, description);
        QPixmap picture(35, 35);
        picture.fill();
        QStandardItemModel model;
        // The single top-level item is the group, and the profiles are appended as its children.
        model.appendRow(new QStandardItem);
        const auto addProfile = [&model](const QIcon &icon, const QString &toolTip) {
            auto *profile = new QStandardItem;
            profile->setData(icon, KaProfileModel::LargeIconRole);
            profile->setToolTip(toolTip);
            model.item(0)->appendRow(profile);
        };
        addProfile(picture, "one");
        addProfile(hasIcon ? QIcon(picture) : QIcon(), description);

        KaGroupItemView popup(nullptr, false);
        popup.setModel(&model);
        popup.currentChangeEx(model.index(0, 0));
        const auto *list = popup.findChild<QListWidget *>("itemListBox");
        // The two profiles need different heights, so one height used for both rows would fail
        // here.
        for (const int row : {0, 1})
            QCOMPARE(list->visualItemRect(list->item(row)).height(), list->sizeHintForRow(row));
    }

    void wrapsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("at spaces") << "hello world foo" << 8 << "hello\nworld\nfoo";
        // A word as long as the width still fits; with "abcdefghij" the word is cut after every 4
        // characters, which leaves "ij".
        QTest::newRow("exact fit") << "aaaa bbbb" << 4 << "aaaa\nbbbb";
        QTest::newRow("long word") << "abcdefghij" << 4 << "abcd\nefgh\nij";
        QTest::newRow("no width") << "abc" << 0 << "abc";
        QTest::newRow("empty") << "" << 4 << "";
    }

    void wrapsText()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QTEST(g_singleToMultilines(text, width), "expected");
        // Checked both ways: the trace message must appear for an empty text and must be absent
        // for the others.
        QCOMPARE(takeTraceLog().contains("string is NULL"), text.isEmpty());
    }
};

KAM_TEST_MAIN(PopupPartsTest)
#include "popuppartstest.moc"
