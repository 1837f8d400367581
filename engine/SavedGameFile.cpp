// The saved-game file: writing the game in progress as lines, bringing older
// layouts up to date, and reading a file back whole before anything is used.
#include "engine/SavedGameFile.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/Cards.h"
#include "engine/EngineState.h"
#include "engine/SettingsFields.h"
#include "engine/Table.h"
#include "engine/Undo.h"
#include "platform/Numbers.h"

namespace tarvelle {

namespace {

// Turns the game on the table into lines of text, and reads such lines back into a SavedGame,
// stopping at the first fault with a reason string. savedGameLines writes a fixed-width header, a
// player line carrying the per-pile rule values, optional extension lines, the table snapshot from
// index kFirstTableLine on, and the five undo sections. parseSavedGame checks the header and then
// calls convertSavedGame, which inserts the empty lines that older versions lacked. It then reads
// the extensions, the table and, through readUndo, the undo log, whose steps are widened the same
// way. checkPilesOfGame is a separate pass that needs the game's rules.
constexpr std::string_view kCustomMark = "[C-";
constexpr std::string_view kCountersMark = "[K-";
// The mark, a four-digit version and "]" take eight characters, so the fields of every extension
// line, and the game id of the header, start at index 8.
constexpr size_t kMarkLength = 8;  // "[C-0303]"
// Widths of the name and override fields of the "[C-" line. The same constants serve writing and
// reading, so both agree on the offsets.
constexpr size_t kNameWidth = 50;
constexpr size_t kOverrideWidth = 7;

// readUndo matches these by prefix and requires them in exactly this order, one after the other.
// Only the last section, the log, holds a single line of events.
constexpr std::array<std::string_view, 5> kUndoHeaders{
    "[UNDO - Stock]", "[UNDO - Foundations]", "[UNDO - Piles]", "[UNDO - Reserves]", "[UNDO - Log]"};
// How many lines each undo step has in each of the first four sections. They are laid end to end,
// in this order, in the step's snapshot.
constexpr std::array<int, 4> kLinesPerStep{kStockSlots, kFoundationSlots, kTableauSlots, kReserveSlots};

// Cuts longer text and pads shorter text with spaces, so that each field has exactly `width`
// characters; for example "Ann" at width 5 gives "Ann  ".
std::string padded(std::string_view text, size_t width) {
    std::string out(text.substr(0, std::min(text.size(), width)));
    out.resize(width, ' ');
    return out;
}

// The fallback covers a setting that holds no number, as well as an empty one.
long long numberOr(const SettingsRecord& st, Field f, long long fallback) {
    return st.getNumber(f).value_or(fallback);
}

// Returns an empty view for a start past the end, and a shorter view when the line ends inside the
// field, so reading short lines never reaches substr with a position out of range.
std::string_view part(std::string_view line, size_t first, size_t width) {
    if (first >= line.size()) return {};
    return line.substr(first, std::min(width, line.size() - first));
}

// Inserts an empty line at each index in turn; an index past the end means the
// file is cut short there, which the reading finds.
void insertEmpty(std::vector<std::string>& lines, std::initializer_list<size_t> at) {
    // Each index sees the lines already inserted, so {23, 24, 25, 26} gives four empty lines in a
    // row at 23 to 26. Indexes above the size are skipped.
    for (size_t i : at)
        if (i <= lines.size()) lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), std::string());
}

// Widens every block of `oldBlock` lines: `add` empty lines after its first `after` lines.
std::optional<std::vector<std::string>> widen(const std::vector<std::string>& list, size_t oldBlock, size_t after,
                                              size_t add) {
    // A list that is not a whole number of blocks is refused. For example, 24 lines with oldBlock
    // 12, after 8 and add 4 become two blocks of 16, each made of 8 old lines, 4 empty lines and
    // the last 4 old lines.
    if (list.size() % oldBlock != 0) return std::nullopt;
    std::vector<std::string> out;
    // Reserves exactly the widened size.
    out.reserve(list.size() / oldBlock * (oldBlock + add));
    for (size_t first = 0; first < list.size(); first += oldBlock) {
        out.insert(out.end(), list.begin() + static_cast<std::ptrdiff_t>(first),
                   list.begin() + static_cast<std::ptrdiff_t>(first + after));
        out.insert(out.end(), add, std::string());
        out.insert(out.end(), list.begin() + static_cast<std::ptrdiff_t>(first + after),
                   list.begin() + static_cast<std::ptrdiff_t>(first + oldBlock));
    }
    return out;
}

