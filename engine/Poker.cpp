// Poker hands and the scoring of the poker grid.
#include "engine/Poker.h"

#include <algorithm>
#include <map>

#include "engine/Scoring.h"
#include "engine/SettingsFields.h"

namespace tarvelle {

namespace {

// True when each rank is one above the rank before it, e.g. 4,5,6,7,8. The ranks must already be
// sorted, so the wrap-around runs fail this test.
bool consecutive(const std::array<int, 5>& r) {
    for (size_t i = 1; i < r.size(); ++i)
        if (r[i] != r[i - 1] + 1) return false;
    return true;
}

// Sorting puts rank 1 first, so the run 10 to 13 plus 1 never passes consecutive and needs this
// separate test.
bool isRoyal(const std::array<int, 5>& r) { return r == std::array<int, 5>{1, 10, 11, 12, 13}; }

// Straights that run on from the king to the ace count only in one suit.
bool turnsTheCorner(const std::array<int, 5>& r) {
    // The three sorted forms of a run that passes from 13 round to 1: for example, 11,12,13,1,2
    // sorts to 1,2,11,12,13.
    return r == std::array<int, 5>{1, 2, 11, 12, 13} || r == std::array<int, 5>{1, 2, 3, 12, 13} ||
           r == std::array<int, 5>{1, 2, 3, 4, 13};
}

}  // namespace

PokerHand evaluatePokerHand(const std::array<int, 5>& cards) {
    std::array<int, 5> ranks{};
    for (size_t i = 0; i < 5; ++i) ranks[i] = rank(cards[i]);
    std::sort(ranks.begin(), ranks.end());
    // A card whose suitIndex is negative keeps the hand from being one suit, even when every
    // card's index is the same.
    const bool oneSuit = std::all_of(cards.begin(), cards.end(),
                                     [&](int c) { return suitIndex(c) >= 0 && suitIndex(c) == suitIndex(cards[0]); });
    if (oneSuit) {
        if (isRoyal(ranks)) return {100, "Royal Flush"};
        // The wrap-around runs count only in this one-suit branch. Below this point a plain
        // straight accepts only consecutive ranks or the 10-to-1 run.
        if (consecutive(ranks) || turnsTheCorner(ranks)) return {75, "Straight Flush"};
        return {20, "Flush"};
    }
    if (isRoyal(ranks) || consecutive(ranks)) return {15, "Straight"};
    std::map<int, int> counts;
    for (int r : ranks) ++counts[r];
    int threes = 0, pairs = 0;
    // The map is walked in rank order, but four of one rank returns at once, so the order does not
    // change the result. For example, 3,3,3,7,7 gives threes 1 and pairs 1, which makes a Full
    // House.
    for (const auto& [r, n] : counts) {
        if (n == 4) return {50, "Four of a Kind"};
        if (n == 3) ++threes;
        if (n == 2) ++pairs;
    }
    if (threes == 1 && pairs == 1) return {25, "Full House"};
    if (threes == 1) return {10, "Three of a Kind"};
    if (pairs == 2) return {5, "Two Pair"};
    if (pairs == 1) return {2, "One Pair"};
    // A default PokerHand has 0 points and an empty name.
    return {};
}

PokerScore scorePokerGrid(const EngineState& state, int placedCard) {
    PokerScore score;
    // A slot beyond the tableau's pile count reads as kGap, so any line through it is skipped. A
    // grid slot is read by its pile's bottom card.
    auto cardAt = [&](int slot) {
        return slot < state.rules.tableauPiles() ? bottomCard(state.piles.tableau[static_cast<size_t>(slot)]) : kGap;
    };
    // The line stops at its first kGap, so a line with an empty slot adds nothing and is never
    // listed. slotOf maps a position from 0 to 4 to a slot.
    auto line = [&](auto slotOf) {
        GridHand hand;
        std::array<int, 5> cards{};
        for (int i = 0; i < 5; ++i) {
            hand.places[static_cast<size_t>(i)] = slotOf(i);
            cards[static_cast<size_t>(i)] = cardAt(slotOf(i));
            if (cards[static_cast<size_t>(i)] == kGap) return;
        }
        hand.hand = evaluatePokerHand(cards);
        score.total += hand.hand.points;
        const bool holdsPlaced =
            placedCard != kGap && std::find(cards.begin(), cards.end(), placedCard) != cards.end();
        if (hand.hand.points > 0 && holdsPlaced) score.placed.push_back(hand);
    };
    // Row r covers slots 5r to 5r+4; for example, r=2 gives 10 to 14. Column c covers c, c+5 and
    // onward; for example, c=3 gives 3, 8, 13, 18 and 23.
    for (int r = 0; r < 5; ++r) line([r](int c) { return 5 * r + c; });
    for (int c = 0; c < 5; ++c) line([c](int r) { return 5 * r + c; });
    return score;
}

void updatePokerScore(EngineState& state) {
    // Only the total is used here, so no placed card is passed. The Won flag is recomputed on
    // every update and can be cleared as well as set.
    state.settings.put(setting::Score, std::to_string(scorePokerGrid(state, 0).total));
    state.flags.set(Flag::Won, winTest(state));
}

}  // namespace tarvelle
