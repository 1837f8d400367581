// The child of the kill test: records finished games in a loop, in the order
// the end of a game records them, until it is killed.
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/EngineInit.h"
#include "engine/HeadlessHost.h"
#include "engine/SettingsFields.h"
#include "platform/Numbers.h"
#include "records/PlayerRecords.h"
#include "records/RecordsFiles.h"
#include "records/SectionFile.h"
#include "records/Statistics.h"

using namespace tarvelle;

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    HeadlessHost host;
    EngineState state(host, argv[1], argv[1]);
    if (!initialiseEngine(state)) return 2;
    PlayerRecords records;
    const int start = std::atoi(argv[2]);
    // The parent's clock for the kill starts now that the writing does.
    std::cout << "ready" << std::endl;
    for (int i = start;; ++i) {
        // The third player changes names now and then; the statistics say which name is current.
        const std::string stat = SectionFile(RecordsFiles(state.settings).statistics()).load().text();
        const std::string third = stat.find("\nCarlo=") != std::string::npos ? "Carlo" : "Carla";
        if (i % 7 == 6) {
            renamePlayerInFiles(state, third, third == "Carla" ? "Carlo" : "Carla");
            continue;
        }
        const std::string players[] = {"Anna", "Bruno", third};
        const int game = i % 5;
        const bool won = i % 3 == 0;
        const int score = won ? 208 : (i * 37) % 150 - 52;
        state.settings.put(setting::Player, players[i % 3]);
        state.settings.put(setting::GameId, formatFixed(game, 4));
        state.settings.put(setting::GameName, state.catalogue.GameName(game));
        state.settings.put(setting::GameNumber, formatFixed(i, 13));
        state.settings.put(setting::Score, std::to_string(score));
        host.time = LocalTime{2025, 1 + i % 12, 1 + i % 28, i % 24, i % 60, (i * 7) % 60};
        records.recordGameInLog(state, won, i % 500, host.time, host.time);
        records.updateStatistics(state, won);
        records.offerHiScore(state, game, players[i % 3], "01", host.time, host.time, 10 + i % 400, score, won);
    }
}
