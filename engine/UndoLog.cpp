// The undo and redo logs: whole-table steps in snapshot text, and their event entries.
#include "engine/UndoLog.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace tarvelle {

namespace {

// Where the last entry begins: just after the comma that ends the entry before it.
size_t lastEntryStart(const std::string& events) {
    // Entries end in a comma, so the search starts at size()-2 to skip the last entry's own comma:
    // "001,002," finds the comma at 3 and returns 4, while "001," finds none and returns 0.
    if (events.size() < 2) return 0;
    const size_t comma = events.rfind(',', events.size() - 2);
    return comma == std::string::npos ? 0 : comma + 1;
}

}  // namespace

bool entryHas(std::string_view entry, int code) {
    // Stepping by three compares only whole codes, so the width-3 text of 120 is not found across
    // the two codes of "012003".
    const std::string text = formatFixed(code, 3);
    for (size_t at = 0; at + 3 <= entry.size(); at += 3)
        if (entry.substr(at, 3) == text) return true;
    return false;
}

// Each appended entry ends in one comma, so the commas count the entries.
int UndoLog::entryCount() const { return static_cast<int>(std::count(events.begin(), events.end(), ',')); }

void UndoLog::appendEntry(std::string_view codes) {
    events.append(codes);
    events += ',';
}

void UndoLog::dropLastEntry() {
    if (events.empty()) return;
    events.resize(lastEntryStart(events));
}

std::string UndoLog::lastEntry() const {
    if (events.empty()) return {};
    const size_t start = lastEntryStart(events);
    // A trailing comma is left out, and text without one is taken whole.
    const size_t end = events.back() == ',' ? events.size() - 1 : events.size();
    return events.substr(start, end - start);
}

void UndoLog::replaceLastEntry(std::string_view codes) {
    if (events.empty()) return;
    dropLastEntry();
    appendEntry(codes);
}

// The last entry's codes replace the entry before it: "001,004," becomes "004,", so the earlier
// entry's codes are gone.
void UndoLog::foldLastEntries() {
    if (entryCount() < 2) return;
    const std::string last = lastEntry();
    dropLastEntry();
    replaceLastEntry(last);
}

bool UndoLog::lastEntryHas(int code) const { return entryHas(lastEntry(), code); }

// Every occurrence in every entry is counted, so a code repeated within one entry adds more than
// one.
int UndoLog::countCode(int code) const {
    int n = 0;
    size_t start = 0;
    while (start < events.size()) {
        size_t comma = events.find(',', start);
        if (comma == std::string::npos) comma = events.size();
        const std::string_view entry(events.data() + start, comma - start);
        const std::string text = formatFixed(code, 3);
        for (size_t at = 0; at + 3 <= entry.size(); at += 3)
            if (entry.substr(at, 3) == text) ++n;
        start = comma + 1;
    }
    return n;
}

}  // namespace tarvelle
