// The lost-games list made from the game log.
#include "engine/RecordsReader.h"

#include <algorithm>
#include <map>

namespace tarvelle {

// Entries of other games are skipped. The keys hold pointers into `log`, which must outlive this
// call.
std::vector<GameLogEntry> lostGames(const std::vector<GameLogEntry>& log, int gameId) {
    // The key of a record: number (13), "01" won or "02" other, player (30), date (8), time (8).
    auto padded = [](std::string s, size_t width) {
        s.resize(width, ' ');
        return s;
    };
    std::vector<std::pair<std::string, const GameLogEntry*>> keys;
    for (const GameLogEntry& e : log)
        if (e.gameId == gameId)
            keys.emplace_back(padded(e.gameNumber, 13) + (e.won ? "01" : "02") + padded(e.player, 30) +
                                  padded(e.date, 8) + padded(e.time, 8),
                              &e);
    // Sorting by key puts the records of one game number next to each other, with a won record
    // ("01") ahead of the others.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const GameLogEntry*> kept;
    for (size_t i = 0; i < keys.size();) {
        size_t j = i;
        bool everWon = false;
        while (j < keys.size() && keys[j].second->gameNumber == keys[i].second->gameNumber) everWon |= keys[j++].second->won;
        if (!everWon) kept.push_back(keys[i].second);
        i = j;
    }
    // "yyyymmdd" followed by "hh:mm:ss" compares in time order, so the newest record comes first.
    // The stable sort keeps key order for ties.
    std::stable_sort(kept.begin(), kept.end(), [](const GameLogEntry* a, const GameLogEntry* b) {
        return a->date + a->time > b->date + b->time;
    });
    std::vector<GameLogEntry> out;
    for (const GameLogEntry* e : kept) out.push_back(*e);
    return out;
}

}  // namespace tarvelle
