// Statistics DATA\STAT.DAT: per game a section, per player a record of wins,
// losses, streaks and points; and the run counters of the settings record.
#pragma once

#include <string>
#include <string_view>

namespace tarvelle {

struct EngineState;

struct StatRecord {
    long long won = 0;
    long long lost = 0;
    long long longestWinning = 0;
    long long longestLosing = 0;
    long long currentWinning = 0;
    long long currentLosing = 0;
    long long totalPoints = 0;  // the sum of the final scores of every game played
    bool operator==(const StatRecord&) const = default;
};

inline constexpr std::string_view kEmptyStatRecord =
    "000000 000000 000000 000000 000000 000000 000000000000 000000000000";

// The stored record: eight fixed-width numbers, the last one reserved and 0.
std::string formatStatRecord(const StatRecord& record);
// A field that is not a number (a count below 0 is none either) counts as 0,
// and so does every field after it.
StatRecord parseStatRecord(std::string_view text);

// The section of a game: its id in four digits.
std::string gameSection(int gameId);

struct Statistics {
    StatRecord record;
    // Games won and lost this run: only for the current player in the current game.
    long long runWon = 0;
    long long runLost = 0;
};

// The current player's record of the current game after a game won or lost,
// and the run counters.
void updateStatistics(EngineState& state, bool won);
Statistics readStatistics(EngineState& state, int gameId, std::string_view player);
// Empties records (the players stay listed) and removes the matching lines of
// the game log; the run counters go back to 0 when the clearing reaches the
// current player's current game.
void clearStatistics(EngineState& state, int gameId, std::string_view player, bool allPlayers, bool allGames);
// The run counters back to "0000".
void resetRunCounters(EngineState& state);
// The player's records, log lines and hi-score entries follow the new name.
void renamePlayerInFiles(EngineState& state, std::string_view oldName, std::string_view newName);

}  // namespace tarvelle
