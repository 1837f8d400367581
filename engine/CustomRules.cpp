// The three rules of a customized game: what may change, what is shown and
// stored, and the check of a stored override.
#include "engine/CustomRules.h"

#include "engine/RuleLoading.h"
#include "platform/Numbers.h"

namespace tarvelle {

namespace {

// A stock that only turns cards onto a waste: it deals no rows to the tableau.
bool plainStock(const CustomizingValues& v) {
    // Plain only when neither of the two row-deal values is set, a stock exists with at least one
    // stock pile, and there is a first or a second waste.
    return v.rowDealPile1 == 0 && v.rowDealPile2 == 0 && v.hasStock != 0 && (v.hasWaste != 0 || v.secondWaste != 0) &&
           v.stockPiles != 0;
}

// A setting of 1 always allows the change and 2 allows it only with a plain stock; 0 or any other
// value never does, so allowed(2, false) is false.
bool allowed(int value, bool plain) { return value == 1 || (value == 2 && plain); }

// Reads the three-character field that starts at first, trimmed of blanks; text that ends before
// the field does gives nullopt.
std::optional<long long> numberIn(std::string_view text, size_t first) {
    if (text.size() < first + 3) return std::nullopt;
    return parseInteger(trim(text.substr(first, 3)));
}

}  // namespace

// Unlike the other two, the empty fill ignores the plain-stock test: any nonzero value other than
// 1 allows it only outside selection games and when the first tableau building value is not 4.
CustomizableRules customizableRules(const CustomizingValues& v) {
    CustomizableRules r;
    const bool plain = plainStock(v);
    r.cardsPerClick = allowed(v.cardsPerClickAllowed, plain);
    r.deals = allowed(v.dealsAllowed, plain);
    r.emptyFill = v.emptyFillAllowed == 1 ||
                  (v.emptyFillAllowed != 0 && v.selectionGame == 0 && v.firstTableauBuilding != 4);
    return r;
}

CustomizableRules customizableRules(const EngineState& state, int baseId) {
    const auto a = readParametersOfGame(state, baseId,
                                        {rule::CustomTurnCount, rule::CustomDeals, rule::CustomEmptyFill,
                                         rule::TableauRowDeal, rule::TableauRowDeal + 1, rule::HasStock,
                                         rule::HasWaste, rule::SecondWastePiles, rule::StockPiles});
    const auto b = readParametersOfGame(state, baseId, {rule::SelectionGame, rule::TableauBuilding, -1, -1, -1, -1, -1, -1, -1});
    CustomizingValues v;
    v.cardsPerClickAllowed = a[0];
    v.dealsAllowed = a[1];
    v.emptyFillAllowed = a[2];
    v.rowDealPile1 = a[3];
    v.rowDealPile2 = a[4];
    v.hasStock = a[5];
    v.hasWaste = a[6];
    v.secondWaste = a[7];
    v.stockPiles = a[8];
    v.selectionGame = b[0];
    v.firstTableauBuilding = b[1];
    // A game that cannot be read lets nothing change.
    for (int value : a)
        if (value == -99) return {};
    return customizableRules(v);
}

// Values below -1 also show as no redeals, and n above 1 shows n - 1 redeals, so 4 shows as
// Specified with 3.
RedealsShown redealsShown(int dealsInAll) {
    if (dealsInAll == -1) return {RedealChoice::Unlimited, 0};
    if (dealsInAll <= 1) return {RedealChoice::None, 0};
    return {RedealChoice::Specified, dealsInAll - 1};
}

// The inverse of redealsShown for the three choices: Specified with 3 redeals stores 4.
int dealsInAll(RedealChoice choice, int redeals) {
    switch (choice) {
        case RedealChoice::Unlimited: return -1;
        case RedealChoice::Specified: return redeals + 1;
        case RedealChoice::None: return 1;
    }
    // Reached only for a value outside the three enumerators, which then counts as one deal.
    return 1;
}

// The stored digits '1' to '3' equal the FillChoice values, so '2' gives AnyCard; '0' or any other
// character falls back to the game's own fill values.
FillChoice fillShown(int tableauFill, int baseTableauFill, std::optional<char> overrideFill) {
    if (overrideFill && *overrideFill >= '1' && *overrideFill <= '3')
        return static_cast<FillChoice>(*overrideFill - '0');
    if (tableauFill == 13 || tableauFill == 91 || baseTableauFill == 91) return FillChoice::KingOnly;
    if (tableauFill == 0) return FillChoice::None;
    return FillChoice::AnyCard;
}

std::optional<std::string> overrideText(const CustomRuleValues& v) {
    // The fields lie at positions 0, 3 and 6, the same places that overrideFault reads back.
    if (v.cardsPerClick < kFewestCardsPerClick || v.cardsPerClick > kMostCardsPerClick) return std::nullopt;
    if (v.deals < -1 || v.deals > kMostDeals) return std::nullopt;
    return formatFixed(v.cardsPerClick, 3) + formatFixed(v.deals, 3) + static_cast<char>('0' + static_cast<int>(v.fill));
}

// Fields are checked in their order and only the first fault found is reported.
std::optional<std::string> overrideFault(std::string_view text) {
    const auto cards = numberIn(text, 0);
    if (!cards) return "its number of cards dealt by a click on the stock is not a number";
    if (*cards < kFewestCardsPerClick || *cards > kMostCardsPerClick)
        return "it deals " + std::to_string(*cards) + " cards by a click on the stock, where " +
               std::to_string(kFewestCardsPerClick) + " to " + std::to_string(kMostCardsPerClick) + " can be played";
    const auto deals = numberIn(text, 3);
    if (!deals) return "its number of deals is not a number";
    // 0 deals in all were written for one deal, and still play as one.
    if (*deals < -1 || *deals > kMostDeals)
        return "it has " + std::to_string(*deals) + " deals in all, where -1 (unlimited) or 1 to " +
               std::to_string(kMostDeals) + " can be played";
    // The seventh character must be one of the FillChoice digits 0 to 3.
    if (text.size() < 7 || text[6] < '0' || text[6] > '3')
        return "its choice for empty tableau piles is not one of 0 to 3";
    return std::nullopt;
}

}  // namespace tarvelle
