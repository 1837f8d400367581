// Undo and redo of whole-table steps, restart of a deal, and the undo log in saved-game form.
#include "engine/Undo.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/Dealing.h"
#include "engine/EndOfGame.h"
#include "engine/Scoring.h"
#include "engine/Selection.h"
#include "engine/SettingsFields.h"
#include "engine/Sounds.h"
#include "engine/Table.h"
#include "platform/Numbers.h"
#include "engine/StringTable.h"

namespace tarvelle {

namespace {

// The selection games keep their selection in foundation 1: it never goes into a step.
bool dest1IsSelection(const EngineState& s) { return keepsSelection(s.rules); }

// The first foundation line of a snapshot, because snapshotSlot numbers the stock group lines
// before the foundations.
constexpr int kDest1Line = kStockSlots;

// Takes the full table, except that in a selection game the line of foundation slot 0 is emptied.
// Reading such a step back through readSnapshot leaves that pile empty.
TableSnapshot stepOfTable(const EngineState& s) {
    TableSnapshot snapshot = buildSnapshot(s);
    if (dest1IsSelection(s)) snapshot[kDest1Line].clear();
    return snapshot;
}

UndoLog& logOf(EngineState& s, LogDirection d) { return d == LogDirection::Undo ? s.undoLog : s.redoLog; }
Field flagOf(LogDirection d) { return d == LogDirection::Undo ? setting::UndoTaken : setting::RedoTaken; }
LogDirection opposite(LogDirection d) { return d == LogDirection::Undo ? LogDirection::Redo : LogDirection::Undo; }

// Undoing a step takes its side effects back; redoing it makes them again.
void applyEvents(EngineState& s, std::string_view entry, LogDirection d) {
    // Undo subtracts one from each counter the entry marks, and redo adds it back.
    const int sign = d == LogDirection::Undo ? -1 : 1;
    if (entryHas(entry, kEventSpecialCounter)) s.counters.specialCounter += sign;
    if (entryHas(entry, kEventTableauRedeal)) s.catalogue.setDealsMade(s.catalogue.dealsMade() + sign);
    if (entryHas(entry, kEventMiss)) s.counters.misses += sign;
}

// Moves one step from the d log to the opposite log and puts the table back in the position it
// held. Quiet calls skip the policy checks, the flags, the sound and the redraw, and refuse only
// when the log is empty.
bool step(EngineState& s, LogDirection d, bool quiet) {
    UndoLog& from = logOf(s, d);
    UndoLog& to = logOf(s, opposite(d));
    if (!quiet) {
        const std::string policy = s.settings.get(setting::UndoPolicy);
        // Policy "2" refuses every step. Policy "1" refuses when this direction's taken flag is
        // "1". The flag is set just below and reset to "0" only when a step is recorded into this
        // direction's log, so a second step the same way in a row is refused.
        if (!s.flags[Flag::InProgress] || from.steps.empty() || policy == "2" ||
            (policy == "1" && s.settings.get(flagOf(d)) == "1")) {
            s.host.beep();
            return false;
        }
        s.host.setWaitCursor(true);
        s.settings.put(flagOf(d), "1");
        // Keeps the table as it was before the step, so redrawChangedPiles can compare it with the
        // result.
        takeSavedPileCopy(s);
    } else if (from.steps.empty()) {
        return false;
    }
    // Reset to -1 on every step, quiet or not.
    s.counters.jokerLabel = -1;
    if (!quiet) {
        if (d == LogDirection::Undo) playSound(s, "Undo", setting::SoundsUndo);
        else playSound(s, "Redo", setting::SoundsRedo);
    }
    // Recorded before readSnapshot, so the opposite log keeps the position being left. It also
    // gets a fresh entry, which the event copy below replaces.
    recordStep(s, opposite(d));

    // Comparing the stock before and after lets the deals count follow a step that empties or
    // refills the stock. An undo that empties the stock lowers the count, and a redo that refills
    // it raises the count.
    const bool stockBefore = !s.piles.stock().empty();
    TableSnapshot popped = std::move(from.steps.back());
    from.steps.pop_back();
    readSnapshot(s, popped);
    const bool stockAfter = !s.piles.stock().empty();

    // Reads the step's own entry before any entry is dropped. A log with no entries gives an empty
    // string, which marks no event.
    const std::string entry = from.entryCount() > 0 ? from.lastEntry() : std::string();
    // A tableau redeal counts its deal through its event; the stock rule would count it twice.
    if (!entryHas(entry, kEventTableauRedeal)) {
        if (d == LogDirection::Undo && stockBefore && !stockAfter)
            s.catalogue.setDealsMade(s.catalogue.dealsMade() - 1);
        if (d == LogDirection::Redo && !stockBefore && stockAfter)
            s.catalogue.setDealsMade(s.catalogue.dealsMade() + 1);
    }
    // Runs only when both logs have entries. The events are applied, the entry that recordStep
    // just made is replaced with this step's entry, and the entry leaves this log, so it travels
    // with its snapshot.
    if (from.entryCount() > 0 && to.entryCount() > 0) {
        applyEvents(s, entry, d);
        to.dropLastEntry();
        to.appendEntry(entry);
        from.dropLastEntry();
    }

    if (!quiet) {
        s.host.redrawChangedPiles(s.savedPiles, s.piles, DrawEffect::Plain);
        s.host.repaintTable();
        s.host.refreshSpecialDisplays(0);
        computeScore(s);
        s.host.refreshCardCounter();
        s.host.setWaitCursor(false);
    }
    // Runs for quiet steps too.
    if (s.undoLog.steps.empty()) s.catalogue.setMovesMade(0);
    // A redo brings back a position after a move: the moves made count it again.
    if (d == LogDirection::Redo && s.catalogue.movesMade() < 2)
        s.catalogue.setMovesMade(std::min(2, s.undoLog.stepCount()));
    return true;
}

// The section headers of the saved form. The first four follow the collection order of kFirstLine,
// and the last one heads the events line.
constexpr std::array<std::string_view, 5> kHeaders{
    "[UNDO - Stock]", "[UNDO - Foundations]", "[UNDO - Piles]", "[UNDO - Reserves]", "[UNDO - Log]"};

// The first line of each pile collection within a step, and how many it has.
constexpr std::array<int, 4> kFirstLine{0, kStockSlots, kStockSlots + kFoundationSlots,
                                        kStockSlots + kFoundationSlots + kTableauSlots};
constexpr std::array<int, 4> kLines{kStockSlots, kFoundationSlots, kTableauSlots, kReserveSlots};

}  // namespace

// Resets this direction's taken flag to "0" first, which lets step go that way again under policy
// "1". With clear, the redo log is emptied and nothing is pushed; clear has no effect on the undo
// log.
void recordStep(EngineState& state, LogDirection direction, bool clear) {
    UndoLog& log = logOf(state, direction);
    state.settings.put(flagOf(direction), "0");
    if (direction == LogDirection::Redo && clear) {
        log.clear();
        return;
    }
    // Each step is a snapshot plus one entry, appended empty, that setStepEvent can fill later.
    log.steps.push_back(stepOfTable(state));
    log.appendEntry();
}

// Sets the event of the newest undo step, written at a width of 3 through formatFixed. Without an
// entry, nothing happens.
void setStepEvent(EngineState& state, int code) {
    if (state.undoLog.entryCount() == 0) return;
    state.undoLog.replaceLastEntry(formatFixed(code, 3));
}

// Drops up to count of the newest steps and calls foldLastEntries for each one. It stops early
// when the log runs empty.
void foldSteps(EngineState& state, int count) {
    for (int i = 0; i < count; ++i) {
        if (state.undoLog.steps.empty()) break;
        state.undoLog.steps.pop_back();
        state.undoLog.foldLastEntries();
    }
}

bool undo(EngineState& state, bool quiet) { return step(state, LogDirection::Undo, quiet); }
bool redo(EngineState& state, bool quiet) { return step(state, LogDirection::Redo, quiet); }

// The second parameter is ignored. Returns false when the player declines the confirmation or when
// endOfGame reports true. A game that is not in progress, or is already won, restarts without
// asking.
bool restartGame(EngineState& state, bool) {
    SettingsRecord& st = state.settings;
    if (state.flags[Flag::InProgress] && !state.flags[Flag::Won]) {
        const std::string question = textOf(st, str::RestartQuestion, {st.get(setting::GameNumber)});
        if (state.host.showMessage(MessageKind::Confirmation, {}, question, MessageButtons::OkCancel) !=
            MessageAnswer::Ok)
            return false;
    }
    state.host.setWaitCursor(true);
    if (endOfGame(state)) {
        state.host.setWaitCursor(false);
        return false;
    }
    // The front step is the oldest one, the position of the deal. With no steps, the table stays
    // as it is.
    if (!state.undoLog.steps.empty()) readSnapshot(state, state.undoLog.steps.front());
    state.undoLog.clear();
    state.flags.clear(Flag::ClockRunning);
    state.clock.elapsedText = zeroClockText();
    state.host.showClock();
    state.catalogue.setDealsMade(1);
    computeScore(state);
    playSound(state, "Restart", setting::SoundsRestart);

    StartOptions options;
    options.deal = false;
    options.animate = false;
    options.newNumber = false;
    // Rebuilds the game on the table just restored, without dealing, animating or choosing a new
    // number.
    startGame(state, options);
    state.catalogue.setMovesMade(0);
    // Counted from whatever the undo log holds after startGame, since the log was emptied above.
    state.counters.specialCounter = state.undoLog.countCode(kEventSpecialCounter);
    state.host.setWaitCursor(false);
    return true;
}

// Writes each collection's header followed by that collection's lines from every step, oldest
// first. With 2 steps, the stock section holds 2 × kStockSlots lines, step 0's first. The events
// follow as one line under the last header.
void writeUndoSections(const EngineState& state, std::vector<std::string>& lines) {
    for (size_t list = 0; list < 4; ++list) {
        lines.emplace_back(kHeaders[list]);
        for (const TableSnapshot& step : state.undoLog.steps)
            for (int i = 0; i < kLines[list]; ++i) lines.push_back(step[static_cast<size_t>(kFirstLine[list] + i)]);
    }
    lines.emplace_back(kHeaders[4]);
    lines.push_back(state.undoLog.events);
}

// Reads the form that writeUndoSections makes and replaces the whole undo log; the redo log is
// left as it is.
void readUndoSections(EngineState& state, const std::vector<std::string>& lines) {
    std::array<std::vector<std::string>, 4> lists;
    std::string events;
    int section = -1;
    for (std::string_view line : lines) {
        // Strips a trailing carriage return, so headers and lines from files with CR LF endings
        // still match.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        bool header = false;
        for (size_t h = 0; h < kHeaders.size(); ++h) {
            // Matches a header as a prefix, so any text after it on the same line is ignored.
            if (line.substr(0, kHeaders[h].size()) == kHeaders[h]) {
                section = static_cast<int>(h);
                header = true;
                break;
            }
        }
        // Lines before the first header are dropped.
        if (header || section < 0) continue;
        // The events section keeps only its last line.
        if (section == 4) events = std::string(line);
        else lists[static_cast<size_t>(section)].emplace_back(line);
    }
    // The stock list counts the steps; a shorter list of a damaged file leaves its piles empty.
    const size_t steps = lists[0].size() / kStockSlots;
    // Example: 2 × kStockSlots + 1 stock lines give 2 steps, and the extra line is dropped.
    UndoLog log;
    log.steps.resize(steps);
    for (size_t list = 0; list < 4; ++list)
        for (size_t n = 0; n < steps; ++n)
            for (int i = 0; i < kLines[list]; ++i) {
                const size_t at = n * static_cast<size_t>(kLines[list]) + static_cast<size_t>(i);
                // Lines past a section's share for the counted steps are ignored.
                if (at < lists[list].size())
                    log.steps[n][static_cast<size_t>(kFirstLine[list] + i)] = lists[list][at];
            }
    log.events = events;
    state.undoLog = std::move(log);
}

}  // namespace tarvelle
