// The game definition files and their compilation into GAMES.DAT.
#include "tools/gamesdat/GameDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/Files.h"
#include "tests/support/TempFolder.h"

namespace tarvelle::gamedefs {
namespace {

// Reads every file ending in .game from the definitions folder and parses it. A file that fails to
// parse records a test failure and is left out, so the other tests still see the rest of the
// collection.
std::vector<GameDefinition> collection() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(TARVELLE_GAME_DEFINITIONS))
        if (entry.path().extension() == ".game") paths.push_back(entry.path().string());
    // directory_iterator gives no defined order. Sorting the paths gives the encoding below the
    // same input order on every run and every platform.
    std::sort(paths.begin(), paths.end());
    std::vector<GameDefinition> games;
    for (const auto& path : paths) {
        Error error;
        // The path is passed as the source name, so parse errors and g.source name the file; on
        // failure the returned value is empty and error.message says why.
        auto game = parseDefinition(*files::readFile(path), path, error);
        EXPECT_TRUE(game) << error.message;
        if (game) games.push_back(*game);
    }
    return games;
}

// Checks three round trips against the built GAMES.DAT. Encoding the parsed files must give its
// exact bytes, and so must decoding it and encoding again. Each decoded game, written back out as
// definition text and parsed again, must give the same rule values.
TEST(GamesDat, DecodingAndEncodingGiveTheSameBytes) {
    const std::string built = testing::builtGamesDat();
    const auto games = collection();
    EXPECT_EQ(encodeGamesDat(games), built);
    Error error;
    auto decoded = decodeGamesDat(built, error);
    ASSERT_TRUE(decoded) << error.message;
    EXPECT_EQ(encodeGamesDat(*decoded), built);
    // The decoded definitions read back as the same games.
    for (const auto& game : *decoded) {
        // formatDefinition turns a decoded game back into definition text; "decoded" stands in the
        // place of a file name in any error message.
        auto again = parseDefinition(formatDefinition(game), "decoded", error);
        ASSERT_TRUE(again) << error.message << "\n" << formatDefinition(game);
        // Only the values array is compared here, and the game's name tells which game failed.
        EXPECT_EQ(again->values, game.values) << game.name;
    }
}

// The whole collection must pass checkCollection, and id 1 must be FreeCell. Every game needs help
// text, and its file must be named as definitionFileName derives from the definition.
TEST(GamesDat, EveryDefinitionIsARealGameWithItsHelp) {
    const auto games = collection();
    Error error;
    EXPECT_TRUE(checkCollection(games, error)) << error.message;
    // find_if returns end() when no game has id 1; the ASSERT stops the test before that iterator
    // is dereferenced.
    auto freecell = std::find_if(games.begin(), games.end(), [](const auto& g) { return g.id == 1; });
    ASSERT_NE(freecell, games.end());
    EXPECT_EQ(freecell->name, "FreeCell");
    for (const auto& g : games) {
        EXPECT_FALSE(g.help.empty()) << g.source;
        // g.source holds the full path given to parseDefinition, so only its last component is
        // compared.
        EXPECT_EQ(definitionFileName(g), std::filesystem::path(g.source).filename().string());
    }
}

// A game whose piles cannot take a card, or whose stock cannot be played, is
// unplayable however well it deals: every group a game uses is laid out, every
// pile may hold cards, and a stock that is dealt cards has somewhere to send them.
TEST(GamesDat, EveryGameLaysOutAndCanPlayWhatItDeals) {
    // Hidden games are not checked. SCOPED_TRACE adds the file's path to every failure in this
    // pass of the loop.
    for (const auto& g : collection()) {
        if (g.hidden) continue;
        SCOPED_TRACE(g.source);
        auto v = [&](int index) { return g.values[static_cast<size_t>(index)]; };
        const int tableau = v(rule::TableauPiles);
        // A group with a nonzero count must have a nonzero style. Foundations must take at least
        // one card; for tableau piles, -1 is accepted alongside any positive count, and 0 is
        // refused.
        if (v(rule::Foundations) > 0) {
            EXPECT_NE(v(rule::FoundationStyle), 0);
            EXPECT_GT(v(rule::FoundationMost), 0) << "foundations that take no card";
        }
        if (tableau > 0) {
            EXPECT_NE(v(rule::TableauStyle), 0);
            EXPECT_TRUE(v(rule::TableauMost) == -1 || v(rule::TableauMost) > 0) << "tableau piles that take no card";
        }
        if (v(rule::Reserves) > 0) {
            EXPECT_NE(v(rule::ReserveStyle), 0);
        }
        if (v(rule::SecondWastePiles) > 0) {
            EXPECT_NE(v(rule::SecondWasteStyle), 0);
        }
        if (v(rule::StockPiles) > 0) {
            EXPECT_NE(v(rule::StockStyle), 0);
        }
        // The waste that a stock press turns cards onto is laid out beside the stock.
        EXPECT_EQ(v(rule::HasWaste) == 1, v(rule::StockPiles) == 2);
        // A stock that deals cards needs a press that sends them somewhere: a waste, a deal in
        // rows to the tableau or reserve, or a second waste with a style.
        if (v(rule::StockDeal) > 0) {
            EXPECT_EQ(v(rule::HasStock), 1);
            // The tableau row-deal values lie at consecutive indices, one per pile, so with 7
            // piles this reads TableauRowDeal and TableauRowDeal + 6. Without the tableau > 0
            // guard, 0 piles would read index TableauRowDeal - 1.
            const bool rowDeals = (tableau > 0 && (v(rule::TableauRowDeal) != 0 || v(rule::TableauRowDeal + tableau - 1) != 0)) ||
                                  v(rule::ReserveRowDeal) != 0;
            EXPECT_TRUE(v(rule::HasWaste) == 1 || rowDeals || v(rule::SecondWasteStyle) != 0)
                << "a stock that no press can deal from";
        }
    }
}

