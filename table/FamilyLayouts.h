// The hand-made layouts of the special game families: the pyramid, the grids
// of the pairing, poker and memory games, the rows of the gaps game, the
// serpentine row, the clock and the fans around the black hole.
#pragma once

#include "engine/RuleTable.h"

namespace tarvelle {

// What the layout knows of the window and the cards, in table pixels.
struct LayoutFrame {
    int W = 71, H = 96, S = 9;  // card width and height, shadow depth
    int M = 10;                 // the margin between rows
    int G = 10;                 // the stock gap
    int tableWidth = 0;         // the width the layout may use
    int top = 0, bottom = 0;    // the table's first and last rows
    int sideBySideGap = 6;      // of fan kind 4
    int horizontalStep = 12;    // a face-up card of fan kind 2
    int serpentineColumnGap = 12;
};

// Where the layout puts the piles of a game.
class PilePlacer {
public:
    virtual ~PilePlacer() = default;
    virtual void stock(int slot, int x, int y) = 0;  // 0 stock, 1 waste, 2 second waste
    virtual void foundation(int k, int x, int y) = 0;
    virtual void tableau(int k, int x, int y) = 0;
};

// Places the piles of the tableau style, when it is one of these families'
// styles; false for any other style.
bool placeFamilyStyle(int style, const LayoutFrame& frame, const RuleTable& rules, PilePlacer& place);

}  // namespace tarvelle
