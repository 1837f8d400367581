// A stored winning line played through the engine: the deal its first line
// names ("# game ID number NUMBER"), then each command as tarvelle-cli play
// takes it (move CODE PILE, click PILE, select CODE), one by one.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/PlayerMoves.h"
#include "tests/support/TempFolder.h"

namespace tarvelle::testing {

// Deals the line's game in `engine` and plays the line; `deck` receives the
// cards of the deal. A failed command stops the test (check HasFatalFailure).
inline void playWinningLine(TestEngine& engine, const std::string& file, std::vector<int>& deck) {
    const std::string path = std::string(TARVELLE_WINNING_LINES) + file;
    std::ifstream in(path);
    ASSERT_TRUE(in) << "cannot read " << path;
    std::string header;
    std::getline(in, header);
    int game = 0;
    char number[16] = {};
    ASSERT_EQ(std::sscanf(header.c_str(), "# game %d number %15s", &game, number), 2) << header;
    ASSERT_TRUE(engine.initialise());
    ASSERT_TRUE(engine.deal(game, number));
    EngineState& s = *engine.state;
    deck = cardsOnTable(s);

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
}

}  // namespace tarvelle::testing
