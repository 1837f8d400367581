// The hand-made layouts of the special game families.
#include "table/FamilyLayouts.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/RuleParameters.h"

namespace tarvelle {

namespace {


// The room above a pile that a label of the special displays takes.
constexpr int kLabelRoom = 18;

class Family {
public:
    Family(const LayoutFrame& f, const RuleTable& r, PilePlacer& p) : f_(f), r_(r), p_(p) {}

    // 054: the rows of a pyramid, each row's cards half covering the row above,
    // and at its left the stock, the waste and the second waste pile.
    void pyramid() {
        const int rows = r_.tableauPiles();
        const int pitch = f_.W + f_.sideBySideGap;
        const int width = rows * pitch - f_.sideBySideGap;
        const int step = f_.H / 2;
        const int height = std::max((rows - 1) * step + f_.H, 3 * f_.H + 2 * f_.M);
        const int a = std::clamp((f_.tableWidth - width - f_.W) / 3, 4, 40);
        const int left = std::max((f_.tableWidth - (width + f_.W + a)) / 2, 0);
        const int xPyramid = left + f_.W + a;
        const int y0 = std::max(f_.top + (f_.bottom - f_.top - height) / 2, f_.top + f_.M);
        for (int k = 0; k < rows; ++k) p_.tableau(k, xPyramid + (rows - 1 - k) * pitch / 2, y0 + k * step);
        const int gapY = std::clamp((height - 3 * f_.H) / 2, f_.M, 30);
        p_.stock(0, left, y0);
        p_.stock(1, left, y0 + f_.H + gapY);
        p_.stock(2, left, y0 + 2 * (f_.H + gapY));
    }

    // The grid of five columns, its rows as close as the height needs.
    struct Grid {
        int x0, y0, gapX, gapY, width, height, rows;
    };
    Grid fiveColumns(int extraWidth) const {
        const int n = r_.tableauPiles();
        const int rows = (n + 4) / 5;
        Grid g{};
        g.rows = rows;
        g.gapY = std::clamp((f_.bottom - f_.top - 2 - rows * f_.H) / std::max(rows - 1, 1), 1, 10);
        g.gapX = 10;
        g.width = 5 * f_.W + 4 * g.gapX;
        g.height = rows * f_.H + (rows - 1) * g.gapY;
        g.x0 = std::max((f_.tableWidth - g.width - extraWidth) / 2, 0);
        g.y0 = f_.top + std::max((f_.bottom - f_.top - g.height) / 2, 1);
        return g;
    }
    void placeGrid(const Grid& g) {
        for (int k = 0; k < r_.tableauPiles(); ++k)
            p_.tableau(k, g.x0 + (k % 5) * (f_.W + g.gapX), g.y0 + (k / 5) * (f_.H + g.gapY));
    }

    // 063: the grid of five columns between the stock and the second waste pile.
    void gridBetweenStockAndDiscard() {
        const int m = std::clamp((f_.tableWidth - (5 * f_.W + 40) - 2 * f_.W) / 4, 10, 60);
        Grid g = fiveColumns(0);
        g.x0 = std::max(g.x0, f_.W + m);
        placeGrid(g);
        const int y = g.y0 + (g.rows / 2) * (f_.H + g.gapY);
        p_.stock(0, g.x0 - m - f_.W, y);
        p_.stock(2, g.x0 + g.width + m, y);
    }

    // 134: the poker grid with the stock and the waste at its right, and room
    // under the waste for the panel of the hands, centred on the waste.
    void pokerGrid() {
        const int panelHalf = 80;
        const int gap = std::max(panelHalf - f_.W / 2 + 6, 20);
        const int overhang = panelHalf - f_.W / 2;
        Grid g = fiveColumns(gap + f_.W + overhang);
        placeGrid(g);
        const int x = g.x0 + g.width + gap;
        p_.stock(0, x, g.y0);
        p_.stock(1, x, g.y0 + f_.H + g.gapY);
    }

    // 066: the serpentine row to the right of the stock, the second waste pile under the stock.
    void serpentine() {
        const int x = 15 + f_.S / 2;
        const int y = f_.top + f_.M + 15;
        p_.stock(0, x, y);
        p_.stock(2, x, y + f_.H + f_.M + 15);
        p_.tableau(0, x + f_.W + 30, f_.top + f_.M);
    }

    // Rows of positions side by side (fan kind 9), each tableau pile one row.
    int rowLength() const {
        int most = 0;
        for (int k = 0; k < r_.tableauPiles(); ++k) most = std::max(most, r_[rule::TableauDeal + k]);
        return most;
    }

