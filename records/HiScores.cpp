// The hi-score lists of the games: no list is kept yet, so no game enters one.
#include "records/PlayerRecords.h"

namespace tarvelle {

int PlayerRecords::offerHiScore(EngineState&, int, std::string_view, std::string_view, const LocalTime&,
                                const LocalTime&, int, int) {
    return -1;
}

}  // namespace tarvelle
