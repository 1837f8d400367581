// TSortGrid: the text grid of every list of results, whose rows the player
// sorts by a click on a column header; numbers, dates and times are recognised.
#pragma once

#include <QStringList>
#include <functional>
#include <QTableWidget>
#include <vector>

namespace tarvelle {

enum class SortStyle { Automatic, Normal, Numeric, Extended, DateTime, Time };
enum class SortDirection { Ascending, Descending };

struct SortOptions {
    SortStyle style = SortStyle::Automatic;
    bool caseSensitive = false;
    int column = 0;
    SortDirection direction = SortDirection::Ascending;
};

namespace sortgrid {
// The style that a sort of these texts uses under automatic sorting.
SortStyle detectStyle(const QStringList& texts);
// Negative, zero or positive as a comes before, with or after b.
int compare(SortStyle style, const QString& a, const QString& b, bool caseSensitive);
// The order of the rows after a stable sort of the column's texts: entry i is
// the row (0-based among the data rows) that becomes data row i.
std::vector<int> sortedOrder(const QStringList& texts, SortStyle style, SortDirection direction,
                             bool caseSensitive);
// A header text shortened with ".." until it fits the width (texts of three or more characters).
QString fitHeader(const QString& text, int width, const QFontMetrics& metrics);
}  // namespace sortgrid

class TSortGrid : public QTableWidget {
    Q_OBJECT
public:
    // `columns` columns and `rows` rows, the header row counted.
    TSortGrid(int columns, int rows, QWidget* parent = nullptr);

    // Cells by (column, row); row 0 is the header row.
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    // The number of rows with the header row counted.
    int gridRowCount() const { return rowCount() + 1; }
    void setGridRowCount(int rows);
    // The cursor row (1 and up), 0 when no data row is selected.
    int cursorRow() const { return currentRow() + 1; }

    void sortByColumn(int column);
    void goToCell(int column, int row);

    SortOptions sortOptions;
    int cellsColor = 2;  // 0 none, 1 alternating rows, 2 chequered
    bool updateOnSizeChange = false;

    // The select-cell notification: a false answer keeps the cursor where it is.
    std::function<bool(int column, int row)> selectCell;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void headerPressed(QPoint at);
    void headerReleased(QPoint at, Qt::MouseButton button);
    bool onSectionEdge(QPoint at) const;
    void beginUpdate();
    void endUpdate();

    int pressedColumn_ = -1;
    bool pressedOnEdge_ = false;
    int firstVisibleColumn_ = 0;
};

}  // namespace tarvelle
