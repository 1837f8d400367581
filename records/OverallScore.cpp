// The overall score DATA\STAT_GLO.DAT: per player the sum of the best scores of
// the built-in games, with its time, mixed, checked and shifted against hand edits.
#include "records/OverallScore.h"

#include <memory>
#include <random>

#include "engine/EngineState.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "records/RecordsFiles.h"
#include "records/SectionFile.h"
#include "records/Statistics.h"

namespace tarvelle {

namespace overall {

namespace {

// shift adds these characters in turn to the stored characters and unshift takes them off,
// repeating every five characters.
constexpr std::string_view kKey = "62857";
// This opens the T03 value. checkedTotals recomputes the checksum with the four characters
// actually stored there, not with this constant.
constexpr std::string_view kVersion = "0450";

// The digits of a number written with formatFixed, each placed by the layout:
// 'd' takes the next digit, 'r' a mixing digit.
std::string mix(long long value, int width, std::string_view layout, const MixingDigits& digits) {
    const std::string number = formatFixed(value, width);
    std::string out;
    size_t next = 0;
    // Each layout has as many 'd' characters as the width passed with it: 12 in the two total
    // layouts of 28 characters, and 6 in the two best layouts of 10.
    for (char c : layout) out += c == 'd' ? number[next++] : static_cast<char>('0' + digits());
    return out;
}

// Keeps only the 'd' columns and ignores characters past the layout, so the checksum after a best
// value is skipped. With "rddrddrddr", "5004012233" gives "000123", that is 123.
std::optional<long long> unmix(std::string_view plain, std::string_view layout) {
    if (plain.size() < layout.size()) return std::nullopt;
    std::string number;
    for (size_t i = 0; i < layout.size(); ++i)
        if (layout[i] == 'd') number += plain[i];
    std::string_view body = number;
    if (body.starts_with('-')) body.remove_prefix(1);
    if (!isDigits(body)) return std::nullopt;
    return parseInteger(number);
}

constexpr std::string_view kScoreLayout = "rrdrdrdrdrdrdrdrdrdrdrdrdrrr";
constexpr std::string_view kTimeLayout = "rdrdrdrdrdrdrdrdrdrdrdrdrrrr";
constexpr std::string_view kBestScoreLayout = "rddrddrddr";
constexpr std::string_view kBestTimeLayout = "rrddrddrdd";

// The mixed value and the 6-digit checksum of it.
std::string withChecksum(const std::string& mixed) { return mixed + checksum(mixed, 6); }

// The plain value of a key; a missing key reads as zeros.
std::string plainValue(const SectionText& text, std::string_view player, std::string_view key, size_t zeros) {
    // The defaults are already plain. 28 zeros unmix to 0 for T01 and T02, and an empty T03 is
    // replaced in checkedTotals.
    const auto stored = text.readKey(player, key);
    return stored ? unshift(*stored) : std::string(zeros, '0');
}

// A best value and its checksum: the value when the checksum holds (or both are 0).
std::optional<long long> checkedBest(std::string_view plain, bool time) {
    // A plain best value is 10 mixed characters followed by the 6-digit checksum of those 10. A
    // value of 0 with checksum 000000 passes without the sum being computed.
    const auto value = time ? bestTimeOf(plain) : bestScoreOf(plain);
    if (!value || plain.size() < 16) return std::nullopt;
    const std::string_view sum = plain.substr(10, 6);
    if (!isDigits(sum)) return std::nullopt;
    if ((*value != 0 || *parseInteger(sum) != 0) && checksum(plain.substr(0, 10), 6) != sum) return std::nullopt;
    return value;
}

}  // namespace

// For each character code a at 1-based position n, the sum adds a + n*a/2 (integer division) +
// (n+a)%3 + n. "A" (code 65) alone gives 65 + 32 + 0 + 1 = 98.
std::string checksum(std::string_view text, int width) {
    long long sum = 0;
    for (size_t i = 1; i <= text.size(); ++i) {
        const long long a = static_cast<unsigned char>(text[i - 1]);
        const long long n = static_cast<long long>(i);
        sum += a + (n * a) / 2 + (n + a) % 3 + n;
    }
    return formatFixed(sum, width);
}

// Adds the key character's code, not its digit value, and the char arithmetic wraps. unshift
// subtracts the same codes, so unshift(shift(x)) gives x back.
std::string shift(std::string_view plain) {
    std::string out(plain);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) + static_cast<unsigned char>(kKey[i % kKey.size()]));
    return out;
}

