// TSortGrid: sorting by a column with the style found in its texts, the row
// colours, header clicks and the first-letter jump.
#include "ui/SortGrid.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <numeric>
#include <optional>

namespace tarvelle {

namespace sortgrid {

namespace {

// Sorts a QTableWidget's rows by one column, with grid row 0 standing for the header and grid rows
// 1 and up for table rows 0 and up. The sortgrid helpers read texts as numbers, dates or times,
// choose a style from a column's texts, compare two texts and build a stable row order, which
// TSortGrid applies by rewriting every cell before putting the cursor back. Header clicks arrive
// through an event filter on the header viewport, since the header's own section clicks are off. A
// typed letter jumps to the next row starting with it, and CellColours paints rows by cellsColor.
QString lowerAz(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return out;
}

// The text is trimmed; when the system locale rejects it, the C locale gets a second try.
std::optional<double> toNumber(const QString& text) {
    bool ok = false;
    const QString t = text.trimmed();
    double v = QLocale::system().toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    if (!ok) return std::nullopt;
    return v;
}

// Days since the date-time origin (30 December 1899) with the time of day as the fraction.
constexpr double kSecondsPerDay = 86400.0;
const QDate kOrigin(1899, 12, 30);

// Returns the fraction of a day: "6:00" gives 0.25 and "18:00:00" gives 0.75.
std::optional<double> toTimeOfDay(const QString& text) {
    const QLocale system = QLocale::system();
    const QString t = text.trimmed();
    for (const QString& format : {system.timeFormat(QLocale::LongFormat), system.timeFormat(QLocale::ShortFormat),
                                  QStringLiteral("H:mm:ss"), QStringLiteral("H:mm")}) {
        const QTime time = QTime::fromString(t, format);
        if (time.isValid()) return time.msecsSinceStartOfDay() / 1000.0 / kSecondsPerDay;
    }
    return std::nullopt;
}

// A date alone counts whole days from kOrigin, so 1900-01-01 gives 2; a date with a time adds the
// day fraction; text that is no date is tried as a time of day, which lands between 0 and 1.
std::optional<double> toDateTime(const QString& text) {
    const QLocale system = QLocale::system();
    const QString t = text.trimmed();
    const QStringList dates = {system.dateFormat(QLocale::ShortFormat), QStringLiteral("d/M/yyyy"),
                               QStringLiteral("yyyy-MM-dd")};
    for (const QString& d : dates) {
        const QDate date = QDate::fromString(t, d);
        // For each date format the date-only reading is tried before the combined date and time
        // readings.
        if (date.isValid()) return static_cast<double>(kOrigin.daysTo(date));
        for (const QString& tf : {system.timeFormat(QLocale::LongFormat), QStringLiteral("H:mm:ss"),
                                  QStringLiteral("H:mm")}) {
            const QDateTime both = QDateTime::fromString(t, d + QLatin1Char(' ') + tf);
            if (both.isValid())
                return kOrigin.daysTo(both.date()) + both.time().msecsSinceStartOfDay() / 1000.0 / kSecondsPerDay;
        }
    }
    // A bare time lies in day 0, so it sorts before any date after the origin.
    return toTimeOfDay(t);
}

// Three-way comparison giving -1, 0 or 1.
template <typename T>
int order(T a, T b) {
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace

// Numeric when every non-blank text parses as a number; DateTime when, from the first text that is
// no number on, every non-blank text parses as a date or time; else Normal. Trailing spaces are
// cut and empty texts skipped, so a column of blanks counts as Numeric. {"3", "12:30"} gives
// DateTime, while {"3", "12:30", "x"} gives Normal.
SortStyle detectStyle(const QStringList& texts) {
    bool numbers = true, dates = true;
    for (const QString& raw : texts) {
        QString t = raw;
        while (t.endsWith(QLatin1Char(' '))) t.chop(1);
        if (t.isEmpty()) continue;
        if (numbers && !toNumber(t)) numbers = false;
        if (!numbers && dates && !toDateTime(t)) dates = false;
        if (!numbers && !dates) return SortStyle::Normal;
    }
    return numbers ? SortStyle::Numeric : SortStyle::DateTime;
}

int compare(SortStyle style, const QString& first, const QString& second, bool caseSensitive) {
    // Only A to Z are lowered when case is ignored, so accented letters keep their case.
    const QString a = caseSensitive ? first : lowerAz(first);
    const QString b = caseSensitive ? second : lowerAz(second);
    switch (style) {
        case SortStyle::Numeric: {
            // Blank cells count as -999999999999 so they sort before ordinary numbers; a pair in
            // which either text fails to parse compares equal.
            const auto x = a.trimmed().isEmpty() ? std::optional<double>(-999999999999.0) : toNumber(a);
            const auto y = b.trimmed().isEmpty() ? std::optional<double>(-999999999999.0) : toNumber(b);
            return x && y ? order(*x, *y) : 0;
        }
        case SortStyle::DateTime: {
            // Blank cells count as -1, before any time of day and any date from the origin on.
            const auto x = a.trimmed().isEmpty() ? std::optional<double>(-1.0) : toDateTime(a);
            const auto y = b.trimmed().isEmpty() ? std::optional<double>(-1.0) : toDateTime(b);
            return x && y ? order(*x, *y) : 0;
        }
        case SortStyle::Time: {
            const auto x = toTimeOfDay(a), y = toTimeOfDay(b);
            return x && y ? order(*x, *y) : 0;
        }
        case SortStyle::Automatic:
        case SortStyle::Normal:
        case SortStyle::Extended: {
            // Character codes as unsigned bytes of the 8-bit text.
            const QByteArray x = a.toLatin1(), y = b.toLatin1();
            // With equal leading bytes the shorter text comes first, so "ab" precedes "abc".
            const int n = std::min(x.size(), y.size());
            for (int i = 0; i < n; ++i) {
                const auto cx = static_cast<unsigned char>(x[i]), cy = static_cast<unsigned char>(y[i]);
                if (cx != cy) return cx < cy ? -1 : 1;
            }
            return order(x.size(), y.size());
        }
    }
    return 0;
}

std::vector<int> sortedOrder(const QStringList& texts, SortStyle style, SortDirection direction,
                             bool caseSensitive) {
    // Automatic is resolved once for the whole column, not per pair of texts.
    if (style == SortStyle::Automatic) style = detectStyle(texts);
    // The indices are table rows from 0, used by the comparator to look up texts.
    std::vector<int> rows(static_cast<size_t>(texts.size()));
    std::iota(rows.begin(), rows.end(), 0);
    const bool descending = direction == SortDirection::Descending;
    // Equal keys keep their earlier order in both directions.
    std::stable_sort(rows.begin(), rows.end(), [&](int x, int y) {
        const int c = compare(style, texts[x], texts[y], caseSensitive);
        // Descending reverses the test, not the order of ties, so sorting {"b", "a", "b"}
        // descending gives rows 0, 2, 1.
        return descending ? c > 0 : c < 0;
    });
    return rows;
}

// Shortens a header to fit width - 1 pixels: its last two characters give way to "..", then one
// more character goes per step while it is still too wide and longer than three characters. Texts
// of fewer than three characters are never cut.
QString fitHeader(const QString& text, int width, const QFontMetrics& metrics) {
    if (text.size() < 3 || metrics.horizontalAdvance(text) <= width - 1) return text;
    QString t = text.left(text.size() - 2) + QStringLiteral("..");
    while (metrics.horizontalAdvance(t) > width - 1 && t.size() > 3) t = t.left(t.size() - 3) + QStringLiteral("..");
    return t;
}

}  // namespace sortgrid

namespace {

// Item data role holding the full header text, since the shown text may be shortened by fitHeader.
constexpr int kHeaderText = Qt::UserRole + 1;

// The row colours: alternating rows or a chequer; the cursor row is teal with white text.
class CellColours : public QStyledItemDelegate {
public:
    // The grid becomes the delegate's QObject parent, which needs the const_cast; the delegate
    // itself only reads it through grid_.
    explicit CellColours(const TSortGrid* grid) : QStyledItemDelegate(const_cast<TSortGrid*>(grid)), grid_(grid) {}
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Rows count from 1 as in the grid, so the first table row is odd; cellsColor 1 alternates
        // white and light cyan by row, 2 chooses among four colours by row and column parity, and
        // any other value keeps the style's background.
        const int row = index.row() + 1, column = index.column();
        const bool oddRow = row % 2 == 1, oddColumn = column % 2 == 1;
        QColor colour;
        if (grid_->cellsColor == 1) colour = oddRow ? QColor(Qt::white) : QColor(200, 255, 255);
        else if (grid_->cellsColor == 2)
            colour = oddRow ? (oddColumn ? QColor(Qt::white) : QColor(255, 255, 200))
                            : (oddColumn ? QColor(200, 255, 255) : QColor(200, 255, 200));
        if (colour.isValid()) option->backgroundBrush = colour;
        option->palette.setColor(QPalette::Text, Qt::black);
        option->palette.setColor(QPalette::Highlight, QColor(0, 128, 128));
        option->palette.setColor(QPalette::HighlightedText, Qt::white);
        option->displayAlignment = Qt::AlignLeft | Qt::AlignTop;
    }

private:
    const TSortGrid* grid_;
};

}  // namespace

// The grid's row count includes the header row, so the table gets one row fewer: TSortGrid(3, 5)
// has 4 table rows, and 0 or 1 gives none.
TSortGrid::TSortGrid(int columns, int rows, QWidget* parent) : QTableWidget(std::max(0, rows - 1), columns, parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Clicks are picked up by the event filter installed on the header viewport below, not by the
    // sections themselves.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->viewport()->installEventFilter(this);
    setItemDelegate(new CellColours(this));
    // After a resize the header text is refitted from the full text kept under kHeaderText.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (QTableWidgetItem* h = horizontalHeaderItem(column))
            h->setText(sortgrid::fitHeader(h->data(kHeaderText).toString(), width, horizontalHeader()->fontMetrics()));
    });
}

