// Saved games: every game of the collection saved and opened again after
// random play, the files of older versions, damaged files refused with the
// game in progress untouched, customized games, holding and resuming, and the
// snapshot position.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "engine/Dealing.h"
#include "engine/EndOfGame.h"
#include "engine/GameRecords.h"
#include "engine/PlayerMoves.h"
#include "engine/SavedGameFile.h"
#include "engine/SavedGames.h"
#include "engine/SettingsFields.h"
#include "engine/Table.h"
#include "engine/Undo.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "tests/support/TempFolder.h"

namespace tarvelle {
namespace {

// Counts what the end of a game hands to the records.
class CountingRecords : public GameRecords {
public:
    // Only the won flag is used; it counts a win or a loss. Tests read losses to see whether a
    // game in progress was ended as lost.
    void recordGameInLog(EngineState&, bool won, int, const LocalTime&, const LocalTime&) override {
        (won ? wins : losses) += 1;
    }
    void updateStatistics(EngineState&, bool) override {}
    int offerHiScore(EngineState&, int, std::string_view, std::string_view, const LocalTime&, const LocalTime&, int,
                     int, bool) override {
        return -1;
    }
    int wins = 0;
    int losses = 0;
};

// Everything of a game that a saved game keeps.
struct Kept {
    // Compared with the defaulted operator==, so any difference in table, undo steps, events,
    // settings, clock, deals or the in-progress flag fails an equality check.
    TableSnapshot table;
    std::vector<TableSnapshot> undoSteps;
    std::string events;
    std::string score, number, player, gameId, clock;
    int deals = 0;
    bool inProgress = false;
    bool operator==(const Kept&) const = default;
};

Kept keptOf(EngineState& s) {
    // The clock is brought up to the host's current ticks first, so elapsedText reflects time
    // added just before.
    updateClock(s);
    return {buildSnapshot(s),
            s.undoLog.steps,
            s.undoLog.events,
            s.settings.get(setting::Score),
            s.settings.get(setting::GameNumber),
            s.settings.get(setting::Player),
            s.settings.get(setting::GameId),
            s.clock.elapsedText,
            s.catalogue.dealsMade(),
            s.flags[Flag::InProgress]};
}

// Each action picks uniformly among the legal moves and clicks together. It stops early once the
// game ends or nothing is legal, and a pick counts as an action whatever its outcome.
void playAtRandom(EngineState& s, std::mt19937& random, int actions) {
    for (int i = 0; i < actions && !s.flags[Flag::Ended]; ++i) {
        const auto moves = legalMoves(s);
        const auto clicks = legalClicks(s);
        const size_t choices = moves.size() + clicks.size();
        if (choices == 0) break;
        const size_t pick = std::uniform_int_distribution<size_t>(0, choices - 1)(random);
        if (pick < moves.size()) playerMove(s, moves[pick].card, moves[pick].key);
        else playerClick(s, clicks[pick - moves.size()]);
    }
}

class SavedGames : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.initialise());
        s().records = &records;
        s().settings.put(setting::Player, "Anna");
    }
    EngineState& s() { return *engine.state; }
    std::string path(const std::string& name) const { return engine.folder.file(name); }
    // Klondike 777 with a few moves played, so that the undo log has steps and events.
    void playSomeKlondike() {
        ASSERT_TRUE(engine.deal(0, "777"));
        for (int i = 0; i < 5; ++i) playerClick(s(), "Mazzo");
        playerDoubleClick(s(), 1);
    }
    std::vector<std::string> savedLines() {
        EXPECT_FALSE(saveGameTo(s(), path("game.gam")));
        return *files::readLines(path("game.gam"));
    }

    testing::TestEngine engine;
    CountingRecords records;
};