std::string unshift(std::string_view stored) {
    std::string out(stored);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) - static_cast<unsigned char>(kKey[i % kKey.size()]));
    return out;
}

std::string mixScore(long long score, const MixingDigits& digits) { return mix(score, 12, kScoreLayout, digits); }
std::string mixTime(long long seconds, const MixingDigits& digits) { return mix(seconds, 12, kTimeLayout, digits); }
std::string mixBestScore(long long score, const MixingDigits& digits) {
    return withChecksum(mix(score, 6, kBestScoreLayout, digits));
}
std::string mixBestTime(long long seconds, const MixingDigits& digits) {
    return withChecksum(mix(seconds, 6, kBestTimeLayout, digits));
}
std::string totalsCheck(std::string_view plainScore, std::string_view plainTime) {
    // The checksum covers the version and the two mixed totals in plain form, before they are
    // shifted.
    const std::string text = std::string(kVersion) + std::string(plainScore) + std::string(plainTime);
    return std::string(kVersion) + checksum(text, 8);
}

std::optional<long long> scoreOf(std::string_view plain) { return unmix(plain, kScoreLayout); }
std::optional<long long> timeOf(std::string_view plain) { return unmix(plain, kTimeLayout); }
std::optional<long long> bestScoreOf(std::string_view plain) { return unmix(plain, kBestScoreLayout); }
std::optional<long long> bestTimeOf(std::string_view plain) { return unmix(plain, kBestTimeLayout); }

std::optional<Totals> checkedTotals(const SectionText& text, std::string_view player) {
    const std::string t01 = plainValue(text, player, "T01", 28);
    const std::string t02 = plainValue(text, player, "T02", 28);
    const std::string t03 = plainValue(text, player, "T03", 0);
    const std::string check = t03.empty() ? std::string(kVersion) + "00000000" : t03;
    const auto score = scoreOf(t01), seconds = timeOf(t02);
    // The totals are rejected when either one cannot be read, the check is shorter than 12
    // characters, or its last eight characters are not digits.
    if (!score || !seconds || check.size() < 12 || !isDigits(check.substr(4, 8))) return std::nullopt;
    const std::string sum = check.substr(4, 8);
    // A check and totals that are all zero, as for a player never stored, need no matching sum.
    if ((*parseInteger(sum) != 0 || *score != 0 || *seconds != 0) &&
        checksum(check.substr(0, 4) + t01 + t02, 8) != sum)
        return std::nullopt;
    long long bestScores = 0, bestTimes = 0;
    // Each GS- or GT- line must carry '=' and a best value that passes its own check. A line
    // failing either makes the whole player unreadable.
    for (const std::string& line : text.readSectionLines(player)) {
        const bool isScore = line.starts_with("GS-"), isTime = line.starts_with("GT-");
        if (!isScore && !isTime) continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) return std::nullopt;
        const auto best = checkedBest(unshift(trimRight(std::string_view(line).substr(equals + 1))), isTime);
        if (!best) return std::nullopt;
        (isScore ? bestScores : bestTimes) += *best;
    }
    // The totals must equal the sums of the bests: bests of 120 and 80 on two games need a T01 of
    // 200.
    if (bestScores != *score || bestTimes != *seconds) return std::nullopt;
    return Totals{*score, *seconds};
}

}  // namespace overall

namespace {

std::string gameKey(std::string_view prefix, int gameId) { return std::string(prefix) + formatFixed(gameId, 4); }

// The engine sits in a shared_ptr so every copy of the returned function draws from one sequence;
// the digits run from 0 to 8.
MixingDigits randomDigits() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine] { return static_cast<int>(std::uniform_int_distribution<int>(0, 8)(*engine)); };
}

}  // namespace

// Passing no digits gives random ones. A fixed function gives the same stored text for the same
// values.
OverallScore::OverallScore(EngineState& state, MixingDigits digits)
    : state_(state), digits_(digits ? std::move(digits) : randomDigits()) {}

void OverallScore::offer(int gameId, std::string_view player, int playingSeconds, int score) {
    update(gameId, player, playingSeconds, score, false);
}

void OverallScore::removeGame(int gameId, std::string_view player) { update(gameId, player, 0, 0, true); }

