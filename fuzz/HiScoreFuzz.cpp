// Hi-score lists of any text: a result goes in at its rank and the list keeps
// twenty entries of their width.
#include <cstdlib>

#include "engine/Host.h"
#include "fuzz/FuzzFiles.h"
#include "platform/Files.h"
#include "records/HiScores.h"

using namespace tarvelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto lines = files::splitLines(fuzz::text(data, size));
    HiScoreList list;
    for (size_t i = 0; i < list.size() && i < lines.size(); ++i) {
        list[i] = lines[i];
        // The parse result is dropped, so the input lines only exercise the reader.
        parseHiScoreEntry(lines[i]);
    }
    // The first byte gives scores from -300 (byte 0) to 720 (byte 255), so negative results are
    // tried as well; the second byte gives 0 to 1785 seconds.
    const int score = size > 0 ? static_cast<int>(data[0]) * 4 - 300 : 0;
    const int seconds = size > 1 ? static_cast<int>(data[1]) * 7 : 0;
    const LocalTime when{2025, 1, 2, 3, 4, 5};
    const std::string entry = formatHiScoreEntry(score, seconds, when, when, "Anna", "0000000000001", true);
    const int rank = insertHiScore(list, entry, score, seconds);
    // A negative rank passes, and only a rank of 0 or more is checked against the score below.
    if (rank >= kHiScoreRanks) std::abort();
    // Every slot must come out 85 characters long and ending in 'x'.
    for (const std::string& e : list)
        if (e.size() != 85 || e.back() != 'x') std::abort();
    if (rank >= 0 && parseHiScoreEntry(list[static_cast<size_t>(rank)]).score != score) std::abort();
    return 0;
}
