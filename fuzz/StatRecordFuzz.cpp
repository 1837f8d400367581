// Statistics records of any text: read as far as they are sound, and written
// back in the width that reads the same again.
#include <cstdlib>

#include "fuzz/FuzzFiles.h"
#include "records/Statistics.h"

using namespace tarvelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const StatRecord record = parseStatRecord(fuzz::text(data, size));
    const std::string stored = formatStatRecord(record);
    if (stored.size() != kEmptyStatRecord.size()) std::abort();
    if (parseStatRecord(stored) != record) std::abort();
    return 0;
}