void OverallScore::update(int gameId, std::string_view player, int t, int s, bool removal) {
    // Only built-in games count; customized games and negative scores leave the file as it is.
    if (gameId < 0 || gameId >= kFirstCustomGameId || s < 0) return;
    SectionFile file(RecordsFiles(state_.settings).overall(), &state_.host);
    file.createEmptyFile();
    const std::string name(player);
    const std::string scoreKey = gameKey("GS-", gameId), timeKey = gameKey("GT-", gameId);
    bool corrupt = false;
    file.edit([&](SectionText& text) {
        const auto totals = overall::checkedTotals(text, name);
        const auto bestScore = text.readKey(name, scoreKey), bestTime = text.readKey(name, timeKey);
        // A game with no stored best counts as a score of 0 in 0 seconds.
        const auto b = bestScore ? overall::bestScoreOf(overall::unshift(*bestScore)) : std::optional<long long>(0);
        const auto d = bestTime ? overall::bestTimeOf(overall::unshift(*bestTime)) : std::optional<long long>(0);
        if (!totals || !b || !d) {
            // The file is deleted only after the edit has returned, not inside the edit of that
            // same file.
            corrupt = true;
            return;
        }
        // An offer counts only when it is positive and higher than the stored best, or equal in
        // less time. The totals swap the old best for the new one: totals of 200 and 900 s, an old
        // best of 120 in 300 s and a new 150 in 280 s give 230 and 880. A removal comes with 0 and
        // 0, so the totals drop by the old best and the bests become 0.
        if (!removal && !(s > 0 && (s > *b || (s == *b && t < *d)))) return;
        const std::string t01 = overall::mixScore(totals->score + s - *b, digits_);
        const std::string t02 = overall::mixTime(totals->seconds + t - *d, digits_);
        // The five values change together, in one replacement of the file.
        text.overwriteSection(name, {{"T01", overall::shift(t01)},
                                     {"T02", overall::shift(t02)},
                                     {"T03", overall::shift(overall::totalsCheck(t01, t02))},
                                     {scoreKey, overall::shift(overall::mixBestScore(s, digits_))},
                                     {timeKey, overall::shift(overall::mixBestTime(t, digits_))}});
    });
    if (corrupt) deleteCorruptFile();
}

void OverallScore::deleteCorruptFile() {
    files::removeFile(RecordsFiles(state_.settings).overall());
    Host& host = state_.host;
    showInformation(host,
                    "It appears as if the Overall Score Values are incorrect or corrupted.\rThe Overall Score Values "
                    "will be deleted and reset to zero.");
    host.setWaitCursor(true);
    host.wait(2000);
    host.setWaitCursor(false);
}

std::vector<OverallRank> OverallScore::ranking() {
    std::vector<OverallRank> ranks;
    const SectionFile file(RecordsFiles(state_.settings).overall(), &state_.host);
    if (!file.exists()) return ranks;
    const SectionText text = file.load();
    // Any player whose totals fail their check deletes the whole file and gives an empty ranking.
    for (const std::string& player : text.listSections()) {
        const auto totals = overall::checkedTotals(text, player);
        if (!totals) {
            deleteCorruptFile();
            return {};
        }
        auto at = ranks.begin();
        // The loop stops before the first player with a lower score, or the same score in more
        // time. Higher scores therefore come first, and players equal in both keep the order of
        // their sections.
        while (at != ranks.end() && !(at->score < totals->score ||
                                      (at->score == totals->score && at->seconds > totals->seconds)))
            ++at;
        ranks.insert(at, OverallRank{player, totals->score, totals->seconds});
    }
    // Players with a total of 0 are dropped after sorting, including those whose games were all
    // removed.
    std::erase_if(ranks, [](const OverallRank& r) { return r.score == 0; });
    return ranks;
}

std::vector<OverallDetail> OverallScore::details(std::string_view player) {
    std::vector<OverallDetail> out;
    const SectionFile file(RecordsFiles(state_.settings).overall(), &state_.host);
    const SectionText text = file.load();
    // Built-in games come in game-list order. Unlike ranking, no totals are checked here; each
    // best value only has to unmix.
    for (const GameListEntry& game : state_.catalogue.gameList()) {
        const int id = game.id();
        if (id < 0 || id >= kFirstCustomGameId) continue;
        const auto bestScore = text.readKey(player, gameKey("GS-", id));
        const auto bestTime = text.readKey(player, gameKey("GT-", id));
        const auto b = bestScore ? overall::bestScoreOf(overall::unshift(*bestScore)) : std::optional<long long>(0);
        const auto d = bestTime ? overall::bestTimeOf(overall::unshift(*bestTime)) : std::optional<long long>(0);
        if (!b || !d) {
            deleteCorruptFile();
            return {};
        }
        out.push_back(OverallDetail{id, *b, *d});
    }
    return out;
}

}  // namespace tarvelle
