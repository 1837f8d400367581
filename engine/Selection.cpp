// The selection games: the rules of each game kind for a selection, the
// press that selects a card, the discard of a complete selection and the
// close-up of the tableau.
#include "engine/Selection.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "engine/AutoMoves.h"
#include "engine/Dispatcher.h"
#include "engine/EndOfGame.h"
#include "engine/Scoring.h"
#include "engine/SettingsFields.h"
#include "engine/Sounds.h"
#include "engine/Table.h"
#include "engine/Undo.h"

namespace tarvelle {

namespace {

// Foundation slot 0 holds the selection: card codes appended in the order they were pressed.
std::string& selectionPile(EngineState& s) { return s.piles.foundations[0]; }
const std::string& tableau(const EngineState& s, int k) { return s.piles.tableau[static_cast<size_t>(k)]; }

bool isCourt(int card) { return rank(card) >= 11 && rank(card) <= 13; }  // jack, queen, king
bool isTenOrCourt(int card) { return rank(card) >= 10 && rank(card) <= 13; }

// The sum of the ranks; court cards count by their ranks, 11 to 13.
int rankSum(const std::vector<int>& cards) {
    return std::accumulate(cards.begin(), cards.end(), 0, [](int sum, int c) { return sum + rank(c); });
}

int countIf(const std::vector<int>& cards, auto test) {
    return static_cast<int>(std::count_if(cards.begin(), cards.end(), test));
}

// An empty list gives true, and front() is never reached.
bool allSameRank(const std::vector<int>& cards) {
    return std::all_of(cards.begin(), cards.end(), [&](int c) { return rank(c) == rank(cards.front()); });
}

// Compares every pair of cards, so it is quadratic in the selection's size, which stays small.
bool noRankTwice(const std::vector<int>& cards) {
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = i + 1; j < cards.size(); ++j)
            if (rank(cards[i]) == rank(cards[j])) return false;
    return true;
}

// The tableau pile that holds the card, or -1.
int tableauPileOf(const EngineState& s, int card) {
    for (int k = 0; k < s.rules.tableauPiles(); ++k)
        if (findCode(tableau(s, k), card) >= 0) return k;
    return -1;
}

bool isTopOfItsPile(const EngineState& s, int card) {
    const auto pile = pileOf(s, card);
    // False when the card lies in no pile at all.
    return pile && topCard(*s.piles.pile(pile->collection, pile->slot)) == card;
}

bool faceUpTableauCard(const EngineState& s, int card) {
    return tableauPileOf(s, card) >= 0 && !s.cards.isFaceDown(card);
}

// Cells of a grid of tableau piles: they touch in a row, a column or a diagonal.
bool cellsTouch(int a, int b, int width) {
    if (a < 0 || b < 0 || a == b) return false;
    return std::abs(a / width - b / width) <= 1 && std::abs(a % width - b % width) <= 1;
}

// The place of a card in the row of tableau pile 1, counted in cards (gaps skipped); -1 elsewhere.
int rowPlace(const EngineState& s, int card) {
    // Counting skips gaps, so a card after one gap at position 2 has place 1.
    const std::string& row = tableau(s, 0);
    int place = 0;
    for (int at = 0; at < positions(row); ++at) {
        const int code = codeAt(row, at);
        if (code == card) return place;
        if (code != kGap) ++place;
    }
    return -1;
}

// The selected cards lie next to each other in the row, gaps between them not counted.
bool unbrokenRun(const EngineState& s, const std::vector<int>& cards) {
    // Because places skip gaps, two cards with only gaps between them are still next to each
    // other. A card outside the row refuses the whole selection, and an empty selection passes.
    std::vector<int> places;
    for (int c : cards) {
        const int place = rowPlace(s, c);
        if (place < 0) return false;
        places.push_back(place);
    }
    std::sort(places.begin(), places.end());
    for (size_t i = 1; i < places.size(); ++i)
        if (places[i] != places[i - 1] + 1) return false;
    return true;
}

// Kinds 21 and 22: the cards two positions before the first selected card
// and two after the last (positions of the row, gaps included) are of one rank or one suit.
bool flankedByAMatch(const EngineState& s, const std::vector<int>& cards) {
    const std::string& row = tableau(s, 0);
    // first and last become the lowest and highest positions of the selected cards. Cards at
    // positions 4 and 5 compare positions 2 and 7, and both of those must exist and hold cards.
    int first = positions(row), last = -1;
    for (int c : cards) {
        const int at = findCode(row, c);
        if (at < 0) return false;
        first = std::min(first, at);
        last = std::max(last, at);
    }
    if (first - 2 < 0 || last + 2 >= positions(row)) return false;
    const int before = codeAt(row, first - 2), after = codeAt(row, last + 2);
    if (before == kGap || after == kGap) return false;
    return rank(before) == rank(after) || suitIndex(before) == suitIndex(after);
}

// Kind 33: a chain across the grid seven piles wide.
constexpr int kChainWidth = 7;
// tableauPileOf gives -1 for a card outside the tableau, and -1 % 7 is -1 in C++, so such a card
// is in neither the first column nor the last.
bool inFirstColumn(const EngineState& s, int card) { return tableauPileOf(s, card) % kChainWidth == 0; }
bool inLastColumn(const EngineState& s, int card) {
    return tableauPileOf(s, card) % kChainWidth == kChainWidth - 1;
}

// The chain must start in the first column. Each next card must have the same rank, a rank one
// away, or the wrap between 1 and 13, and sit in a cell touching the previous card's. At most one
// card may reach the last column.
bool chainValid(const EngineState& s, const std::vector<int>& cards) {
    if (cards.empty()) return true;
    if (tableauPileOf(s, cards.front()) < 0 || !inFirstColumn(s, cards.front())) return false;
    for (size_t i = 1; i < cards.size(); ++i) {
        const int a = rank(cards[i - 1]), b = rank(cards[i]);
        const bool ranksFollow = a == b || std::abs(a - b) == 1 || (a == 1 && b == 13) || (a == 13 && b == 1);
        if (!ranksFollow || !cellsTouch(tableauPileOf(s, cards[i - 1]), tableauPileOf(s, cards[i]), kChainWidth))
            return false;
    }
    return countIf(cards, [&](int c) { return inLastColumn(s, c); }) <= 1;
}

// Courts are worth 10 and the other cards their rank.
int courtValue(int card) { return isCourt(card) ? 10 : rank(card); }

}  // namespace

