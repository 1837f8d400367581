// Where the records live: the statistics, game log, hi-score and overall-score
// files of the DATA folder.
#pragma once

#include <string>

#include "engine/SettingsRecord.h"

namespace tarvelle {

struct RecordsFiles {
    // The folder that holds DATA, with its trailing separator (settings position 501).
    explicit RecordsFiles(const std::string& dataFolder) : folder(dataFolder + "DATA/") {}
    explicit RecordsFiles(const SettingsRecord& settings);

    std::string folder;  // the DATA folder, with its trailing separator
    std::string statistics() const { return folder + "STAT.DAT"; }
    std::string log() const { return folder + "STAT_LOG.DAT"; }
    std::string hiScores() const { return folder + "STAT_SCR.DAT"; }
    std::string overall() const { return folder + "STAT_GLO.DAT"; }
};

// A replacement that a stop of the program cut short leaves its temporary file
// in DATA: the program and tarvelle-cli remove it when they start.
void cleanRecordsFolder(const SettingsRecord& settings);

}  // namespace tarvelle
