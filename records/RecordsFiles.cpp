// Where the records live: the statistics, game log, hi-score and overall-score
// files of the DATA folder.
#include "records/RecordsFiles.h"

#include "engine/SettingsFields.h"
#include "records/SectionFile.h"

namespace tarvelle {

RecordsFiles::RecordsFiles(const SettingsRecord& settings) : RecordsFiles(settings.get(setting::DataFolder)) {}

void cleanRecordsFolder(const SettingsRecord& settings) { removeLeftoverTempFiles(RecordsFiles(settings).folder); }

}  // namespace tarvelle