bool keepsSelection(const RuleTable& rules) {
    const int kind = rules[rule::GameKind];
    return rules[rule::SelectionGame] != 0 || kind == 3 || kind == 4 || kind == 33;
}

// Gaps are dropped, and the pressing order is kept.
std::vector<int> selectionOf(const EngineState& state) {
    std::vector<int> cards;
    for (int c : codesOf(state.piles.foundations[0]))
        if (c != kGap) cards.push_back(c);
    return cards;
}

// It is called with the pressed card already added, so it decides whether a selection can grow
// this way at all; selectionComplete then decides whether it is finished.
bool selectionValid(const EngineState& s, const std::vector<int>& sel) {
    const int kind = s.rules[rule::GameKind];
    const int target = s.rules[rule::SelectionGame];
    const int n = static_cast<int>(sel.size());
    switch (kind) {
        // Once a ten or a court card is in the selection, every card must be a ten or court of one
        // rank; otherwise a target of 10 allows two cards at most and any other target allows any
        // number.
        case 1: {
            // Tens, jacks, queens and kings go together by rank; the others are pips.
            const int courts = countIf(sel, isTenOrCourt);
            if (courts > 0) return courts == n && allSameRank(sel);
            return target != 10 || n <= 2;
        }
        case 3:
        case 4:
        case 7: return n <= 2;
        // A pair must share a rank and sit in touching cells of a grid five piles wide.
        case 8:
            if (n == 1) return true;
            return n == 2 && rank(sel[0]) == rank(sel[1]) &&
                   cellsTouch(tableauPileOf(s, sel[0]), tableauPileOf(s, sel[1]), 5);
        case 14:
        case 16:
            // Both cards must share a rank and each must be the top card of its pile.
            return n <= 2 && allSameRank(sel) &&
                   std::all_of(sel.begin(), sel.end(), [&](int c) { return isTopOfItsPile(s, c); });
        case 17:
        case 26: {
            // Courts must all be courts of different ranks, so at most three; pip cards go at most
            // two at a time.
            if (kind == 26 && !std::all_of(sel.begin(), sel.end(), [&](int c) { return faceUpTableauCard(s, c); }))
                return false;
            const int courts = countIf(sel, isCourt);
            if (courts > 0) return courts == n && noRankTwice(sel);
            return n <= 2;
        }
        case 18: {
            // The selection holds at most four cards of different ranks. A rank-1 card must stand
            // alone, and there is at most one court card with at most three others.
            if (n > 4 || !noRankTwice(sel)) return false;
            if (countIf(sel, [](int c) { return rank(c) == 1; }) > 0 && n > 1) return false;
            const int pictures = countIf(sel, isCourt);
            return pictures <= 1 && n - pictures <= 3;
        }
        case 20:
        case 23: return unbrokenRun(s, sel);
        case 21:
        case 22:
            // Codes 12 and 13 can never be selected in kind 22, which is why its highest reachable
            // score leaves two cards in the row.
            if (kind == 22 && std::any_of(sel.begin(), sel.end(), [](int c) { return c == 12 || c == 13; })) return false;
            return n <= 2 && unbrokenRun(s, sel);
        case 24: {
            const int high = countIf(sel, isTenOrCourt);
            // Tens and courts must all be tens or courts of different ranks; otherwise at most two
            // cards.
            if (high > 0) return high == n && noRankTwice(sel);
            return n <= 2;
        }
        case 25:
            // Two face-up tableau cards of one rank.
            return n <= 2 && allSameRank(sel) &&
                   std::all_of(sel.begin(), sel.end(), [&](int c) { return faceUpTableauCard(s, c); });
        case 33: return chainValid(s, sel);
        case 41: {
            if (sel.empty()) return true;
            // The first card pressed may not be a court card. The pip ranks must add up to at
            // least 1, and the court ranks to 13 at most.
            if (isCourt(sel.front())) return false;
            int pip = 0, picture = 0;
            for (int c : sel) (isCourt(c) ? picture : pip) += rank(c);
            return pip >= 1 && picture <= 13;
        }
        // Any selection may grow; the target sum decides when it is done.
        default: return true;
    }
}

