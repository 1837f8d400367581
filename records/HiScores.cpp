// Hi-scores DATA\STAT_SCR.DAT: the twenty best results of every game and
// scoring system, pre-filled with made-up results for a game never played.
#include "records/HiScores.h"

#include <algorithm>

#include "engine/EngineState.h"
#include "engine/RuleLoading.h"
#include "engine/RuleParameters.h"
#include "engine/SettingsFields.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "records/GameLog.h"
#include "records/OverallScore.h"
#include "records/RecordsFiles.h"
#include "records/SectionFile.h"
#include "records/Statistics.h"

namespace tarvelle {

namespace {

// The fields are score 6, blank, seconds 6, blank, date 8, blank, time 8, blank, player 30, blank,
// game number 15, blank, and "Won " or "Lost" 4. That makes 83 characters, or 85 once stored with
// " x".
constexpr size_t kEntryText = 83;  // an entry without its " x"
// clearAllHiScores writes this section with Cleared=Y. While it says "Y", prefill leaves blank
// lists blank.
constexpr std::string_view kClearSection = "Clear scores";

std::string padded(std::string_view text, size_t width) {
    std::string out(text.substr(0, std::min(text.size(), width)));
    out.resize(width, ' ');
    return out;
}

std::string_view part(std::string_view entry, size_t first, size_t width) {
    if (entry.size() < first) return {};
    return entry.substr(first - 1, width);
}

// Blanks around the number and one leading minus are accepted: "  -12 " gives -12, and " 1a" gives
// nothing.
std::optional<int> number(std::string_view text) {
    std::string_view body = trim(text);
    if (body.starts_with('-')) body.remove_prefix(1);
    if (!isDigits(body)) return std::nullopt;
    return static_cast<int>(*parseInteger(trim(text)));
}

bool blank(std::string_view text) { return trim(text).empty(); }

// The keys come in rank order, and listOf relies on that order to put the value of key i+1 at
// index i.
std::vector<std::string> listKeys(std::string_view code) {
    std::vector<std::string> keys;
    for (int rank = 1; rank <= kHiScoreRanks; ++rank) keys.push_back(hiScoreKey(code, rank));
    return keys;
}

// Cut or padded to an entry's text, then " x".
std::string stored(std::string_view entry) { return padded(entry, kEntryText) + " x"; }

bool clearedForGood(const SectionText& text) { return text.readKey(kClearSection, "Cleared") == "Y"; }

// A key not in the section reads as an empty string. A list never stored therefore has an empty
// first entry, and prefill takes it as never filled.
HiScoreList listOf(const SectionText& text, int gameId, std::string_view code) {
    const auto values = text.readKeys(gameSection(gameId), listKeys(code));
    HiScoreList list;
    for (size_t i = 0; i < list.size(); ++i) list[i] = values[i].value_or("");
    return list;
}

// Parameters 45 and 287 of a game, of its base game for a customized one.
std::array<int, 2> scoreRules(const EngineState& state, int gameId) {
    // Only the first two of the values read are used.
    const int base = gameId < kFirstCustomGameId ? gameId : state.catalogue.CustomGameInfo(gameId).baseId;
    const auto values = readParametersOfGame(state, base, {rule::HighestScore, rule::DeckCards, -1, -1, -1, -1, -1, -1, -1});
    return {values[0], values[1]};
}

// The made-up list when the list was never filled and no clearing forbade it.
bool prefill(EngineState& state, const SectionText& text, int gameId, HiScoreList& list) {
    // A blank rank-1 score column marks a list as never filled. That column is also blank after
    // clearHiScores has removed every entry, so such a list is filled again at the next reading
    // unless the Cleared mark is set.
    if (!blank(part(list[0], 1, 6)) || clearedForGood(text)) return false;
    const auto [highest, deckCards] = scoreRules(state, gameId);
    const auto scores = defaultHiScores(highest, deckCards);
    const LocalTime now = state.host.localTime();
    // Each made-up result takes five seconds per point, the current time as both date and time,
    // fifteen zeros as game number and a win, paired with the made-up player of the same rank.
    for (size_t i = 0; i < list.size(); ++i)
        list[i] = stored(formatHiScoreEntry(scores[i], 5 * scores[i], now, now, madeUpPlayers()[i],
                                            std::string(15, '0'), true));
    return true;
}

std::vector<KeyValue> pairsOf(const HiScoreList& list, std::string_view code) {
    std::vector<KeyValue> pairs;
    for (int rank = 1; rank <= kHiScoreRanks; ++rank)
        pairs.push_back({hiScoreKey(code, rank), list[static_cast<size_t>(rank - 1)]});
    return pairs;
}

}  // namespace

// Columns are score 1-6, seconds 8-13, date 15-22, time 24-31, player 33-62, game number 64-78 and
// result 80-83. An entry counts as empty only when its player is blank, whatever its score column
// holds, and any result text but "Won " reads as lost.
HiScoreEntry parseHiScoreEntry(std::string_view entry) {
    HiScoreEntry e;
    e.score = number(part(entry, 1, 6));
    e.seconds = number(part(entry, 8, 6));
    e.date = trim(part(entry, 15, 8));
    e.time = trim(part(entry, 24, 8));
    e.player = trimRight(part(entry, 33, 30));
    e.gameNumber = trimRight(part(entry, 64, 15));
    e.won = part(entry, 80, 4) == "Won ";
    e.empty = e.player.empty();
    return e;
}

std::string formatHiScoreEntry(int score, int seconds, const LocalTime& time, const LocalTime& date,
                               std::string_view player, std::string_view gameNumber, bool won) {
    return formatFixed(score, 6) + " " + formatFixed(seconds, 6) + " " + dateText(date) + " " + timeText(time) +
           " " + padded(player, 30) + " " + padded(gameNumber, 15) + " " + (won ? "Won " : "Lost");
}

// It has the same 85-character width as a stored entry, and its blank score column makes
// insertHiScore rank every result above it.
std::string emptyHiScoreEntry() { return std::string(84, ' ') + "x"; }

std::string hiScoreKey(std::string_view scoringCode, int rank) {
    return std::string(scoringCode) + "-" + formatFixed(rank, 2);
}

// The first score is m*n/52. Ranks 2 to 13 then fall by step and ranks 14 to 20 by step+1, never
// below 1. With no highest score and 104 cards, n is 52, m is 104 and step is -6, giving 104, 98
// and on down to 32 at rank 13, then 27, 22, 17, 12, 7, 2 and 1 at rank 20. With a highest score,
// m is 52 and step is -3, or -2 when n is under 30. A highest score below 92 is halved into n.
std::array<int, kHiScoreRanks> defaultHiScores(int highestScore, int deckCards) {
    int n = 52, m = deckCards;
    if (highestScore != -1) {
        m = 52;
        if (highestScore < 92) n = highestScore / 2;
    }
    int step = m == 52 ? -3 : -6;
    if (n < 30) step = -2;
    std::array<int, kHiScoreRanks> scores{};
    int score = m * n / 52;
    for (int k = 1; k <= kHiScoreRanks; ++k) {
        if (k > 1) score += k <= 13 ? step : step + 1;
        score = std::max(score, 1);
        scores[static_cast<size_t>(k - 1)] = score;
    }
    return scores;
}

const std::array<std::string_view, kHiScoreRanks>& madeUpPlayers() {
    static constexpr std::array<std::string_view, kHiScoreRanks> names{
        "* Alma",  "* Bruno", "* Clara", "* Dario", "* Elena", "* Franco", "* Greta", "* Hugo",  "* Irene", "* Jonas",
        "* Karin", "* Luca",  "* Marta", "* Nico",  "* Olga",  "* Paolo",  "* Rita",  "* Sven",  "* Tina",  "* Ugo"};
    return names;
}

int highestScoreOf(const EngineState& state, int gameId) {
    const auto [highest, deckCards] = scoreRules(state, gameId);
    return highest == -1 ? 4 * deckCards : highest;
}

// A blank score column counts as -999999 and a blank time as 999999, so any result beats an empty
// slot. An unreadable score or time takes the value of the rank above. The comparisons are strict,
// so a result equal in both score and time goes below the one already there. For example, with
// scores 50, then 40 in 120 s, a new 40 in 90 s stops at index 1.
int insertHiScore(HiScoreList& list, std::string_view entry, int score, int seconds) {
    int previousScore = -999999, previousTime = 999999;
    int rank = -1;
    for (size_t k = 0; k < list.size(); ++k) {
        const std::string_view scoreText = part(list[k], 1, 6), timeText = part(list[k], 8, 6);
        const int s = blank(scoreText) ? -999999 : number(scoreText).value_or(previousScore);
        const int t = blank(timeText) ? 999999 : number(timeText).value_or(previousTime);
        if (s < score || (s == score && t > seconds)) {
            rank = static_cast<int>(k);
            break;
        }
        previousScore = s;
        previousTime = t;
    }
    if (rank >= 0) {
        // Shifts the entries from the rank down by one; the last entry falls off the end.
        std::move_backward(list.begin() + rank, list.end() - 1, list.end());
        list[static_cast<size_t>(rank)] = std::string(entry);
    }
    // This runs even when nothing was inserted. Storing a stored entry again cuts it to 83
    // characters and adds the same " x", so well-formed entries come out unchanged.
    for (std::string& e : list) e = stored(e);
    return rank;
}

HiScoreList readHiScores(EngineState& state, int gameId, std::string_view code) {
    SectionFile file(RecordsFiles(state.settings).hiScores(), &state.host);
    file.ensureVersionStamp();
    HiScoreList list;
    // Reading the list and storing a pre-filled one happen in a single edit of the file.
    file.edit([&](SectionText& text) {
        list = listOf(text, gameId, code);
        if (prefill(state, text, gameId, list)) text.overwriteSection(gameSection(gameId), pairsOf(list, code));
    });
    return list;
}

int offerHiScore(EngineState& state, OverallScore& overall, int gameId, std::string_view player,
                 std::string_view code, const LocalTime& endTime, const LocalTime& endDate, int playingSeconds,
                 int score, bool won) {
    SectionFile file(RecordsFiles(state.settings).hiScores(), &state.host);
    file.ensureVersionStamp();
    const std::string entry = formatHiScoreEntry(score, playingSeconds, endTime, endDate, player,
                                                 state.settings.get(setting::GameNumber), won);
    int rank = -1;
    file.edit([&](SectionText& text) {
        HiScoreList list = listOf(text, gameId, code);
        const bool filled = prefill(state, text, gameId, list);
        rank = insertHiScore(list, entry, score, playingSeconds);
        // The section is written only when it changed: either it was pre-filled or a result went
        // in.
        if (filled || rank >= 0) text.overwriteSection(gameSection(gameId), pairsOf(list, code));
    });
    // The result is offered whether or not it made the list and whether or not the game was won;
    // OverallScore decides for itself.
    overall.offer(gameId, player, playingSeconds, score);
    return rank;
}

void clearHiScores(EngineState& state, OverallScore& overall, const std::vector<int>& gameIds,
                   std::optional<std::string_view> player, std::string_view code) {
    // The ranking is read before any entry goes. Its players are the ones matched against the
    // removed names below.
    const std::vector<OverallRank> ranking = overall.ranking();
    SectionFile file(RecordsFiles(state.settings).hiScores(), &state.host);
    file.ensureVersionStamp();
    std::vector<std::pair<int, std::string>> removed;
    file.edit([&](SectionText& text) {
        for (const int gameId : gameIds) {
            HiScoreList list = listOf(text, gameId, code);
            // Pre-filling first puts the made-up entries under the same clearing rules as real
            // ones.
            if (prefill(state, text, gameId, list)) text.overwriteSection(gameSection(gameId), pairsOf(list, code));
            std::vector<std::string> kept;
            bool anyNamed = false, any = false;
            for (const std::string& e : list) {
                const std::string name(trim(part(e, 33, 30)));
                anyNamed = anyNamed || !name.empty();
                // Here names match after trimming and with case; in the overall step below they
                // match without case.
                if (!name.empty() && (!player || name == trim(*player))) {
                    any = true;
                    removed.emplace_back(gameId, name);
                } else {
                    kept.push_back(e);
                }
            }
            // A list with no named entry, or with none of the given player, keeps its section
            // untouched.
            if (!anyNamed || !any) continue;
            while (kept.size() < list.size()) kept.push_back(emptyHiScoreEntry());
            // The kept entries move up in their order, and empty entries fill the ranks left over.
            std::copy(kept.begin(), kept.end(), list.begin());
            text.overwriteSection(gameSection(gameId), pairsOf(list, code));
        }
    });
    // Only players found in the ranking lose the game. A removed name that no ranking player
    // matches changes nothing in the overall score.
    for (const auto& [gameId, name] : removed)
        for (const OverallRank& r : ranking)
            if (equalsNoCase(trim(r.player), name)) overall.removeGame(gameId, r.player);
}

void clearAllHiScores(EngineState& state) {
    // The version written is 0300, the one migrateHiScoreFile checks for, so the cleared file is
    // not rewritten at the next start.
    const RecordsFiles paths(state.settings);
    // The file is replaced, never deleted first: a stop between the two would lose the mark.
    if (files::exists(paths.hiScores()))
        SectionFile(paths.hiScores(), &state.host).replace("[Version]\r\nVersion=0300\r\n\r\n[Clear scores]\r\nCleared=Y\r\n");
    // The overall score file is removed even when there is no hi-score file.
    files::removeFile(paths.overall());
}

void clearHiScoresFor(EngineState& state, OverallScore& overall, int gameId, std::string_view player,
                      bool allPlayers, bool allGames) {
    if (!files::exists(RecordsFiles(state.settings).hiScores())) return;
    state.host.setWaitCursor(true);
    const std::string code = state.settings.get(setting::ScoringCode);
    const std::optional<std::string_view> who = allPlayers ? std::nullopt : std::optional(player);
    if (allPlayers && allGames) {
        clearAllHiScores(state);
    } else if (allGames) {
        std::vector<int> ids;
        for (const GameListEntry& g : state.catalogue.gameList()) ids.push_back(g.id());
        for (const CustomGame& g : state.catalogue.CustomGames()) ids.push_back(g.id);
        clearHiScores(state, overall, ids, who, code);
    } else {
        clearHiScores(state, overall, {gameId}, who, code);
    }
    state.host.setWaitCursor(false);
}

void blankGameHiScores(EngineState& state, int gameId, std::string_view code) {
    SectionFile file(RecordsFiles(state.settings).hiScores(), &state.host);
    file.ensureVersionStamp();
    HiScoreList list;
    // Writes twenty blank entries under this scoring code without reading the old list.
    list.fill(emptyHiScoreEntry());
    file.overwriteSection(gameSection(gameId), pairsOf(list, code));
}

void migrateHiScoreFile(EngineState& state) {
    const std::string path = RecordsFiles(state.settings).hiScores();
    if (!files::exists(path)) return;
    SectionFile file(path, &state.host);
    // Versions compare as 4-character text, which orders correctly for four digits. A file without
    // a stamp counts as "0000".
    if (file.readKey("Version", "Version").value_or("0000") < "0300") {
        std::vector<std::string> lines{"[Version]", "Version=0300", ""};
        for (std::string line : files::readLines(path).value_or(std::vector<std::string>{})) {
            // The old stamp lines are dropped, and the new stamp opens the file.
            if (line.starts_with("[Version]") || line.starts_with("Version=")) continue;
            // A line starting with '0' is taken as an entry line. With a two-character code, its
            // key and '=' take 6 characters, so padding to 89 leaves room for the 83-character
            // entry before " x".
            if (line.starts_with('0')) {
                if (line.size() < 89) line.resize(89, ' ');
                line += " x";
            }
            lines.push_back(std::move(line));
        }
        file.replace(files::joinLines(lines));
    }
    // This sits outside the version check, so the two preferences are converted at every start
    // where a hi-score file exists.
    IniFile cfg(configPath(state.settings));
    for (const char* key : {"Cards_Animate", "ConfirmQuit"})
        if (cfg.readString("Preference", key, "") == "S") cfg.writeString("Preference", key, "Y");
}

}  // namespace tarvelle