// The arguments are the given values, a count and a block size. The last value repeats up to the
// count and zeros fill to the size: {1,2,3}, 5, 8 gives 1,2,3,3,3,0,0,0. Given values are never
// cut by the count: {1,2,3} with count 2 still keeps all three, and {4} with count 0 keeps the 4.
TEST(GameDefinition, ListsExpandOverTheirBlock) {
    EXPECT_EQ(expandList({1, 2, 3}, 5, 8), (std::vector<int>{1, 2, 3, 3, 3, 0, 0, 0}));
    EXPECT_EQ(expandList({4}, 0, 3), (std::vector<int>{4, 0, 0}));
    EXPECT_EQ(expandList({1, 2, 3}, 2, 4), (std::vector<int>{1, 2, 3, 0}));
}

// The words in marks and groups set the wide, isNew and children flags. tableau.deal = 3 2 over 4
// piles expands from index 291 to 3,2,2,2, leaving index 295 at 0. The word mostly_chance is
// stored as 3 at index 369, and p9 sets parameter 9 by number. Help text loses its leading and
// trailing blank lines, and lines starting with # stay as text.
TEST(GameDefinition, ValuesByNameAndWord) {
    Error error;
    auto g = parseDefinition(
        "[game]\nid = 12\nname = Test Game\ntype = 7\nmarks = wide new\ngroups = children\n"
        "[rules]\ndeck_cards = 52\nhighest_score = -52\ntableau_piles = 4\ntableau.deal = 3 2\ngroup.skill = mostly_chance\n"
        "p9 = -3\n"
        "[help]\n\nFirst line.\n# kept as text\n\n",
        "t.game", error);
    ASSERT_TRUE(g) << error.message;
    EXPECT_TRUE(g->wide && g->isNew && g->children && !g->hidden);
    EXPECT_EQ(g->values[291], 3);
    EXPECT_EQ(g->values[294], 2);
    EXPECT_EQ(g->values[295], 0);
    EXPECT_EQ(g->values[369], 3);
    EXPECT_EQ(g->values[9], -3);
    EXPECT_EQ(g->help, "First line.\n# kept as text\n");
}

