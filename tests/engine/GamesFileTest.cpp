// GAMES.DAT: the character shift, the game list, rule columns, groups and damage.
#include "engine/GamesFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/Dealing.h"
#include "engine/RuleLoading.h"
#include "engine/SettingsFields.h"
#include "engine/Table.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "tests/support/TempFolder.h"

namespace tarvelle {
namespace {

using gamesfile::shift;

// A stored [Sect1] line.
std::string game(int type, int id, const std::string& name, char mark = '0') {
    // The type field is padded on the right to three characters, so 5 becomes "5  ".
    std::string t = std::to_string(type);
    t.resize(3, ' ');
    // The id is padded on the left with zeros to three digits, so 7 becomes "007". Ids here must
    // have at most three digits.
    std::string i = std::to_string(id);
    i.insert(0, 3 - i.size(), '0');
    // The unshifted line is type, space, id, mark, "00", then the name. For example game(4, 2,
    // "B") is "4   002000B" before the shift, which is what gameListLine hands back in
    // SectionsAndValues.
    return shift(t + " " + i + mark + "00" + name);
}

// A stored [Sect2] line with one value per column.
std::string rules(int index, const std::vector<std::string>& values) {
    // The four-digit index, such as "0047", stays unshifted; only the label and the values go
    // through shift.
    std::string line = std::to_string(index);
    line.insert(0, 4 - line.size(), '0');
    // The index, a space and the 11-character label put the first value at character 16. Each
    // value takes 10 characters plus a separator, so value g starts at 16 + 11·g; the third value
    // (g = 2) starts at 38.
    line += " " + shift("label      ");
    for (auto v : values) {
        // Values are padded or cut to exactly 10 characters, which keeps every column at a fixed
        // offset.
        v.resize(10, ' ');
        line += shift(v) + shift(" ");
    }
    return line;
}

TEST(CharacterShift, IsAnInvolutionOnPlainText) {
    EXPECT_EQ(shift("P"), " ");
    EXPECT_EQ(shift(" "), "P");
    EXPECT_EQ(shift("0123456789"), "`abcdefghi");
    const std::string text = "Forty Thieves [x] ~!";
    // Applying shift twice gives back the original text, including the brackets and symbols.
    EXPECT_EQ(shift(shift(text)), text);
}

TEST(GamesFile, SectionsAndValues) {
    // Text before the first header, text after "[Sect1]" on its own line, and the whole [Other]
    // section must all be ignored. [SectS] holds shifted group ids.
    const std::vector<std::string> lines{
        "free text before the first section", "[Sect1] trailing text", game(5, 0, "A"),
        game(4, 1, "Hidden", '9'), game(4, 2, "B"), game(3, 3, "C"),
        "[Sect2]", rules(47, {"1", "2", "3"}), rules(283, {"-4", "5", "70000"}),
        "[Other]", "ignored", "[SectS]", shift("2"), shift("99")};
    auto s = gamesfile::splitSections(lines);
    ASSERT_TRUE(s.hasGameList);
    ASSERT_EQ(s.gameList.size(), 4u);
    // A game marked 9 stays in gameList, which still has four lines, but gameListLine yields
    // nothing for it.
    EXPECT_FALSE(gamesfile::gameListLine(s.gameList[1]));  // marked 9: left out
    EXPECT_EQ(*gamesfile::gameListLine(s.gameList[2]), "4   002000B");
    // The third game's value stands at characters 39-48.
    EXPECT_EQ(s.rules[0].substr(38, 10), shift("3         "));
    EXPECT_EQ(gamesfile::ruleValue(s.rules[0], 2), 3);
    EXPECT_EQ(gamesfile::ruleValue(s.rules[1], 0), -4);
    // A line with three values has no column 3, so the lookup is empty rather than zero.
    EXPECT_FALSE(gamesfile::ruleValue(s.rules[1], 3));
    RuleTable table;
    // An empty result means the column loaded. DamageIsReported shows that a damaged file gives a
    // result carrying a reason.
    EXPECT_FALSE(gamesfile::loadRuleColumn(s, 2, table));
    EXPECT_EQ(table[47], 3);
    // 70000 does not fit in 16 bits and wraps to 70000 − 65536 = 4464.
    EXPECT_EQ(table[283], static_cast<std::int16_t>(70000));  // truncated to 16 bits
    EXPECT_EQ(gamesfile::groupIds(s.selected), (std::vector<int>{2, 99}));
}

TEST(GamesFile, IndexFieldNamesTheParameter) {
    // Parameter 3 comes after 47 in the file, yet it lands at index 3, so the placement comes from
    // the index field and not from the line's position.
    auto s = gamesfile::splitSections({"[Sect2]", rules(47, {"12"}), rules(3, {"7"})});
    RuleTable table;
    EXPECT_FALSE(gamesfile::loadRuleColumn(s, 0, table));
    EXPECT_EQ(table[47], 12);
    EXPECT_EQ(table[3], 7);
}

TEST(GamesFile, DamageIsReported) {
    RuleTable table;
    // A file with no [Sect2] at all counts as damage.
    EXPECT_TRUE(gamesfile::loadRuleColumn(gamesfile::splitSections({"[Sect1]"}), 0, table));
    // A value that is not a number is reported, and the reason names the parameter.
    auto notNumber = gamesfile::loadRuleColumn(gamesfile::splitSections({"[Sect2]", rules(5, {"1x"})}), 0, table);
    ASSERT_TRUE(notNumber);
    EXPECT_NE(notNumber->reason.find("parameter 5"), std::string::npos);
    // The line "00" is too short to hold the four-digit index.
    EXPECT_TRUE(gamesfile::loadRuleColumn(gamesfile::splitSections({"[Sect2]", "00"}), 0, table));
    // A line with one value has no column 1.
    EXPECT_TRUE(gamesfile::loadRuleColumn(gamesfile::splitSections({"[Sect2]", rules(5, {"1"})}), 1, table));
}

TEST(CustomOverride, SetsTurnsDealsAndFill) {
    RuleTable r;
    r.set(rule::TableauPiles, 3);
    r.set(rule::Deals, 5);
    // The first three characters "003" set the turn count to 3. The checks then show Deals at -1,
    // rules 112 and 114 at 91, and rule 115 at 0.
    applyCustomOverride(r, "003-011");
    EXPECT_EQ(r[rule::StockTurnCount], 3);
    EXPECT_EQ(r[rule::Deals], -1);
    EXPECT_EQ(r[112], 91);
    EXPECT_EQ(r[114], 91);
    EXPECT_EQ(r[115], 0);
    // Non-digits after "002" still give a turn count of 2, and Deals and rule 112 read as they did
    // after the first override.
    applyCustomOverride(r, "002xx2");
    EXPECT_EQ(r[rule::StockTurnCount], 2);
    EXPECT_EQ(r[rule::Deals], -1);
    EXPECT_EQ(r[112], 91);
    // The leading "abc" cannot be read, so the turn count keeps its earlier 2.
    applyCustomOverride(r, "abc0013");
    EXPECT_EQ(r[rule::StockTurnCount], 2);
    EXPECT_EQ(r[rule::Deals], -1);
    EXPECT_EQ(r[113], 0);
}

// An engine on a small hand-made GAMES.DAT.
struct SmallFile : ::testing::Test {
    // The engine starts with no GAMES.DAT. MissingFileEndsTheStart shows that initialise then
    // fails, so each test installs its own file first.
    testing::TestEngine engine{false};
    // Every game's record is whole: a parameter the lines leave out stands at the
    // end of [Sect2] with zeros.
    void install(std::vector<std::string> lines) {
        const auto header = std::find(lines.begin(), lines.end(), "[Sect2]");
        if (header != lines.end()) {
            // [Sect2] ends at the next header line or at the end of the file.
            const auto end = std::find_if(header + 1, lines.end(), [](const std::string& l) { return l.starts_with("["); });
            std::vector<bool> given(kRuleCount, false);
            for (auto line = header + 1; line != end; ++line)
                if (auto index = gamesfile::ruleIndex(*line)) given[static_cast<size_t>(*index)] = true;
            std::vector<std::string> zeros;
            // Padding starts at parameter 1, so parameter 0 is never added. Each missing parameter
            // gets eight zero columns, more than any test here gives games.
            for (int k = 1; k < kRuleCount; ++k)
                if (!given[static_cast<size_t>(k)]) zeros.push_back(rules(k, std::vector<std::string>(8, "0")));
            // The zero lines are inserted before the next header so they stay inside [Sect2],
            // after the lines the test gave.
            lines.insert(end, zeros.begin(), zeros.end());
        }
        engine.folder.write("GAMES.DAT", files::joinLines(lines));
    }
    // Every start that fails in the SmallFile tests must show this exact message, with the full
    // path of GAMES.DAT.
    void expectTheFatalMessage() {
        ASSERT_FALSE(engine.host.messages.empty());
        EXPECT_EQ(engine.host.messages.back().title, "Error");
        EXPECT_EQ(engine.host.messages.back().text,
                  "Cannot find file:\r" + engine.folder.file("GAMES.DAT") +
                      "\rCopy the file into the directory that above is specified\ror reinstall the program.");
    }
    // Stores the id as the current game, then asks loadRuleTable, which returns false when the
    // game is refused.
    bool load(int id) {
        engine.state->settings.put(setting::GameId, std::to_string(id));
        return loadRuleTable(*engine.state);
    }
};

TEST_F(SmallFile, HiddenGameShiftsTheColumns) {
    std::vector<std::string> lines{"[Sect1]", game(5, 0, "A"), game(4, 1, "Hidden", '9'), game(4, 2, "B"),
                                   "[Sect2]"};
    // The values of other games are read by line: parameter k stands on line k.
    for (int k = 1; k <= 21; ++k) lines.push_back(rules(k, {std::to_string(k), "0", "0"}));
    lines.push_back(rules(21, {"10", "20", "30"}));
    install(lines);
    ASSERT_TRUE(engine.initialise());
    // Game 2 is the second visible game, so it reads column 1.
    EXPECT_EQ(engine.state->catalogue.GameColumn(2), 1);
    EXPECT_EQ(engine.state->catalogue.GameName(1), "");
    ASSERT_TRUE(load(2));
    EXPECT_EQ(engine.state->rules[21], 20);
    const auto values = readParametersOfGame(*engine.state, 0, {21, -1, 500, 3, 0, 0, 0, 0, 0});
    EXPECT_EQ(values[0], 21);
    EXPECT_EQ(values[1], -99);
    EXPECT_EQ(values[2], -99);
    EXPECT_EQ(values[3], 3);
}

TEST_F(SmallFile, EmptyAndDamagedGameLinesKeepTheLaterColumns) {
    // Lines after [Sect1]: A, an empty line, a line whose id is not digits, B with id 7, and
    // another empty line.
    install({"[Sect1]", game(5, 0, "A"), "", shift("5   x0x000Broken id"), game(4, 7, "B"), "",
             "[Sect2]", rules(21, {"10", "20", "30", "40"})});
    ASSERT_TRUE(engine.initialise());
    // Only the line that names a game is reported.
    ASSERT_EQ(engine.host.messages.size(), 1u);
    EXPECT_NE(engine.host.messages[0].text.find("Broken id"), std::string::npos);
    EXPECT_EQ(engine.state->catalogue.GameColumn(7), 3);
    ASSERT_TRUE(load(7));
    EXPECT_EQ(engine.state->rules[21], 40);
    EXPECT_EQ(engine.state->catalogue.AllGameNames(), (std::vector<std::string>{"A", "B"}));
    // The broken line is reported but never enters the catalogue, so its name finds no id.
    EXPECT_EQ(engine.state->catalogue.GameIdOfName("Broken id"), -1);
}

using Lines = std::vector<std::string>;

// Returns the position of the first line with the given start, or lines.size() when no line has
// it.
size_t lineStarting(const Lines& lines, std::string_view start) {
    return static_cast<size_t>(
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); }) -
        lines.begin());
}