QString TSortGrid::cell(int column, int row) const {
    // Row 0 reads the full header text, not the possibly shortened one on screen.
    const QTableWidgetItem* i = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
    if (!i) return {};
    return row == 0 ? i->data(kHeaderText).toString() : i->text();
}

void TSortGrid::setCell(int column, int row, const QString& text) {
    // Cells outside the grid are ignored; the largest row taken is gridRowCount() - 1.
    if (column < 0 || column >= columnCount() || row < 0 || row >= gridRowCount()) return;
    if (row == 0) {
        auto* h = horizontalHeaderItem(column);
        if (!h) {
            h = new QTableWidgetItem;
            setHorizontalHeaderItem(column, h);
        }
        h->setData(kHeaderText, text);
        h->setText(sortgrid::fitHeader(text, columnWidth(column), horizontalHeader()->fontMetrics()));
        return;
    }
    QTableWidgetItem* i = item(row - 1, column);
    // Items are created on first write, so a cell never written reads as an empty string through
    // cell().
    if (!i) setItem(row - 1, column, new QTableWidgetItem(text));
    else i->setText(text);
}

void TSortGrid::setGridRowCount(int rows) {
    const int before = rowCount();
    setRowCount(std::max(0, rows - 1));
    // A changed row count re-sorts by the remembered column when updateOnSizeChange is set.
    if (updateOnSizeChange && before != rowCount()) sortByColumn(sortOptions.column);
}

