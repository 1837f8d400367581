// The game log DATA\STAT_LOG.DAT: one line of 147 characters per finished game,
// appended at the end.
#include "records/GameLog.h"

#include <algorithm>

#include "engine/EngineState.h"
#include "engine/SettingsFields.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "records/RecordsFiles.h"
#include "records/SectionFile.h"

namespace tarvelle {

namespace {

// Cuts the text to the width and pads it with blanks, so each field fills exactly its columns:
// "Klondike" at width 4 gives "Klon", and "ab" at width 4 gives "ab  ".
std::string fitted(std::string_view text, size_t width) {
    std::string out(text.substr(0, std::min(text.size(), width)));
    out.resize(width, ' ');
    return out;
}

// Columns are 1-based. A line that ends before the first column gives an empty field, and substr
// stops at the line's end, so a line of 117 characters reads its scoring code as empty.
std::string_view field(std::string_view line, size_t first, size_t width) {
    if (line.size() < first) return {};
    return line.substr(first - 1, width);
}

std::string twoDigits(int n) { return formatFixed(n, 2); }

}  // namespace

std::string dateText(const LocalTime& t) {
    return formatFixed(t.year, 4) + twoDigits(t.month) + twoDigits(t.day);
}

std::string timeText(const LocalTime& t) {
    return twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

// Columns are date 1-8, time 10-17, seconds 19-24, id 26-29, name 31-80 and player 82-111. "Won  "
// or "Lost " takes 113-117 with no separator after it. Then come code 118-119, score 121-126, game
// number 128-142 and the closing "0450".
std::string formatLogLine(const LogEntry& e) {
    std::string line;
    line += fitted(e.date, 8) + " ";
    line += fitted(e.time, 8) + " ";
    line += formatFixed(e.seconds, 6) + " ";
    line += (e.gameId ? formatFixed(*e.gameId, 4) : std::string("    ")) + " ";
    line += fitted(e.gameName, 50) + " ";
    line += fitted(e.player, 30) + " ";
    line += e.won ? "Won  " : "Lost ";
    line += fitted(e.scoringCode, 2) + " ";
    line += fitted(e.score, 6) + " ";
    line += fitted(e.gameNumber, 15) + " ";
    line += "0450";
    return line;
}

std::optional<LogEntry> parseLogLine(std::string_view line) {
    if (line.size() < 117) return std::nullopt;
    LogEntry e;
    e.date = field(line, 1, 8);
    e.time = field(line, 10, 8);
    const auto seconds = parseInteger(field(line, 19, 6));
    // A playing time that cannot be read, or one outside 0 to 999999, reads as 0 and the line is
    // still kept.
    e.seconds = seconds && *seconds >= 0 && *seconds <= 999999 ? static_cast<int>(*seconds) : 0;
    // Only four digits make an id, so dereferencing the result of parseInteger always finds a
    // number.
    if (const std::string_view id = field(line, 26, 4); isDigits(id)) e.gameId = static_cast<int>(*parseInteger(id));
    e.gameName = trimRight(field(line, 31, 50));
    e.player = trimRight(field(line, 82, 30));
    e.won = field(line, 113, 5) == "Won  ";
    e.scoringCode = trimRight(field(line, 118, 2));
    e.score = trim(field(line, 121, 6));
    e.gameNumber = trim(field(line, 128, 15));
    return e;
}

std::vector<LogEntry> readGameLog(const std::string& path) {
    std::vector<LogEntry> entries;
    const auto lines = files::readLines(path);
    if (!lines) return entries;
    for (const std::string& line : *lines)
        if (auto e = parseLogLine(line)) entries.push_back(std::move(*e));
    return entries;
}

void recordGameInLog(EngineState& state, bool won, int playingSeconds, const LocalTime& endTime,
                     const LocalTime& endDate) {
    const SettingsRecord& s = state.settings;
    LogEntry e;
    e.date = dateText(endDate);
    e.time = timeText(endTime);
    e.seconds = playingSeconds;
    // A missing or unreadable GameId setting is written as id 0, so lines written here always
    // carry an id.
    e.gameId = static_cast<int>(s.getNumber(setting::GameId).value_or(0));
    e.gameName = s.get(setting::GameName);
    e.player = s.get(setting::Player);
    e.won = won;
    e.scoringCode = s.get(setting::ScoringCode);
    e.score = s.get(setting::Score);
    e.gameNumber = s.get(setting::GameNumber);

    // The whole log is rewritten through SectionFile::replace with its old text plus the new line.
    // A missing file reads as empty text, so the first game starts the file.
    SectionFile log(RecordsFiles(s).log(), &state.host);
    std::string content = files::readFile(log.path()).value_or("");
    // A last line cut short keeps its own line.
    if (!content.empty() && content.back() != '\n') content += "\r\n";
    content += formatLogLine(e) + "\r\n";
    log.replace(content);
}

}  // namespace tarvelle
