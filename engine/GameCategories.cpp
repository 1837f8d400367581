// The category table of the game selection tree and the filling of its categories.
#include "engine/GameCategories.h"

#include <algorithm>

#include "engine/EngineState.h"
#include "engine/GamesFile.h"
#include "engine/StringTable.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace tarvelle {

namespace {

using namespace category;

// The table lists the nodes in tree order. Each entry gives a code, a caption offset, its parent's
// code (0 for a top node) and the closed and open pictures. childCategories returns children in
// this order, so reordering entries reorders the tree. Every parent code used here also has its
// own entry.
constexpr Category kCategories[] = {
    {Favorites, str::FavoriteGames, 0, "S_TREE1", "S_TREE2"},
    {FoldersList, str::FoldersList, 0, "D_TREE1", "D_TREE2"},
    {Selected, str::SelectedGames, FoldersList, "F_TREE1", "F_TREE2"},
    {Customized, str::CustomizedGames, FoldersList, "C_TREE1", "C_TREE2"},
    {GameType, str::GameType, FoldersList, "D_TREE1", "D_TREE2"},
    {-202005, str::TypeBakersDozen, GameType, "TREE1", "TREE2"},
    {-202010, str::TypeCanfield, GameType, "TREE1", "TREE2"},
    {-202015, str::TypeFan, GameType, "TREE1", "TREE2"},
    {-202020, str::TypeFortyThieves, GameType, "TREE1", "TREE2"},
    {-202025, str::TypeFreeCell, GameType, "TREE1", "TREE2"},
    {-202030, str::TypeKlondike, GameType, "TREE1", "TREE2"},
    {-202035, str::TypePairing, GameType, "TREE1", "TREE2"},
    {-202040, str::TypeRow, GameType, "TREE1", "TREE2"},
    {-202045, str::TypeSimple, GameType, "TREE1", "TREE2"},
    {-202050, str::TypeSpider, GameType, "TREE1", "TREE2"},
    {-202055, str::TypeOneDeck, GameType, "TREE1", "TREE2"},
    {-202060, str::TypeTwoDeck, GameType, "TREE1", "TREE2"},
    {-202070, str::TypePuzzle, GameType, "TREE1", "TREE2"},
    {-202080, str::TypeAdding, GameType, "TREE1", "TREE2"},
    {-202090, str::TypeMemory, GameType, "TREE1", "TREE2"},
    {-202100, str::TypeBeleagueredCastle, GameType, "TREE1", "TREE2"},
    {-202110, str::TypeQueenOfItaly, GameType, "TREE1", "TREE2"},
    {GameGroups, str::GameGroups, FoldersList, "I_TREE1", "I_TREE2"},
    {ByTime, str::ByGameTime, GameGroups, "TREE1", "TREE2"},
    {-203010, str::TimeQuick, ByTime, "TREE1", "TREE2"},
    {-203020, str::TimeMedium, ByTime, "TREE1", "TREE2"},
    {-203030, str::TimeLong, ByTime, "TREE1", "TREE2"},
    {ByDifficulty, str::ByDifficulty, GameGroups, "TREE1", "TREE2"},
    {-204010, str::DifficultyEasy, ByDifficulty, "TREE1", "TREE2"},
    {-204020, str::DifficultyMedium, ByDifficulty, "TREE1", "TREE2"},
    {-204030, str::DifficultyHard, ByDifficulty, "TREE1", "TREE2"},
    {BySkill, str::BySkill, GameGroups, "TREE1", "TREE2"},
    {-205050, str::SkillChanceOnly, BySkill, "TREE1", "TREE2"},
    {-205040, str::SkillMostlyChance, BySkill, "TREE1", "TREE2"},
    {-205030, str::SkillModerate, BySkill, "TREE1", "TREE2"},
    {-205020, str::SkillMostlySkill, BySkill, "TREE1", "TREE2"},
    {-205010, str::SkillDifficult, BySkill, "TREE1", "TREE2"},
    {ByChance, str::ByChance, GameGroups, "TREE1", "TREE2"},
    {-206010, str::ChanceVeryLow, ByChance, "TREE1", "TREE2"},
    {-206020, str::ChanceLow, ByChance, "TREE1", "TREE2"},
    {-206030, str::ChanceMedium, ByChance, "TREE1", "TREE2"},
    {-206040, str::ChanceHigh, ByChance, "TREE1", "TREE2"},
    {-206050, str::ChanceVeryHigh, ByChance, "TREE1", "TREE2"},
    {OtherGroups, str::OtherGroups, FoldersList, "T_TREE1", "T_TREE2"},
    {Original, str::OriginalGames, OtherGroups, "TREE1", "TREE2"},
    {Children, str::GamesForChildren, OtherGroups, "TREE1", "TREE2"},
    {NewGames, str::NewGames, FoldersList, "C_TREE1", "C_TREE2"},
    {AllGames, str::AllGames, 0, "TREE1", "TREE2"},
};

// Links each game-type category code to the type number of the game list and to its picture. The
// codes are the same as those of the GameType children in kCategories, and gamesOf matches on
// them.
constexpr TypeCategory kTypes[] = {
    {-202005, 12, str::TypeBakersDozen, "TREE5_BAKERSDOZEN_TYPE"},
    {-202010, 2, str::TypeCanfield, "TREE5_CANFIELD_TYPE"},
    {-202015, 11, str::TypeFan, "TREE5_FAN_TYPE"},
    {-202020, 3, str::TypeFortyThieves, "TREE5_FORTYTHIEVES_TYPE"},
    {-202025, 4, str::TypeFreeCell, "TREE5_FREECELL_TYPE"},
    {-202030, 5, str::TypeKlondike, "TREE5_KLONDIKE_TYPE"},
    {-202035, 6, str::TypePairing, "TREE5_PAIRING_TYPE"},
    {-202040, 13, str::TypeRow, "TREE5_ROW_TYPE"},
    {-202045, 7, str::TypeSimple, "TREE5_SIMPLEGAMES_TYPE"},
    {-202050, 8, str::TypeSpider, "TREE5_SPIDER_TYPE"},
    {-202055, 9, str::TypeOneDeck, "TREE5_1DECK_TYPE"},
    {-202060, 10, str::TypeTwoDeck, "TREE5_2DECK_TYPE"},
    {-202070, 14, str::TypePuzzle, "TREE5_PUZZLE_TYPE"},
    {-202080, 15, str::TypeAdding, "TREE5_ADDITION_TYPE"},
    {-202090, 16, str::TypeMemory, "TREE5_MEMORY_TYPE"},
    {-202100, 17, str::TypeBeleagueredCastle, "TREE5_BELEAGUEREDCASTLE_TYPE"},
    {-202110, 18, str::TypeQueenOfItaly, "TREE5_QUEENOFITALY_TYPE"},
};

// The group leaves: the rule value (367-370) that each collects.
struct GroupLeaf {
    int code;
    // A pointer to member that selects which GameFacts field the leaf compares against value.
    int GameFacts::*field;
    int value;
};
// Each leaf collects the games whose chosen field equals the value; for example, -203010 collects
// games whose time is 2. Time, skill and chance values run downward as the leaf codes run upward.
// Games whose value could not be read hold -1 and fall in no leaf.
constexpr GroupLeaf kGroupLeaves[] = {
    {-203010, &GameFacts::time, 2},       {-203020, &GameFacts::time, 1},       {-203030, &GameFacts::time, 0},
    {-204010, &GameFacts::difficulty, 0}, {-204020, &GameFacts::difficulty, 1}, {-204030, &GameFacts::difficulty, 2},
    {-205050, &GameFacts::skill, 4},      {-205040, &GameFacts::skill, 3},      {-205030, &GameFacts::skill, 2},
    {-205020, &GameFacts::skill, 1},      {-205010, &GameFacts::skill, 0},      {-206010, &GameFacts::chance, 4},
    {-206020, &GameFacts::chance, 3},     {-206030, &GameFacts::chance, 2},     {-206040, &GameFacts::chance, 1},
    {-206050, &GameFacts::chance, 0},
};

// Copies only the id, the name and the type into the tree node.
GameNode nodeOf(const GameFacts& g) { return {g.id, g.name, g.type}; }

}  // namespace