// The [Sect2] line of parameter k.
std::string& ruleLine(Lines& lines, int k) {
    // The index as a rule line starts with it.
    const std::string index = formatFixed(k, 4);
    for (size_t i = lineStarting(lines, "[Sect2]") + 1; i < lines.size(); ++i)
        if (lines[i].starts_with(index)) return lines[i];
    // Throws, so that a case naming a parameter the file lacks fails the test instead of editing
    // some other line.
    throw std::logic_error("GAMES.DAT has no line for parameter " + index);
}

// The offset where game g's value starts within a rule line.
size_t columnAt(int g) { return gamesfile::kFirstValue + gamesfile::kColumnWidth * static_cast<size_t>(g); }

// The collection's own GAMES.DAT cut short or garbled inside a game's record:
// the start ends with the message of a missing file, as the program never
// offers a game it would deal an empty table.
TEST(DamagedGamesFile, ARecordThatCannotBeReadEndsTheStart) {
    const std::string built = testing::builtGamesDat();
    testing::TestEngine whole;
    ASSERT_TRUE(whole.initialise());
    // The column of the last game, taken from the complete file's catalogue.
    const int last = static_cast<int>(whole.state->catalogue.AllGameNames().size()) - 1;
    auto edited = [&](const std::function<void(Lines&)>& edit) {
        Lines lines = files::splitLines(built);
        edit(lines);
        return files::joinLines(lines);
    };
    // Each case yields the bytes written as GAMES.DAT. The cut cases keep the "\r\n" before
    // parameter 200's line, or stop 40 characters before the header that follows [Sect2].
    const std::pair<const char*, std::string> cases[] = {
        {"no bytes", ""},
        {"a few bytes", built.substr(0, 10)},
        {"half", built.substr(0, built.size() / 2)},
        {"cut at the end of a rule line", built.substr(0, built.find("\r\n" + formatFixed(200, 4)) + 2)},
        {"all but the rule section's last line",
         built.substr(0, built.find("\r\n[", built.find("[Sect2]")) - 40)},
        {"a value that is no number",
         edited([](Lines& l) { ruleLine(l, rule::TableauPiles).replace(columnAt(5), 2, shift("7x")); })},
        {"a line that ends before the last game's value",
         edited([&](Lines& l) { ruleLine(l, rule::TableauDeal).resize(columnAt(last)); })},
        {"a line that holds only its index", edited([](Lines& l) { ruleLine(l, rule::DeckCards).resize(4); })},
        {"no rule section", edited([](Lines& l) { l[lineStarting(l, "[Sect2]")] = "[Sect9]"; })},
        {"no game list", edited([](Lines& l) { l[lineStarting(l, "[Sect1]")] = "[Sect9]"; })},
    };
    for (const auto& [damage, content] : cases) {
        SCOPED_TRACE(damage);
        // A fresh engine per case, so the single expected message comes from that case alone.
        testing::TestEngine engine{false};
        engine.folder.write("GAMES.DAT", content);
        EXPECT_FALSE(engine.initialise());
        ASSERT_EQ(engine.host.messages.size(), 1u);
        EXPECT_EQ(engine.host.messages[0].title, "Error");
        EXPECT_EQ(engine.host.messages[0].text,
                  "Cannot find file:\r" + engine.folder.file("GAMES.DAT") +
                      "\rCopy the file into the directory that above is specified\ror reinstall the program.");
    }
}

