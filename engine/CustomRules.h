// The three rules a player may change in a customized game: which of them a
// base game lets change, what the customize-rules dialog shows and stores,
// and the check of a stored override before the game is played.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvelle {

struct EngineState;
class RuleTable;

// Cards dealt by a click on the stock: at least one, at most two decks.
inline constexpr int kFewestCardsPerClick = 1;
inline constexpr int kMostCardsPerClick = 104;
// Deals in all fill three characters of GAM_CUST.DAT: 999 deals are 998 redeals.
inline constexpr int kFewestRedeals = 1;
inline constexpr int kMostRedeals = 998;
inline constexpr int kMostDeals = kMostRedeals + 1;

// Which of the three rules the base game lets the player change.
struct CustomizableRules {
    bool cardsPerClick = false;
    bool deals = false;
    bool emptyFill = false;
    bool operator==(const CustomizableRules&) const = default;
};

// The base game's values that decide it (parameters 364-366, 224, 225, 7, 8,
// 286, 282, 38 and 168).
struct CustomizingValues {
    int cardsPerClickAllowed = 0;  // 364: 0 no, 1 yes, 2 yes with a plain stock
    int dealsAllowed = 0;          // 365: as 364
    int emptyFillAllowed = 0;      // 366: 0 no, 1 yes, other: yes unless 38 is set or 168 is 4
    int rowDealPile1 = 0, rowDealPile2 = 0;
    int hasStock = 0, hasWaste = 0, secondWaste = 0, stockPiles = 0;
    int selectionGame = 0, firstTableauBuilding = 0;
};

CustomizableRules customizableRules(const CustomizingValues& base);
// The same, read from the base game's column of GAMES.DAT.
CustomizableRules customizableRules(const EngineState& state, int baseId);

// The empty-tableau fill choices as GAM_CUST.DAT stores them; 0 leaves the game's own fill.
enum class FillChoice { Unchanged = 0, KingOnly = 1, AnyCard = 2, None = 3 };

// The redeal choices of the dialog.
enum class RedealChoice { Unlimited, Specified, None };

// Deals in all (parameter 13) as the dialog shows it: -1 unlimited; 0 and 1
// both mean one deal, for the engine deals again only while fewer deals than
// this were made; n above 1 is n - 1 redeals.
struct RedealsShown {
    RedealChoice choice = RedealChoice::None;
    int redeals = 0;  // for RedealChoice::Specified
};
RedealsShown redealsShown(int dealsInAll);

// Deals in all for a choice: one deal is stored as 1, the value that the
// built-in games use and that reads back as "No redeals".
int dealsInAll(RedealChoice choice, int redeals);

// The fill a game plays: from the override of a customized game, else from
// its first tableau pile's fill value (13, or 91 in it or in the base game,
// is king only; 0 none; any other value any card).
FillChoice fillShown(int tableauFill, int baseTableauFill, std::optional<char> overrideFill);

// The three values a customized game stores.
struct CustomRuleValues {
    int cardsPerClick = 1;
    int deals = 1;
    FillChoice fill = FillChoice::Unchanged;
    bool operator==(const CustomRuleValues&) const = default;
};

// The seven characters of GAM_CUST.DAT's override line; nullopt for values
// that do not fit their fields, which would read back as other values.
std::optional<std::string> overrideText(const CustomRuleValues& values);

// Why a stored override cannot be played (a value out of range or not a
// number), in words for the player; nullopt when it is sound.
std::optional<std::string> overrideFault(std::string_view text);

}  // namespace tarvelle