// beginUpdate and endUpdate must be called in pairs: each pushes or pops one override cursor and
// stops or restarts the parent's painting.
void TSortGrid::beginUpdate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (parentWidget()) parentWidget()->setUpdatesEnabled(false);
}

void TSortGrid::endUpdate() {
    if (parentWidget()) parentWidget()->setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

void TSortGrid::sortByColumn(int k) {
    // A hidden grid is not sorted, and the column is not remembered either.
    if (!isVisible() || k < 0 || k >= columnCount()) return;
    const SortStyle remembered = sortOptions.style;
    beginUpdate();
    sortOptions.column = k;
    const int cursor = cursorRow();
    // With fewer than two table rows nothing is reordered, but the cursor is still placed.
    if (rowCount() >= 2) {
        QStringList texts;
        for (int r = 1; r < gridRowCount(); ++r) texts << cell(k, r);
        const std::vector<int> order =
            sortgrid::sortedOrder(texts, sortOptions.style, sortOptions.direction, sortOptions.caseSensitive);
        // The rows move once, through a copy of their texts.
        std::vector<QStringList> before(static_cast<size_t>(rowCount()));
        for (int r = 0; r < rowCount(); ++r)
            for (int c = 0; c < columnCount(); ++c) before[static_cast<size_t>(r)] << cell(c, r + 1);
        // Table row i receives the texts of the row that stood at order[i] before, so no cell is
        // overwritten before it has been copied.
        for (int i = 0; i < static_cast<int>(order.size()); ++i)
            for (int c = 0; c < columnCount(); ++c)
                setCell(c, i + 1, before[static_cast<size_t>(order[static_cast<size_t>(i)])][c]);
        // The cursor is kept by row number, not by content: after sorting it points at whichever
        // row now stands there.
        goToCell(0, std::max(1, cursor));
    }
    goToCell(k, std::max(1, cursor));
    sortOptions.style = remembered;
    endUpdate();
}

// Coordinates are grid coordinates, with row 1 the first table row; selectCell, when set, can stop
// the move by returning false.
void TSortGrid::goToCell(int column, int row) {
    column = std::max(0, column);
    row = std::max(1, row);
    if (row > rowCount() || column >= columnCount()) return;
    if (selectCell && !selectCell(column, row)) return;
    if (parentWidget()) parentWidget()->setUpdatesEnabled(false);
    setCurrentCell(row - 1, column);
    scrollTo(model()->index(row - 1, column), QAbstractItemView::EnsureVisible);
    // The target row one below the top when there is room, else the last page.
    if (QScrollBar* bar = verticalScrollBar(); bar->maximum() > 0) bar->setValue(std::min(bar->maximum(), std::max(0, row - 2)));
    if (parentWidget()) parentWidget()->setUpdatesEnabled(true);
}

// A press within 3 pixels of any section's right edge counts as the start of a resize, not a
// click.
bool TSortGrid::onSectionEdge(QPoint at) const {
    const QHeaderView* h = horizontalHeader();
    for (int c = 0; c < columnCount(); ++c) {
        const int right = h->sectionViewportPosition(c) + h->sectionSize(c);
        if (std::abs(at.x() - right) <= 3) return true;
    }
    return false;
}

void TSortGrid::headerPressed(QPoint at) {
    pressedColumn_ = horizontalHeader()->logicalIndexAt(at);
    pressedOnEdge_ = onSectionEdge(at);
    // The horizontal scroll position is saved so the release can put it back.
    firstVisibleColumn_ = horizontalScrollBar()->value();
}

void TSortGrid::headerReleased(QPoint at, Qt::MouseButton button) {
    horizontalScrollBar()->setValue(firstVisibleColumn_);
    const int column = horizontalHeader()->logicalIndexAt(at);
    // A click needs press and release over the same column with the press away from a section
    // edge; pressedColumn_ is reset either way.
    const bool click = column >= 0 && column == pressedColumn_ && !pressedOnEdge_;
    pressedColumn_ = -1;
    if (!click) return;
    // A right click always sorts descending; a left click turns to descending only on the column
    // already sorted ascending, and otherwise sorts ascending.
    if (button == Qt::RightButton) sortOptions.direction = SortDirection::Descending;
    else
        sortOptions.direction = sortOptions.column == column && sortOptions.direction == SortDirection::Ascending
                                    ? SortDirection::Descending
                                    : SortDirection::Ascending;
    // With fewer than two rows only the column is recorded and the view repainted.
    if (rowCount() < 2) {
        sortOptions.column = column;
        viewport()->update();
        return;
    }
    sortByColumn(column);
}

bool TSortGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            headerPressed(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* e = static_cast<QMouseEvent*>(event);
            headerReleased(e->position().toPoint(), e->button());
        }
    }
    // Every event still reaches the base class, so the header keeps its own handling of presses,
    // resizing included.
    return QTableWidget::eventFilter(watched, event);
}

void TSortGrid::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    // Only a single typed letter is handled here; every other key goes to the table.
    if (typed.size() == 1 && typed[0].isLetter() && rowCount() > 0) {
        const QChar letter = typed[0].toUpper();
        auto matches = [&](int row) {
            const QString t = cell(0, row);
            return !t.isEmpty() && t[0].toUpper() == letter;
        };
        const int cursor = std::max(1, cursorRow());
        int found = -1;
        // The search runs from below the cursor to the end, then wraps from the top up to the
        // cursor row: with rows Apple, Avocado, Banana and the cursor on Avocado, typing a jumps
        // back to Apple.
        for (int r = cursor + 1; r < gridRowCount() && found < 0; ++r)
            if (matches(r)) found = r;
        for (int r = 1; r <= cursor && found < 0; ++r)
            if (matches(r)) found = r;
        if (found > 0) goToCell(0, found);
        // The view's own search by typed text would move the cursor again.
        return;
    }
    QTableWidget::keyPressEvent(event);
}

}  // namespace tarvelle