std::span<const Category> categories() { return kCategories; }

// A linear search that returns nullptr for unknown codes, including 0.
const Category* categoryOf(int code) {
    for (const Category& c : kCategories)
        if (c.code == code) return &c;
    return nullptr;
}

// Children come in table order; code 0 yields the top nodes Favorites, FoldersList and AllGames.
std::vector<int> childCategories(int code) {
    std::vector<int> out;
    for (const Category& c : kCategories)
        if (c.parent == code) out.push_back(c.code);
    return out;
}

// Walks up through the parents, inserting each at the front. For example, -203010 has parent
// ByTime (-2030), then GameGroups (-1), then FoldersList (-20), which gives the path [-20, -1,
// -2030, -203010]. An unknown code gives an empty path.
std::vector<int> categoryPath(int code) {
    std::vector<int> path;
    for (const Category* c = categoryOf(code); c; c = c->parent ? categoryOf(c->parent) : nullptr)
        path.insert(path.begin(), c->code);
    return path;
}

std::span<const TypeCategory> typeCategories() { return kTypes; }

// The customized type is checked first. A type with no entry in kTypes gets the original-type
// picture.
std::string_view typeImage(int type) {
    if (type == kCustomGameType) return "TREE5_CUSTOMIZED_GAMES";
    for (const TypeCategory& t : kTypes)
        if (t.type == type) return t.image;
    return "TREE5_ORIGINAL_TYPE";
}