// A pile line of snapshot text: four characters per position, a card code of
// three digits and its face flag. The reason when it is not one.
std::optional<std::string> checkPileLine(std::string_view line) {
    // An empty line passes, because it has zero cards; the reason quotes at most 40 characters of
    // the text.
    if (line.size() % 4 != 0) return "its text \"" + std::string(line.substr(0, 40)) + "\" is not whole cards";
    for (size_t at = 0; at < line.size(); at += 4) {
        const std::string_view code = line.substr(at, 3);
        const char flag = line[at + 3];
        // A code that is not all digits becomes -1, so it is refused. Values from 0 up to and
        // including kCardCodes are accepted, and the face flag must be '0' or '1'.
        const int value = isDigits(code) ? codeOf(code) : -1;
        if (value < 0 || value > kCardCodes || (flag != '0' && flag != '1'))
            return "\"" + std::string(line.substr(at, 4)) + "\" is not a card";
    }
    return std::nullopt;
}

// Every line a pile line, and no card on two places: `where` names the table or the undo step.
std::optional<std::string> checkSnapshot(const TableSnapshot& snapshot, const std::string& where) {
    // Keeps the first line on which each code was found, so that a second occurrence can name both
    // piles.
    std::map<int, int> seen;  // card code -> snapshot line
    for (int i = 0; i < kSnapshotLines; ++i) {
        const std::string& line = snapshot[static_cast<size_t>(i)];
        const std::string key = pileKey(snapshotSlot(i));
        if (auto bad = checkPileLine(line)) return where + ", pile " + key + ": " + *bad;
        for (size_t at = 0; at < line.size(); at += 4) {
            const int code = codeOf(std::string_view(line).substr(at, 3));
            // Codes equal to kGap are left out of the duplicate check and may appear any number of
            // times.
            if (code == kGap) continue;
            auto [it, fresh] = seen.emplace(code, i);
            // When both occurrences lie on the same line, the reason names that pile only once.
            if (!fresh)
                return where + " holds the card " + codeText(code) + " twice (" + pileKey(snapshotSlot(it->second)) +
                       (it->second == i ? "" : " and " + key) + ")";
        }
    }
    return std::nullopt;
}

// The events are entries separated by commas. Each entry must be empty, or digits whose count is a
// multiple of three. For "001002,,003," the entries are "001002", "" and "003": after the last
// comma, start equals the size and the loop ends, so the trailing comma adds no entry.
std::optional<std::string> checkEvents(const std::string& events) {
    size_t start = 0;
    while (start < events.size()) {
        size_t comma = events.find(',', start);
        if (comma == std::string::npos) comma = events.size();
        const std::string_view entry = std::string_view(events).substr(start, comma - start);
        if (entry.size() % 3 != 0 || (!entry.empty() && !isDigits(entry)))
            return "the events of the undo log are damaged (\"" + std::string(entry.substr(0, 20)) + "\")";
        start = comma + 1;
    }
    return std::nullopt;
}

// Scans only the lines between the player line and the table, in any order. Lines without a mark,
// such as the empty ones savedGameLines leaves, are ignored, and a later line of the same mark
// replaces an earlier one.
std::optional<std::string> readExtensions(const std::vector<std::string>& lines, SavedGame& game) {
    for (size_t i = 2; i < kFirstTableLine && i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.starts_with(kCustomMark)) {
            // After the mark come a four-digit base id, exactly seven override characters and a
            // name; the name is trimmed and may not be empty.
            const auto base = isDigits(part(line, kMarkLength, 4)) ? parseInteger(part(line, kMarkLength, 4)) : std::nullopt;
            const std::string_view overrideText = part(line, kMarkLength + 4, kOverrideWidth);
            const std::string name(trim(part(line, kMarkLength + 4 + kOverrideWidth, kNameWidth)));
            if (!base || overrideText.size() != kOverrideWidth || name.empty())
                return std::string("the rules of its customized game are damaged");
            game.custom = SavedCustomRules{static_cast<int>(*base), std::string(overrideText), name};
        } else if (line.starts_with(kCountersMark)) {
            // Two six-character numbers follow the mark: matches, then misses.
            const auto matches = parseInteger(part(line, kMarkLength, 6));
            const auto misses = parseInteger(part(line, kMarkLength + 6, 6));
            if (!matches || !misses) return std::string("the counters of its game are damaged");
            game.counters = SavedCounters{static_cast<int>(*matches), static_cast<int>(*misses)};
        }
    }
    return std::nullopt;
}

