// The saved-game file: a game in progress as lines of text (header, player
// line, the table, the undo log), read back with the layouts of older versions
// brought up to the current one and every field checked before it is used.
// Saved games, snapshots and held games share it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/RuleTable.h"
#include "engine/UndoLog.h"

namespace tarvelle {

struct EngineState;

inline constexpr std::string_view kSavedGameVersion = "0303";
// The header is 95 characters, the player line 98; the table starts on line 13.
inline constexpr size_t kSavedHeaderLength = 95;
inline constexpr size_t kFirstTableLine = 12;  // 0-based
inline constexpr int kPerPileRules = 16;       // rule parameters 48-63, two characters each

// A customized game carries its rules, so that it opens as the same game even
// where GAM_CUST.DAT no longer holds it, or holds another game under its id.
struct SavedCustomRules {
    int baseId = -1;
    std::string overrideText;  // 7 characters, as GAM_CUST.DAT holds it
    std::string name;
};

// Working values of the game kinds that count matches and misses: the table
// alone does not give them back.
struct SavedCounters {
    int matches = 0;
    int misses = 0;
};

struct SavedGame {
    std::string version;  // "0300" ... "0303", as the file said
    int gameId = -1;
    int elapsedSeconds = 0;
    std::string scoringCode;
    long long score = 0;
    int dealsMade = 1;
    std::string player;
    std::string gameNumber;
    // Rule parameters 48-63; a pair that was not a number is nullopt and keeps the game's value.
    std::array<std::optional<int>, kPerPileRules> perPile{};
    TableSnapshot table;
    UndoLog undo;
    std::optional<SavedCustomRules> custom;
    std::optional<SavedCounters> counters;
};

// The game on the table in saved-game form.
std::vector<std::string> savedGameLines(const EngineState& state, int elapsedSeconds);

// Brings the lines of an older version to the current layout (in place).
void convertSavedGame(std::vector<std::string>& lines, std::string_view version);

// Reads a saved game whole: a file of another program, one cut short, a field
// that is not a number, a card code that is none, a card twice or a damaged
// undo log gives the reason instead. Checks nothing that needs the game's rules.
std::variant<SavedGame, std::string> parseSavedGame(std::vector<std::string> lines);

// Whether every card lies on a pile that the game has, on the table and in
// every undo step; the reason when not.
std::optional<std::string> checkPilesOfGame(const SavedGame& game, const RuleTable& rules);

}  // namespace tarvelle
