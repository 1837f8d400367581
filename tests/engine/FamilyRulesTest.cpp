// The games of the Klondike, Yukon, free-cell, Baker's Dozen, Beleaguered
// Castle, fan, Forty Thieves, Canfield and Spider families and the others by
// the rules players know them: each case lays a few cards on the game's own
// rule table and asks whether one move passes.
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

constexpr int kThumbAndPouch = 72, kTrigon = 74, kAgnesSorel = 76, kAgnesBernauer = 77, kCanister = 78,
              kAlaska = 80, kMoosehide = 81, kPortuguese = 86, kCastlesInSpain = 87, kPenelopesWeb = 90,
              kBastion = 91, kChessboard = 92, kShamrocks = 94, kBristol = 95, kIndian = 96, kEmperor = 101,
              kStorehouse = 106, kEagleWing = 109, kSirTommy = 116, kOddAndEven = 118, kBisley = 119,
              kCrescent = 120, kCruel = 121, kBoxFan = 122, kBritishCanister = 129, kMartha = 130,
              kKingAlbert = 132, kExiledKings = 133, kTwoCellFreeCell = 136, kThreeCellFreeCell = 137,
              kMrsMop = 138, kDoubleEasthaven = 139;

// Pile references are a collection plus a zero-based slot. T1 is slot 0 of the tableau, so Tn is
// slot n-1, and F5 is the fifth foundation at slot 4.
constexpr PileRef T1{Collection::Tableau, 0}, T2{Collection::Tableau, 1}, T3{Collection::Tableau, 2};
constexpr PileRef F1{Collection::Foundations, 0}, F2{Collection::Foundations, 1}, F5{Collection::Foundations, 4};
// The first reserve pile. The Bristol and Agnes Bernauer cases lay a card on it, and the King
// Albert case drops onto it without laying anything there first.
constexpr PileRef R1{Collection::Reserves, 0};
// The free-cell cases fill all eight tableau piles, so no empty column adds to the size of the run
// that may move and only the cells count.
constexpr PileRef T4{Collection::Tableau, 3}, T5{Collection::Tableau, 4}, T6{Collection::Tableau, 5},
                  T7{Collection::Tableau, 6}, T8{Collection::Tableau, 7};
// The waste is reached through the stock group at slot kWaste. Only the Sir Tommy case lays a card
// there.
constexpr PileRef Waste{Collection::StockGroup, kWaste};

// One legality question asked of a game's rule table: which piles hold which cards, which card is
// picked up, where it is dropped, and whether the move should pass.
struct MoveCase {
    // Failures print this name through PrintTo. With every non-alphanumeric character turned into
    // an underscore, it is also the test's name, so two names that differ only in punctuation
    // would collide.
    const char* name;
    int game;
    // Each listed pile is cleared and then filled in the listed order, so later cards lie on
    // earlier ones. In the Shamrocks fan {clubs(2), hearts(6)}, hearts(6) is the card built on.
    // Piles not listed keep what useGame left there.
    std::vector<std::pair<PileRef, std::vector<int>>> table;
    // The card picked up. Any cards lying on it in its pile move with it, as movingCards decides:
    // in the Martha sequence {clubs(2), hearts(9), spades(8)}, picking hearts(9) moves two cards.
    int card;
    PileRef target;
    // The expected value of mayPickUp and mayDrop together. A false case passes whichever of the
    // two refuses the move.
    bool allowed;
};

// gtest finds this overload by argument-dependent lookup and prints the case's name instead of a
// byte dump of the struct.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.name;
}