bool selectionComplete(const EngineState& s, const std::vector<int>& sel) {
    const int kind = s.rules[rule::GameKind];
    const int target = s.rules[rule::SelectionGame];
    const int n = static_cast<int>(sel.size());
    if (n == 0) return false;
    switch (kind) {
        case 1:
            // Starting with a ten or a court card, the selection needs four of that rank.
            // Otherwise, with target 10, two cards must add up to 10; any other target needs a sum
            // equal to it, whatever the count.
            if (isTenOrCourt(sel.front())) return n == 4 && allSameRank(sel);
            return target == 10 ? n == 2 && rankSum(sel) == 10 : rankSum(sel) == target;
        // Kind 3 needs a rank sum of 14, kind 4 a sum of 13.
        case 3: return rankSum(sel) == 14;
        case 4: return rankSum(sel) == 13;
        case 8:
        case 14:
        case 16:
        // selectionValid has already checked the pair, so two cards finish it.
        case 25: return n == 2;
        case 17:
        case 26:
            // The distinct-rank rule in selectionValid means the three court cards are one of each
            // court rank; pip cards need a pair adding up to 11.
            if (isCourt(sel.front())) return n == 3;
            return n == 2 && rankSum(sel) == 11;
        case 18:
            // A single rank-1 card is discarded alone. Four cards need one court card, and the
            // other three ranks must add up to 18.
            if (n == 1) return rank(sel.front()) == 1;
            return n == 4 && countIf(sel, isCourt) == 1 &&
                   rankSum(sel) - rank(*std::find_if(sel.begin(), sel.end(), isCourt)) == 18;
        case 20: {
            int sum = 0;
            for (int c : sel) sum += courtValue(c);
            // With courts worth 10, a 7 and a 3 make 10 and complete the selection, while a 4 and
            // a king make 14 and do not; a single card never completes one.
            return n > 1 && (sum == 10 || sum == 20 || sum == 30);
        }
        case 21:
        // The flanking match decides completion, not the number of cards.
        case 22: return flankedByAMatch(s, sel);
        // Any positive multiple of 7 completes the selection: 3 + 4, or 6 + 8.
        case 23: return rankSum(sel) > 0 && rankSum(sel) % 7 == 0;
        case 24:
            // Distinct ranks mean the four cards are a ten, a jack, a queen and a king; pip cards
            // need two adding up to 9.
            if (isTenOrCourt(sel.front())) return n == 4;
            return n == 2 && rankSum(sel) == 9;
        case 33:
            // The chain is done once it has one card in the first column and one in the last.
            return countIf(sel, [&](int c) { return inFirstColumn(s, c); }) == 1 &&
                   countIf(sel, [&](int c) { return inLastColumn(s, c); }) == 1;
        case 41: {
            int pip = 0, picture = 0;
            for (int c : sel) (isCourt(c) ? picture : pip) += rank(c);
            // A 5 and a 6 next to a jack give pip 11 and court 11, which completes the selection.
            return unbrokenRun(s, sel) && pip == picture;
        }
        default: return rankSum(sel) == target;
    }
}

