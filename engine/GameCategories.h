// The categories of the game selection tree: every category node with its
// code, caption and pictures, and the games that fill each one.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/MainGame.h"

namespace tarvelle {

namespace category {
inline constexpr int Favorites = -10;
inline constexpr int FoldersList = -20;
inline constexpr int Selected = -2010;
inline constexpr int Customized = -2070;
inline constexpr int GameType = -2020;
inline constexpr int GameGroups = -1;
inline constexpr int ByTime = -2030;
inline constexpr int ByDifficulty = -2040;
inline constexpr int BySkill = -2050;
inline constexpr int ByChance = -2060;
inline constexpr int OtherGroups = -2090;
inline constexpr int Original = -209010;
inline constexpr int Children = -209020;
inline constexpr int NewGames = -2080;
inline constexpr int AllGames = -30;
// The two hint nodes of empty favourites and customized games.
inline constexpr int FavoritesHint = -2;
inline constexpr int CustomizedHint = -3;
}  // namespace category

struct Category {
    int code;
    int caption;  // offset in the string table
    int parent;   // 0 for a top node
    std::string_view closedImage, openImage;
};

// Every category node in the order of the tree.
std::span<const Category> categories();
const Category* categoryOf(int code);
std::vector<int> childCategories(int code);
// The category codes from the top of the tree down to the code itself.
std::vector<int> categoryPath(int code);

struct TypeCategory {
    int code;
    int type;  // the type number of the game list
    int caption;
    std::string_view image;
};
std::span<const TypeCategory> typeCategories();
// The picture of a game node of the type; customized games have their own.
std::string_view typeImage(int type);

// What the tree knows of one game.
struct GameFacts {
    int id = -1;
    std::string name;
    int type = 0;
    bool isNew = false;
    int time = -1, difficulty = -1, skill = -1, chance = -1;  // rules 367-370
    int chanceWins = 0, chanceOutOf = 0;                     // rules 371 and 372: about 371 in 372
    int deals = 0;                                           // rule 13, -1 unlimited
    int cards = 0;                                           // rule 287
    bool selected = false, original = false, children = false;
};

struct CatalogueView {
    std::vector<GameFacts> games;       // the built-in games
    std::vector<CustomGame> customGames;  // in store order
    std::vector<std::string> favourites;  // names, in file order
};

struct GameNode {
    int id;
    std::string name;
    int type;
};

struct EngineState;

// The facts of every built-in game from one reading of GAMES.DAT, the
// customized games and the favourites; values that cannot be read stay -1 or 0.
CatalogueView loadCatalogueView(const EngineState& state);
const GameFacts* factsOf(const CatalogueView& view, int id);

// The games a category lists: by name, except favourites (file order) and
// customized games (store order). Names that are no longer games are left out.
std::vector<GameNode> gamesOf(int code, const CatalogueView& view);

}  // namespace tarvelle
