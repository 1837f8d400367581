// The game log DATA\STAT_LOG.DAT: one line of 147 characters per finished game,
// appended at the end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Host.h"

namespace tarvelle {

struct EngineState;

struct LogEntry {
    std::string date;          // "yyyymmdd" as stored
    std::string time;          // "hh:mm:ss" as stored
    int seconds = 0;           // playing time
    std::optional<int> gameId; // none when the stored id is not a number
    std::string gameName;      // without trailing blanks
    std::string player;        // without trailing blanks
    bool won = false;
    std::string scoringCode;
    std::string score;         // as stored, without blanks
    std::string gameNumber;    // without trailing blanks
    bool operator==(const LogEntry&) const = default;
};

// "yyyymmdd" and "hh:mm:ss" of a local time.
std::string dateText(const LocalTime& t);
std::string timeText(const LocalTime& t);

// The stored line; every field cut or padded to its width.
std::string formatLogLine(const LogEntry& entry);
// A line too short to say whether its game was won is no entry.
std::optional<LogEntry> parseLogLine(std::string_view line);
// The sound lines of the log in file order; empty when there is no log.
std::vector<LogEntry> readGameLog(const std::string& path);

// Appends the line of the game that just ended: the current game, player,
// scoring code, score and game number of the settings record.
void recordGameInLog(EngineState& state, bool won, int playingSeconds, const LocalTime& endTime,
                     const LocalTime& endDate);

}  // namespace tarvelle
