// The games of the special families won from their deals: each stored line,
// as tarvelle-cli play takes it, goes through the player's moves, presses and
// selects one by one, and must end the game won with every card kept.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/PlayerMoves.h"
#include "engine/Scoring.h"
#include "engine/SettingsFields.h"
#include "tests/support/TempFolder.h"

namespace tarvelle {
namespace {

using testing::cardsOnTable;

class FamilyWin : public ::testing::TestWithParam<const char*> {};

TEST_P(FamilyWin, WinsItsDeal) {
    const std::string path = std::string(TARVELLE_WINNING_LINES) + GetParam();
    std::ifstream in(path);
    ASSERT_TRUE(in) << "cannot read " << path;
    std::string header;
    std::getline(in, header);
    int game = 0;
    char number[16] = {};
    ASSERT_EQ(std::sscanf(header.c_str(), "# game %d number %15s", &game, number), 2) << header;
    testing::TestEngine engine;
    ASSERT_TRUE(engine.initialise());
    ASSERT_TRUE(engine.deal(game, number));
    EngineState& s = *engine.state;
    const auto deck = cardsOnTable(s);

    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        ASSERT_FALSE(s.flags[Flag::Ended]) << "the game ended before " << line;
        std::istringstream words(line);
        std::string command, first, second;
        words >> command >> first >> second;
        if (command == "move") ASSERT_TRUE(playerMove(s, codeOf(first), second)) << line;
        else if (command == "click") ASSERT_TRUE(playerClick(s, first)) << line;
        else if (command == "select") ASSERT_TRUE(playerSelect(s, codeOf(first))) << line;
        else FAIL() << "not a command: " << line;
    }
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
