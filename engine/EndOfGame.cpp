// The end of a game, asking before a game is given up, and the game clock.
#include "engine/EndOfGame.h"

#include "engine/GameRecords.h"
#include "engine/Memory.h"
#include "engine/Scoring.h"
#include "engine/SettingsFields.h"
#include "engine/Sounds.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "engine/StringTable.h"

namespace tarvelle {

namespace {

// Pads only values below 10, which suits the minute and second fields of 0 to 59: 7 becomes "07"
// and 42 stays "42".
std::string twoDigits(long long n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The memory games show their own result window before the result is recorded.
void showMemoryResult(EngineState& s, bool won) {
    // Only the game kinds 36 to 39 have this window; any other kind returns before anything is
    // built or shown.
    const int kind = s.rules[rule::GameKind];
    if (kind < 36 || kind > 39) return;
    MemoryGameResult r;
    r.won = won;
    r.matches = memoryMatches(s);
    r.misses = s.counters.misses;
    // The points per match and per miss are fixed by kind, with kind 39 taking the default branch.
    // They are only shown; the total comes from currentScore, not from these numbers.
    switch (kind) {
        case 36: r.pointsPerMatch = 15; r.pointsPerMiss = 1; break;
        case 37: r.pointsPerMatch = 10; r.pointsPerMiss = 2; break;
        case 38: r.pointsPerMatch = 10; r.pointsPerMiss = 0; break;
        default: r.pointsPerMatch = 7; r.pointsPerMiss = 1; break;
    }
    r.total = currentScore(s);
    r.target = s.rules[rule::TargetScore];
    // Only kind 37 gets a grid caption, chosen by the tableau pile count. Any count other than 3,
    // 4 or 5 leaves the caption as the result was constructed.
    if (kind == 37) {
        switch (s.rules.tableauPiles()) {
            case 3: r.gridCaption = "Grid: 4 x 3"; break;
            case 4: r.gridCaption = "Grid: 6 x 4"; break;
            case 5: r.gridCaption = "Grid: 8 x 5"; break;
            default: break;
        }
    }
    s.host.showMemoryGameResult(r);
}

}  // namespace

// Returns whether the game may be given up. During the winning animation the answer is always no.
// With the confirmation setting at "N", or with no unfinished game, it is yes without asking.
// Otherwise the player decides, and only OK counts as yes.
bool confirmQuit(EngineState& state, std::optional<std::string_view> message) {
    if (state.flags[Flag::WinningAnimation]) return false;
    if (state.settings.get(setting::ConfirmQuitGame) == "N") return true;
    if (state.flags[Flag::InProgress] && !state.flags[Flag::Won]) {
        // A caller's message replaces the default question taken from the string table.
        const std::string text = message ? std::string(*message) : textOf(state.settings, str::QuitThisGame);
        return state.host.showMessage(MessageKind::Confirmation, {}, text, MessageButtons::OkCancel) ==
               MessageAnswer::Ok;
    }
    return true;
}

// Returns false at once when no game is in progress. InProgress is cleared below, so a second call
// for the same game records nothing.
bool endOfGame(EngineState& state) {
    if (!state.flags[Flag::InProgress]) return false;
    Host& host = state.host;
    host.setWaitCursor(true);
    host.hidePileSizeTip();

    // With a nonzero target score, the game is won exactly when the score reaches the target,
    // whatever the Won flag held. With target 0, the flag keeps the value play gave it.
    if (const int target = state.rules[rule::TargetScore]; target != 0)
        state.flags.set(Flag::Won, currentScore(state) >= target);
    const bool won = state.flags[Flag::Won];
    // The clock is brought up to date while ClockRunning is still set, because updateClock does
    // nothing once the flag is cleared. The recorded seconds are then parsed back from that text,
    // so they are whole seconds.
    updateClock(state);
    state.clock.end = host.tickCount();
    const LocalTime end = host.localTime();
    state.flags.clear(Flag::ClockRunning);
    const int seconds = elapsedSeconds(state.clock.elapsedText);

    state.commands.pause = false;
    state.commands.quitGame = false;
    state.commands.snapshot = false;
    // The snapshot belongs to the game that ends, so its file is deleted and the setting is
    // emptied.
    if (const std::string snapshot = state.settings.get(setting::SnapshotFile); !snapshot.empty()) {
        files::removeFile(snapshot);
        state.settings.put(setting::SnapshotFile, "");
    }
    state.commands.undoToSnapshot = false;
    host.commandsChanged();

    // Shown before anything is recorded.
    showMemoryResult(state, won);

    if (GameRecords* records = state.records) {
        records->recordGameInLog(state, won, seconds, end, end);
        records->updateStatistics(state, won);
        // A missing game id is offered as -1. The same local time is passed as both the end time
        // and the end date.
        auto gameId = state.settings.getNumber(setting::GameId);
        records->offerHiScore(state, gameId ? static_cast<int>(*gameId) : -1, state.settings.get(setting::Player),
                              state.settings.get(setting::ScoringCode), end, end, seconds, currentScore(state), won);
    }

    state.counters.draggedCard = 0;
    host.showClock();
    // These flags are cleared only after recording. The local won keeps the result for the rest of
    // the function.
    state.flags.clear(Flag::Won);
    state.flags.clear(Flag::InProgress);
    state.flags.set(Flag::Ended);
    // Reset here, so the close below happens only if the calls in between set it again.
    state.exitAfterGame = false;

    if (won) {
        host.wait(200);
        playSound(state, "Won", setting::SoundsGameWon);
        host.runWinningAnimation();
    }
    host.setWaitCursor(false);
    if (state.exitAfterGame) host.closeMainWindow();
    else if (won && !state.flags[Flag::InProgress]) host.showGameWon();
    return won;
}

// Negative input counts as zero. Hours are neither padded nor wrapped: 3723 gives "1:02:03" and
// 90000 gives "25:00:00".
std::string clockText(long long seconds) {
    if (seconds < 0) seconds = 0;
    return std::to_string(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

// Reverses clockText, so "1:02:03" gives 3723. Fewer than two colons, a part that does not parse,
// or a negative part all give 0. Everything after the second colon is parsed as the seconds.
int elapsedSeconds(std::string_view label) {
    const size_t first = label.find(':');
    const size_t second = first == std::string_view::npos ? first : label.find(':', first + 1);
    if (second == std::string_view::npos) return 0;
    auto h = parseInteger(label.substr(0, first));
    auto m = parseInteger(label.substr(first + 1, second - first - 1));
    auto s = parseInteger(label.substr(second + 1));
    if (!h || !m || !s || *h < 0 || *m < 0 || *s < 0) return 0;
    return static_cast<int>(*h * 3600 + *m * 60 + *s);
}

void updateClock(EngineState& state) {
    if (!state.flags[Flag::ClockRunning]) return;
    // Unsigned subtraction keeps the difference right even when the tick count has wrapped past
    // zero since start.
    const std::uint32_t elapsed = state.host.tickCount() - state.clock.start;
    // Milliseconds are truncated: 61999 shows as "0:01:01".
    state.clock.elapsedText = clockText(elapsed / 1000);
}

void pauseClock(EngineState& state) {
    if (!state.flags[Flag::ClockRunning]) return;
    updateClock(state);
    state.clock.pauseStart = state.host.tickCount();
    state.flags.clear(Flag::ClockRunning);
}

void resumeClock(EngineState& state) {
    // Does nothing when the clock already runs or no game is in progress.
    if (state.flags[Flag::ClockRunning] || !state.flags[Flag::InProgress]) return;
    // Moving start forward by the paused span keeps the pause out of the elapsed time. For
    // example, start 1000, paused at 5000 and resumed at 8000 gives start 4000; at tick 9000 that
    // reads 5000 ms, which is 4000 ms before the pause plus 1000 ms after it.
    state.clock.start += state.host.tickCount() - state.clock.pauseStart;
    state.flags.set(Flag::ClockRunning);
}

}  // namespace tarvelle
