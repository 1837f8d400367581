// Cards that leave the table by themselves: four of a kind, ten in a row, the
// partner card of game kind 30; and the foundations put back in order.
#include "engine/Removals.h"

#include <algorithm>
#include <string>

#include "engine/AutoMoves.h"
#include "engine/Dispatcher.h"
#include "engine/Sounds.h"
#include "engine/Table.h"
#include "engine/Undo.h"

namespace tarvelle {

namespace {

// The second waste pile of the stock group, where removed cards are sent.
constexpr PileRef kDiscard{Collection::StockGroup, kSecondWaste};

const std::string& tableau(const EngineState& s, int k) { return s.piles.tableau[static_cast<size_t>(k)]; }

// The card glides to the second waste pile and is moved there ("Waste").
bool toDiscard(EngineState& s, int card) {
    // A card found on no pile is left alone and false is returned; otherwise the result of
    // executeAction is returned.
    const auto from = pileOf(s, card);
    if (!from) return false;
    s.host.glideCards({card}, *from, kDiscard);
    return executeAction(s, card, "Waste");
}

// Folds every undo step made since `before` steps into the step below them.
void foldSince(EngineState& s, int before) {
    // Folds as many steps as were made since `before`; for example, before 12 and now 15 folds 3.
    // Nothing is folded when no step was made.
    if (s.undoLog.stepCount() > before) foldSteps(s, s.undoLog.stepCount() - before);
}

}  // namespace

void fourOfAKindCheck(EngineState& state, int k) {
    if (k < 0 || k >= state.rules.tableauPiles()) return;
    const std::string& pile = tableau(state, k);
    // positions can exceed the card count, because a position may hold kGap. All of the top four
    // positions must hold real cards of the top card's rank.
    const int n = positions(pile);
    if (cardsIn(pile) < 4) return;
    const int r = rank(codeAt(pile, n - 1));
    for (int at = n - 4; at < n; ++at)
        if (codeAt(pile, at) == kGap || rank(codeAt(pile, at)) != r) return;
    // The top card is read again on each pass, because each move shortens the pile.
    for (int i = 0; i < 4; ++i) toDiscard(state, topCard(tableau(state, k)));
}

bool tenInARow(const EngineState& s) {
    if (s.rules.tableauPiles() < 10) return false;
    std::vector<int> row;
    for (int k = 0; k < 10; ++k) {
        // Each of the first ten piles must hold exactly one card at exactly one position.
        if (cardsIn(tableau(s, k)) != 1 || positions(tableau(s, k)) != 1) return false;
        row.push_back(topCard(tableau(s, k)));
    }
    int first = rank(row[0]);
    // With a leading joker, the first rank is worked back from the first non-joker among positions
    // 1 to 4. For example, jokers at 0 and 1 and rank 5 at position 2 give a first rank of 3. Five
    // leading jokers fail.
    if (isJoker(row[0])) {
        first = 0;
        for (int i = 1; i <= 4 && first == 0; ++i) {
            if (isJoker(row[static_cast<size_t>(i)])) continue;
            first = rank(row[static_cast<size_t>(i)]);
            for (int step = 0; step < i; ++step) first = previousRankWrapping(first);
        }
        if (first == 0) return false;
    }
    int expected = first;
    for (int card : row) {
        if (!isJoker(card) && rank(card) != expected) return false;
        expected = nextRankWrapping(expected);
    }
    return true;
}

void tenInARowCheck(EngineState& state) {
    // Only building kind 69 on the first tableau pile counts. The early return avoids running
    // autoFill when the ten piles are not single cards.
    if (state.rules[rule::TableauBuilding] != 69 || state.rules.tableauPiles() < 10) return;
    for (int k = 0; k < 10; ++k)
        if (cardsIn(tableau(state, k)) != 1) return;
    const int before = state.undoLog.stepCount();
    autoFill(state);
    // autoFill may change the piles, so the run is tested after it runs. When there is no run,
    // autoFill's steps are still folded into the move's step.
    if (!tenInARow(state)) {
        foldSince(state, before);
        return;
    }
    for (int k = 0; k < 10; ++k) toDiscard(state, topCard(tableau(state, k)));
    int holding = 0;
    // Counts the piles from index 10 up to 24 that hold cards, limited by the number of tableau
    // piles.
    const int last = std::min(25, state.rules.tableauPiles());
    for (int k = 10; k < last; ++k)
        if (cardsIn(tableau(state, k)) > 0) ++holding;
    if (holding <= 8) {
        for (int k = 10; k < last; ++k)
            if (const int bottom = bottomCard(tableau(state, k)); bottom != kGap) toDiscard(state, bottom);
        for (int n = 0; n < state.rules.reserves(); ++n)
            if (const int bottom = bottomCard(state.piles.reserves[static_cast<size_t>(n)]); bottom != kGap)
                toDiscard(state, bottom);
    }
    foldSince(state, before);
}

void followUpKind30(EngineState& state, int card, int f) {
    // Only foundations 4 and up take part. A jack's partner code is 10 below it, a king's is 1
    // below, and any other rank has no partner.
    if (f < 4) return;
    const int partner = rank(card) == 11 ? card - 10 : rank(card) == 13 ? card - 1 : kGap;
    const auto from = partner == kGap ? std::nullopt : pileOf(state, partner);
    if (!from) return;
    const int before = state.undoLog.stepCount();
    state.host.glideCards({partner}, *from, {Collection::Foundations, f - 4});
    // The target is foundation f - 4, and the action key is one-based: for example, f=5 moves to
    // foundation 1 with key "Dest2".
    executeAction(state, partner, "Dest" + std::to_string(f - 3));
    foldSince(state, before);
}

void rearrangeFoundation(EngineState& state, int f) {
    std::string& pile = state.piles.foundations[static_cast<size_t>(f)];
    std::vector<int> cards = codesOf(pile);
    // The stable sort keeps cards of equal rank in their current order. An unchanged pile gets no
    // redraw and no sound.
    std::stable_sort(cards.begin(), cards.end(), [](int a, int b) { return rank(a) < rank(b); });
    std::string ordered;
    for (int c : cards) appendCode(ordered, c);
    if (ordered == pile) return;
    pile = ordered;
    state.host.redrawPile({Collection::Foundations, f}, DrawEffect::Plain);
    playSound(state, "Reorder", true);
}

int kind23TurnCount(const EngineState& state) {
    const int t = state.undoLog.countCode(kEventTableauDrop);
    const int w = cardsIn(state.piles.waste());
    // t counts tableau drops and w counts waste cards. For example, t=23 and w=5 give 20 - min(5,
    // 17) = 15. When t is a multiple of 20, a waste of 20 or more gives 0.
    return 20 - std::min(w, 20 - t % 20);
}

bool kind23AllowsFoundationMove(const EngineState& state) {
    // A drop count of zero counts as a multiple of twenty.
    return state.undoLog.countCode(kEventTableauDrop) % 20 == 0 || state.piles.waste().empty();
}

}  // namespace tarvelle
