// Fan steps and card positions of every fan kind.
#include "engine/CardPositions.h"

#include <gtest/gtest.h>

#include "engine/HeadlessHost.h"
#include "engine/SettingsFields.h"

namespace tarvelle {
namespace {

// Writes a code as three digits, as pile strings hold them; for example 7 gives "007" and 42 gives
// "042".
std::string codeTextOf(int code) { return std::string(code < 10 ? "00" : "0") + std::to_string(code); }

struct Positions : ::testing::Test {
    HeadlessHost host;
    EngineState state{host, "/nowhere/", "/nowhere/"};
    const PileRef pile{Collection::Tableau, 0};
    // Irregular piles off, two tableau piles, and pile 0 placed at (100, 200).
    void SetUp() override {
        state.settings.put(setting::IrregularPiles, "N");
        state.rules.set(rule::TableauPiles, 2);
        state.catalogue.setTableauPosition(0, 100, 200);
    }
    // Sets the fan kind, the card size and the matching card dimensions before computeFanOffsets
    // recomputes the steps from the state.
    void fan(int kind, const char* size = "B") {
        state.rules.set(rule::TableauFan, kind);
        state.settings.put(setting::CardSize, size);
        const Point wh = cardSizeOf(size[0]);
        state.cardWidth = wh.x;
        state.cardHeight = wh.y;
        computeFanOffsets(state);
    }
};

TEST_F(Positions, VerticalFanStepsByFaceAndSize) {
    state.piles.tableau[0] = "001002003";
    // Card 1 is face down, so the step after it is the face-down step.
    state.cards.setFaceFlag(1, '0');
    const std::pair<const char*, int> sizes[] = {{"B", 18}, {"M", 14}, {"L", 3}};
    for (auto [size, up] : sizes) {
        fan(1, size);
        // Face-down steps are 4 pixels for B and M and 3 for L. With B the cards lie at 200, 204
        // and 222.
        const int down = size[0] == 'L' ? 3 : 4;
        EXPECT_EQ(cardPositionAt(state, pile, 0), (Point{100, 200}));
        EXPECT_EQ(cardPositionAt(state, pile, 1), (Point{100, 200 + down}));
        EXPECT_EQ(cardPositionAt(state, pile, 2), (Point{100, 200 + down + up})) << size;
        // The place of the next card counts the top card's step too.
        EXPECT_EQ(cardPosition(state, pile, 0, true), (Point{100, 200 + down + 2 * up}));
    }
    // Scrolling by 25 moves the pile up from 200 to 175.
    state.catalogue.setScrollOffset(25);
    EXPECT_EQ(cardPositionAt(state, pile, 0), (Point{100, 175}));
}

TEST_F(Positions, SquaredWithOneStepDown) {
    fan(7);
    state.piles.tableau[0] = "001";
    EXPECT_EQ(cardPositionAt(state, pile, 0), (Point{100, 200}));
    state.piles.tableau[0] = "001002";
    // In a squared pile a second card moves every card one 18-pixel step down.
    EXPECT_EQ(cardPositionAt(state, pile, 0), (Point{100, 218}));
    EXPECT_EQ(cardPositionAt(state, pile, 1), (Point{100, 218}));
}

TEST_F(Positions, SideBySideAndSmallSteps) {
    state.piles.tableau[0] = "001002003";
    fan(4);
    // Side by side, each card moves one card width, 71, plus 6 to the right.
    EXPECT_EQ(cardPositionAt(state, pile, 2), (Point{100 + 2 * (71 + 6), 200}));
    fan(6, "M");
    // At size M the third card sits two 5-pixel steps right.
    EXPECT_EQ(cardPositionAt(state, pile, 2), (Point{110, 200}));
    fan(9);
    EXPECT_EQ(cardPosition(state, pile, 1, false), (Point{100 + 2 * 73, 200}));
    EXPECT_EQ(cardPositionAt(state, pile, 0), (Point{100, 200}));
    EXPECT_EQ(cardPositionAt(state, pile, 2), (Point{100 + 2 * 73, 200}));
    fan(3);
    EXPECT_EQ(cardPositionAt(state, pile, 2), (Point{100, 200}));
}

TEST_F(Positions, SerpentineRowsTurnAtTheEnds) {
    fan(8);
    // Rows of five cards, 71 + 12 apart; the second row lies 96 + 8 lower and runs back from the
    // right.
    state.rules.set(rule::SerpentineColumns, 5);
    // Every card of a serpentine pile is followed by a gap entry that counts its place.
    std::string entries;
    for (int card = 1; card <= 10; ++card) entries += codeTextOf(card) + "000";
    state.piles.tableau[0] = entries;
    // With 20 entries, p 0 gives index 19 and p 9 gives index 1.
    auto positionOf = [&](int p) { return cardPosition(state, pile, positions(entries) - 1 - 2 * p, false); };
    const int step = 71 + 12;
    EXPECT_EQ(positionOf(0), (Point{100, 200}));
    EXPECT_EQ(positionOf(4), (Point{100 + 4 * step, 200}));
    EXPECT_EQ(positionOf(5), (Point{100 + 4 * step, 200 + 96 + 8}));  // the sixth: rightmost of row two
    EXPECT_EQ(positionOf(9), (Point{100, 200 + 96 + 8}));
}

TEST_F(Positions, IrregularPilesNeverMoveTheBottomCard) {
    fan(1);
    state.settings.put(setting::IrregularPiles, "Y");
    // With every jitter entry at 2, the second card lies 2 pixels right.
    for (auto& row : state.jitter) row.fill(2);
    state.piles.tableau[0] = "001002";
    EXPECT_EQ(cardPositionAt(state, pile, 1).x, 102);
    for (auto& row : state.jitter) row[0] = 0;
    EXPECT_EQ(cardPositionAt(state, pile, 0).x, 100);
}

TEST_F(Positions, HiddenPilesStayHidden) {
    // A position of -10002 marks pile 1 as hidden, and its card positions stay hidden.
    state.catalogue.setTableauPosition(1, -10002, -10002);
    EXPECT_TRUE(isHidden(cardPositionAt(state, {Collection::Tableau, 1}, 0)));
}

}  // namespace
}  // namespace tarvelle
