// The overall score DATA\STAT_GLO.DAT: per player the sum of the best scores of
// the built-in games, with its time, mixed, checked and shifted against hand edits.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelle {

struct EngineState;
class SectionText;

// The digits 0 to 8 that the mixing puts between the digits of a value.
using MixingDigits = std::function<int()>;

// The stored forms, for tests and the fuzz target.
namespace overall {
std::string checksum(std::string_view text, int width);
// Each character's code increased by the key "62857" in turn; unshift undoes it.
std::string shift(std::string_view plain);
std::string unshift(std::string_view stored);
// The plain values of the keys T01, T02, T03, "GS-" and "GT-".
std::string mixScore(long long score, const MixingDigits& digits);
std::string mixTime(long long seconds, const MixingDigits& digits);
std::string totalsCheck(std::string_view plainScore, std::string_view plainTime);
std::string mixBestScore(long long score, const MixingDigits& digits);
std::string mixBestTime(long long seconds, const MixingDigits& digits);
// The number a plain value holds; none when it is not a number.
std::optional<long long> scoreOf(std::string_view plain);
std::optional<long long> timeOf(std::string_view plain);
std::optional<long long> bestScoreOf(std::string_view plain);
std::optional<long long> bestTimeOf(std::string_view plain);

struct Totals {
    long long score = 0;
    long long seconds = 0;
};
// The player's totals when the section passes every check: the checksums, and
// totals equal to the sums of the best values (which catches the edits that
// the checksums cannot tell apart); none when it fails one.
std::optional<Totals> checkedTotals(const SectionText& text, std::string_view player);
}  // namespace overall

struct OverallRank {
    std::string player;
    long long score = 0;
    long long seconds = 0;
};

struct OverallDetail {
    int gameId = 0;
    long long score = 0;
    long long seconds = 0;
};

class OverallScore {
public:
    // Without digits, the mixing draws them at random.
    explicit OverallScore(EngineState& state, MixingDigits digits = {});

    // A result of a built-in game: counted when it beats the player's best of that game.
    void offer(int gameId, std::string_view player, int playingSeconds, int score);
    // Takes the game's best out of the player's totals.
    void removeGame(int gameId, std::string_view player);
    // Every player with an overall score above 0, the best first. A file that
    // fails its checks is deleted, with a message.
    std::vector<OverallRank> ranking();
    // The player's best score and its time in every built-in game of the game list.
    std::vector<OverallDetail> details(std::string_view player);

private:
    void update(int gameId, std::string_view player, int playingSeconds, int score, bool removal);
    void deleteCorruptFile();

    EngineState& state_;
    MixingDigits digits_;
};

}  // namespace tarvelle
