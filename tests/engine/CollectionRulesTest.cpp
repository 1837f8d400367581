// The games of the collection by the rules players know them: each case lays
// a few cards on a game's own rule table and asks whether a move passes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Legality.h"
#include "engine/PlayerMoves.h"
#include "tests/engine/TableFixture.h"

namespace tarvelle {
namespace {

using namespace testing;

constexpr int kKlondike = 0, kFreeCell = 1, kYukon = 5, kCanfield = 6, kBakersGame = 12,
              kEightOff = 13, kSeahaven = 14, kDoubleFreeCell = 15, kRussian = 23, kRainfall = 24,
              kFortress = 28, kGypsy = 32, kRainbow = 35;

constexpr PileRef T1{Collection::Tableau, 0}, T2{Collection::Tableau, 1};
constexpr PileRef Waste{Collection::StockGroup, kWaste};

struct MoveCase {
    const char* name;
    int game;
    std::vector<std::pair<PileRef, std::vector<int>>> table;
    int card;
    PileRef target;
    bool allowed;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

const MoveCase kMoveCases[] = {
    // Fortress builds up or down in suit, but an ace and a king never meet.
    {"Fortress: a two on the ace of its suit",
     kFortress,
     {{T1, {hearts(1)}}, {T2, {hearts(2)}}},
     hearts(2),
     T1,
     true},
    {"Fortress: a queen on the king of its suit",
     kFortress,
     {{T1, {hearts(13)}}, {T2, {hearts(12)}}},
     hearts(12),
     T1,
     true},
    {"Fortress: a king on a queen",
     kFortress,
     {{T1, {hearts(12)}}, {T2, {hearts(13)}}},
     hearts(13),
     T1,
     true},
    {"Fortress: a six on a five",
     kFortress,
     {{T1, {clubs(5)}}, {T2, {clubs(6)}}},
     clubs(6),
     T1,
     true},
    {"Fortress: no ace on a king",
     kFortress,
     {{T1, {hearts(13)}}, {T2, {hearts(1)}}},
     hearts(1),
     T1,
     false},
    {"Fortress: no king on an ace",
     kFortress,
     {{T1, {hearts(1)}}, {T2, {hearts(13)}}},
     hearts(13),
     T1,
     false},
    {"Fortress: never another suit",
     kFortress,
     {{T1, {clubs(6)}}, {T2, {hearts(5)}}},
     hearts(5),
     T1,
     false},
    {"Fortress: any card into a space", kFortress, {{T2, {clubs(7)}}}, clubs(7), T1, true},
    // In the Canfield games a space takes a card from the waste, never one from the tableau.
    {"Canfield: the waste's card into a space",
     kCanfield,
     {{Waste, {hearts(5)}}, {T2, {clubs(9)}}},
     hearts(5),
     T1,
     true},
    {"Canfield: no tableau card into a space",
     kCanfield,
     {{T2, {clubs(9), hearts(8)}}},
     hearts(8),
     T1,
     false},
    {"Rainfall: the waste's card into a space",
     kRainfall,
     {{Waste, {hearts(5)}}, {T2, {clubs(9)}}},
     hearts(5),
     T1,
     true},
    {"Rainfall: no tableau card into a space",
     kRainfall,
     {{T2, {clubs(9), hearts(8)}}},
     hearts(8),
     T1,
     false},
    {"Rainbow: no tableau card into a space",
     kRainbow,
     {{T2, {clubs(9), hearts(8)}}},
     hearts(8),
     T1,
     false},
    // Rainbow builds down regardless of suit, Rainfall in alternating colours; both turn the
    // corner.
    {"Rainbow: a five on a six of its colour",
     kRainbow,
     {{T1, {hearts(6)}}, {Waste, {diamonds(5)}}},
     diamonds(5),
     T1,
     true},
    {"Rainbow: a king on an ace",
     kRainbow,
     {{T1, {hearts(1)}}, {Waste, {clubs(13)}}},
     clubs(13),
     T1,
     true},
    {"Rainfall: no five on a six of its colour",
     kRainfall,
     {{T1, {hearts(6)}}, {Waste, {diamonds(5)}}},
     diamonds(5),
     T1,
     false},
    {"Rainfall: a black king on a red ace",
     kRainfall,
     {{T1, {hearts(1)}}, {Waste, {clubs(13)}}},
     clubs(13),
     T1,
     true},
};

class CollectionMoves : public TableFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CollectionMoves, ByTheGamesOwnRules) {
    const MoveCase& c = GetParam();
    useGame(c.game);
    for (const auto& [pile, cards] : c.table)
        for (int card : cards) appendCardToSlot(s(), pile.collection, pile.slot, card, '1');
    const MovingCards m = movingCards(s(), c.card);
    EXPECT_EQ(mayPickUp(s(), m) && mayDrop(s(), m, c.target), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Games, CollectionMoves, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Whether the top card of a foundation may come back to the tableau. Cards
// played to the foundations stay there in the Yukon games and in Gypsy.
class FoundationTakeBack : public TableFixture {};

TEST_F(FoundationTakeBack, ByGame) {
    const std::pair<int, bool> cases[] = {
        {kYukon, false}, {kRussian, false}, {kGypsy, false}, {kKlondike, true}};
    for (const auto& [game, allowed] : cases) {
        useGame(game);
        lay(Collection::Foundations, 0, {hearts(1), hearts(2)});
        lay(Collection::Tableau, 0, {clubs(3)});
        EXPECT_EQ(mayPickUp(s(), hearts(2), "Dest1"), allowed) << "game " << game;
        EXPECT_EQ(playerMove(s(), hearts(2), "Fila1"), allowed) << "game " << game;
    }
}

// Rainfall goes through its stock three times, Rainbow once.
class StockPasses : public TableFixture {};

TEST_F(StockPasses, RainfallRedealsTwiceAndRainbowNever) {
    for (const auto& [game, redeals] : {std::pair{kRainfall, 2}, std::pair{kRainbow, 0}}) {
        useGame(game);
        int made = 0;
        for (int pass = 0; pass < 3; ++pass) {
            lay(Collection::StockGroup, kStock, {});
            lay(Collection::StockGroup, kWaste, {hearts(9), clubs(4)});
            if (!playerClick(s(), "Mazzo")) break;
            ++made;
        }
        EXPECT_EQ(made, redeals) << "game " << game;
    }
}

// The run that may move at once by the free-cell limit: empty cells + 1,
// doubled for the one empty pile where it takes any card; kings-only piles
// add nothing. The other cells and piles hold cards of the second deck.
struct RunCase {
    int game;
    bool alternate;  // the game builds in alternating colours, else in suit
    int emptyCells;
    int longest;
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << "game " << c.game << ", " << c.emptyCells << " cells";
}

class FreeCellRuns : public TableFixture, public ::testing::WithParamInterface<RunCase> {};

TEST_P(FreeCellRuns, MoveAsFarAsTheCellsAndPilesAllow) {
    const RunCase& c = GetParam();
    useGame(c.game);
    const int cells = s().rules.reserves(), piles = s().rules.tableauPiles();
    int filler = 53;
    for (int n = c.emptyCells; n < cells; ++n) lay(Collection::Reserves, n, {filler++});
    for (int k = 1; k < piles - 1; ++k) lay(Collection::Tableau, k, {filler++});
    // From a king down, one card longer than the limit, on pile 1; the last pile stays empty.
    for (int i = 0; i <= c.longest; ++i) {
        const int r = 13 - i;
        const int card = c.alternate && i % 2 == 1 ? hearts(r) : spades(r);
        appendCardToSlot(s(), Collection::Tableau, 0, card, '1');
    }
    const std::string& run = s().piles.tableau[0];
    auto fromTop = [&](int n) { return codeAt(run, positions(run) - n); };
    EXPECT_TRUE(mayPickUp(s(), fromTop(c.longest), "Fila1"));
    EXPECT_FALSE(mayPickUp(s(), fromTop(c.longest + 1), "Fila1"));
}

INSTANTIATE_TEST_SUITE_P(Games, FreeCellRuns,
                         ::testing::Values(RunCase{kFreeCell, true, 2, 6},
                                           RunCase{kBakersGame, false, 1, 4},
                                           RunCase{kDoubleFreeCell, true, 3, 8},
                                           RunCase{kEightOff, false, 3, 4},
                                           RunCase{kSeahaven, false, 2, 3}));

}  // namespace
}  // namespace tarvelle
