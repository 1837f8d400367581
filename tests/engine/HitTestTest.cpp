// The hit test and locating a card, on pile positions that the test sets.
#include <gtest/gtest.h>

#include "engine/CardPositions.h"
#include "engine/HitTest.h"
#include "engine/SettingsFields.h"
#include "tests/engine/TableFixture.h"

namespace tarvelle {
namespace {

using namespace testing;
using V = TMainGame::FanValue;

class Hits : public TableFixture {
protected:
    void SetUp() override {
        useGame(0);  // Klondike: a vertical tableau fan, squared foundations
        // Cards are 71 by 96, so a card at (x, y) covers up to x + 71 and y + 96. Face-up cards
        // fan 18 apart, face-down cards 4 apart, and side-by-side cards keep a 6-pixel gap.
        s().cardWidth = 71;
        s().cardHeight = 96;
        s().catalogue.setValue(V::FaceUpVerticalStep, 18);
        s().catalogue.setValue(V::FaceDownVerticalStep, 4);
        s().catalogue.setValue(V::SideBySideGap, 6);
        s().settings.put(setting::IrregularPiles, "N");
        s().catalogue.setStockPosition(0, 10, 10);
        // Slot 1 of the stock group is the waste, which the locate test finds at (100, 10).
        s().catalogue.setStockPosition(1, 100, 10);
        for (int f = 0; f < 4; ++f) s().catalogue.setFoundationPosition(f, 300 + 90 * f, 10);
        // Foundations sit at x 300, 390, 480 and 570 along y 10; tableau piles sit at x 10, 100
        // and so on along y 150.
        for (int k = 0; k < 7; ++k) s().catalogue.setTableauPosition(k, 10 + 90 * k, 150);
    }
};

TEST_F(Hits, TheLineWhereTwoFannedCardsMeetHitsTheLowerCard) {
    lay(Collection::Tableau, 0, {hearts(9), clubs(8), hearts(7)});
    faceDown(hearts(9));
    // Bands: 150-154 the face-down nine, 154-172 the eight, then the seven from 172.
    EXPECT_EQ(hitTest(s(), 20, 152).card, hearts(9));
    // The shared line at 154 goes to the face-down nine, and 172 likewise to the eight, so each
    // band includes its lower edge.
    EXPECT_EQ(hitTest(s(), 20, 154).card, hearts(9));
    EXPECT_EQ(hitTest(s(), 20, 155).card, clubs(8));
    EXPECT_EQ(hitTest(s(), 20, 172).card, clubs(8));
    const HitResult top = hitTest(s(), 20, 200);
    EXPECT_EQ(top.key, "Fila1");
    EXPECT_EQ(top.card, hearts(7));
    // The top card shows in full: 10 + 71 = 81 across and 172 + 96 = 268 down.
    EXPECT_EQ(top.rect, (Rect{10, 172, 81, 268}));
    // Below the top card's band, inside the outline, no card is hit and the search ends there.
    EXPECT_EQ(hitTest(s(), 20, 268).key, "");
}

TEST_F(Hits, EmptyPiles) {
    // An empty tableau pile gives no hit, while an empty foundation and the empty stock still
    // answer with their key and card 0.
    EXPECT_EQ(hitTest(s(), 20, 160).key, "");
    const HitResult foundation = hitTest(s(), 310, 20);
    EXPECT_EQ(foundation.key, "Dest1");
    EXPECT_EQ(foundation.card, 0);
    const HitResult stock = hitTest(s(), 15, 15);
    EXPECT_EQ(stock.key, "Mazzo");
    EXPECT_EQ(stock.card, 0);
    // A point outside every pile gives the default result.
    EXPECT_EQ(hitTest(s(), 5, 5), HitResult{});
}

// Foundations are squared, so the top card covers the whole pile. Both its far edges, x 371 and y
// 106, still hit the card, and one pixel further misses.
TEST_F(Hits, EveryEdgeBelongsToTheCard) {
    lay(Collection::Foundations, 0, {hearts(1), hearts(2)});
    EXPECT_EQ(hitTest(s(), 300, 10).card, hearts(2));
    EXPECT_EQ(hitTest(s(), 371, 106).card, hearts(2));
    EXPECT_EQ(hitTest(s(), 372, 106).key, "");
}

TEST_F(Hits, SideBySideGapsHitNoCardAndTheSearchGoesOn) {
    // Fan 4 lays cards side by side: the second card of pile 1 starts at 10 + 71 + 6 = 87.
    rule(rule::TableauFan, 4);
    lay(Collection::Tableau, 0, {hearts(9), clubs(8)});
    lay(Collection::Tableau, 1, {hearts(3)});
    s().catalogue.setTableauPosition(1, 10, 150);  // pile 2 lies under pile 1's first card
    // The gap between the two cards of pile 1 (x 81-87) belongs to no card.
    EXPECT_EQ(hitTest(s(), 84, 160).key, "");
    EXPECT_EQ(hitTest(s(), 90, 160).card, clubs(8));
    // Searched from the last pile, pile 2 takes the point it shares with pile 1.
    EXPECT_EQ(hitTest(s(), 20, 160).card, hearts(3));
}

TEST_F(Hits, LocateCardFindsTopCards) {
    lay(Collection::Tableau, 2, {hearts(9), clubs(8)});
    lay(Collection::Foundations, 1, {spades(1)});
    lay(Collection::StockGroup, kWaste, {diamonds(4), diamonds(5)});
    // Pile 3 lies at x 190, and the eight sits one 18-pixel step below the nine, at y 168.
    EXPECT_EQ(locateCard(s(), clubs(8)), (Rect{190, 168, 261, 264}));
    EXPECT_EQ(locateCard(s(), spades(1)), (Rect{390, 10, 461, 106}));
    EXPECT_EQ(locateCard(s(), diamonds(4)), (Rect{100, 10, 171, 106}));
    // The covered nine and a card that lies nowhere both give no position.
    EXPECT_EQ(locateCard(s(), hearts(9)), std::nullopt);
    EXPECT_EQ(locateCard(s(), hearts(13)), std::nullopt);
}

TEST_F(Hits, HorizontalFansWalkAlongX) {
    rule(rule::TableauFan, 2);
    s().catalogue.setValue(V::FaceUpHorizontalStep, 12);
    lay(Collection::Tableau, 0, {hearts(9), clubs(8), hearts(7)});
    // Bands: 10-22 the nine, 22-34 the eight, 34-104 the seven.
    EXPECT_EQ(hitTest(s(), 22, 160).card, hearts(9));
    EXPECT_EQ(hitTest(s(), 23, 160).card, clubs(8));
    const HitResult top = hitTest(s(), 60, 160);
    EXPECT_EQ(top.card, hearts(7));
    EXPECT_EQ(top.rect, (Rect{34, 150, 105, 246}));
    // locateCard gives the same rectangle that hitTest reports.
    EXPECT_EQ(locateCard(s(), hearts(7)), (Rect{34, 150, 105, 246}));
}

TEST_F(Hits, RowsOfPositionsHitTheirOwnCardsAndNeverAGap) {
    rule(rule::TableauFan, 9);
    lay(Collection::Tableau, 0, {hearts(2), 0, hearts(4)});
    const PileRef row{Collection::Tableau, 0};
    const Point first = cardPositionAt(s(), row, 0), gap = cardPositionAt(s(), row, 1), last = cardPositionAt(s(), row, 2);
    // Successive places lie 73 apart, a card's width plus two, whether or not they hold a card.
    EXPECT_EQ(gap.x - first.x, 73);
    // The middle entry 0 keeps its place in the row, so a press on it finds nothing, while the
    // cards on either side answer normally.
    EXPECT_EQ(hitTest(s(), first.x + 5, 160).card, hearts(2));
    EXPECT_EQ(hitTest(s(), gap.x + 20, 160).key, "");
    EXPECT_EQ(hitTest(s(), last.x + 20, 160).card, hearts(4));
}

TEST_F(Hits, AReserveGivesItsOutline) {
    rule(rule::Reserves, 1);
    rule(rule::ReserveFan, 1);
    s().catalogue.setReservePosition(0, 700, 150);
    lay(Collection::Reserves, 0, {spades(3), spades(4)});
    const HitResult lower = hitTest(s(), 710, 160);
    EXPECT_EQ(lower.key, "Appogg1");
    EXPECT_EQ(lower.card, spades(3));
    // The lower card's outline reaches 264, the bottom of the card one 18-pixel step below it, so
    // it covers what would be lifted with it.
    EXPECT_EQ(lower.rect, (Rect{700, 150, 771, 264}));
    rule(rule::ReservePickUp, -11);
    // Once the lower card may be lifted alone (see the pick-up test in the legality file), its
    // outline is just its own 96 pixels: 150 + 96 = 246.
    EXPECT_EQ(hitTest(s(), 710, 160).rect, (Rect{700, 150, 771, 246}));
}

TEST_F(Hits, HiddenPilesAreNeverHit) {
    // A position this far off the table hides the pile, so neither the hit test nor the locate
    // finds its card.
    s().catalogue.setTableauPosition(0, -10002, -10002);
    lay(Collection::Tableau, 0, {hearts(9)});
    EXPECT_EQ(hitTest(s(), -10000, -10000).key, "");
    EXPECT_EQ(locateCard(s(), hearts(9)), std::nullopt);
}

}  // namespace
}  // namespace tarvelle