CatalogueView loadCatalogueView(const EngineState& state) {
    CatalogueView view;
    const auto lines = files::readLines(state.gamesDatPath());
    // If the file cannot be read, the sections are empty: every value below takes its fallback,
    // and no game counts as selected, original or for children.
    const gamesfile::Sections file = lines ? gamesfile::splitSections(*lines) : gamesfile::Sections{};
    const std::vector<int> selected = gamesfile::groupIds(file.selected), original = gamesfile::groupIds(file.original),
                           children = gamesfile::groupIds(file.children);
    // parameter is a 1-based line of the rules section, and column is the game's position. An
    // out-of-range line, a negative column or an unreadable value gives the fallback. The value is
    // narrowed to 16 bits with sign, so a stored 65535 reads as -1.
    auto value = [&](int parameter, int column, int fallback) {
        if (parameter < 1 || static_cast<size_t>(parameter) > file.rules.size() || column < 0) return fallback;
        const auto v = gamesfile::ruleValue(file.rules[static_cast<size_t>(parameter - 1)], column);
        return v ? static_cast<int>(static_cast<std::int16_t>(*v)) : fallback;
    };
    auto listed = [](const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    const auto& list = state.catalogue.gameList();
    // The same index picks the game-list entry and the rule column. Game n's facts therefore come
    // from column n, and the two orders must agree.
    for (size_t column = 0; column < list.size(); ++column) {
        const GameListEntry& e = list[column];
        GameFacts g;
        g.id = e.id();
        g.name = e.name();
        g.type = e.type();
        g.isNew = e.isNew();
        const int c = static_cast<int>(column);
        g.time = value(rule::GroupTime, c, -1);
        g.difficulty = value(rule::GroupDifficulty, c, -1);
        g.skill = value(rule::GroupSkill, c, -1);
        g.chance = value(rule::GroupChance, c, -1);
        g.chanceWins = value(rule::ChanceWins, c, 0);
        g.chanceOutOf = value(rule::ChanceOutOf, c, 0);
        g.deals = value(rule::Deals, c, 0);
        g.cards = value(rule::DeckCards, c, 0);
        g.selected = listed(selected, g.id);
        g.original = listed(original, g.id);
        g.children = listed(children, g.id);
        view.games.push_back(std::move(g));
    }
    // Customized games and favourites come from the catalogue, not from this reading of the file.
    view.customGames = state.catalogue.CustomGames();
    view.favourites = state.catalogue.Favourites();
    return view;
}

// Returns the first game with the id, or nullptr. The pointer stays valid only while view.games is
// not changed.
const GameFacts* factsOf(const CatalogueView& view, int id) {
    for (const GameFacts& g : view.games)
        if (g.id == id) return &g;
    return nullptr;
}

std::vector<GameNode> gamesOf(int code, const CatalogueView& view) {
    std::vector<GameNode> out;
    // Each favourite name is matched without regard to case, against built-in games first and then
    // customized ones. A name that matches neither is dropped, and a name listed twice yields two
    // nodes. File order is kept; there is no sort.
    if (code == Favorites) {
        for (const std::string& name : view.favourites) {
            auto g = std::find_if(view.games.begin(), view.games.end(),
                                  [&](const GameFacts& f) { return equalsNoCase(f.name, name); });
            if (g != view.games.end()) {
                out.push_back(nodeOf(*g));
                continue;
            }
            auto c = std::find_if(view.customGames.begin(), view.customGames.end(),
                                  [&](const CustomGame& f) { return equalsNoCase(f.name, name); });
            if (c != view.customGames.end()) out.push_back({c->id, c->name, kCustomGameType});
        }
        return out;
    }
    if (code == Customized) {
        // Store order is kept: this returns before the sort below.
        for (const CustomGame& c : view.customGames) out.push_back({c.id, c.name, kCustomGameType});
        return out;
    }
    auto take = [&](auto keep) {
        for (const GameFacts& g : view.games)
            if (keep(g)) out.push_back(nodeOf(g));
    };
    // The codes of this chain, of kTypes and of the group leaves never coincide, so at most one of
    // them adds games. Any other code, such as FoldersList, GameType or a hint node, yields an
    // empty list.
    if (code == AllGames) take([](const GameFacts&) { return true; });
    else if (code == Selected) take([](const GameFacts& g) { return g.selected; });
    else if (code == Original) take([](const GameFacts& g) { return g.original; });
    else if (code == Children) take([](const GameFacts& g) { return g.children; });
    else if (code == NewGames) take([](const GameFacts& g) { return g.isNew; });
    for (const TypeCategory& t : kTypes)
        if (t.code == code) take([&](const GameFacts& g) { return g.type == t.type; });
    for (const GroupLeaf& l : kGroupLeaves)
        if (l.code == code) take([&](const GameFacts& g) { return g.*(l.field) == l.value; });
    // The sort is stable on lowercased names, so games whose names differ only in case keep their
    // catalogue order.
    std::stable_sort(out.begin(), out.end(), [](const GameNode& a, const GameNode& b) {
        return toLowerAscii(a.name) < toLowerAscii(b.name);
    });
    return out;
}

}  // namespace tarvelle
