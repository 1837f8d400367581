// A saved game (*.GAM, DATA/Stat_eNN.dat, a snapshot) as the program reads it:
// the layouts of older versions brought up to date, every field, the table and
// the undo log checked, then the piles checked against a game's rules.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "engine/RuleParameters.h"
#include "engine/SavedGameFile.h"
#include "platform/Files.h"

using namespace tarvelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = parseSavedGame(files::splitLines(text));
    auto* game = std::get_if<SavedGame>(&parsed);
    if (!game) return 0;
    // Every card once on the table and in each undo step, or the reader said no.
    if (game->undo.entryCount() != game->undo.stepCount()) __builtin_trap();
    RuleTable rules;
    rules.set(rule::Foundations, 4);
    rules.set(rule::TableauPiles, 7);
    rules.set(rule::Reserves, 0);
    (void)checkPilesOfGame(*game, rules);
    return 0;
}
