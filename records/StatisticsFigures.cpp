// The figures the statistics windows show: percentages, the share of the
// win/loss pie and playing times.
#include "records/StatisticsFigures.h"

#include "platform/Numbers.h"

namespace tarvelle {

std::optional<int> wonPercentage(long long won, long long lost) {
    const long long games = won + lost;
    if (games <= 0) return std::nullopt;
    // This is 100 × won / games, rounded half up, in integers. For example, 1 won and 2 lost gives
    // (200 + 3) / 6 = 33, and 2 won and 1 lost gives 403 / 6 = 67.
    return static_cast<int>((won * 200 + games) / (2 * games));
}

std::optional<int> lostPercentage(long long won, long long lost) {
    const auto w = wonPercentage(won, lost);
    if (!w) return std::nullopt;
    // Taking the lost share from the won one keeps the two summing to exactly 100.
    return 100 - *w;
}

std::string percentText(std::optional<int> percent) {
    return percent ? "(" + std::to_string(*percent) + "%)" : std::string();
}

std::optional<PieShare> pieShare(long long won, long long lost) {
    const long long games = won + lost;
    if (games <= 0) return std::nullopt;
    const bool wonLarger = won >= lost;
    const long long larger = wonLarger ? won : lost;
    // Steps of 2.5 points are steps of 1 in fortieths.
    const long long fortieths = larger * 40 / games;
    return PieShare{static_cast<double>(fortieths) * 2.5, wonLarger};
}

std::string playingTimeText(long long seconds, int hourDigits) {
    if (seconds < 0) seconds = 0;
    std::string hours = std::to_string(seconds / 3600);
    // Hours are zero-filled up to hourDigits; more hours than that are shown in full.
    if (static_cast<int>(hours.size()) < hourDigits) hours.insert(0, static_cast<size_t>(hourDigits) - hours.size(), '0');
    return hours + ":" + formatFixed(seconds / 60 % 60, 2) + ":" +
           formatFixed(seconds % 60, 2);
}

}  // namespace tarvelle