// The five sections of the undo log, from the line after the table on.
std::optional<std::string> readUndo(const std::vector<std::string>& lines, const std::string& version,
                                    UndoLog& log) {
    // The lines of the four pile sections are collected here, and the log line in `events`.
    std::array<std::vector<std::string>, 4> lists;
    std::optional<std::string> events;
    // -1 until the first header is found; each header must be the one after the current section.
    int section = -1;
    for (size_t i = kFirstTableLine + kSnapshotLines; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        int header = -1;
        for (size_t h = 0; h < kUndoHeaders.size(); ++h)
            if (line.starts_with(kUndoHeaders[h])) header = static_cast<int>(h);
        if (header >= 0) {
            if (header != section + 1) return "the sections of its undo log are out of order at line " + std::to_string(i + 1);
            section = header;
            // The events are set to empty as soon as the log header is seen, so a log section
            // without a following line still counts as present.
            if (section == 4) events = std::string();
            continue;
        }
        if (section < 0) {
            // Before the first header, only empty lines may follow the table.
            if (!line.empty()) return "line " + std::to_string(i + 1) + " after the table is not the undo log";
            continue;
        }
        // In the log section, each line replaces the one before, so the last line after the header
        // is the log.
        if (section == 4) events = line;
        else lists[static_cast<size_t>(section)].push_back(line);
    }
    // Reaching section 4 means all five headers were seen, in order.
    if (section != 4) return std::string("it is cut short: its undo log is missing or incomplete");

    // The stock section fixes the number of steps; the other sections are checked against it.
    if (lists[0].size() % kStockSlots != 0) return std::string("its undo log is cut short");
    const size_t steps = lists[0].size() / kStockSlots;
    // Older versions kept fewer foundations and tableau piles in each step.
    if (version < "0301") {
        auto foundations = widen(lists[1], 12, 8, 4);
        auto tableau = widen(lists[2], 21, 20, 5);
        if (!foundations || !tableau || foundations->size() != steps * kFoundationSlots)
            return std::string("its undo log does not hold whole steps");
        lists[1] = std::move(*foundations);
        lists[2] = std::move(*tableau);
    }
    if (version < "0303") {
        // With `after` equal to the block size, the two empty lines go at the end of each block.
        auto tableau = widen(lists[2], 26, 26, 2);
        if (!tableau) return std::string("its undo log does not hold whole steps");
        lists[2] = std::move(*tableau);
    }
    // After widening, every section must hold the step count times its lines per step.
    for (size_t list = 1; list < 4; ++list)
        if (lists[list].size() != steps * static_cast<size_t>(kLinesPerStep[list]))
            return std::string("its undo log does not hold whole steps");

    // Each step is rebuilt from its share of every section, in stock, foundation, tableau, reserve
    // order. `first` is where the current section begins in the step's snapshot, and step n takes
    // lines n * per to n * per + per - 1 of each list.
    log.clear();
    log.steps.resize(steps);
    size_t first = 0;
    for (size_t list = 0; list < 4; ++list) {
        const size_t per = static_cast<size_t>(kLinesPerStep[list]);
        for (size_t n = 0; n < steps; ++n)
            for (size_t i = 0; i < per; ++i) log.steps[n][first + i] = lists[list][n * per + i];
        first += per;
    }
    // Each step gets the same pile-line and duplicate checks as the table.
    for (size_t n = 0; n < steps; ++n)
        if (auto bad = checkSnapshot(log.steps[n], "undo step " + std::to_string(n + 1))) return bad;

    // `events` always holds a value here, because section 4 was reached.
    log.events = *events;
    if (auto bad = checkEvents(log.events)) return bad;
    // A file without events gives every step an empty entry.
    if (log.events.empty())
        for (size_t n = 0; n < steps; ++n) log.appendEntry();
    // A non-empty log must end in a comma, since every entry is closed by one.
    if (!log.events.empty() && log.events.back() != ',') return std::string("the events of its undo log are cut short");
    // There must be exactly one event entry per undo step.
    if (static_cast<size_t>(log.entryCount()) != steps)
        return "its undo log has " + std::to_string(log.entryCount()) + " event entries for " + std::to_string(steps) +
               " steps";
    return std::nullopt;
}

}  // namespace