    // 077: the memory games' rows, the second waste pile at their right or, when
    // the rows take the width, under their right end.
    void memoryRows() {
        const int rows = r_.tableauPiles();
        const int width = rowLength() * (f_.W + 2) - 2;
        const bool beside = f_.tableWidth - width >= f_.W + 40;
        const int m = beside ? std::clamp((f_.tableWidth - width - f_.W) / 3, 20, 60) : 0;
        const int used = beside ? width + m + f_.W : width;
        const int blocks = beside ? rows : rows + 1;
        const int gapY = std::clamp((f_.bottom - f_.top - 2 - blocks * f_.H) / std::max(blocks - 1, 1), 1, 12);
        const int height = blocks * f_.H + (blocks - 1) * gapY;
        const int x0 = std::max((f_.tableWidth - used) / 2, 0);
        const int y0 = f_.top + std::max((f_.bottom - f_.top - height) / 2, 1);
        for (int k = 0; k < rows; ++k) p_.tableau(k, x0, y0 + k * (f_.H + gapY));
        if (beside) p_.stock(2, x0 + width + m, y0 + ((rows - 1) * (f_.H + gapY)) / 2);
        else p_.stock(2, x0 + width - f_.W, y0 + rows * (f_.H + gapY));
    }

    // 118: the rows of the gaps game, the stock (the place that redeals) under them.
    void gapRows() {
        const int rows = r_.tableauPiles();
        const int width = rowLength() * (f_.W + 2) - 2;
        const int gapY = std::clamp((f_.bottom - f_.top - 2 * f_.M - (rows + 1) * f_.H) / rows, 2, 12);
        const int x0 = std::max((f_.tableWidth - width) / 2, 0);
        const int y0 = f_.top + f_.M;
        for (int k = 0; k < rows; ++k) p_.tableau(k, x0, y0 + k * (f_.H + gapY));
        p_.stock(0, std::max(x0, 15 + f_.S / 2), y0 + rows * (f_.H + gapY));
    }

    // Rows of single piles between the stock at the left and the second waste
    // pile at the right, the rows centred on the height.
    void smallGrid(std::initializer_list<int> rows, int a) {
        const int columns = *std::max_element(rows.begin(), rows.end());
        const int count = static_cast<int>(rows.size());
        int x0 = (f_.tableWidth - columns * (f_.W + a)) / 2;
        int m = 70;
        if (x0 - f_.W - 70 - a < 0) m = 35;
        if (m == 35 && x0 - f_.W - 35 - a < 0) m = 15;
        if (m == 15 && x0 - f_.W - 15 - a < 0) x0 = f_.W + 15 + f_.G;
        const int gapY = std::clamp((f_.bottom - f_.top - 2 - count * f_.H) / std::max(count - 1, 1), 1, a);
        const int height = count * f_.H + (count - 1) * gapY;
        const int y0 = f_.top + std::max((f_.bottom - f_.top - height) / 2, 1);
        int slot = 0, row = 0;
        for (int inRow : rows) {
            const int first = (columns - inRow) / 2;
            for (int c = 0; c < inRow; ++c, ++slot)
                p_.tableau(slot, x0 + (first + c) * (f_.W + a), y0 + row * (f_.H + gapY));
            ++row;
        }
        const int stockY = y0 + (count > 1 ? f_.H + gapY : 0);
        p_.stock(0, x0 - f_.W - m, stockY);
        p_.stock(2, x0 + (columns - 1) * (f_.W + a) + f_.W + m, stockY);
    }

    // 088: eight fanned piles under a row of four single cards and the second waste pile.
    void eightUnderFour() {
        const int g = std::clamp((f_.tableWidth - 8 * f_.W) / 9, 4, 20);
        const int x0 = std::max((f_.tableWidth - 8 * f_.W - 7 * g) / 2, 0);
        const int upper = f_.top + f_.M, lower = upper + f_.H + f_.M + 5;
        for (int k = 0; k < 8; ++k) p_.tableau(k, x0 + k * (f_.W + g), lower);
        for (int k = 8; k < r_.tableauPiles(); ++k) p_.tableau(k, x0 + (k - 7) * (f_.W + g), upper);
        p_.stock(2, x0 + 7 * (f_.W + g), upper);
    }

