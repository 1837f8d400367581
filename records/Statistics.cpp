// Statistics DATA\STAT.DAT: per game a section, per player a record of wins,
// losses, streaks and points; and the run counters of the settings record.
#include "records/Statistics.h"

#include <algorithm>
#include <array>

#include "engine/EngineState.h"
#include "engine/SettingsFields.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "records/RecordsFiles.h"
#include "records/SectionFile.h"

namespace tarvelle {

namespace {

// The section that holds the version stamp. renameKeys leaves its lines as they are, and
// clearStatistics leaves it out when it clears every game.
constexpr std::string_view kVersionSection = "Version";

// Where one number sits in a stored record. The first column counts from 1, so the second count
// starts at column 8, after six digits and a blank.
struct FieldSpan {
    size_t first;  // 1-based
    size_t width;
};
// Six counts of six digits, each followed by a blank, then the total points at columns 43 to 54.
// In kEmptyStatRecord that is "000000 " six times (42 characters) and then twelve zeros. The
// eighth field is written but never read.
constexpr std::array<FieldSpan, 7> kFields{{{1, 6}, {8, 6}, {15, 6}, {22, 6}, {29, 6}, {36, 6}, {43, 12}}};

// The pointers follow the order of kFields, so formatting and parsing can walk both arrays by the
// same index. They point into r and are valid only while r lives.
std::array<long long*, 7> fieldsOf(StatRecord& r) {
    return {&r.won, &r.lost, &r.longestWinning, &r.longestLosing, &r.currentWinning, &r.currentLosing,
            &r.totalPoints};
}

// The text is cut or blank-filled to exactly width characters. For example, "Ann" at width 30
// becomes "Ann" and 27 blanks, the shape of the fixed player field in log and hi-score lines.
std::string padded(std::string_view text, size_t width) {
    std::string out(text.substr(0, std::min(text.size(), width)));
    out.resize(width, ' ');
    return out;
}

// The key of a body line: the text before its first "=".
std::string_view keyOf(std::string_view line) { return line.substr(0, line.find('=')); }

// An empty game id in the settings never equals gameId. Trailing blanks of player are dropped
// before it is compared with the stored player.
bool isCurrent(const EngineState& s, int gameId, std::string_view player) {
    return s.settings.getNumber(setting::GameId) == gameId && s.settings.get(setting::Player) == trimRight(player);
}

// A counter that is missing, or below zero, counts as 0.
long long runCounter(const EngineState& s, Field field) {
    const auto n = s.settings.getNumber(field);
    return n && *n > 0 ? *n : 0;
}

// Renames the keys of one player in every game section. A key of the new name
// in a section that also holds the old one is a record left by a deleted
// player of that name: it would hide the renamed player's record, so it goes.
std::string renameKeys(const std::string& text, std::string_view oldName, std::string_view newName) {
    // The lines are taken in groups: a header line with the lines up to the next header, or the
    // lines before the first header (these have no header line of their own).
    const std::vector<std::string> lines = files::splitLines(text);
    const std::string oldKey = std::string(oldName) + "=";
    const std::string newKey = std::string(newName) + "=";
    std::vector<std::string> out;
    // end is the first line of the next group, so i jumps from one header to the next.
    for (size_t i = 0; i < lines.size();) {
        size_t end = i + 1;
        while (end < lines.size() && !lines[end].starts_with('[')) ++end;
        const bool isSection = lines[i].starts_with('[');
        const bool version = isSection && equalsNoCase(lines[i], "[" + std::string(kVersionSection) + "]");
        bool hasOld = false;
        // Only the body lines are searched for the old key; the header line is not a key line.
        for (size_t k = isSection ? i + 1 : i; k < end; ++k) hasOld = hasOld || lines[k].starts_with(oldKey);
        for (size_t k = i; k < end; ++k) {
            std::string line = lines[k];
            // A header line is copied unchanged; only body lines are renamed or dropped.
            if (k > i || !isSection) {
                // A line of the new name is dropped only in a section that also holds the old
                // name. In a section without the old name, a record of the new name stays.
                if (!version && hasOld && line.starts_with(newKey)) continue;
                // Both keys include "=", so "Ann=" never matches "Anna=". The value after the key
                // is kept as it is.
                if (!version && line.starts_with(oldKey)) line = newKey + line.substr(oldKey.size());
            }
            out.push_back(std::move(line));
        }
        i = end;
    }
    return files::joinLines(out);
}

}  // namespace

// The record is copied because fieldsOf needs a record it can change. Each field is formatted at
// its width from kFields and followed by a blank; the reserved twelve-digit 0 is added last.
std::string formatStatRecord(const StatRecord& record) {
    StatRecord r = record;
    std::string out;
    const auto fields = fieldsOf(r);
    for (size_t i = 0; i < fields.size(); ++i) out += formatFixed(*fields[i], static_cast<int>(kFields[i].width)) + " ";
    return out + formatFixed(0, 12);
}

// Parsing stops at the first field that is short or not all digits, and the later fields keep 0.
// For example, "000003 000001" gives won 3 and lost 1; the third field would start at offset 14,
// past its 13 characters, so the loop ends there.
StatRecord parseStatRecord(std::string_view text) {
    StatRecord r;
    const auto fields = fieldsOf(r);
    for (size_t i = 0; i < fields.size(); ++i) {
        const size_t from = kFields[i].first - 1;
        if (text.size() <= from) break;
        const std::string_view digits = text.substr(from, kFields[i].width);
        // Only the total points can fall below 0; a count cut short is no count.
        std::string_view body = digits;
        // The minus takes one of the twelve columns of the total points. In any count, a minus
        // fails isDigits and ends parsing.
        if (i == 6 && body.starts_with('-')) body.remove_prefix(1);
        // digits is shorter than the width when the text ends inside the field, and that also ends
        // parsing.
        if (digits.size() != kFields[i].width || !isDigits(body)) break;
        *fields[i] = *parseInteger(digits);
    }
    return r;
}

std::string gameSection(int gameId) { return formatFixed(gameId, 4); }

// The counters are written as four-digit text, the same form updateStatistics writes.
void resetRunCounters(EngineState& state) {
    state.settings.put(setting::RunWins, "0000");
    state.settings.put(setting::RunLosses, "0000");
}

// The section and player come from the settings as stored. The record is read and written inside
// one edit, and the run counters go back to the settings afterwards.
void updateStatistics(EngineState& state, bool won) {
    SettingsRecord& s = state.settings;
    SectionFile file(RecordsFiles(s).statistics(), &state.host);
    file.ensureVersionStamp();
    const std::string section = s.get(setting::GameId);
    const std::string player = s.get(setting::Player);
    long long runWon = runCounter(state, setting::RunWins);
    long long runLost = runCounter(state, setting::RunLosses);
    file.edit([&](SectionText& text) {
        // A player without a record in this game starts from all zeros.
        StatRecord r = parseStatRecord(text.readKey(section, player).value_or(std::string(kEmptyStatRecord)));
        // A win ends the losing streak, and a loss ends the winning streak. For example, a record
        // with current winning 2 and longest winning 2 becomes 3 and 3 after a win.
        if (won) {
            ++r.won;
            ++r.currentWinning;
            r.currentLosing = 0;
            ++runWon;
        } else {
            ++r.lost;
            ++r.currentLosing;
            r.currentWinning = 0;
            ++runLost;
        }
        r.longestWinning = std::max(r.longestWinning, r.currentWinning);
        r.longestLosing = std::max(r.longestLosing, r.currentLosing);
        // The score is added after a loss as well as a win; a missing score adds 0.
        r.totalPoints += s.getNumber(setting::Score).value_or(0);
        text.writeKey(section, player, formatStatRecord(r));
    });
    s.put(setting::RunWins, formatFixed(runWon, 4));
    s.put(setting::RunLosses, formatFixed(runLost, 4));
}

// The record comes from the file. The run counters are filled in only when gameId and player are
// those of the settings; otherwise they stay 0.
Statistics readStatistics(EngineState& state, int gameId, std::string_view player) {
    SectionFile file(RecordsFiles(state.settings).statistics(), &state.host);
    file.ensureVersionStamp();
    Statistics out;
    out.record = parseStatRecord(
        SectionReader(file.path()).readKey(gameSection(gameId), trimRight(player)).value_or(std::string(kEmptyStatRecord)));
    if (isCurrent(state, gameId, player)) {
        out.runWon = runCounter(state, setting::RunWins);
        out.runLost = runCounter(state, setting::RunLosses);
    }
    return out;
}

void clearStatistics(EngineState& state, int gameId, std::string_view playerName, bool allPlayers, bool allGames) {
    const RecordsFiles paths(state.settings);
    const std::string player(trimRight(playerName));
    state.host.setWaitCursor(true);

    SectionFile stat(paths.statistics(), &state.host);
    if (stat.exists()) {
        if (allPlayers && allGames) {
            // With every player and every game chosen, the file shrinks to just the version
            // section.
            stat.replace("[Version]\r\nVersion=0300\r\n");
        } else {
            stat.edit([&](SectionText& text) {
                std::vector<std::string> sections;
                if (allGames) {
                    for (const std::string& name : text.listSections())
                        if (!equalsNoCase(name, kVersionSection)) sections.push_back(name);
                } else {
                    // With one game chosen, only its four-digit section is cleared.
                    sections.push_back(gameSection(gameId));
                }
                for (const std::string& section : sections) {
                    std::vector<KeyValue> emptied;
                    // Every body line with "=" is a player record; each one that is cleared keeps
                    // its key with an all-zero value.
                    for (const std::string& line : text.readSectionLines(section)) {
                        const std::string key(keyOf(line));
                        if (line.find('=') != std::string::npos && (allPlayers || key == player))
                            emptied.push_back({key, std::string(kEmptyStatRecord)});
                    }
                    // A game without a section, or without a matching player, is skipped, so no
                    // empty section is appended.
                    if (!emptied.empty()) text.overwriteSection(section, emptied);
                }
            });
        }
    }

    if (auto lines = files::readLines(paths.log())) {
        std::vector<std::string> kept;
        for (const std::string& line : *lines) {
            const std::string_view view(line);
            // The game id is read from columns 26 to 29 and the player from columns 82 to 111. A
            // line too short for the player field matches only when all players are chosen.
            const std::string_view id = view.size() >= 29 ? view.substr(25, 4) : std::string_view();
            const bool gameMatches = allGames || (isDigits(id) && parseInteger(id) == gameId);
            const bool playerMatches =
                allPlayers || (view.size() >= 82 && trimRight(view.substr(81, 30)) == player);
            // Only lines that match both the game and the player are removed. The log is written
            // back even when nothing was removed.
            if (!(gameMatches && playerMatches)) kept.push_back(line);
        }
        SectionFile(paths.log(), &state.host).replace(files::joinLines(kept));
    }

    const auto current = state.settings.getNumber(setting::GameId);
    // The counters go back to 0 for all games, for all players, or for the current game whichever
    // player was named.
    if (allGames || allPlayers || current == gameId) resetRunCounters(state);
    state.host.setWaitCursor(false);
}

void renamePlayerInFiles(EngineState& state, std::string_view oldName, std::string_view newName) {
    const RecordsFiles paths(state.settings);
    const std::string_view from = trimRight(oldName), to = trimRight(newName);
    // The names are compared without trailing blanks, so renaming to the same name changes no
    // file.
    if (from == to) return;
    state.host.setWaitCursor(true);
    SectionFile stat(paths.statistics(), &state.host);
    if (stat.exists()) stat.replace(renameKeys(stat.load().text(), from, to));
    // Both names are padded to the 30 columns of the player field, so "Ann" never matches "Anna":
    // the padded names differ at the fourth column. Names longer than 30 characters are cut.
    SectionFile(paths.log(), &state.host).replaceInLines(82, padded(from, 30), padded(to, 30));
    SectionFile(paths.hiScores(), &state.host).replaceInLines(39, padded(from, 30), padded(to, 30));
    state.host.setWaitCursor(false);
}

}  // namespace tarvelle