// The header fields are placed at fixed offsets: "[S-0303]" takes 8 characters, the id 4 (ending
// at 12), the bitmap 30 (42), the colour 15 (57), the default 4 (61), the card size 1 (62), the
// card set 9 (71), the back card 4 (75), the seconds 6 (81), the scoring code 2 (83), the score 6
// (89) and the deals 6, ending at 95. parseSavedGame reads the fields at these same offsets.
std::vector<std::string> savedGameLines(const EngineState& s, int elapsedSeconds) {
    const SettingsRecord& st = s.settings;
    const int gameId = static_cast<int>(numberOr(st, setting::GameId, -1));
    std::string header = "[S-" + std::string(kSavedGameVersion) + "]";
    header += formatFixed(gameId, 4);
    header += padded(st.get(setting::BackgroundBitmap), 30);
    header += formatFixed(numberOr(st, setting::BackgroundColour, 0), 15);
    header += padded(st.get(setting::BackgroundDefault), 4);
    header += padded(st.get(setting::CardSize), 1);
    header += padded(st.get(setting::CardSet), 9);
    header += formatFixed(numberOr(st, setting::BackCard, 0), 4);
    // Values are clamped to fit six characters; the lower bound of the score, -99999, leaves room
    // for the minus sign.
    header += formatFixed(std::clamp(elapsedSeconds, 0, 999999), 6);
    header += formatFixed(numberOr(st, setting::ScoringCode, 0), 2);
    header += formatFixed(std::clamp(numberOr(st, setting::Score, 0), -99999LL, 999999LL), 6);
    header += formatFixed(std::clamp(s.catalogue.dealsMade(), 0, 999999), 6);

    // The player takes 50 characters, the game number 15 and a space, so the per-pile pairs start
    // at 66; with 16 pairs the line ends at 98.
    std::string second = padded(st.get(setting::Player), 50) + padded(st.get(setting::GameNumber), 15) + " ";
    for (int k = 0; k < kPerPileRules; ++k) second += formatFixed(s.rules[rule::FoundationBase + k], 2);

    std::vector<std::string> lines{header, second};
    lines.resize(kFirstTableLine);
    size_t spare = 2;
    // The rules are written only for a customized id whose record still exists (baseId >= 0).
    if (gameId >= kFirstCustomGameId) {
        const CustomGameOverride custom = s.catalogue.CustomGameInfo(gameId);
        if (custom.baseId >= 0)
            lines[spare++] = std::string(kCustomMark) + std::string(kSavedGameVersion) + "]" +
                             formatFixed(custom.baseId, 4) + padded(custom.overrideText, kOverrideWidth) +
                             padded(s.catalogue.GameName(gameId), kNameWidth);
    }
    // The counters line is written only when a counter is non-zero; without it, the read game's
    // counters stay empty.
    if (s.counters.matches != 0 || s.counters.misses != 0)
        lines[spare++] = std::string(kCountersMark) + std::string(kSavedGameVersion) + "]" +
                         formatFixed(s.counters.matches, 6) + formatFixed(s.counters.misses, 6);
    for (const std::string& line : buildSnapshot(s)) lines.push_back(line);
    writeUndoSections(s, lines);
    return lines;
}

// A file older than "0301" gets eight '0' characters on its player line, that is four more
// two-character per-pile pairs. It also gets empty table lines, four and then five, the same
// counts that readUndo adds to each undo step. The second group of indexes already counts the
// first four insertions.
void convertSavedGame(std::vector<std::string>& lines, std::string_view version) {
    if (version < "0301") {
        if (lines.size() > 1) lines[1] += "00000000";
        insertEmpty(lines, {23, 24, 25, 26});
        insertEmpty(lines, {47, 48, 49, 50, 51});
    }
    if (version < "0303") insertEmpty(lines, {52, 53});
}