// Worked example for the free-cell cases: with every tableau pile taken, the run that may move is
// the empty cells plus one. Two cells allow 2 + 1 = 3 cards, so the four-card run from spades(10)
// is refused. Three cells allow 4, so that same run passes and the five-card run from diamonds(11)
// is refused.
const MoveCase kMoveCases[] = {
    // Building on the tableau.
    {"Thumb and Pouch: a red five on a red six of the other suit", kThumbAndPouch,
     {{T1, {diamonds(6)}}, {T2, {hearts(5)}}}, hearts(5), T1, true},
    {"Thumb and Pouch: never on its own suit", kThumbAndPouch,
     {{T1, {hearts(6)}}, {T2, {hearts(5)}}}, hearts(5), T1, false},
    {"Moosehide: never on its own suit", kMoosehide, {{T1, {clubs(9)}}, {T2, {clubs(8)}}}, clubs(8), T1, false},
    {"Indian: a black eight on a black nine of the other suit", kIndian,
     {{T1, {spades(9)}}, {T2, {clubs(8)}}}, clubs(8), T1, true},
    {"Trigon: in suit only", kTrigon, {{T1, {clubs(6)}}, {T2, {hearts(5)}}}, hearts(5), T1, false},
    {"Agnes Sorel: in colour", kAgnesSorel, {{T1, {diamonds(6)}}, {T2, {hearts(5)}}}, hearts(5), T1, true},
    {"Agnes Sorel: not in alternating colours", kAgnesSorel,
     {{T1, {clubs(6)}}, {T2, {hearts(5)}}}, hearts(5), T1, false},
    {"Agnes Sorel: a king on an ace", kAgnesSorel, {{T1, {hearts(1)}}, {T2, {diamonds(13)}}}, diamonds(13), T1, true},
    {"Canister: regardless of suit", kCanister, {{T1, {hearts(6)}}, {T2, {hearts(5)}}}, hearts(5), T1, true},
    {"Alaska: up in suit", kAlaska, {{T1, {spades(5)}}, {T2, {spades(6)}}}, spades(6), T1, true},
    {"Alaska: not up in another suit", kAlaska, {{T1, {spades(5)}}, {T2, {hearts(6)}}}, hearts(6), T1, false},
    {"Bastion: down in suit", kBastion, {{T1, {spades(7)}}, {T2, {spades(6)}}}, spades(6), T1, true},
    {"Bastion: up in suit", kBastion, {{T1, {spades(7)}}, {T2, {spades(8)}}}, spades(8), T1, true},
    {"Crescent: a king on an ace of its suit", kCrescent,
     {{T1, {hearts(1)}}, {T2, {hearts(13)}}}, hearts(13), T1, true},
    {"Crescent: an ace on a king of its suit", kCrescent,
     {{T1, {hearts(13)}}, {T2, {hearts(1)}}}, hearts(1), T1, true},
    {"Chessboard: a king on an ace of its suit", kChessboard,
     {{T1, {hearts(1)}}, {T2, {hearts(13)}}}, hearts(13), T1, true},
    {"Box Fan: in alternating colours", kBoxFan, {{T1, {clubs(6)}}, {T2, {hearts(5)}}}, hearts(5), T1, true},
    {"Shamrocks: up on a fan of two", kShamrocks, {{T1, {clubs(2), hearts(6)}}, {T2, {spades(7)}}}, spades(7), T1, true},
    {"Shamrocks: down on a fan of two", kShamrocks, {{T1, {clubs(2), hearts(6)}}, {T2, {spades(5)}}}, spades(5), T1, true},
    {"Shamrocks: never on a fan of three", kShamrocks,
     {{T1, {clubs(2), clubs(4), hearts(6)}}, {T2, {spades(5)}}}, spades(5), T1, false},
    {"Eagle Wing: never a fourth card on a wing", kEagleWing,
     {{T1, {hearts(9), hearts(8), hearts(7)}}, {T2, {hearts(6)}}}, hearts(6), T1, false},
    {"Sir Tommy: the waste's card on any pile", kSirTommy, {{T1, {clubs(2)}}, {Waste, {hearts(9)}}}, hearts(9), T1, true},
    {"Sir Tommy: never from pile to pile", kSirTommy, {{T1, {clubs(2)}}, {T2, {clubs(1)}}}, clubs(1), T1, false},
    {"Bristol: nothing on a reserve pile", kBristol, {{R1, {clubs(6)}}, {T1, {hearts(5)}}}, hearts(5), R1, false},
    {"King Albert: nothing on the reserve", kKingAlbert, {{T1, {hearts(5)}}}, hearts(5), R1, false},
    {"Agnes Bernauer: nothing on a reserve pile", kAgnesBernauer,
     {{R1, {clubs(6)}}, {T1, {hearts(5)}}}, hearts(5), R1, false},
    // Empty piles.
    {"Portuguese Solitaire: a king into a space", kPortuguese, {{T1, {}}, {T2, {clubs(13)}}}, clubs(13), T1, true},
    {"Portuguese Solitaire: no queen into a space", kPortuguese, {{T1, {}}, {T2, {clubs(12)}}}, clubs(12), T1, false},
    {"Penelope's Web: no queen into a space", kPenelopesWeb, {{T1, {}}, {T2, {clubs(12)}}}, clubs(12), T1, false},
    {"Exiled Kings: no queen into a space", kExiledKings, {{T1, {}}, {T2, {clubs(12)}}}, clubs(12), T1, false},
    {"British Canister: no queen into a space", kBritishCanister, {{T1, {}}, {T2, {clubs(12)}}}, clubs(12), T1, false},
    {"British Canister: one card at a time", kBritishCanister,
     {{T1, {spades(9)}}, {T2, {hearts(8), clubs(7)}}}, hearts(8), T1, false},
    {"Castles in Spain: any card into a space", kCastlesInSpain, {{T1, {}}, {T2, {clubs(4)}}}, clubs(4), T1, true},
    {"Cruel: a space stays empty", kCruel, {{T1, {}}, {T2, {clubs(13)}}}, clubs(13), T1, false},
    {"Martha: a single card into a space", kMartha, {{T1, {}}, {T2, {spades(9)}}}, spades(9), T1, true},
    {"Martha: a sequence onto a card", kMartha,
     {{T1, {spades(10)}}, {T2, {clubs(2), hearts(9), spades(8)}}}, hearts(9), T1, true},
    {"Martha: no sequence into a space", kMartha,
     {{T1, {}}, {T2, {clubs(2), hearts(9), spades(8)}}}, hearts(9), T1, false},
    // Free cells, every tableau pile taken: a run of up to the empty cells plus one moves.
    {"Two Cell FreeCell: a run of three with both cells empty", kTwoCellFreeCell,
     {{T1, {spades(10)}}, {T2, {hearts(9), spades(8), hearts(7)}}, {T3, {clubs(1)}}, {T4, {clubs(2)}},
      {T5, {clubs(3)}}, {T6, {clubs(4)}}, {T7, {clubs(5)}}, {T8, {clubs(6)}}},
     hearts(9), T1, true},
    {"Two Cell FreeCell: no run of four", kTwoCellFreeCell,
     {{T1, {diamonds(11)}}, {T2, {spades(10), hearts(9), spades(8), hearts(7)}}, {T3, {clubs(1)}},
      {T4, {clubs(2)}}, {T5, {clubs(3)}}, {T6, {clubs(4)}}, {T7, {clubs(5)}}, {T8, {clubs(6)}}},
     spades(10), T1, false},
    {"Three Cell FreeCell: a run of four with the three cells empty", kThreeCellFreeCell,
     {{T1, {diamonds(11)}}, {T2, {spades(10), hearts(9), spades(8), hearts(7)}}, {T3, {clubs(1)}},
      {T4, {clubs(2)}}, {T5, {clubs(3)}}, {T6, {clubs(4)}}, {T7, {clubs(5)}}, {T8, {clubs(6)}}},
     spades(10), T1, true},
    {"Three Cell FreeCell: no run of five", kThreeCellFreeCell,
     {{T1, {spades(12)}}, {T2, {diamonds(11), spades(10), hearts(9), spades(8), hearts(7)}}, {T3, {clubs(1)}},
      {T4, {clubs(2)}}, {T5, {clubs(3)}}, {T6, {clubs(4)}}, {T7, {clubs(5)}}, {T8, {clubs(6)}}},
     diamonds(11), T1, false},
    {"Mrs Mop: a run of one suit onto another suit", kMrsMop,
     {{T1, {hearts(10)}}, {T2, {clubs(9), clubs(8)}}}, clubs(9), T1, true},
    {"Mrs Mop: no run of mixed suits", kMrsMop,
     {{T1, {hearts(10)}}, {T2, {clubs(9), hearts(8)}}}, clubs(9), T1, false},
    {"Double Easthaven: a run in alternating colours into a space", kDoubleEasthaven,
     {{T1, {}}, {T2, {clubs(9), hearts(8), spades(7)}}}, clubs(9), T1, true},
    {"Emperor: one card at a time", kEmperor, {{T1, {spades(10)}}, {T2, {hearts(9), spades(8)}}}, hearts(9), T1, false},
    // Foundations.
    {"Chessboard: any rank starts the first foundation", kChessboard, {{T1, {clubs(7)}}}, clubs(7), F1, true},
    {"Chessboard: the others start with the same rank", kChessboard,
     {{F1, {clubs(7)}}, {T1, {hearts(7)}}}, hearts(7), F2, true},
    {"Chessboard: no other rank starts them", kChessboard,
     {{F1, {clubs(7)}}, {T1, {hearts(8)}}}, hearts(8), F2, false},
    {"Chessboard: an ace on a king", kChessboard, {{F1, {clubs(7), clubs(13)}}, {T1, {clubs(1)}}}, clubs(1), F1, true},
    {"Storehouse: an ace on a king", kStorehouse, {{F1, {hearts(2), hearts(13)}}, {T1, {hearts(1)}}}, hearts(1), F1, true},
    {"Odd and Even: a three on an ace", kOddAndEven, {{F1, {hearts(1)}}, {T1, {hearts(3)}}}, hearts(3), F1, true},
    {"Odd and Even: no two on an ace", kOddAndEven, {{F1, {hearts(1)}}, {T1, {hearts(2)}}}, hearts(2), F1, false},
    {"Odd and Even: a two after a king", kOddAndEven,
     {{F1, {hearts(1), hearts(3), hearts(5), hearts(7), hearts(9), hearts(11), hearts(13)}}, {T1, {hearts(2)}}},
     hearts(2), F1, true},
    {"Odd and Even: a two starts the fifth foundation", kOddAndEven, {{T1, {clubs(2)}}}, clubs(2), F5, true},
    {"Odd and Even: no ace starts the fifth foundation", kOddAndEven, {{T1, {clubs(1)}}}, clubs(1), F5, false},
    {"Bisley: a king starts the fifth foundation", kBisley, {{T1, {clubs(13)}}}, clubs(13), F5, true},
    {"Bisley: the fifth foundation builds down in suit", kBisley,
     {{F5, {clubs(13)}}, {T1, {clubs(12)}}}, clubs(12), F5, true},
    {"Bisley: no queen starts the fifth foundation", kBisley, {{T1, {clubs(12)}}}, clubs(12), F5, false},
};