namespace {

// In kinds 25 and 26, pressing the face-down top card of a tableau pile turns it up instead of
// selecting it.
bool turnsUpInstead(const EngineState& s, int card) {
    const int kind = s.rules[rule::GameKind];
    if (kind != 25 && kind != 26) return false;
    const int k = tableauPileOf(s, card);
    return k >= 0 && topCard(tableau(s, k)) == card && s.cards.isFaceDown(card);
}

bool isSelected(const EngineState& s, int card) { return findCode(s.piles.foundations[0], card) >= 0; }

}  // namespace

// Nothing changes here, so the outcome can be asked for ahead of a press. The order of the tests
// matters: a face-down top card turns up before the face-down refusal, and a selected card is
// deselected before any validation. Codes outside 1 to kCardCodes, or in no pile, are refused.
SelectOutcome selectWouldDo(const EngineState& state, int card) {
    if (card < 1 || card > kCardCodes || !pileOf(state, card)) return SelectOutcome::Refused;
    if (turnsUpInstead(state, card)) return SelectOutcome::TurnedUp;
    if (isSelected(state, card)) return SelectOutcome::Deselected;
    // A face-down card is not known to the player: it is never selected.
    if (state.cards.isFaceDown(card)) return SelectOutcome::Refused;
    // Both tests see the selection as it would be with the pressed card added.
    std::vector<int> sel = selectionOf(state);
    sel.push_back(card);
    if (!selectionValid(state, sel)) return SelectOutcome::Refused;
    return selectionComplete(state, sel) ? SelectOutcome::Completed : SelectOutcome::Selected;
}

SelectOutcome selectCard(EngineState& state, int card) {
    const SelectOutcome outcome = selectWouldDo(state, card);
    switch (outcome) {
        case SelectOutcome::Refused: state.host.beep(); return outcome;
        case SelectOutcome::TurnedUp: {
            // turnsUpInstead has already found the card on a tableau pile, so k is not -1.
            const int k = tableauPileOf(state, card);
            turnFaceUp(state, card, k);
            return outcome;
        }
        case SelectOutcome::Deselected:
            findCardInPile(state, Collection::Foundations, 0, card, FindAction::Remove);
            state.host.showSelection();
            return outcome;
        case SelectOutcome::Selected:
            appendCode(selectionPile(state), card);
            state.host.showSelection();
            return outcome;
        case SelectOutcome::Completed: break;
    }
    // A completed selection is shown in full before the actions run. Kind 8, or a game about to
    // exit, skips the second action. The game is ended here when the actions left it won.
    appendCode(selectionPile(state), card);
    state.host.showSelection();
    executeAction(state, 0, "Selezionate_Dest");
    if (!state.exitAfterGame && state.rules[rule::GameKind] != 8) executeAction(state, 0, "Selezionate_Fila");
    if (state.flags[Flag::Won] && state.flags[Flag::InProgress]) endOfGame(state);
    return outcome;
}