TEST_F(SavedGames, EveryGameOpensAsItWasSavedAfterRandomPlay) {
    const auto games = s().catalogue.gameList();
    size_t saved = 0, unsaveable = 0;
    for (const auto& entry : games) {
        const int id = entry.id();
        SCOPED_TRACE(entry.name());
        // The game number 40000 plus id gives each game its own deal and repeats it on every run;
        // the random seed 7 plus id does the same for the play.
        ASSERT_TRUE(engine.deal(id, std::to_string(40000 + id)));
        std::mt19937 random(static_cast<unsigned>(7 + id));
        playAtRandom(s(), random, 60);
        // Some steps taken back: the redo log is not part of a saved game.
        for (int i = 0; i < 3; ++i) undo(s(), true);
        if (!s().flags[Flag::InProgress]) continue;
        s().settings.put(setting::Player, "Player " + std::to_string(id));
        // The ticks are milliseconds: 3725000 ms is 1:02:05, and id extra seconds make the saved
        // clock differ from game to game.
        engine.host.ticks += 3725000 + static_cast<std::uint32_t>(id) * 1000;
        const Kept before = keptOf(s());
        // The rules and the match and miss counters are copied before the save, to be compared
        // after the load.
        const RuleTable rules = s().rules;
        const auto matches = s().counters.matches, misses = s().counters.misses;
        // The memory games keep no saves: a save would show the cards the player has not found.
        if (s().rules[rule::NoSaveOrUndo] == 1) {
            EXPECT_EQ(saveGameTo(s(), path("round.gam")), "this game cannot be saved");
            ++unsaveable;
            continue;
        }
        ASSERT_FALSE(saveGameTo(s(), path("round.gam")));
        ++saved;

        // Another game in between, so that nothing is left over from the one saved.
        ASSERT_TRUE(engine.deal(id == 0 ? 1 : 0, "5"));
        s().settings.put(setting::Player, "Someone else");
        const LoadResult result = loadGame(s(), path("round.gam"), LoadMode::Open);
        ASSERT_EQ(result.outcome, LoadOutcome::Loaded) << result.reason;
        EXPECT_EQ(keptOf(s()), before);
        EXPECT_EQ(s().rules, rules) << "the rules as they were at the save, dealt bases too";
        EXPECT_EQ(s().redoLog.stepCount(), 0);
        // The moves counter after a load is 2 whenever the log has any step and 0 for an empty
        // log.
        EXPECT_EQ(s().catalogue.movesMade(), before.undoSteps.empty() ? 0 : 2);
        EXPECT_EQ(s().counters.matches, matches);
        EXPECT_EQ(s().counters.misses, misses);
        EXPECT_TRUE(s().flags[Flag::ClockRunning]);

        // The history goes on: every step undone and redone comes back to the saved table.
        const int steps = s().undoLog.stepCount();
        for (int i = 0; i < steps; ++i) ASSERT_TRUE(undo(s(), true));
        for (int i = 0; i < steps; ++i) ASSERT_TRUE(redo(s(), true));
        EXPECT_EQ(buildSnapshot(s()), before.table);
        // Stopping at the first failing game keeps one broken game from flooding the output for
        // all the rest.
        if (HasFailure()) return;
    }
    // A game won in its first moves has nothing to save; nearly every game has.
    EXPECT_GE(saved + unsaveable + 3, games.size());
}

TEST_F(SavedGames, TheFileHasTheFixedLayout) {
    playSomeKlondike();
    // 3661000 ms is 3661 seconds, written as the six characters "003661" at columns 75 to 80 of
    // the first line.
    engine.host.ticks += 3661000;
    const auto lines = savedLines();
    ASSERT_GE(lines.size(), 68u);
    EXPECT_EQ(lines[0].size(), 95u);
    // The game id takes columns 8 to 11; the damage cases replace these four characters to test
    // it.
    EXPECT_EQ(lines[0].substr(0, 12), "[S-0303]0000");
    EXPECT_EQ(lines[0].substr(75, 6), "003661");
    EXPECT_EQ(lines[0].substr(81, 2), "01");
    EXPECT_EQ(lines[1].size(), 98u);
    EXPECT_EQ(lines[1].substr(0, 4), "Anna");
    // The game number field starts at column 50 and is padded with spaces to 15 characters.
    EXPECT_EQ(lines[1].substr(50, 15), "777            ");
    for (size_t i = 2; i < 12; ++i) EXPECT_EQ(lines[i], "") << i;
    EXPECT_EQ(lines[67], "[UNDO - Stock]");
    // The file ends with CRLF line ends, and the event line is the last line, right after the log
    // header.
    EXPECT_TRUE(files::readFile(path("game.gam"))->ends_with("[UNDO - Log]\r\n" + lines.back() + "\r\n"));
}

