// The child of the save kill test: plays Klondike at random and saves the game
// to the same file after every action, until it is killed. After its first
// save it makes the ready file, so that the kill falls among the saves however
// slowly the child started.
#include <fstream>
#include <random>
#include <string>

#include "engine/Dealing.h"
#include "engine/EngineInit.h"
#include "engine/HeadlessHost.h"
#include "engine/PlayerMoves.h"
#include "engine/SavedGames.h"
#include "engine/SettingsFields.h"
#include "engine/Undo.h"

using namespace tarvelle;

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    bool ready = false;
    HeadlessHost host;
    EngineState state(host, argv[1], argv[1]);
    if (!initialiseEngine(state)) return 2;
    std::mt19937 random(static_cast<unsigned>(std::stoul(argv[3])));
    for (long number = 1;; ++number) {
        state.settings.put(setting::GameId, "0000");
        state.settings.put(setting::GameName, "Klondike");
        state.settings.put(setting::GameNumber, std::to_string(number));
        state.autoplayChecked = false;
        if (!prepareGame(state)) return 2;
        StartOptions options;
        options.animate = false;
        options.newNumber = false;
        startGame(state, options);
        for (int action = 0; action < 200 && state.flags[Flag::InProgress]; ++action) {
            const auto moves = legalMoves(state);
            const auto clicks = legalClicks(state);
            const size_t choices = moves.size() + clicks.size();
            if (choices == 0) break;
            const size_t pick = random() % (choices + 1);
            if (pick == choices) undo(state, true);
            else if (pick < moves.size()) playerMove(state, moves[pick].card, moves[pick].key);
            else playerClick(state, clicks[pick - moves.size()]);
            if (!state.flags[Flag::InProgress]) continue;
            if (saveGameTo(state, argv[2])) return 3;
            if (!ready) ready = static_cast<bool>(std::ofstream(argv[4]));
        }
    }
}
