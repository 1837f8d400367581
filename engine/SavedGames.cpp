// Saving and opening games, holding and resuming them, and the snapshot position.
#include "engine/SavedGames.h"

#include <filesystem>
#include <variant>

#include "engine/Configuration.h"
#include "engine/Dealing.h"
#include "engine/EndOfGame.h"
#include "engine/RuleLoading.h"
#include "engine/SavedGameFile.h"
#include "engine/Scoring.h"
#include "engine/SettingsFields.h"
#include "engine/Table.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "engine/StringTable.h"

namespace tarvelle {

namespace {

// Saves the game in progress and opens saved files again, holds games in numbered files and
// resumes them, and keeps one snapshot to return to. Opening goes through readChecked: parsing,
// resolving which game the file belongs to, reading that game's rules and checking the piles, so
// the state changes only after the whole file has passed. applySavedGame then prepares the game,
// lays the saved table and undo log on it, and starts it without dealing. The SnapshotFile setting
// holds the snapshot's path, and takeSnapshot, holdGame and undoToSnapshot share it.
constexpr int kFirstHeld = 1;
constexpr int kLastHeld = 99;

// The game a saved game opens as: its id, and a customized game's rules.
struct Resolved {
    // The id the game opens under. It changes when the saved customized game is found under
    // another id, and loadGame replaces it with the id of a newly added record.
    int id = -1;
    // The game whose rules are read from GAMES.DAT; for a built-in game, that is its own id.
    int baseId = -1;
    std::string overrideText;   // empty for a built-in game
    bool addRecord = false;     // GAM_CUST.DAT no longer holds the customized game
    std::string name;
};

// A name that no other game uses: the saved one, or it with a number after it.
std::string freeName(const TMainGame& catalogue, const std::string& name) {
    // A name already free is kept; otherwise the first free " (n)" from 2 on is added. The name is
    // cut to 44 characters, so with a suffix of up to three digits it stays within 50.
    if (catalogue.GameIdOfName(name) < 0) return name;
    for (int n = 2;; ++n) {
        std::string candidate = name.substr(0, 44) + " (" + std::to_string(n) + ")";
        if (catalogue.GameIdOfName(candidate) < 0) return candidate;
    }
}

// Built-in ids must name a game in the collection. A customized id without saved rules opens by
// its current record. Saved rules are matched first to the record of the same id, then to any
// record with the same rules and name (ignoring case). Failing both, a new record is planned,
// which needs a free id.
std::variant<Resolved, std::string> resolveGame(const EngineState& s, const SavedGame& g) {
    const TMainGame& catalogue = s.catalogue;
    const std::string noGame = "its game id " + formatFixed(g.gameId, 4) + " names no game of the collection";
    Resolved r;
    r.id = g.gameId;
    if (g.gameId < kFirstCustomGameId) {
        if (catalogue.GameColumn(g.gameId) < 0 || catalogue.GameName(g.gameId).empty()) return noGame;
        r.baseId = g.gameId;
        r.name = catalogue.GameName(g.gameId);
        return r;
    }
    if (!g.custom) {
        // A file without the rules of its customized game opens by the record of its id, if there is one.
        const CustomGameOverride info = catalogue.CustomGameInfo(g.gameId);
        if (info.baseId < 0 || info.overrideText.empty()) return noGame;
        r.baseId = info.baseId;
        r.overrideText = info.overrideText;
        r.name = catalogue.GameName(g.gameId);
        return r;
    }
    const SavedCustomRules& saved = *g.custom;
    if (catalogue.GameColumn(saved.baseId) < 0)
        return "its customized game is based on game " + formatFixed(saved.baseId, 4) + ", which is not in the collection";
    r.baseId = saved.baseId;
    r.overrideText = saved.overrideText;
    const auto games = catalogue.CustomGames();
    // Records are compared by base and override text only; the name is compared separately.
    auto same = [&](const CustomGame& c) { return c.baseId == saved.baseId && c.overrideText == saved.overrideText; };
    for (const CustomGame& c : games)
        if (c.id == g.gameId && same(c)) {
            r.name = c.name;
            return r;
        }
    // Its id went to another game: the game of the same name and rules, if there is one.
    for (const CustomGame& c : games)
        if (same(c) && equalsNoCase(c.name, saved.name)) {
            r.id = c.id;
            r.name = c.name;
            return r;
        }
    // Only the free id is tested here; the record itself is added by loadGame, after the player
    // has agreed to quit the current game.
    if (!catalogue.NextCustomGameId())
        return "its customized game " + saved.name +
               " is no longer among the customized games, and every game id from 8000 to 9999 is in use";
    r.addRecord = true;
    r.name = freeName(catalogue, saved.name);
    return r;
}

struct Checked {
    SavedGame game;
    Resolved resolved;
};

// Reads and checks the file whole; the reason when it cannot be opened.
std::variant<Checked, std::string> readChecked(const EngineState& s, const std::string& path) {
    auto lines = files::readLines(path);
    if (!lines) return std::string("the file cannot be read");
    auto parsed = parseSavedGame(std::move(*lines));
    if (auto* bad = std::get_if<std::string>(&parsed)) return *bad;
    Checked c{std::move(std::get<SavedGame>(parsed)), {}};
    auto resolved = resolveGame(s, c.game);
    if (auto* bad = std::get_if<std::string>(&resolved)) return *bad;
    c.resolved = std::get<Resolved>(resolved);
    RuleTable rules;
    const std::string* overrideText = c.resolved.overrideText.empty() ? nullptr : &c.resolved.overrideText;
    if (auto bad = readRulesOf(s, c.resolved.baseId, overrideText, rules))
        return "the rules of " + c.resolved.name + " cannot be read from GAMES.DAT: " + *bad;
    if (auto bad = checkPilesOfGame(c.game, rules)) return *bad;
    return c;
}

std::string refusalText(const SettingsRecord& settings, const std::string& path, const std::string& reason) {
    return textOf(settings, str::SavedGameRefused, {files::nativePath(path), reason});
}

// Only pairs that were numbers in the file override the game's values, and settleEmptyTableauRule
// runs after them so that it sees them.
void setPerPileRules(EngineState& s, const SavedGame& g) {
    for (int k = 0; k < kPerPileRules; ++k)
        if (const auto v = g.perPile[static_cast<size_t>(k)]) s.rules.set(rule::FoundationBase + k, *v);
    settleEmptyTableauRule(s.rules);
}

// The counters that come back with a saved game's table and undo log.
void setCounters(EngineState& s, const SavedGame& g) {
    // The special counter is counted from the undo log's events. Matches and misses change only
    // when the file had a counters line. The moves made become 0 for an empty undo log and 2
    // otherwise.
    s.counters.specialCounter = s.undoLog.countCode(kEventSpecialCounter);
    if (g.counters) {
        s.counters.matches = g.counters->matches;
        s.counters.misses = g.counters->misses;
    }
    s.catalogue.setDealsMade(g.dealsMade);
    s.catalogue.setMovesMade(s.undoLog.steps.empty() ? 0 : 2);
}

void applySavedGame(EngineState& s, Checked& c) {
    SettingsRecord& st = s.settings;
    const SavedGame& g = c.game;
    const auto current = st.getNumber(setting::GameId);
    // A different game id resets the small-screen notice and the run of wins and losses to "0000".
    const bool changed = !current || *current != c.resolved.id;
    if (changed) s.run.smallScreenNoticeShown = false;
    st.put(setting::ScoringCode, g.scoringCode);
    st.put(setting::Score, std::to_string(g.score));
    st.put(setting::GameId, formatFixed(c.resolved.id, 4));
    st.put(setting::GameName, c.resolved.name);
    st.put(setting::ShowTime, IniFile(configPath(st)).readString(kPreferenceSection, "Time", "Y"));
    st.put(setting::Player, g.player);
    st.put(setting::GameNumber, g.gameNumber);
    if (changed) {
        st.put(setting::RunWins, "0000");
        st.put(setting::RunLosses, "0000");
    }
    // The rules were read when the file was checked: preparing the game cannot fail on them now.
    prepareGame(s);
    setPerPileRules(s, g);
    readSnapshot(s, g.table);
    s.undoLog = g.undo;
    s.redoLog.clear();

    // The clock goes on from the saved playing time.
    s.clock.start = s.host.tickCount() - static_cast<std::uint32_t>(g.elapsedSeconds) * 1000u;
    s.clock.elapsedText = clockText(g.elapsedSeconds);
    s.flags.set(Flag::ClockRunning);
    s.host.reloadCardImages();

    // Starting without a deal, a new number, animation or autoplay keeps the laid table as it is.
    StartOptions options;
    options.deal = false;
    options.animate = false;
    options.newNumber = false;
    options.autoplay = false;
    startGame(s, options);
    setCounters(s, g);
    // The file's score is put back after the game has started, before it is shown.
    s.settings.put(setting::Score, std::to_string(g.score));
    s.host.showScore();
    s.host.showClock();
    s.host.showTitle();
}

}  // namespace

// Refused when no game is in progress or the game's NoSaveOrUndo rule is 1; the clock is brought
// up to date first, so the saved time is current.
std::optional<std::string> saveGameTo(EngineState& state, const std::string& path) {
    if (!state.flags[Flag::InProgress]) return std::string("no game is in progress");
    if (state.rules[rule::NoSaveOrUndo] == 1) return std::string("this game cannot be saved");
    updateClock(state);
    const auto lines = savedGameLines(state, elapsedSeconds(state.clock.elapsedText));
    if (!files::replaceLines(path, lines))
        return "the file " + files::nativePath(path) + " cannot be written";
    return std::nullopt;
}

// An empty result comes back during the winning animation, when the player declines to quit or
// when endOfGame ends the load. Only a file that failed its checks is marked damaged. The whole
// file is checked before the current game is touched, and in Resume mode the file is removed once
// it has loaded.
LoadResult loadGame(EngineState& state, const std::string& path, LoadMode mode) {
    Host& host = state.host;
    if (state.flags[Flag::WinningAnimation]) return {};
    if (!files::exists(path) || files::isDirectory(path)) {
        showInformation(host, textOf(state.settings, str::FileNotFound, {files::nativePath(path)}));
        return {LoadOutcome::Refused, "file not found"};
    }
    host.setWaitCursor(true);
    auto checked = readChecked(state, path);
    host.setWaitCursor(false);
    if (auto* reason = std::get_if<std::string>(&checked)) {
        showError(host, refusalText(state.settings, path, *reason));
        return {LoadOutcome::Refused, *reason, true};
    }
    Checked& c = std::get<Checked>(checked);
    if (!state.catalogue.CanPlayOnScreen(c.resolved.id)) return {LoadOutcome::Refused, "the screen is too small for the game"};

    if (!confirmQuit(state)) return {};
    if (endOfGame(state)) return {};
    if (c.resolved.addRecord) {
        const auto id = state.catalogue.AddCustomGame(c.resolved.name, c.resolved.baseId, c.resolved.overrideText);
        if (!id) return {LoadOutcome::Refused, "its customized game cannot be written to GAM_CUST.DAT"};
        c.resolved.id = *id;
    }
    host.setWaitCursor(true);
    applySavedGame(state, c);
    host.setWaitCursor(false);
    if (mode == LoadMode::Resume) files::removeFile(path);
    return {LoadOutcome::Loaded, {}};
}

std::string heldGamePath(const EngineState& state, int number) {
    // The held game's number is written with two digits, under the DATA folder of the data folder.
    return state.dataFolder() + "DATA\\Stat_e" + formatFixed(number, 2) + ".dat";
}

bool holdGame(EngineState& state) {
    if (!state.flags[Flag::InProgress]) return false;
    std::string path;
    for (int n = kFirstHeld; n <= kLastHeld && path.empty(); ++n)
        if (!files::exists(heldGamePath(state, n))) path = heldGamePath(state, n);
    if (path.empty()) {
        showError(state.host, textOf(state.settings, str::TooManyHeldGames));
        return false;
    }
    if (auto bad = saveGameTo(state, path)) {
        showError(state.host, textOf(state.settings, str::CannotHold, {*bad}));
        return false;
    }
    // InProgress is cleared before endOfGame, as the comment below relies on.
    state.flags.clear(Flag::InProgress);
    endOfGame(state);
    // The end of a game no longer in progress leaves the snapshot alone: the
    // held game's snapshot goes here, so that no temporary file outlives it.
    if (const std::string snapshot = state.settings.get(setting::SnapshotFile); !snapshot.empty()) {
        files::removeFile(snapshot);
        state.settings.put(setting::SnapshotFile, "");
    }
    state.flags.clear(Flag::ClockRunning);
    state.commands.snapshot = false;
    state.commands.undoToSnapshot = false;
    state.host.commandsChanged();
    return true;
}

// Leftover copies whose names begin with ".Stat_e" are removed first. Then each existing held file
// is tried in number order: a loaded one ends the search with true, a damaged one is renamed to
// ".bad" (replacing any older one, and removed if the rename fails), a Kept outcome stops the
// search, and other refusals move on to the next file.
bool resumeHeldGame(EngineState& state) {
    // A hold cut short by a crash leaves its unfinished copy beside the held games: it goes.
    std::error_code ec;
    const std::filesystem::path data(files::nativePath(state.dataFolder() + "DATA"));
    for (const auto& entry : std::filesystem::directory_iterator(data, ec))
        if (entry.path().filename().string().starts_with(".Stat_e")) std::filesystem::remove(entry.path(), ec);
    for (int n = 0; n <= kLastHeld; ++n) {
        const std::string path = heldGamePath(state, n);
        if (!files::exists(path)) continue;
        const LoadResult result = loadGame(state, path, LoadMode::Resume);
        if (result.outcome == LoadOutcome::Loaded) return true;
        if (result.damaged) {
            // A damaged held game is put aside, so that it neither blocks the next start nor is lost.
            const std::string aside = path.substr(0, path.size() - 4) + ".bad";
            files::removeFile(aside);
            if (!files::renameFile(path, aside)) files::removeFile(path);
        }
        if (result.outcome == LoadOutcome::Kept) return false;
    }
    return false;
}

// A path longer than the SnapshotFile setting can hold is refused and its file removed, since the
// path could not be stored.
bool takeSnapshot(EngineState& state) {
    if (!state.flags[Flag::InProgress] || state.rules[rule::NoSaveOrUndo] == 1) return false;
    const std::string path = files::uniqueTempFile(files::tempFolder(), "~so");
    if (path.empty() || static_cast<int>(path.size()) > setting::SnapshotFile.width) {
        if (!path.empty()) files::removeFile(path);
        showError(state.host, textOf(state.settings, str::SnapshotNoTemporaryFile, {files::tempFolder()}));
        return false;
    }
    if (auto bad = saveGameTo(state, path)) {
        files::removeFile(path);
        showError(state.host, textOf(state.settings, str::SnapshotCannotSave, {*bad}));
        return false;
    }
    // Only the newest snapshot can be returned to: the one before goes.
    if (const std::string before = state.settings.get(setting::SnapshotFile); !before.empty() && before != path)
        files::removeFile(before);
    state.settings.put(setting::SnapshotFile, path);
    state.commands.undoToSnapshot = true;
    state.host.commandsChanged();
    return true;
}

bool undoToSnapshot(EngineState& state) {
    Host& host = state.host;
    if (host.showMessage(MessageKind::Information, {}, textOf(state.settings, str::UndoToSnapshotQuestion),
                         MessageButtons::OkCancel) !=
        MessageAnswer::Ok)
        return false;
    const std::string path = state.settings.get(setting::SnapshotFile);
    if (path.empty() || !files::exists(path)) {
        showInformation(host, textOf(state.settings, str::FileNotFound, {path}));
        return false;
    }
    host.setWaitCursor(true);
    auto checked = readChecked(state, path);
    host.setWaitCursor(false);
    // A snapshot of another game id is refused like a damaged file.
    if (const auto* c = std::get_if<Checked>(&checked);
        c && c->resolved.id != state.settings.getNumber(setting::GameId).value_or(-1))
        checked = std::string("it is the snapshot of another game");
    if (auto* bad = std::get_if<std::string>(&checked)) {
        showError(host, textOf(state.settings, str::SnapshotCannotTakeBack, {*bad}));
        return false;
    }
    const SavedGame& g = std::get<Checked>(checked).game;
    host.setWaitCursor(true);
    // The copy of the piles is taken before anything changes, so that only the piles that differ
    // are redrawn. The game, its clock and its start stay as they are; the score is recomputed at
    // the end.
    takeSavedPileCopy(state);
    state.settings.put(setting::ScoringCode, g.scoringCode);
    state.settings.put(setting::Score, std::to_string(g.score));
    readSnapshot(state, g.table);
    state.undoLog = g.undo;
    setPerPileRules(state, g);
    setCounters(state, g);
    state.counters.jokerLabel = -1;
    host.redrawChangedPiles(state.savedPiles, state.piles, DrawEffect::Plain);
    host.repaintTable();
    host.refreshSpecialDisplays(0);
    computeScore(state);
    host.refreshCardCounter();
    host.setWaitCursor(false);
    return true;
}

}  // namespace tarvelle
