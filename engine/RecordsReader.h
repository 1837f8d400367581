// What the windows that choose and describe games read from the player's
// records: the game log, a player's totals of a game and the best hi-score.
// The records library supplies them; with none every list is empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvelle {

// One line of the game log.
struct GameLogEntry {
    std::string gameNumber;
    int gameId = -1;
    std::string gameName;
    bool won = false;
    std::string date;  // "yyyymmdd"
    std::string time;  // "hh:mm:ss"
    std::string player;
};

struct GameTotals {
    int won = 0;
    int lost = 0;
};

// The first entry of a hi-score list; `present` false when the list is empty.
struct BestScore {
    bool present = false;
    int points = 0;
    int seconds = 0;
    std::string date;  // "yyyymmdd"
    std::string player;
};

class RecordsReader {
public:
    virtual ~RecordsReader() = default;
    // The game log, oldest record first.
    virtual std::vector<GameLogEntry> gameLog() const { return {}; }
    virtual GameTotals totals(int /*gameId*/, std::string_view /*player*/) const { return {}; }
    virtual BestScore bestScore(int /*gameId*/, std::string_view /*scoringCode*/) const { return {}; }
};

// The deals of a game that were lost and never won: one entry per game number,
// its first record by number, result, player, date and time; newest first.
std::vector<GameLogEntry> lostGames(const std::vector<GameLogEntry>& log, int gameId);

}  // namespace tarvelle