void clearSelection(EngineState& state) {
    // Nothing is redrawn when the selection is already empty.
    if (state.piles.foundations[0].empty()) return;
    state.piles.foundations[0].clear();
    state.host.showSelection();
}

bool discardSelection(EngineState& s) {
    // The piles are copied and an undo step recorded before any card moves, so the final redraw
    // can compare against the copy.
    if (selectionOf(s).empty()) return false;
    playSound(s, "Pairing", setting::SoundsPairing);
    takeSavedPileCopy(s);
    recordStep(s, LogDirection::Undo);
    s.host.wait(150);
    const int fan = s.rules[rule::TableauFan];
    const int kind = s.rules[rule::GameKind];
    std::vector<int> aside;
    const PileRef discard{Collection::StockGroup, kSecondWaste};
    // Each pass takes the bottom code, the first one pressed, and erases its three characters.
    // Gaps, and cards no longer found in any pile, leave the selection without moving.
    while (!s.piles.foundations[0].empty()) {
        const int card = bottomCard(s.piles.foundations[0]);
        s.piles.foundations[0].erase(0, 3);
        if (card == kGap) continue;
        const auto from = pileOf(s, card);
        if (!from) continue;
        s.host.glideCards({card}, *from, discard);
        const bool stockSide = from->collection == Collection::StockGroup;
        // With fan 4, a card from outside the stock group leaves a gap in its place. With fan 8, a
        // tableau card stays in its pile until the loop ends and is removed afterwards. Any other
        // card is removed at once.
        if (fan == 4 && !stockSide) {
            findCardInPile(s, from->collection, from->slot, card, FindAction::ReplaceByGap);
        } else if (fan == 8 && from->collection == Collection::Tableau) {
            aside.push_back(card);
        } else {
            findCardInPile(s, from->collection, from->slot, card, FindAction::Remove);
        }
        // Every discarded card goes onto the second waste pile, whichever branch above it took.
        appendCardToSlot(s, Collection::StockGroup, kSecondWaste, card, '1');
        s.host.refreshCardCounter();
    }
    // Each held-back card is removed, with a gap, from the first tableau pile found holding it. In
    // kind 41 it is also removed from every foundation from 1 up.
    for (int card : aside) {
        for (int k = 0; k < s.rules.tableauPiles(); ++k)
            if (findCardInPile(s, Collection::Tableau, k, card, FindAction::RemoveWithGap)) break;
        if (kind == 41)
            for (int f = 1; f < kFoundationSlots; ++f)
                findCardInPile(s, Collection::Foundations, f, card, FindAction::Remove);
    }
    s.host.showSelection();
    s.host.redrawChangedPiles(s.savedPiles, s.piles, DrawEffect::Plain);
    if (kind == 25 || kind == 26) {
        // The cards the discard uncovered turn up with it.
        for (int k = 0; k < s.rules.tableauPiles(); ++k) {
            const int top = topCard(tableau(s, k));
            if (top == kGap || !s.cards.isFaceDown(top)) continue;
            s.cards.setFaceFlag(top, '1');
            s.host.redrawPile({Collection::Tableau, k}, DrawEffect::Plain);
        }
    }
    if (kind == 33) {
        // The steps autoFill records are counted by the change in stepCount and passed to
        // foldSteps; nothing is folded when it recorded none.
        const int before = s.undoLog.stepCount();
        autoFill(s);
        if (s.undoLog.stepCount() > before) foldSteps(s, s.undoLog.stepCount() - before);
    }
    // Only the Won flag is set here; selectCard ends the game.
    s.flags.set(Flag::Won, winTest(s));
    return true;
}

