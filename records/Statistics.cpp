// Statistics and the game log of finished games: the records of games are not kept yet.
#include "records/PlayerRecords.h"

namespace tarvelle {

void PlayerRecords::recordGameInLog(EngineState&, bool, int, const LocalTime&, const LocalTime&) {}

void PlayerRecords::updateStatistics(EngineState&, bool) {}

}  // namespace tarvelle