// Joins the table fixture's engine state with one MoveCase per instantiated test.
class FamilyMoves : public TableFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FamilyMoves, ByTheGamesOwnRules) {
    // GetParam refers into the static kMoveCases array, so the reference stays valid for the whole
    // test.
    const MoveCase& c = GetParam();
    // The game's rules are loaded before any pile is laid, so the clears and appends below act on
    // that game's own piles.
    useGame(c.game);
    for (const auto& [pile, cards] : c.table) {
        // The pile is cleared first so cards from the game's setup never lie under the listed
        // ones. An empty vector leaves the pile empty, which the "space" cases rely on.
        s().piles.pile(pile.collection, pile.slot)->clear();
        for (int card : cards) appendCardToSlot(s(), pile.collection, pile.slot, card, '1');
    }
    // The moving group is found from where the card now lies on the laid table, not from the
    // case's description.
    const MovingCards m = movingCards(s(), c.card);
    // Both steps must pass for a move to be allowed. Because of &&, mayDrop is not asked when the
    // pick-up is refused, so a false case does not show which step refused it.
    EXPECT_EQ(mayPickUp(s(), m) && mayDrop(s(), m, c.target), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Games, FamilyMoves, ::testing::ValuesIn(kMoveCases), [](const auto& info) {
    std::string name;
    // gtest test names allow only letters, digits and underscores, so every other character
    // becomes '_'. For example "Cruel: a space stays empty" becomes "Cruel__a_space_stays_empty".
    // The cast to unsigned char keeps isalnum defined for bytes above 127.
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

}  // namespace
}  // namespace tarvelle