TEST_F(SavedGames, AnEmptyUndoLogIsFiveHeadersAndAnEmptyEventLine) {
    ASSERT_TRUE(engine.deal(1, "3"));
    const auto lines = savedLines();
    const std::vector<std::string> tail(lines.begin() + 67, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"[UNDO - Stock]", "[UNDO - Foundations]", "[UNDO - Piles]",
                                              "[UNDO - Reserves]", "[UNDO - Log]", ""}));
    EXPECT_EQ(loadGame(s(), path("game.gam"), LoadMode::Open).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(s().catalogue.movesMade(), 0);
}

TEST_F(SavedGames, TheClockGoesOnFromTheSavedTime) {
    playSomeKlondike();
    // 3659000 ms is saved as 1:00:59. The 100 s that pass before the load are not counted, and 2 s
    // later the clock shows 1:01:01.
    engine.host.ticks += 3659000;
    savedLines();
    engine.host.ticks += 100000;
    ASSERT_EQ(loadGame(s(), path("game.gam"), LoadMode::Open).outcome, LoadOutcome::Loaded);
    updateClock(s());
    EXPECT_EQ(s().clock.elapsedText, "1:00:59");
    engine.host.ticks += 2000;
    updateClock(s());
    EXPECT_EQ(s().clock.elapsedText, "1:01:01");
}