bool closeUpAndRefillWouldAct(const EngineState& s) {
    // The routine acts only when some pile is empty and either a later pile still holds cards or
    // the stock has cards to refill with.
    const int n = s.rules.tableauPiles();
    int firstEmpty = -1;
    bool cardAfterEmpty = false;
    for (int k = 0; k < n; ++k) {
        if (tableau(s, k).empty()) {
            if (firstEmpty < 0) firstEmpty = k;
        } else if (firstEmpty >= 0) {
            cardAfterEmpty = true;
        }
    }
    if (firstEmpty < 0) return false;
    return !s.piles.stock().empty() || cardAfterEmpty;
}

// It returns false without recording an undo step when there is nothing to do. The selection is
// cleared because cards change places.
bool closeUpAndRefill(EngineState& s) {
    if (!closeUpAndRefillWouldAct(s)) return false;
    takeSavedPileCopy(s);
    recordStep(s, LogDirection::Undo);
    s.piles.foundations[0].clear();
    s.host.showSelection();
    const int n = s.rules.tableauPiles();
    // Each empty pile takes the whole contents of the next pile after it that holds cards, so
    // piles shift toward the front in order. Piles [A, empty, B, empty, C] become [A, B, empty,
    // empty, C], then [A, B, C, empty, empty]. The shifting stops once no later pile holds cards.
    for (int k = 0; k < n; ++k) {
        if (!tableau(s, k).empty()) continue;
        int giver = k + 1;
        while (giver < n && tableau(s, giver).empty()) ++giver;
        if (giver >= n) break;
        std::string& from = s.piles.tableau[static_cast<size_t>(giver)];
        s.host.glideCards(codesOf(from), {Collection::Tableau, giver}, {Collection::Tableau, k});
        s.piles.tableau[static_cast<size_t>(k)] = from;
        from.clear();
    }
    // Empty piles, front to back, each take the stock's top card while the stock lasts; each code
    // takes three characters off the stock.
    for (int k = 0; k < n && !s.piles.stock().empty(); ++k) {
        if (!tableau(s, k).empty()) continue;
        const int card = topCard(s.piles.stock());
        s.host.glideCards({card}, {Collection::StockGroup, kStock}, {Collection::Tableau, k});
        s.piles.stock().resize(s.piles.stock().size() - 3);
        appendCardToSlot(s, Collection::Tableau, k, card, '1');
        s.host.refreshCardCounter();
        playSound(s, "Shuffle", setting::SoundsShuffle);
    }
    s.host.redrawChangedPiles(s.savedPiles, s.piles, DrawEffect::Plain);
    s.flags.set(Flag::Won, winTest(s));
    return true;
}

// An empty selection returns false and is left alone.
bool stockPressWithSelection(EngineState& state) {
    const std::vector<int> sel = selectionOf(state);
    if (sel.empty()) return false;
    const int top = topCard(state.piles.stock());
    // A single selected card whose rank and the stock top's add up to 13 completes the pair: a
    // selected 6 with a 7 on the stock. The stock card joins the selection by its code and stays
    // in the stock for the action to discard.
    if (sel.size() == 1 && top != kGap && rankSum(sel) + rank(top) == 13) {
        appendCode(selectionPile(state), top);
        state.host.showSelection();
        executeAction(state, 0, "Selezionate_Dest");
        if (state.flags[Flag::Won] && state.flags[Flag::InProgress]) endOfGame(state);
        return true;
    }
    // Any other stock press drops the selection and returns false.
    clearSelection(state);
    return false;
}

void dropRedealtCardFromSelection(EngineState& state) {
    std::string& sel = selectionPile(state);
    std::string kept;
    // Codes now in the stock leave the selection and the order of the rest is kept; the selection
    // is shown again only when something was dropped.
    for (int c : codesOf(sel))
        if (findCode(state.piles.stock(), c) < 0) appendCode(kept, c);
    if (kept != sel) {
        sel = kept;
        state.host.showSelection();
    }
}

}  // namespace tarvelle
