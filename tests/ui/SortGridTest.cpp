// The sortable grid: the styles found in a column, stable sorts, header clicks and row colours.
#include <QtTest>

#include <QHeaderView>
#include <QStyledItemDelegate>

#include "ui/SortGrid.h"

using namespace tarvelle;

Q_DECLARE_METATYPE(tarvelle::SortStyle)

namespace {

QStringList column(const TSortGrid& grid, int c) {
    QStringList out;
    for (int r = 1; r < grid.gridRowCount(); ++r) out << grid.cell(c, r);
    return out;
}

// A grid of two columns: the keys and the rows' original positions.
void fill(TSortGrid& grid, const QStringList& keys) {
    // One extra row holds the captions, so three keys give a grid of four rows, whatever size the
    // constructor gave it.
    grid.setGridRowCount(static_cast<int>(keys.size()) + 1);
    grid.setCell(0, 0, QStringLiteral("Key"));
    grid.setCell(1, 0, QStringLiteral("Was"));
    for (int i = 0; i < keys.size(); ++i) {
        grid.setCell(0, i + 1, keys[i]);
        // The "Was" column keeps each key's 1-based starting row. A sort that moves whole rows
        // carries it along, and a stable sort keeps ties in this order.
        grid.setCell(1, i + 1, QString::number(i + 1));
    }
}

// Aims at the middle of header section c, in the header viewport's coordinates. This keeps the
// press away from the section edges, where it would grab the border instead (see
// draggingAColumnBorderDoesNotSort).
QPoint headerPoint(TSortGrid& grid, int c) {
    QHeaderView* h = grid.horizontalHeader();
    return QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2);
}

void clickHeader(TSortGrid& grid, int c, Qt::MouseButton button = Qt::LeftButton) {
    // The mouse event goes to the header's viewport, the widget that actually receives the
    // header's mouse input.
    QTest::mouseClick(grid.horizontalHeader()->viewport(), button, {}, headerPoint(grid, c));
}

}  // namespace

class SortGridTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives keys, the style detectStyle must find for them, and column 0 after an
    // ascending sort. Traced: {"10", "9", "x"} is Normal because of the word, so text order puts
    // "10" before "9", as '1' sorts below '9'.
    void sortsByTheStyleOfTheColumn_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<SortStyle>("style");
        QTest::addColumn<QStringList>("ascending");
        QTest::newRow("numbers, the empty cell lowest")
            << QStringList{"10", "9", ""} << SortStyle::Numeric << QStringList{"", "9", "10"};
        QTest::newRow("a word makes the column text")
            << QStringList{"10", "9", "x"} << SortStyle::Normal << QStringList{"10", "9", "x"};
        QTest::newRow("playing times")
            << QStringList{"1:02:05", "0:59:00", "0:05:10"} << SortStyle::DateTime
            << QStringList{"0:05:10", "0:59:00", "1:02:05"};
        // "24:00:01" does not count as a playing time, so the whole column is text: "10..." <
        // "24..." < "3..." by their first characters.
        QTest::newRow("a day or more of play is text")
            << QStringList{"24:00:01", "3:00:00", "10:00:00"} << SortStyle::Normal
            << QStringList{"10:00:00", "24:00:01", "3:00:00"};
        QTest::newRow("texts without regard to case")
            << QStringList{"beta", "Alpha", "alpha2"} << SortStyle::Normal
            << QStringList{"Alpha", "alpha2", "beta"};
    }
    void sortsByTheStyleOfTheColumn() {
        QFETCH(QStringList, keys);
        QFETCH(SortStyle, style);
        QFETCH(QStringList, ascending);
        // Detection is checked apart from the sort, so a failure shows whether the style or the
        // ordering went wrong.
        QCOMPARE(sortgrid::detectStyle(keys), style);
        TSortGrid grid(2, 4);
        fill(grid, keys);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Set explicitly so that sortByColumn(0) sorts ascending, whatever direction an earlier
        // sort left.
        grid.sortOptions.direction = SortDirection::Ascending;
        grid.sortByColumn(0);
        QCOMPARE(column(grid, 0), ascending);
    }

    void equalKeysKeepTheirOrderBothWays() {
        const QStringList keys{"b", "a", "b", "a"};
        // sortedOrder returns the keys' original indices. Ascending, the "a"s at 1 and 3 come
        // first in their own order, then the "b"s at 0 and 2.
        QCOMPARE(sortgrid::sortedOrder(keys, SortStyle::Automatic, SortDirection::Ascending, false),
                 (std::vector<int>{1, 3, 0, 2}));
        // Descending still keeps ties in original order (0 before 2, 1 before 3), so it is not the
        // ascending result reversed, which would be {2, 0, 3, 1}.
        QCOMPARE(sortgrid::sortedOrder(keys, SortStyle::Automatic, SortDirection::Descending, false),
                 (std::vector<int>{0, 2, 1, 3}));
    }

    void headerClicksToggleTheDirection() {
        TSortGrid grid(2, 4);
        fill(grid, {"2", "3", "1"});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Column 0 counts as sorted ascending already: the first click sorts it descending.
        clickHeader(grid, 0);
        QCOMPARE(column(grid, 0), (QStringList{"3", "2", "1"}));
        clickHeader(grid, 0);
        QCOMPARE(column(grid, 0), (QStringList{"1", "2", "3"}));
        // Another column: ascending, descending, ascending.
        clickHeader(grid, 1);
        // After the last sort, column 0 reads 1, 2, 3, so column 1 holds the starting rows 3, 1,
        // 2. The first click on this new column sorts it ascending.
        QCOMPARE(column(grid, 1), (QStringList{"1", "2", "3"}));
        clickHeader(grid, 1);
        QCOMPARE(column(grid, 1), (QStringList{"3", "2", "1"}));
        clickHeader(grid, 1);
        QCOMPARE(column(grid, 1), (QStringList{"1", "2", "3"}));
        // The right button always sorts descending.
        clickHeader(grid, 0, Qt::RightButton);
        QCOMPARE(column(grid, 0), (QStringList{"3", "2", "1"}));
        clickHeader(grid, 0, Qt::RightButton);
        // A second right click does not toggle: the column stays descending.
        QCOMPARE(column(grid, 0), (QStringList{"3", "2", "1"}));
    }

    void draggingAColumnBorderDoesNotSort() {
        TSortGrid grid(2, 4);
        fill(grid, {"2", "3", "1"});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QHeaderView* h = grid.horizontalHeader();
        // One pixel inside section 0's right edge, where QHeaderView treats a press as grabbing
        // the section border. Pressing and releasing there must not count as a header click.
        const QPoint border(h->sectionViewportPosition(0) + h->sectionSize(0) - 1, h->height() / 2);
        QTest::mousePress(h->viewport(), Qt::LeftButton, {}, border);
        QTest::mouseRelease(h->viewport(), Qt::LeftButton, {}, border);
        // The keys are still in the order fill wrote them, so no sort ran.
        QCOMPARE(column(grid, 0), (QStringList{"2", "3", "1"}));
    }

    void rowColoursAndTheCursorRow() {
        TSortGrid grid(2, 4);
        grid.cellsColor = 1;
        fill(grid, {"a", "b", "c"});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        grid.setCurrentCell(2, 0);
        // Grid row 0 holds the captions shown in the horizontal header, so grid row r is model row
        // r - 1.
        auto background = [&](int row, int c) {
            QStyleOptionViewItem option;
            option.initFrom(&grid);
            auto* d = static_cast<QStyledItemDelegate*>(grid.itemDelegate());
            struct Open : QStyledItemDelegate {
                using QStyledItemDelegate::initStyleOption;
            };
            // initStyleOption is protected in QStyledItemDelegate. The local Open struct
            // republishes it with a using-declaration, and casting the delegate to Open lets the
            // test read the background brush the delegate would paint, without painting.
            static_cast<Open*>(d)->initStyleOption(&option, grid.model()->index(row - 1, c));
            return option.backgroundBrush.color();
        };
        QCOMPARE(background(1, 0), QColor(Qt::white));
        QCOMPARE(background(2, 0), QColor(200, 255, 255));
        // Changed without a repaint. Each later check calls initStyleOption again, so it sees the
        // new value.
        grid.cellsColor = 2;
        QCOMPARE(background(1, 0), QColor(255, 255, 200));
        QCOMPARE(background(1, 1), QColor(Qt::white));
        QCOMPARE(background(2, 1), QColor(200, 255, 255));
        // With cellsColor 2, column 0 takes its own colours: (255, 255, 200) on an ordinary row
        // and (200, 255, 200) on the cursor row. Column 1 keeps white and (200, 255, 255).
        QCOMPARE(background(2, 0), QColor(200, 255, 200));
    }

    void aLetterJumpsToTheNextRowThatStartsWithIt() {
        TSortGrid grid(2, 5);
        fill(grid, {"Klondike", "golf", "Spider", "Gypsy"});
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // Starts on the first key row, "Klondike".
        grid.goToCell(0, 1);
        QTest::keyClick(&grid, Qt::Key_G, {}, 'g');
        QCOMPARE(grid.cursorRow(), 2);
        QTest::keyClick(&grid, Qt::Key_G, {}, 'g');
        // The second 'g' skips "Spider" and lands on "Gypsy", so the letter matches either case.
        QCOMPARE(grid.cursorRow(), 4);
        QTest::keyClick(&grid, Qt::Key_G, {}, 'g');
        // From the last match, the search wraps round to "golf" again.
        QCOMPARE(grid.cursorRow(), 2);
    }
};

QTEST_MAIN(SortGridTest)
#include "SortGridTest.moc"