std::variant<SavedGame, std::string> parseSavedGame(std::vector<std::string> lines) {
    SavedGame game;
    // A file whose only line is empty counts as empty.
    if (lines.empty() || (lines.size() == 1 && lines[0].empty())) return std::string("the file is empty");
    const std::string_view first = lines[0];
    // The length is tested before first[7] is read.
    if (!first.starts_with("[S-") || first.size() < kMarkLength || first[7] != ']')
        return std::string("it is not a saved game (its first line does not begin with \"[S-\")");
    game.version = std::string(first.substr(3, 4));
    if (!isDigits(game.version)) return "its version \"" + game.version + "\" is not a number";
    if (game.version > kSavedGameVersion)
        return "it was written by a newer version of the program (version " + game.version + ")";
    // The length is checked before any fixed-offset field is read, so every substr below stays
    // within the header.
    if (first.size() < kSavedHeaderLength)
        return "its first line is cut short (" + std::to_string(first.size()) + " of " +
               std::to_string(kSavedHeaderLength) + " characters)";

    // Accepts only unsigned digits; the result is the number, or a reason that names the field.
    auto digits = [&](size_t from, size_t width, const char* what) -> std::variant<long long, std::string> {
        const std::string_view text = first.substr(from, width);
        if (!isDigits(text)) return std::string(what) + " \"" + std::string(text) + "\" is not a number";
        return *parseInteger(text);
    };
    const auto id = digits(8, 4, "the game id");
    if (auto* bad = std::get_if<std::string>(&id)) return *bad;
    game.gameId = static_cast<int>(std::get<long long>(id));
    const auto seconds = digits(75, 6, "the playing time");
    if (auto* bad = std::get_if<std::string>(&seconds)) return *bad;
    game.elapsedSeconds = static_cast<int>(std::get<long long>(seconds));
    const auto scoring = digits(81, 2, "the scoring code");
    if (auto* bad = std::get_if<std::string>(&scoring)) return *bad;
    // The code is kept as its two-character text once it is known to be digits, so a leading zero
    // stays.
    game.scoringCode = std::string(first.substr(81, 2));
    // The score skips the digits test, since it may carry a minus sign.
    const auto score = parseInteger(first.substr(83, 6));
    if (!score) return "the score \"" + std::string(first.substr(83, 6)) + "\" is not a number";
    game.score = *score;
    const auto deals = digits(89, 6, "the number of deals made");
    if (auto* bad = std::get_if<std::string>(&deals)) return *bad;
    game.dealsMade = static_cast<int>(std::get<long long>(deals));

    // The player line must exist before the conversion, which appends to it.
    if (lines.size() < 2) return std::string("it is cut short after its first line");
    convertSavedGame(lines, game.version);
    const std::string_view second = lines[1];
    game.player = std::string(trimRight(part(second, 0, 30)));
    game.gameNumber = std::string(trim(part(second, 50, 13)));
    if (!isDigits(game.gameNumber)) return "the game number \"" + game.gameNumber + "\" is not a number";
    // A pair beyond the end of a short line, or one that is not a number, stays nullopt.
    for (int k = 0; k < kPerPileRules; ++k) {
        const std::string_view pair = part(second, 66 + 2 * static_cast<size_t>(k), 2);
        if (pair.size() == 2)
            if (auto v = parseInteger(pair)) game.perPile[static_cast<size_t>(k)] = static_cast<int>(*v);
    }
    if (auto bad = readExtensions(lines, game)) return *bad;

    // Every table line must be present and must not be an undo header. Empty lines are allowed;
    // they are empty piles.
    const size_t end = kFirstTableLine + kSnapshotLines;
    for (size_t i = kFirstTableLine; i < end; ++i)
        if (i >= lines.size() || lines[i].starts_with("[UNDO"))
            return "it is cut short: its table ends after " + std::to_string(i - kFirstTableLine) + " of " +
                   std::to_string(kSnapshotLines) + " piles";
    for (size_t i = 0; i < kSnapshotLines; ++i) game.table[i] = lines[kFirstTableLine + i];
    if (auto bad = checkSnapshot(game.table, "the table")) return *bad;
    if (auto bad = readUndo(lines, game.version, game.undo)) return *bad;
    return game;
}

// For each non-empty line, the pile's slot must be below the count the rules give for its
// collection; any collection other than foundations, tableau and reserves is compared with
// kStockSlots. Cards on foundation slot 5 of a game with 4 foundations, for example, are refused.
std::optional<std::string> checkPilesOfGame(const SavedGame& game, const RuleTable& rules) {
    auto check = [&](const TableSnapshot& snapshot, const std::string& where) -> std::optional<std::string> {
        for (int i = 0; i < kSnapshotLines; ++i) {
            if (snapshot[static_cast<size_t>(i)].empty()) continue;
            const PileRef pile = snapshotSlot(i);
            const int has = pile.collection == Collection::Foundations ? rules.foundations()
                            : pile.collection == Collection::Tableau   ? rules.tableauPiles()
                            : pile.collection == Collection::Reserves  ? rules.reserves()
                                                                       : kStockSlots;
            if (pile.slot >= has)
                return where + " has cards on " + pileKey(pile) + ", a pile that the game does not have";
        }
        return std::nullopt;
    };
    if (auto bad = check(game.table, "the table")) return bad;
    for (size_t n = 0; n < game.undo.steps.size(); ++n)
        if (auto bad = check(game.undo.steps[n], "undo step " + std::to_string(n + 1))) return bad;
    return std::nullopt;
}

}  // namespace tarvelle
