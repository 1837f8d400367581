// Hi-scores DATA\STAT_SCR.DAT: the twenty best results of every game and
// scoring system, pre-filled with made-up results for a game never played.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Host.h"

namespace tarvelle {

struct EngineState;
class OverallScore;

inline constexpr int kHiScoreRanks = 20;

// The 85-character entries, rank 1 first.
using HiScoreList = std::array<std::string, kHiScoreRanks>;

// What an entry says; a blank field reads as nothing.
struct HiScoreEntry {
    std::optional<int> score;
    std::optional<int> seconds;
    std::string date;        // "yyyymmdd"
    std::string time;        // "hh:mm:ss"
    std::string player;      // without trailing blanks; "* " marks a made-up player
    std::string gameNumber;  // without trailing blanks
    bool won = false;
    bool empty = true;       // no player
};

HiScoreEntry parseHiScoreEntry(std::string_view entry);
// The 83 characters of a result; the list adds " x" when it stores it.
std::string formatHiScoreEntry(int score, int seconds, const LocalTime& time, const LocalTime& date,
                               std::string_view player, std::string_view gameNumber, bool won);
// 84 blanks and "x".
std::string emptyHiScoreEntry();
// "01-01" to "01-20" for the scoring code "01".
std::string hiScoreKey(std::string_view scoringCode, int rank);

// The made-up scores of a game from its highest score (parameter 45, -1 for
// none) and its cards (parameter 287).
std::array<int, kHiScoreRanks> defaultHiScores(int highestScore, int deckCards);
// The twenty made-up players, each "* " and a first name.
const std::array<std::string_view, kHiScoreRanks>& madeUpPlayers();

// Puts the entry of a result into the list before the first entry with a
// lower score, or the same score in a longer time; the last entry goes. Every
// entry is then cut or padded to its width and ended with " x". The rank
// reached (0-based), or -1.
int insertHiScore(HiScoreList& list, std::string_view entry, int score, int seconds);

// The list of a game (a customized game lists its own results, with its base
// game's made-up ones); a list never filled is pre-filled and stored.
HiScoreList readHiScores(EngineState& state, int gameId, std::string_view scoringCode);

// Offers a finished game to its list and to the overall score; the rank it
// reached, 0-based, or -1.
int offerHiScore(EngineState& state, OverallScore& overall, int gameId, std::string_view player,
                 std::string_view scoringCode, const LocalTime& endTime, const LocalTime& endDate,
                 int playingSeconds, int score, bool won);

// Removes the player's entries (every player's with none) of the games, and
// each game from the overall score of each player whose entry went.
void clearHiScores(EngineState& state, OverallScore& overall, const std::vector<int>& gameIds,
                   std::optional<std::string_view> player, std::string_view scoringCode);
// Every list empty and kept empty, and the overall score gone.
void clearAllHiScores(EngineState& state);
// The clearing of the Clear statistics window: one game or all, one player or all.
void clearHiScoresFor(EngineState& state, OverallScore& overall, int gameId, std::string_view player,
                      bool allPlayers, bool allGames);
// Twenty empty entries for a game (a customized game deleted).
void blankGameHiScores(EngineState& state, int gameId, std::string_view scoringCode);

// Brings a hi-score file of an older version to the current one, once at each
// start; the older files also kept two preferences as "S".
void migrateHiScoreFile(EngineState& state);

// The highest score of a game as the overall score compares it: parameter 45
// of the game (of its base game for a customized one), or 4 x parameter 287
// when parameter 45 is -1.
int highestScoreOf(const EngineState& state, int gameId);

}  // namespace tarvelle