    // 099: two rows of six fanned piles, the second waste pile beside the first row.
    void twoFannedRows() {
        const int per = (r_.tableauPiles() + 1) / 2;
        const int g = std::clamp((f_.tableWidth - (per + 1) * f_.W - 30) / (per + 1), 4, 20);
        const int width = per * (f_.W + g) + 10 + f_.W;
        const int x0 = std::max((f_.tableWidth - width) / 2, 0);
        const int upper = f_.top + f_.M;
        const int room = std::max((f_.bottom - upper) / 2, f_.H + f_.M);
        for (int k = 0; k < r_.tableauPiles(); ++k)
            p_.tableau(k, x0 + (k % per) * (f_.W + g), upper + (k / per) * room);
        p_.stock(2, x0 + per * (f_.W + g) + 10, upper);
    }

    // 126: the clock: twelve piles round a square, one for each hour, the
    // kings' pile in the middle; each pile has room for its number above it.
    void clock() {
        const int a = std::clamp((f_.bottom - f_.top - 4 * (f_.H + kLabelRoom)) / 4, 1, 20);
        const int cellW = f_.W + std::max(a, 10), cellH = f_.H + kLabelRoom + a;
        const int x0 = std::max((f_.tableWidth - (4 * cellW - (cellW - f_.W))) / 2, 0);
        const int y0 = f_.top + kLabelRoom + a / 2;
        // The cells of the ranks ace to queen, clockwise from one o'clock.
        static constexpr int kCells[12][2] = {{0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2},
                                              {3, 1}, {3, 0}, {2, 0}, {1, 0}, {0, 0}, {0, 1}};
        for (int k = 0; k < 12 && k < r_.tableauPiles(); ++k)
            p_.tableau(k, x0 + kCells[k][1] * cellW, y0 + kCells[k][0] * cellH);
        if (r_.tableauPiles() > 12) p_.tableau(12, x0 + (3 * cellW) / 2, y0 + (3 * cellH) / 2);
    }

    // 098: the fans of three in three rows, the black hole in the middle row.
    void fansAroundHole() {
        const int fan = f_.W + 2 * f_.horizontalStep;
        const int g = std::clamp((f_.tableWidth - 6 * fan) / 7, 4, 30);
        const int x0 = std::max((f_.tableWidth - 6 * fan - 5 * g) / 2, 0);
        const int gapY = std::clamp((f_.bottom - f_.top - 3 * f_.H) / 4, 4, 30);
        const int y0 = f_.top + gapY;
        auto at = [&](int column, int row, int k) { p_.tableau(k, x0 + column * (fan + g), y0 + row * (f_.H + gapY)); };
        int k = 0;
        for (int c = 0; c < 6; ++c) at(c, 0, k++);
        for (int c : {0, 1, 3, 4, 5}) at(c, 1, k++);
        for (int c = 0; c < 6; ++c) at(c, 2, k++);
        p_.stock(2, x0 + 2 * (fan + g) + (fan - f_.W) / 2, y0 + f_.H + gapY);
    }

    // 057: the stock and the waste, then the four foundations that are built,
    // with room for the labels above them, and the four key cards under them.
    void keyCardsUnderFoundations() {
        const int y = f_.top + f_.M + kLabelRoom;
        const int x = 15 + f_.S / 2;
        const int h = std::clamp((f_.tableWidth - x - 6 * f_.W - 40) / 5, 4, 20);
        p_.stock(0, x, y);
        p_.stock(1, x + f_.W + f_.G, y);
        const int xf = x + 2 * f_.W + f_.G + 30;
        const int half = r_.foundations() / 2;
        for (int k = 0; k < r_.foundations(); ++k)
            p_.foundation(k, xf + (k % half) * (f_.W + h), y + (k / half) * (f_.H + f_.M + kLabelRoom));
    }

private:
    const LayoutFrame& f_;
    const RuleTable& r_;
    PilePlacer& p_;
};

}  // namespace

bool placeFamilyStyle(int style, const LayoutFrame& frame, const RuleTable& rules, PilePlacer& place) {
    Family f(frame, rules, place);
    switch (style) {
        case 54: f.pyramid(); return true;
        case 57: f.keyCardsUnderFoundations(); return true;
        case 63: f.gridBetweenStockAndDiscard(); return true;
        case 66: f.serpentine(); return true;
        case 77: f.memoryRows(); return true;
        case 79: f.smallGrid({4, 4, 4, 4}, 10); return true;
        case 88: f.eightUnderFour(); return true;
        case 96: f.smallGrid({5, 5}, 10); return true;
        case 98: f.fansAroundHole(); return true;
        case 111: f.smallGrid({5, 5, 3}, 10); return true;
        case 99: f.twoFannedRows(); return true;
        case 118: f.gapRows(); return true;
        case 126: f.clock(); return true;
        case 134: f.pokerGrid(); return true;
        default: return false;
    }
}

}  // namespace tarvelle
