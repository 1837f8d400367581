// The figures the statistics windows show: percentages, the share of the
// win/loss pie and playing times.
#pragma once

#include <optional>
#include <string>

namespace tarvelle {

// The won percentage, rounded half up; none without games.
std::optional<int> wonPercentage(long long won, long long lost);
// The lost percentage: 100 less the won one.
std::optional<int> lostPercentage(long long won, long long lost);
// "(33%)", or empty without games.
std::string percentText(std::optional<int> percent);

// What the pie shows: the larger share rounded down to a step of 2.5 points
// (50 to 97.5; only exactly 100 fills the disc), and whether it is the won one.
struct PieShare {
    double largerShare = 0;
    bool wonIsLarger = true;
};
std::optional<PieShare> pieShare(long long won, long long lost);

// Hours, minutes and seconds joined by ":"; minutes and seconds with two
// digits, hours with at least the given number.
std::string playingTimeText(long long seconds, int hourDigits = 1);

}  // namespace tarvelle
