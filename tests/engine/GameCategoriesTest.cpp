// The categories of the game selection tree and the lost-games list of the game log.
#include <gtest/gtest.h>

#include "engine/GameCategories.h"
#include "engine/RecordsReader.h"

namespace tarvelle {
namespace {

// Four built-in games with Yukon the only one not selected, one custom game, and favourites that
// mix an exact name, other letter cases and a name that is no game.
CatalogueView smallCatalogue() {
    CatalogueView v;
    // Each call appends one game, so v.games is in call order. Any name order in gamesOf's results
    // comes from gamesOf itself.
    auto game = [&](int id, const char* name, int type, int time, bool selected) {
        GameFacts g;
        g.id = id;
        g.name = name;
        g.type = type;
        g.time = time;
        g.selected = selected;
        v.games.push_back(g);
    };
    game(0, "Klondike", 5, 1, true);
    game(1, "FreeCell", 4, 1, true);
    game(5, "Yukon", 5, 0, false);
    game(7, "golf", 7, 2, true);
    // A custom game with id 8000. The Customized check expects its type to come out as
    // kCustomGameType.
    v.customGames.push_back({"Easy Klondike", 8000, 0, "0030011"});
    v.favourites = {"Yukon", "No Such Game", "easy klondike", "FREECELL"};
    return v;
}

std::vector<std::string> names(const std::vector<GameNode>& nodes) {
    std::vector<std::string> out;
    for (const auto& n : nodes) out.push_back(n.name);
    return out;
}

TEST(GameCategories, EachCategoryListsItsGames) {
    const CatalogueView v = smallCatalogue();
    using V = std::vector<std::string>;
    // Names are ordered without regard to case: lowercase "golf" sorts between FreeCell and
    // Klondike, where a byte comparison would put it last. The custom game is not part of
    // AllGames.
    EXPECT_EQ(names(gamesOf(category::AllGames, v)), (V{"FreeCell", "golf", "Klondike", "Yukon"}));
    EXPECT_EQ(names(gamesOf(-202030, v)), (V{"Klondike", "Yukon"}));  // Klondike type
    EXPECT_EQ(names(gamesOf(-203010, v)), (V{"golf"}));               // quick
    EXPECT_EQ(names(gamesOf(-203030, v)), (V{"Yukon"}));              // long
    // Yukon was added with selected false, so it is the one game left out here.
    EXPECT_EQ(names(gamesOf(category::Selected, v)), (V{"FreeCell", "golf", "Klondike"}));
    // Favourites keep the file's order and leave out names that are no game.
    EXPECT_EQ(names(gamesOf(category::Favorites, v)), (V{"Yukon", "Easy Klondike", "FreeCell"}));
    // front() needs a non-empty list, and the single custom game makes it so.
    EXPECT_EQ(gamesOf(category::Customized, v).front().type, kCustomGameType);
    EXPECT_TRUE(gamesOf(category::NewGames, v).empty());
}

TEST(GameCategories, TheTreeAndItsPictures) {
    EXPECT_EQ(categoryPath(-202030), (std::vector<int>{category::FoldersList, category::GameType, -202030}));
    EXPECT_EQ(categoryPath(-205050), (std::vector<int>{category::FoldersList, category::GameGroups, category::BySkill, -205050}));
    EXPECT_EQ(childCategories(category::GameType).size(), 17u);
    EXPECT_EQ(typeImage(5), "TREE5_KLONDIKE_TYPE");
    EXPECT_EQ(typeImage(kCustomGameType), "TREE5_CUSTOMIZED_GAMES");
}

// Every record defaults to game id 3, the id lostGames is asked about below, and to the same
// player.
GameLogEntry record(const char* number, bool won, const char* date, const char* time = "10:00:00") {
    GameLogEntry e;
    e.gameNumber = number;
    e.gameId = 3;
    e.won = won;
    e.date = date;
    e.time = time;
    e.player = "Player 1";
    return e;
}

TEST(LostGames, LostAndNeverWonOnceEachNewestFirst) {
    std::vector<GameLogEntry> log{record("0000000000007", false, "20240101"),
                                  record("0000000000007", false, "20240301"),
                                  record("0000000000009", false, "20240201"),
                                  record("0000000000009", true, "20240401"),
                                  record("0000000000011", false, "20240501"),
                                  record("0000000000012", false, "20240102")};
    // The last record is moved to game 4, so number ...12 is excluded by the game filter even
    // though it was never won.
    log.back().gameId = 4;
    const auto lost = lostGames(log, 3);
    // For game 3, number 7 is lost twice and kept once, number 9 is lost and then won so it is
    // dropped, and number 11 is lost once. That gives two entries.
    ASSERT_EQ(lost.size(), 2u);
    // Newest first: the record for 11 is later than both records for 7.
    EXPECT_EQ(lost[0].gameNumber, "0000000000011");
    EXPECT_EQ(lost[1].gameNumber, "0000000000007");
    EXPECT_EQ(lost[1].date, "20240101");  // the first record of the number in key order
}

}  // namespace
}  // namespace tarvelle