TEST_F(SavedGames, OpeningEndsTheGameInProgressAsLostAndKeepsTheRunCountersOfTheSameGame) {
    playSomeKlondike();
    savedLines();
    // RunWins is set after the save, so the game in progress holds "0003" when it is replaced.
    // Opening the same game keeps the value, and the load ends that game as one loss.
    s().settings.put(setting::RunWins, "0003");
    ASSERT_EQ(loadGame(s(), path("game.gam"), LoadMode::Open).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(records.losses, 1);
    EXPECT_EQ(s().settings.get(setting::RunWins), "0003");

    // With game 1 in progress, opening a Klondike file resets the run to "0000".
    ASSERT_TRUE(engine.deal(1, "9"));
    s().settings.put(setting::RunWins, "0003");
    ASSERT_EQ(loadGame(s(), path("game.gam"), LoadMode::Open).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(s().settings.get(setting::RunWins), "0000") << "another game: the run starts again";
    EXPECT_EQ(s().settings.get(setting::GameName), "Klondike");
}

TEST_F(SavedGames, KeepingTheGameInProgressAtTheQuestionChangesNothing) {
    playSomeKlondike();
    savedLines();
    ASSERT_TRUE(engine.deal(1, "9"));
    playerDoubleClick(s(), 1);
    const Kept before = keptOf(s());
    // agree false makes the host decline the question about ending the game in progress, so the
    // load gives up with Kept and records no loss.
    engine.host.agree = false;
    EXPECT_EQ(loadGame(s(), path("game.gam"), LoadMode::Open).outcome, LoadOutcome::Kept);
    EXPECT_EQ(keptOf(s()), before);
    EXPECT_EQ(records.losses, 0);
}

// --- Damaged files ------------------------------------------------------------

struct Damage {
    const char* what;
    // Edits a copy of the good lines in place; reason is a substring the refusal text must
    // contain.
    std::function<void(std::vector<std::string>&)> apply;
    const char* reason;  // a part of the message
};

TEST_F(SavedGames, ADamagedFileIsRefusedWithItsNameAndTheGameInProgressStays) {
    playSomeKlondike();
    const std::vector<std::string> good = savedLines();
    const Damage damages[] = {
        {"cut short in the table", [](auto& l) { l.resize(40); }, "cut short"},
        {"cut short in the undo log", [](auto& l) { l.resize(l.size() - 3); }, "undo log"},
        {"only a header", [](auto& l) { l.resize(1); }, "cut short"},
        {"a game id that is not a number", [](auto& l) { l[0].replace(8, 4, "00x0"); }, "game id"},
        {"a score that is not a number", [](auto& l) { l[0].replace(83, 6, "12a456"); }, "score"},
        {"a time that is not a number", [](auto& l) { l[0].replace(75, 6, "   -12"); }, "playing time"},
        {"a game number that is not a number", [](auto& l) { l[1].replace(50, 3, "7x7"); }, "game number"},
        {"a table line missing", [](auto& l) { l.erase(l.begin() + 30); }, "cut short"},
        {"a card twice", [](auto& l) { l[31] = l[32]; }, "twice"},
        {"a card code that is none", [](auto& l) { l[31] = "1091"; }, "not a card"},
        {"half a card", [](auto& l) { l[31] += "01"; }, "not whole cards"},
        {"a card on a pile the game lacks", [](auto& l) { l[31 + 20] = l[32]; l[32].clear(); }, "Fila21"},
        {"an undo step with a card twice",
         [](auto& l) {
             // The line after the "[UNDO - Piles]" header is overwritten with the next one, so
             // step 1 holds the same cards twice.
             const auto piles = std::find(l.begin(), l.end(), "[UNDO - Piles]");
             *(piles + 1) = *(piles + 2);
         },
         "undo step 1"},
        {"an undo section missing", [](auto& l) { l.erase(std::find(l.begin(), l.end(), "[UNDO - Piles]")); }, "undo log"},
        {"events that are not codes", [](auto& l) { l.back() = "0x1,"; }, "events"},
        {"more events than steps", [](auto& l) { l.back() += ",,"; }, "event entries"},
        {"another program's file", [](auto& l) { l = {"[Version]", "Version=0300"}; }, "not a saved game"},
        {"an unknown game id", [](auto& l) { l[0].replace(8, 4, "0999"); }, "names no game"},
        {"an unknown customized game", [](auto& l) { l[0].replace(8, 4, "8123"); }, "names no game"},
        {"a newer version", [](auto& l) { l[0].replace(3, 4, "0400"); }, "newer version"},
        {"an empty file", [](auto& l) { l.clear(); }, "empty"},
    };
    // Game 1, with two actions played, is the game in progress that every refused file must leave
    // untouched.
    ASSERT_TRUE(engine.deal(1, "9"));
    playerDoubleClick(s(), 1);
    playerClick(s(), "Fila1");
    const Kept before = keptOf(s());
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::vector<std::string> lines = good;
        d.apply(lines);
        ASSERT_TRUE(files::replaceLines(path("bad.gam"), lines));
        engine.host.messages.clear();
        const LoadResult result = loadGame(s(), path("bad.gam"), LoadMode::Open);
        EXPECT_EQ(result.outcome, LoadOutcome::Refused);
        EXPECT_NE(result.reason.find(d.reason), std::string::npos) << result.reason;
        // A single message means the file was refused before any question about the game in
        // progress was put.
        ASSERT_EQ(engine.host.messages.size(), 1u) << "no quit question before the file is known to be whole";
        // The message shows the path in the platform's native form.
        EXPECT_NE(engine.host.messages[0].text.find(files::nativePath(path("bad.gam"))), std::string::npos);
        EXPECT_NE(engine.host.messages[0].text.find(result.reason), std::string::npos);
        EXPECT_EQ(keptOf(s()), before);
        EXPECT_EQ(records.losses, 0);
    }
}

TEST_F(SavedGames, AMissingFileIsNotFound) {
    ASSERT_TRUE(engine.deal(1, "9"));
    EXPECT_EQ(loadGame(s(), path("none.gam"), LoadMode::Open).outcome, LoadOutcome::Refused);
    ASSERT_EQ(engine.host.messages.size(), 1u);
    EXPECT_EQ(engine.host.messages[0].text, "File not found: " + path("none.gam"));
    EXPECT_TRUE(s().flags[Flag::InProgress]);
}

TEST_F(SavedGames, PerPileRulesThatAreNotNumbersKeepTheGamesValues) {
    playSomeKlondike();
    auto lines = savedLines();
    // Per-pile rules are two characters each from column 66. "x1" is not a number, so the first
    // foundation keeps the game's base of 1; "07" is read as 7 for the second.
    lines[1].replace(66, 2, "x1");
    lines[1].replace(68, 2, "07");
    ASSERT_TRUE(files::replaceLines(path("game.gam"), lines));
    ASSERT_EQ(loadGame(s(), path("game.gam"), LoadMode::Open).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(s().rules[rule::FoundationBase], 1);
    EXPECT_EQ(s().rules[rule::FoundationBase + 1], 7);
}

// --- Older versions -----------------------------------------------------------

// Hand-made files of versions 0300 and 0302, laid out as the conversion rules say:
// 0300 held 12 foundations and 21 tableau piles per table and undo step, and
// 24 characters of per-pile rules; 0302 held 16 foundations and 26 tableau piles.
#ifndef TARVELLE_SAVED_FIXTURES
#error "the fixtures folder is not given"
#endif

TEST_F(SavedGames, AFileOfVersion0302Opens) {
    const LoadResult r = loadGame(s(), std::string(TARVELLE_SAVED_FIXTURES) + "KLON0302.GAM", LoadMode::Open);
    ASSERT_EQ(r.outcome, LoadOutcome::Loaded) << r.reason;
    EXPECT_EQ(s().settings.get(setting::GameName), "Klondike");
    EXPECT_EQ(s().settings.get(setting::Player), "Bruno");
    EXPECT_EQ(s().settings.get(setting::GameNumber), "4242");
    EXPECT_EQ(s().settings.get(setting::Score), "-47");
    EXPECT_EQ(s().clock.elapsedText, "0:02:05");
    EXPECT_EQ(s().catalogue.dealsMade(), 1);
    // The table: the stock, waste, one foundation and the seven tableau piles.
    EXPECT_EQ(s().piles.stock().size(), 3u * 22);
    EXPECT_EQ(s().piles.waste(), "014");
    EXPECT_EQ(s().piles.foundations[0], "001");
    EXPECT_EQ(s().piles.tableau[6].size(), 3u * 7);
    EXPECT_TRUE(s().cards.isFaceDown(40));
    ASSERT_EQ(s().undoLog.stepCount(), 2);
    EXPECT_EQ(s().undoLog.events, ",,");
    // Cards in undo steps take four characters each, so seven cards on the seventh tableau pile of
    // step 2 make 28.
    EXPECT_EQ(s().undoLog.steps[1][kStockSlots + kFoundationSlots + 6].size(), 4u * 7);
    // Undo brings the ace back to the waste, then the waste back to the stock.
    ASSERT_TRUE(undo(s(), true));
    EXPECT_EQ(s().piles.foundations[0], "");
    EXPECT_EQ(s().piles.waste(), "014001");
    ASSERT_TRUE(undo(s(), true));
    EXPECT_EQ(s().piles.waste(), "");
    EXPECT_EQ(s().piles.stock().size(), 3u * 24);
}

TEST_F(SavedGames, AFileOfVersion0300Opens) {
    const LoadResult r = loadGame(s(), std::string(TARVELLE_SAVED_FIXTURES) + "FREE0300.GAM", LoadMode::Open);
    ASSERT_EQ(r.outcome, LoadOutcome::Loaded) << r.reason;
    EXPECT_EQ(s().settings.get(setting::GameName), "FreeCell");
    EXPECT_EQ(s().settings.get(setting::Player), "Carla");
    EXPECT_EQ(s().settings.get(setting::GameNumber), "31");
    EXPECT_EQ(s().clock.elapsedText, "1:00:00");
    // The reserves (free cells) and the eight tableau piles where they belong.
    EXPECT_EQ(s().piles.reserves[0], "052");
    // Six cards on each of the eight piles plus the one in the first reserve; each undo puts one
    // card back, giving seven.
    EXPECT_EQ(s().piles.tableau[0].size(), 3u * 6);
    EXPECT_EQ(s().piles.tableau[7].size(), 3u * 6);
    EXPECT_EQ(s().rules[rule::FoundationBase], 1);
    ASSERT_EQ(s().undoLog.stepCount(), 2);
    EXPECT_EQ(s().undoLog.events, "001,,");
    ASSERT_TRUE(undo(s(), true));
    EXPECT_EQ(s().piles.reserves[0], "");
    EXPECT_EQ(s().piles.tableau[7].size(), 3u * 7);
    ASSERT_TRUE(undo(s(), true));
    EXPECT_EQ(s().piles.tableau[0].size(), 3u * 7);
}

TEST(SavedGameConversion, OlderLayoutsGetTheirEmptyLinesWhereTheRulesSay) {
    std::vector<std::string> lines;
    // The lines are numbered, so where each one ends up after conversion shows where empty lines
    // were inserted.
    for (int i = 0; i < 60; ++i) lines.push_back(std::to_string(i));
    auto v0302 = lines;
    convertSavedGame(v0302, "0302");
    EXPECT_EQ(v0302.size(), 62u);
    EXPECT_EQ(v0302[51], "51");
    EXPECT_EQ(v0302[52], "");
    EXPECT_EQ(v0302[53], "");
    EXPECT_EQ(v0302[54], "52");
    auto v0300 = lines;
    convertSavedGame(v0300, "0300");
    EXPECT_EQ(v0300.size(), 71u);
    EXPECT_EQ(v0300[1], "100000000");
    EXPECT_EQ(v0300[22], "22");
    for (size_t i : {23u, 24u, 25u, 26u, 47u, 48u, 49u, 50u, 51u, 52u, 53u}) EXPECT_EQ(v0300[i], "") << i;
    EXPECT_EQ(v0300[27], "23");
    EXPECT_EQ(v0300[46], "42");
    EXPECT_EQ(v0300[54], "43");
    auto v0303 = lines;
    convertSavedGame(v0303, "0303");
    EXPECT_EQ(v0303, lines);
}

TEST(SavedGameConversion, TheUndoStepsOf0300GetTheirEmptyLinesWhereTheRulesSay) {
    auto lines = *files::readLines(std::string(TARVELLE_SAVED_FIXTURES) + "FREE0300.GAM");
    // The cards of the first step's Fila1 moved to its 21st tableau pile, the last that version had.
    const auto piles = std::find(lines.begin(), lines.end(), "[UNDO - Piles]") - lines.begin();
    const std::string moved = lines[static_cast<size_t>(piles + 1)];
    lines[static_cast<size_t>(piles + 21)] = moved;
    lines[static_cast<size_t>(piles + 1)].clear();
    // parseSavedGame returns either a SavedGame or the error text, which is printed when parsing
    // fails.
    auto parsed = parseSavedGame(lines);
    ASSERT_TRUE(std::holds_alternative<SavedGame>(parsed)) << std::get<std::string>(parsed);
    const TableSnapshot& step = std::get<SavedGame>(parsed).undo.steps[0];
    constexpr size_t tableau = kStockSlots + kFoundationSlots;
    EXPECT_EQ(step[tableau + 0], "");
    EXPECT_EQ(step[tableau + 25], moved) << "five empty piles after the 20th, then two after the 26th";
}

// --- Customized games ---------------------------------------------------------

class SavedCustomGames : public SavedGames {
protected:
    void customGames(const std::string& records) {
        // Replaces the custom games file with a header line followed by the given records.
        engine.folder.write("DATA/GAM_CUST.DAT", "[R-0301]\r\n" + records);
    }
    static std::string record(int id, const std::string& name, int base, const std::string& overrideText) {
        // The head line is the id in four digits followed by the name, padded with spaces to 54
        // characters, then the base game id in four digits. For example, 8000 and "Klondike Easy"
        // with base 0 give "8000Klondike Easy", padding, then "0000".
        std::string head = formatFixed(id, 4) + name;
        head.resize(54, ' ');
        head += formatFixed(base, 4);
        std::string out = head + "\r\n" + overrideText + "\r\n";
        // Lines after the first two are left empty up to kCustomRecordLines.
        for (int i = 2; i < kCustomRecordLines; ++i) out += "\r\n";
        return out;
    }
};

TEST_F(SavedCustomGames, ASavedCustomizedGameOpensWithItsOwnRules) {
    // Fill choice 1: an empty tableau pile takes the rank below the foundation base, learnt at the deal.
    customGames(record(8000, "Klondike Easy", 0, "001-011"));
    // The deal resolves the fill rule, so TableauEmpty reads 13 and StockTurnCount reads 1, and
    // the save must keep these values.
    ASSERT_TRUE(engine.deal(8000, "12"));
    playerClick(s(), "Mazzo");
    const RuleTable rules = s().rules;
    ASSERT_EQ(rules[rule::StockTurnCount], 1);
    ASSERT_EQ(rules[rule::TableauEmpty], 13);
    ASSERT_FALSE(saveGameTo(s(), path("custom.gam")));

    // The same record: the same id.
    ASSERT_EQ(loadGame(s(), path("custom.gam"), LoadMode::Open).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(s().settings.get(setting::GameId), "8000");
    EXPECT_EQ(s().rules, rules);

    // The game deleted and its id given to another game: the saved one comes back as a game of its own.
    customGames(record(8000, "Spider Twice", 3, "001002 "));
    const LoadResult r = loadGame(s(), path("custom.gam"), LoadMode::Open);
    ASSERT_EQ(r.outcome, LoadOutcome::Loaded) << r.reason;
    EXPECT_EQ(s().settings.get(setting::GameId), "8001");
    EXPECT_EQ(s().settings.get(setting::GameName), "Klondike Easy");
    EXPECT_EQ(s().rules, rules);
    EXPECT_EQ(s().catalogue.CustomGameInfo(8001).overrideText, "001-011");
    EXPECT_EQ(s().catalogue.CustomGameInfo(8000).baseId, 3) << "the other game keeps its record";

    // Opening it again finds the game it came back as, by name and rules.
    ASSERT_EQ(loadGame(s(), path("custom.gam"), LoadMode::Open).outcome, LoadOutcome::Loaded);
    EXPECT_EQ(s().settings.get(setting::GameId), "8001");
    EXPECT_EQ(s().catalogue.CustomGames().size(), 2u);
}

// --- Hold and resume ------------------------------------------------------------

TEST_F(SavedGames, HoldingTakesTheNextFreeNumberAndResumingTheLowestFirst) {
    playSomeKlondike();
    // The snapshot file is noted here; the hold must delete it.
    ASSERT_TRUE(takeSnapshot(s()));
    const std::string snapshot = s().settings.get(setting::SnapshotFile);
    const Kept first = keptOf(s());
    ASSERT_TRUE(holdGame(s()));
    EXPECT_TRUE(files::exists(heldGamePath(s(), 1)));
    EXPECT_FALSE(s().flags[Flag::InProgress]);
    EXPECT_FALSE(files::exists(snapshot)) << "the held game's snapshot goes with it";
    EXPECT_EQ(records.losses + records.wins, 0) << "a held game is no result";

    ASSERT_TRUE(engine.deal(1, "77"));
    playerDoubleClick(s(), 1);
    ASSERT_TRUE(holdGame(s()));
    EXPECT_TRUE(files::exists(heldGamePath(s(), 2)));

    // Resuming takes the lowest number, 1, deletes its file and leaves number 2 held.
    ASSERT_TRUE(resumeHeldGame(s()));
    Kept resumed = keptOf(s());
    // The comparison leaves the in-progress flag out and checks everything else.
    resumed.inProgress = first.inProgress;
    EXPECT_EQ(resumed, first);
    EXPECT_FALSE(files::exists(heldGamePath(s(), 1)));
    EXPECT_TRUE(files::exists(heldGamePath(s(), 2)));
    EXPECT_EQ(records.losses, 0);
}

TEST_F(SavedGames, ADamagedHeldGameIsPutAsideAndTheNextResumed) {
    playSomeKlondike();
    ASSERT_TRUE(holdGame(s()));
    // The good hold is moved to number 2. The damaged file is written as Stat_e01.dat, and the
    // leftover of an unfinished hold is written beside it.
    files::renameFile(heldGamePath(s(), 1), heldGamePath(s(), 2));
    engine.folder.write("DATA/Stat_e01.dat", "[S-0303]0000 damaged\r\n");
    engine.folder.write("DATA/.Stat_e03.dat.x1Y2z3", "[S-0303]0000 half a hold");
    // Resuming renames the damaged file to .bad and removes the leftover. It then goes on to
    // number 2, Klondike 777.
    ASSERT_TRUE(resumeHeldGame(s()));
    EXPECT_EQ(s().settings.get(setting::GameNumber), "777");
    EXPECT_FALSE(files::exists(heldGamePath(s(), 1)));
    EXPECT_TRUE(files::exists(engine.folder.file("DATA/Stat_e01.bad")));
    EXPECT_FALSE(files::exists(engine.folder.file("DATA/.Stat_e03.dat.x1Y2z3"))) << "what a crash left of a hold goes";
    EXPECT_FALSE(resumeHeldGame(s())) << "nothing more is held";
}

TEST_F(SavedGames, AGameTooWideForTheScreenIsNotOpenedAndItsHeldFileWaits) {
    // FreeCell marked as a game that wants a screen at least 650 pixels wide.
    auto games = s().catalogue.gameList();
    const auto wide = std::find_if(games.begin(), games.end(), [](const auto& g) { return g.id() == 1; });
    ASSERT_NE(wide, games.end());
    // Character 8 of the game's catalogue line is set to '1', which needsWideScreen then reports.
    wide->line[8] = '1';
    s().catalogue.setGameList(games);
    ASSERT_TRUE(wide->needsWideScreen());
    // FreeCell is held first as number 1 and Klondike second as number 2; game 0 is then dealt as
    // the game in progress.
    ASSERT_TRUE(engine.deal(wide->id(), "5"));
    ASSERT_TRUE(holdGame(s()));
    playSomeKlondike();
    ASSERT_TRUE(holdGame(s()));
    ASSERT_TRUE(engine.deal(0, "9"));
    const Kept before = keptOf(s());

    // At 640 pixels the wide game is refused before any question about the game in progress, and
    // the state stays as it was.
    engine.host.screenInfo.width = 640;
    engine.host.messages.clear();
    EXPECT_EQ(loadGame(s(), heldGamePath(s(), 1), LoadMode::Open).outcome, LoadOutcome::Refused);
    ASSERT_EQ(engine.host.messages.size(), 1u) << "no quit question for a game that cannot be played";
    EXPECT_NE(engine.host.messages[0].text.find("You can't play: " + wide->name()), std::string::npos);
    EXPECT_EQ(keptOf(s()), before);

    // At the start the held game that fits is resumed; the other waits for a wider screen.
    ASSERT_TRUE(resumeHeldGame(s()));
    EXPECT_EQ(s().settings.get(setting::GameNumber), "777");
    EXPECT_TRUE(files::exists(heldGamePath(s(), 1)));
    engine.host.screenInfo.width = 800;
    ASSERT_TRUE(resumeHeldGame(s()));
    EXPECT_EQ(s().settings.get(setting::GameName), wide->name());
    EXPECT_FALSE(files::exists(heldGamePath(s(), 1)));
}

TEST_F(SavedGames, WithEveryHoldNumberTakenTheGameIsNotHeld) {
    playSomeKlondike();
    // formatFixed(n, 2) writes 01 to 99, so every hold number already has a file.
    for (int n = 1; n <= 99; ++n) engine.folder.write("DATA/Stat_e" + formatFixed(n, 2) + ".dat", "x");
    EXPECT_FALSE(holdGame(s()));
    EXPECT_TRUE(s().flags[Flag::InProgress]);
    ASSERT_FALSE(engine.host.messages.empty());
    EXPECT_NE(engine.host.messages.back().text.find("99 held games"), std::string::npos);
}

// --- Snapshot -------------------------------------------------------------------

TEST_F(SavedGames, UndoToSnapshotBringsBackThePositionButNotTheClock) {
    playSomeKlondike();
    ASSERT_TRUE(takeSnapshot(s()));
    const std::string file = s().settings.get(setting::SnapshotFile);
    EXPECT_TRUE(files::exists(file));
    // Taking a snapshot enables the undo-to-snapshot command.
    EXPECT_TRUE(s().commands.undoToSnapshot);
    const Kept snapshot = keptOf(s());

    // Six more stock clicks and 50 s move both the table and the clock away from the snapshot.
    for (int i = 0; i < 6; ++i) playerClick(s(), "Mazzo");
    engine.host.ticks += 50000;
    updateClock(s());
    const std::string clock = s().clock.elapsedText;
    ASSERT_TRUE(undoToSnapshot(s()));
    Kept now = keptOf(s());
    // The clock keeps the time reached, not the time at the snapshot; everything else matches the
    // snapshot.
    EXPECT_EQ(now.clock, clock);
    now.clock = snapshot.clock;
    EXPECT_EQ(now, snapshot);
    EXPECT_TRUE(files::exists(file)) << "the snapshot stays for another return";

    // A new snapshot replaces the file; the end of the game takes it away.
    ASSERT_TRUE(takeSnapshot(s()));
    EXPECT_FALSE(files::exists(file));
    const std::string second = s().settings.get(setting::SnapshotFile);
    endOfGame(s());
    EXPECT_FALSE(files::exists(second));
    EXPECT_EQ(s().settings.get(setting::SnapshotFile), "");
}

TEST_F(SavedGames, UndoToSnapshotAsksAndAMissingFileIsNotFound) {
    playSomeKlondike();
    ASSERT_TRUE(takeSnapshot(s()));
    const std::string file = s().settings.get(setting::SnapshotFile);
    playerClick(s(), "Mazzo");
    const Kept before = keptOf(s());
    // With the question declined, nothing is read or changed.
    engine.host.agree = false;
    EXPECT_FALSE(undoToSnapshot(s()));
    EXPECT_EQ(keptOf(s()), before);
    engine.host.agree = true;
    files::removeFile(file);
    engine.host.messages.clear();
    // With agree true and the file gone, the call fails after two messages and the position stays
    // as it was.
    EXPECT_FALSE(undoToSnapshot(s()));
    ASSERT_EQ(engine.host.messages.size(), 2u);
    EXPECT_EQ(engine.host.messages[1].text, "File not found: " + file);
    EXPECT_EQ(keptOf(s()), before);
}

}  // namespace
}  // namespace tarvelle
