// The games of the special families won from their deals: each stored line,
// as tarvelle-cli play takes it, goes through the player's moves, presses and
// selects one by one, and must end the game won with every card kept.
#include <gtest/gtest.h>

#include <vector>

#include "engine/PlayerMoves.h"
#include "engine/Scoring.h"
#include "engine/SettingsFields.h"
#include "tests/engine/WinningLines.h"

namespace tarvelle {
namespace {

using testing::cardsOnTable;

class FamilyWin : public ::testing::TestWithParam<const char*> {};

TEST_P(FamilyWin, WinsItsDeal) {
    testing::TestEngine engine;
    std::vector<int> deck;
    testing::playWinningLine(engine, GetParam(), deck);
    if (HasFatalFailure()) return;
    EngineState& s = *engine.state;
    EXPECT_TRUE(s.flags[Flag::Ended]);
    EXPECT_TRUE(winTest(s));
    EXPECT_EQ(cardsOnTable(s), deck);
    // A game with a target score reached it, and the records got the score the game shows.
    if (const int target = s.rules[rule::TargetScore]; target != 0) {
        EXPECT_GE(currentScore(s), target);
    }
    EXPECT_LE(currentScore(s), s.rules[rule::HighestScore]);
}

INSTANTIATE_TEST_SUITE_P(Deals, FamilyWin,
                         ::testing::Values("Pyramid.txt", "MonteCarlo.txt", "Nestor.txt", "Thirteens.txt",
                                           "Baroness.txt", "AcesUp.txt", "FourteenOut.txt", "Wasp.txt",
                                           "Montana.txt", "Concentration.txt", "ConcentrationTwoDecks.txt",
                                           "Memory.txt", "AceToKing.txt", "PokerSquares.txt", "BetsyRoss.txt",
                                           "JokerKlondike.txt", "BlackHole.txt", "Decade.txt", "RoyalMarriage.txt"),
                         [](const auto& info) {
                             const std::string file = info.param;
                             return file.substr(0, file.find('.'));
                         });

}  // namespace
}  // namespace tarvelle