// A list line cut inside its id names no game: it is reported, and every other
// game still deals its whole deck.
TEST(DamagedGamesFile, AListLineThatNamesNoGameLeavesOnlyThatGameOut) {
    testing::TestEngine whole;
    ASSERT_TRUE(whole.initialise());
    const int all = static_cast<int>(whole.state->catalogue.AllGameNames().size());
    testing::TestEngine engine{false};
    Lines lines = files::splitLines(testing::builtGamesDat());
    // The twelfth line of the list keeps 6 characters: the type field, the space and two of the
    // three id digits.
    lines[lineStarting(lines, "[Sect1]") + 11].resize(6);
    engine.folder.write("GAMES.DAT", files::joinLines(lines));
    ASSERT_TRUE(engine.initialise());
    ASSERT_EQ(engine.host.messages.size(), 1u);
    EngineState& s = *engine.state;
    EXPECT_EQ(static_cast<int>(s.catalogue.AllGameNames().size()), all - 1);
    // Ids without a name, including the one whose line was cut, are skipped. Every other game must
    // deal.
    for (int id = 0; id < all; ++id) {
        const std::string name = s.catalogue.GameName(id);
        if (name.empty()) continue;
        ASSERT_TRUE(engine.deal(id, "5")) << name;
        int cards = 0;
        for (const auto& line : buildSnapshot(s))
            for (size_t at = 0; at + 4 <= line.size(); at += 4) cards += line.compare(at, 3, "000") != 0;
        // The count must match the cards the rules keep on the table, so no game deals a short
        // table because of the damaged line.
        EXPECT_EQ(cards, static_cast<int>(testing::cardsKept(s.rules, testing::cardsOnTable(s)).size())) << name;
    }
}

