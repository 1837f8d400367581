// tarvelle-cli stats: the current player's statistics as text.
#include "app/CliStats.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "app/CliGame.h"
#include "app/CliHost.h"
#include "engine/SettingsFields.h"
#include "platform/Numbers.h"
#include "records/OverallScore.h"
#include "records/RecordsFiles.h"
#include "records/SectionFile.h"
#include "records/Statistics.h"

namespace tarvelle {

int statsCommand(EngineState& state, std::optional<std::string_view> game) {
    std::optional<long long> only;
    if (game) {
        // The id is parsed before the engine starts, so a malformed GAME fails without GAMES.DAT
        // being read.
        only = cliNumber(*game, 9999);
        if (!only) return cliFailure("GAME must be a game id: " + std::string(*game));
    }
    if (!startEngine(state)) return 2;
    const std::string player = state.settings.get(setting::Player);

    std::vector<int> ids;
    if (only) {
        if (state.catalogue.GameName(static_cast<int>(*only)).empty())
            return cliFailure("no game has the id " + std::string(*game));
        ids.push_back(static_cast<int>(*only));
    } else {
        // Every game whose section holds a record of the player.
        const SectionFile file(RecordsFiles(state.settings).statistics());
        for (const std::string& section : file.listSections()) {
            // Only sections named by exactly four digits are read as game ids, and all other
            // sections are skipped.
            if (section.size() != 4 || !isDigits(section)) continue;
            const int id = static_cast<int>(*parseInteger(section));
            // A game is listed only when the catalogue knows its id and its section has a key for
            // the player.
            if (!state.catalogue.GameName(id).empty() && file.readKey(section, player)) ids.push_back(id);
        }
        // Sorted so games print in ascending id order, whatever order the file keeps its sections
        // in.
        std::sort(ids.begin(), ids.end());
    }

    // details gives the player's best score and seconds for each game, while ranking gives the
    // overall figures of each ranked player.
    OverallScore overall(state);
    const std::vector<OverallDetail> best = overall.details(player);
    const std::vector<OverallRank> ranking = overall.ranking();
    std::cout << "player=" << player << "\n";
    long long won = 0, lost = 0;
    for (const int id : ids) {
        const StatRecord r = readStatistics(state, id, player).record;
        long long bestScore = 0, bestSeconds = 0;
        for (const OverallDetail& d : best)
            if (d.gameId == id) bestScore = d.score, bestSeconds = d.seconds;
        // played is derived as won plus lost, so 3 won and 2 lost print played=5.
        std::cout << "game=" << id << "\tname=" << state.catalogue.GameName(id) << "\tplayed=" << r.won + r.lost
                  << "\twon=" << r.won << "\tlost=" << r.lost << "\tlongest_winning=" << r.longestWinning
                  << "\tlongest_losing=" << r.longestLosing << "\tcurrent_winning=" << r.currentWinning
                  << "\tcurrent_losing=" << r.currentLosing << "\tbest_score=" << bestScore
                  << "\tbest_seconds=" << bestSeconds << "\n";
        won += r.won;
        lost += r.lost;
    }
    // The totals cover only the listed games, so when GAME is given they repeat that game's
    // figures.
    std::cout << "total\tplayed=" << won + lost << "\twon=" << won << "\tlost=" << lost << "\n";
    long long score = 0, seconds = 0;
    for (const OverallRank& r : ranking)
        if (r.player == player) score = r.score, seconds = r.seconds;
    std::cout << "overall\tscore=" << score << "\tseconds=" << seconds << "\n";
    return 0;
}

}  // namespace tarvelle