// Each mistake must be refused, with a message containing the given text. Full messages start with
// the file name and the 1-based line of the fault, such as 6 for the first line after [rules].
// Values must fit 16 bits, foundations lie from 0 to 16, and lists hold at most 8 values.
// deck_cards is at most 52 or else 104. A named parameter can't be set by number, and the name
// must be plain characters.
TEST(GameDefinition, MistakesAreRefusedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"[game]\nid = 1\nname = A\ntype = 1\n[rules]\ntableau_pile = 4\n", "t.game:6: unknown rule tableau_pile"},
        {"[game]\nid = 1\nname = A\ntype = 1\n[rules]\ndeals = 1\ndeals = 2\n", "t.game:7: the key deals is given twice"},
        {"[game]\nid = 1\nname = A\ntype = 1\n[rules]\ndeals = x\n", "t.game:6: the value x of deals is not a number"},
        {"[game]\nid = 1\nname = A\ntype = 1\n[rules]\ndeals = 40000\n", "does not fit in 16 bits"},
        {"[game]\nid = 1\nname = A\ntype = 1\n[rules]\nfoundations = 17\n", "foundations must lie from 0 to 16"},
        {"[game]\nid = 1\nname = A\ntype = 1\n[rules]\nreserve.deal = 1 1 1 1 1 1 1 1 1\n", "at most 8 values"},
        {"[game]\nid = 1\nname = A\ntype = 1\n[rules]\ndeck_cards = 60\n", "deck_cards must be at most 52, or 104"},
        {"[game]\nid = 1\nname = A\ntype = 1\n[rules]\np47 = 3\n", "parameter 47 has a name: game_kind"},
        {"[game]\nid = 1\nname = A\ntype = 1\n[rules]\np374 = 3\n", "does not exist"},
        {"[game]\nname = A\ntype = 1\n", "needs an id"},
        {"[game]\nid = 1\nname = Caf\xc3\xa9\ntype = 1\n", "plain characters"},
        {"[game]\nid = 1\nname = A\ntype = 1\ncolour = red\n", "unknown key colour"},
        {"[game]\nid = 1\nname = A\ntype = 1\n[layout]\n", "unknown section"},
    };
    // A substring search lets a case give just the part of the message it cares about.
    for (const auto& [text, message] : cases) {
        Error error;
        EXPECT_FALSE(parseDefinition(text, "t.game", error)) << text;
        EXPECT_NE(error.message.find(message), std::string::npos) << error.message;
    }
}

// Parameter 45 is the highest score the game's scoring reaches: the made-up
// hi-scores and the overall score's maxima are drawn from it.
TEST(GameDefinition, TheHighestScoreIsOneTheScoringReaches) {
    const std::string head = "[game]\nid = 1\nname = A\ntype = 1\n[rules]\n";
    const std::string fourFoundations = "deck_cards = 52\nfoundations = 4\nfoundation_most = 13\n";
    // From these four foundations of 13 the parser derives 208 as the only accepted highest_score.
    // A missing value, 209 and -1 are all refused, and a game of game_kind 9 must give -1.
    const std::pair<std::string, const char*> refused[] = {
        {fourFoundations, "highest_score must be 208, the highest score that the game's scoring reaches"},
        {fourFoundations + "highest_score = 209\n", "highest_score must be 208"},
        {fourFoundations + "highest_score = -1\n", "highest_score must be 208"},
        {"deck_cards = 52\ngame_kind = 9\nhighest_score = 0\n", "highest_score must be -1: the game keeps no score"},
    };
    for (const auto& [rules, message] : refused) {
        Error error;
        EXPECT_FALSE(parseDefinition(head + rules, "t.game", error)) << rules;
        EXPECT_NE(error.message.find(message), std::string::npos) << error.message;
    }
    // The same rules are accepted once highest_score matches what the parser derives.
    Error error;
    EXPECT_TRUE(parseDefinition(head + fourFoundations + "highest_score = 208\n", "t.game", error)) << error.message;
    EXPECT_TRUE(parseDefinition(head + "deck_cards = 52\ngame_kind = 9\nhighest_score = -1\n", "t.game", error))
        << error.message;
}

// Ids must be unique, and the message names the later file and the one that used the id first.
// Names clash regardless of case, so ALPHA against Alpha is refused.
TEST(GameDefinition, CollectionRefusesTwiceUsedIdsAndNames) {
    GameDefinition a, b;
    a.id = 1, a.name = "Alpha", a.source = "a.game";
    b.id = 1, b.name = "Beta", b.source = "b.game";
    Error error;
    EXPECT_FALSE(checkCollection({a, b}, error));
    EXPECT_EQ(error.message, "b.game: the id 1 is used by a.game too");
    b.id = 2, b.name = "ALPHA";
    EXPECT_FALSE(checkCollection({a, b}, error));
    b.name = "Beta";
    EXPECT_TRUE(checkCollection({a, b}, error));
}

// The hidden game is passed first, yet decoding gives the shown game at index 0 with its value 5.
// The hidden game comes back still marked hidden, and encoding the decoded list gives the same
// bytes.
TEST(GameDefinition, HiddenGamesKeepNoColumn) {
    GameDefinition shown, hidden;
    shown.id = 0, shown.name = "Shown", shown.values[21] = 5;
    hidden.id = 1, hidden.name = "Hidden", hidden.hidden = true, hidden.values[21] = 9;
    const std::string stored = encodeGamesDat({hidden, shown});
    Error error;
    auto decoded = decodeGamesDat(stored, error);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 2u);
    EXPECT_EQ((*decoded)[0].values[21], 5);
    EXPECT_TRUE((*decoded)[1].hidden);
    EXPECT_EQ(encodeGamesDat(*decoded), stored);
}

}  // namespace
}  // namespace tarvelle::gamedefs