// Damaged records of GAM_CUST.DAT: a game that cannot be played is refused by
// name, one whose override cannot be read plays as its base game, and the
// built-in games go on.
TEST(DamagedCustomGames, RefuseOnlyTheGameConcerned) {
    struct Case {
        const char* damage;
        std::string record;  // the lines of one record, after the header
        bool plays;
        // StockTurnCount after a successful deal. Cases with an unreadable override expect 1, the
        // value the base game plays with.
        int turned;  // rule 21 when it plays
    };
    // The name field padded to 50 characters. The record head is the id 8000, this name and a
    // four-digit base id.
    const std::string name = "Mine" + std::string(46, ' ');
    const Case cases[] = {
        {"a sound record", "8000" + name + "0000\r\n0030011\r\n", true, 3},
        {"an override that is no number", "8000" + name + "0000\r\nabc-011\r\n", true, 1},
        {"an override cut short", "8000" + name + "0000\r\n00\r\n", true, 1},
        {"a base that is no number", "8000" + name + "00x0\r\n0030011\r\n", false, 0},
        {"a base that is no game", "8000" + name + "0777\r\n0030011\r\n", false, 0},
        {"a record cut before its override", "8000" + name + "0000\r\n", false, 0},
        {"a head cut before its base", "8000Mine\r\n0030011\r\n", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        testing::TestEngine engine;
        engine.folder.write("DATA/GAM_CUST.DAT", "[R-0301]\r\n" + c.record);
        ASSERT_TRUE(engine.initialise());
        // Messages are counted before the deal, so only a refusal raised by the deal is checked.
        const size_t shown = engine.host.messages.size();
        EXPECT_EQ(engine.deal(8000, "5"), c.plays);
        if (c.plays) {
            EXPECT_EQ(engine.state->rules[rule::StockTurnCount], c.turned);
        } else {
            ASSERT_EQ(engine.host.messages.size(), shown + 1);
            EXPECT_NE(engine.host.messages.back().text.find("Mine"), std::string::npos);
        }
        // After any outcome for the custom game, the built-in game 1 must still deal.
        EXPECT_TRUE(engine.deal(1, "5"));
    }
}

TEST_F(SmallFile, CustomizedGameLoadsItsBaseWithTheOverride) {
    // The base game A has 1 for parameters 21 and 13, and 13 for parameters 112 and 113. The
    // override must replace each of these.
    install({"[Sect1]", game(5, 0, "A"), "[Sect2]", rules(21, {"1"}), rules(13, {"1"}), rules(284, {"2"}),
             rules(112, {"13"}), rules(113, {"13"})});
    // Custom game 8000 uses base 0000, which is game A, with the override "003-011".
    engine.folder.write("DATA/GAM_CUST.DAT", "[R-0301]\r\n8000" + std::string("Mine") + std::string(46, ' ') +
                                                 "0000\r\n003-011\r\n");
    ASSERT_TRUE(engine.initialise());
    ASSERT_TRUE(load(8000));
    EXPECT_EQ(engine.state->rules[21], 3);
    EXPECT_EQ(engine.state->rules[13], -1);
    EXPECT_EQ(engine.state->rules[112], 91);
    EXPECT_EQ(engine.state->rules[113], 91);
}

TEST_F(SmallFile, MissingFileEndsTheStart) {
    EXPECT_FALSE(engine.initialise());
    ASSERT_EQ(engine.host.messages.size(), 1u);
    expectTheFatalMessage();
}

// A file that offers a game it cannot deal ends the start as a missing one does.
TEST_F(SmallFile, AFileWithoutAPlayableListEndsTheStart) {
    // Three files that cannot start: one whose second game's value is "zz", one with no [Sect1],
    // and one whose list holds only empty lines.
    const std::vector<std::vector<std::string>> files{
        {"[Sect1]", game(5, 0, "Good"), game(5, 1, "Bad"), "[Sect2]", rules(21, {"1", "zz"})},
        {"[Sect2]", rules(21, {"1"})},
        {"[Sect1]", "", "", "[Sect2]", rules(21, {"1"})},
    };
    for (const auto& lines : files) {
        SCOPED_TRACE(lines[1]);
        install(lines);
        EXPECT_FALSE(engine.initialise());
        ASSERT_EQ(engine.host.messages.size(), 1u);
        expectTheFatalMessage();
        // The same engine is reused for the next file, so its messages are cleared to keep the
        // count of one per file.
        engine.host.messages.clear();
    }
}

// GAMES.DAT cut short after the start: the game is refused by name, never
// dealt with the parameters that were lost.
TEST_F(SmallFile, ARecordCutAfterTheStartIsRefusedByName) {
    install({"[Sect1]", game(5, 0, "Good"), "[Sect2]", rules(21, {"1"})});
    ASSERT_TRUE(engine.initialise());
    ASSERT_TRUE(load(0));
    const std::string whole = engine.folder.read("GAMES.DAT");
    // The file is cut at parameter 200's index. That line exists because install padded in every
    // missing parameter.
    engine.folder.write("GAMES.DAT", whole.substr(0, whole.find(formatFixed(200, 4))));
    // The second load rereads GAMES.DAT, so it sees the cut file and not the values it loaded
    // first.
    EXPECT_FALSE(load(0));
    ASSERT_EQ(engine.host.messages.size(), 1u);
    EXPECT_NE(engine.host.messages[0].text.find("Good"), std::string::npos);
    EXPECT_NE(engine.host.messages[0].text.find("parameter 200 is missing"), std::string::npos);
}

}  // namespace
}  // namespace tarvelle
