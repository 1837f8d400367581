// The special game families: the press rules of the special game kinds, the
// drop of game kind 19 and the automatic step of game kind 40.
#include "engine/SpecialFamilies.h"

#include <algorithm>
#include <string>

#include "engine/AutoMoves.h"
#include "engine/CardPositions.h"
#include "engine/Dispatcher.h"
#include "engine/EndOfGame.h"
#include "engine/Scoring.h"
#include "engine/SettingsFields.h"
#include "engine/Sounds.h"
#include "engine/Table.h"
#include "engine/Undo.h"

namespace tarvelle {

namespace {

bool isDiscardPileKind(int kind) { return kind == 2 || kind == 12 || kind == 15; }

const std::string& tableau(const EngineState& s, int k) { return s.piles.tableau[static_cast<size_t>(k)]; }

// The first tableau pile whose text holds the card, or -1; the search covers only the rule's pile
// count.
int tableauPileOf(const EngineState& s, int card) {
    for (int k = 0; k < s.rules.tableauPiles(); ++k)
        if (findCode(tableau(s, k), card) >= 0) return k;
    return -1;
}

// Game kind 4: a card of a pyramid row is free when the rows after its own
// hold only gaps, or the two places of the next row that cover it are gaps.
bool pyramidCardFree(const EngineState& s, int card) {
    const int k = tableauPileOf(s, card);
    if (k < 0) return false;
    const int at = findCode(tableau(s, k), card);
    bool laterRowsEmpty = true;
    // The loop stops at the first later row that holds a card; then only the next row (k + 1)
    // decides.
    for (int later = k + 1; later < s.rules.tableauPiles() && laterRowsEmpty; ++later)
        laterRowsEmpty = cardsIn(tableau(s, later)) == 0;
    if (laterRowsEmpty) return true;
    const std::string& next = tableau(s, k + 1);
    // A place past the end of the next row counts as a gap; a card at place 2 is covered by places
    // 2 and 3 of the next row.
    auto gapAt = [&](int i) { return i >= positions(next) || codeAt(next, i) == kGap; };
    return gapAt(at) && gapAt(at + 1);
}

// The places of the cards of the row of tableau pile 1 (gaps skipped).
std::vector<int> rowCards(const EngineState& s) {
    std::vector<int> cards;
    for (int c : codesOf(tableau(s, 0)))
        if (c != kGap) cards.push_back(c);
    return cards;
}

// Kind 19: the card takes the target's place in the row, its own place becomes a gap and the
// target goes to the second waste pile with flag '1'; false, with nothing changed, when either
// card is not in the row.
bool coverRowCard(EngineState& s, int card, int target) {
    std::string& row = s.piles.tableau[0];
    const int targetAt = findCode(row, target);
    if (targetAt < 0 || findCode(row, card) < 0) return false;
    // The copy is taken before any change so that the redraw below can compare the old piles with
    // the new ones.
    takeSavedPileCopy(s);
    recordStep(s, LogDirection::Undo);
    s.host.glideCardTo(card, {Collection::Tableau, 0}, {Collection::Tableau, 0}, targetAt);
    findCardInPile(s, Collection::Tableau, 0, card, FindAction::RemoveWithGap);
    // Each code is three characters of text, so place i starts at character 3 * i; the gap left by
    // the removal keeps the target at its place.
    row.replace(static_cast<size_t>(findCode(row, target)) * 3, 3, codeText(card));
    appendCardToSlot(s, Collection::StockGroup, kSecondWaste, target, '1');
    s.host.redrawChangedPiles(s.savedPiles, s.piles, DrawEffect::Drop);
    s.host.refreshCardCounter();
    playSound(s, "Tableau", setting::SoundsTableau);
    completeOwnMove(s);
    return true;
}

// Game kind 40: its top card goes under the pile and the next card turns up.
void turnPileOver(EngineState& s, int a) {
    // Moves the last three characters (the top code) to the front, so codes x y z become z x y and
    // y is turned face up; the callers only pass piles whose top is a card.
    std::string& pile = s.piles.tableau[static_cast<size_t>(a)];
    const std::string top = pile.substr(pile.size() - 3);
    pile.resize(pile.size() - 3);
    pile.insert(0, top);
    if (const int next = topCard(pile); next != kGap) s.cards.setFaceFlag(next, '1');
    s.host.redrawPile({Collection::Tableau, a}, DrawEffect::Plain);
}

}  // namespace

void completeRunCheck(EngineState& state, int k) { checkCompleteRun(state, k); }

// Kind 19: the cards one and three places back along the row, counting cards only and skipping
// gaps, that share the card's rank or suit, the nearer first; empty when the card is not in the
// row.
std::vector<int> kind19Targets(const EngineState& s, int card) {
    std::vector<int> targets;
    const std::vector<int> cards = rowCards(s);
    const auto at = std::find(cards.begin(), cards.end(), card);
    if (at == cards.end() || tableauPileOf(s, card) != 0) return targets;
    const auto place = at - cards.begin();
    for (const auto back : {1, 3}) {
        if (place - back < 0) continue;
        const int target = cards[static_cast<size_t>(place - back)];
        if (rank(target) == rank(card) || suitIndex(target) == suitIndex(card)) targets.push_back(target);
    }
    return targets;
}

// nullopt for every kind but 19, so the caller handles the drop itself; false when no candidate
// pile is the row.
std::optional<bool> kind19Drop(EngineState& state, int card, const std::optional<Rect>& dragged,
                               const std::vector<PileRef>& candidates) {
    if (state.rules[rule::GameKind] != 19) return std::nullopt;
    const bool onTheRow = std::any_of(candidates.begin(), candidates.end(), [](const PileRef& p) {
        return p == PileRef{Collection::Tableau, 0};
    });
    if (!onTheRow) return false;
    std::vector<int> targets = kind19Targets(state, card);
    if (dragged) {
        // The card under most of the dragged card is the one it covers.
        auto overlap = [&](int target) {
            const Point p = cardPositionAt(state, {Collection::Tableau, 0}, findCode(tableau(state, 0), target));
            // E.g. a dragged card spanning 100 to 171 over a row card at x 130 that is 71 wide
            // overlaps it by 171 - 130 = 41 across.
            const int w = std::min(dragged->right, p.x + state.cardWidth) - std::max(dragged->left, p.x);
            const int h = std::min(dragged->bottom, p.y + state.cardHeight) - std::max(dragged->top, p.y);
            return w > 0 && h > 0 ? w * h : 0;
        };
        std::erase_if(targets, [&](int t) { return overlap(t) == 0; });
        // Largest overlap first; the sort is stable, so equal overlaps keep the nearer-first
        // order. Without a dragged rectangle the nearer target is taken.
        std::stable_sort(targets.begin(), targets.end(), [&](int a, int b) { return overlap(a) > overlap(b); });
    }
    return !targets.empty() && coverRowCard(state, card, targets.front());
}

// Kind 40, from pile k: while pile a's top card has rank a + 1, a face-down card under it is
// turned up by turning the pile over; otherwise the next face-down top, searched after a and then
// from pile 0, is turned and that pile becomes a.
void kind40AutomaticStep(EngineState& state, int k) {
    const int piles = std::min(state.rules.tableauPiles(), 13);
    int a = k;
    // Every turn puts a card under its pile: a pile has turned through all its cards long before this ends.
    for (int guard = 0; guard < 4 * kCardCodes && a >= 0 && a < piles; ++guard) {
        const std::string& pile = tableau(state, a);
        const int n = positions(pile);
        const int top = topCard(pile);
        if (top == kGap || rank(top) != a + 1) break;
        // n >= 2 means a card lies under the top; after the turn the loop checks the new top card
        // of the same pile.
        if (n >= 2 && state.cards.isFaceDown(codeAt(pile, n - 2))) {
            turnPileOver(state, a);
            continue;
        }
        if (a == piles - 1) break;
        auto faceDownTop = [&](int b) {
            const int t = topCard(tableau(state, b));
            return t != kGap && state.cards.isFaceDown(t);
        };
        int next = -1;
        for (int b = a + 1; b < piles && next < 0; ++b)
            if (faceDownTop(b)) next = b;
        for (int b = 0; b < a && next < 0; ++b)
            if (faceDownTop(b)) next = b;
        if (next < 0) break;
        turnPileOver(state, next);
        a = next;
    }
    computeScore(state);
    state.flags.set(Flag::Won, winTest(state));
    if (state.flags[Flag::Won] && state.flags[Flag::InProgress]) endOfGame(state);
}

void kind42RefreshCounts(EngineState& state) { state.host.refreshSpecialDisplays(0); }

// An empty discard pile takes any card; otherwise the rank must be one above or below the top's,
// e.g. a 7 takes a 6 or an 8. King and ace follow each other except in kind 2, and a king on top
// takes nothing when rule DiscardClosedByKing is 1.
bool discardPileTakes(const EngineState& s, int card) {
    const std::string& discard = s.piles.secondWaste();
    if (cardsIn(discard) == 0) return true;
    const int kind = s.rules[rule::GameKind];
    const int under = rank(topCard(discard)), over = rank(card);
    if (under == 13 && s.rules[rule::DiscardClosedByKing] == 1) return false;
    const bool kingAndAce = (under == 13 && over == 1) || (under == 1 && over == 13);
    if (kingAndAce) return kind != 2;
    return over == under + 1 || over == under - 1;
}

// A pile that is not a tableau pile within the rule's count is Generic. Discard kinds are judged
// first, on the top card only; elsewhere a gap or a card not in the pressed pile is Nothing in
// kinds 32 and 33 and Generic otherwise.
PressRule specialPressRule(const EngineState& s, int card, std::string_view key, bool rightButton) {
    const int kind = s.rules[rule::GameKind];
    const auto pile = parsePileKey(key);
    if (!pile || pile->collection != Collection::Tableau || pile->slot >= s.rules.tableauPiles())
        return PressRule::Generic;
    const std::string& text = tableau(s, pile->slot);
    const bool top = card != kGap && card == topCard(text);
    if (isDiscardPileKind(kind)) {
        // A right press keeps its ordinary meaning in these kinds.
        if (rightButton) return PressRule::Generic;
        if (!top) return PressRule::Nothing;
        if (s.cards.isFaceDown(card)) return PressRule::Refused;
        return discardPileTakes(s, card) ? PressRule::Taken : PressRule::Refused;
    }
    if (card == kGap || findCode(text, card) < 0) return kind == 32 || kind == 33 ? PressRule::Nothing : PressRule::Generic;
    switch (kind) {
        case 3:
            if (rightButton) return PressRule::Generic;
            return top ? PressRule::Select : PressRule::Nothing;
        case 4:
            if (rightButton) return PressRule::Generic;
            return pyramidCardFree(s, card) ? PressRule::Select : PressRule::Refused;
        case 33: return PressRule::Select;
        // Kind 32 never falls back to Generic: a right press moves into a gap, a left press drags.
        case 32: return rightButton ? PressRule::GapAutoMove : PressRule::Drag;
        case 36:
        case 37:
        case 39:
            if (rightButton) return PressRule::Generic;
            // Face-up cards do nothing in these kinds; a face-down one turns only when
            // memoryTurnWouldAct agrees.
            if (!s.cards.isFaceDown(card)) return PressRule::Nothing;
            return memoryTurnWouldAct(s, card) ? PressRule::MemoryTurn : PressRule::Refused;
        case 40:
            if (rightButton) return PressRule::Generic;
            return top && !s.cards.isFaceDown(card) ? PressRule::Drag : PressRule::Nothing;
        default: return PressRule::Generic;
    }
}

// The card glides to the second waste pile and executeAction makes the move; false when the card
// is in no pile or the action fails, and the game ends when the move won it.
bool playOntoDiscardPile(EngineState& s, int card) {
    const auto from = pileOf(s, card);
    if (!from) return false;
    s.host.glideCards({card}, *from, {Collection::StockGroup, kSecondWaste});
    if (!executeAction(s, card, "Waste")) return false;
    if (s.flags[Flag::Won] && s.flags[Flag::InProgress]) endOfGame(s);
    return true;
}

// True when the press was dealt with here, beeps included; false for Generic and Drag, so the
// caller treats the press itself. A Taken press returns true even when the play fails.
bool specialPress(EngineState& s, int card, std::string_view key, bool rightButton) {
    switch (specialPressRule(s, card, key, rightButton)) {
        case PressRule::Generic:
        case PressRule::Drag: return false;
        case PressRule::Nothing: return true;
        case PressRule::Refused: s.host.beep(); return true;
        case PressRule::Taken: playOntoDiscardPile(s, card); return true;
        case PressRule::Select: selectCard(s, card); return true;
        case PressRule::MemoryTurn: memoryTurn(s, card); return true;
        case PressRule::GapAutoMove:
            if (!gapAutoMove(s, card)) s.host.beep();
            else if (s.flags[Flag::Won] && s.flags[Flag::InProgress]) endOfGame(s);
            return true;
    }
    return false;
}

namespace {

enum class Route { None, Select, Special };

// Where a press on the card goes, and, for a special press, the key of its pile.
Route routeOf(const EngineState& s, int card, std::string& key) {
    const auto pile = pileOf(s, card);
    if (!pile) return Route::None;
    const int kind = s.rules[rule::GameKind];
    const bool wasteTop = *pile == PileRef{Collection::StockGroup, kWaste} && topCard(s.piles.waste()) == card;
    if (kind == 4 && wasteTop) return Route::Select;
    if (s.rules[rule::SelectionGame] != 0) {
        if (pile->collection == Collection::Tableau) return Route::Select;
        const bool foundationTop = pile->collection == Collection::Foundations && pile->slot > 0 &&
                                   topCard(s.piles.foundations[static_cast<size_t>(pile->slot)]) == card;
        return kind == 41 && foundationTop ? Route::Select : Route::None;
    }
    if (s.rules[rule::SingleClickMoves] == 1 || pile->collection != Collection::Tableau) return Route::None;
    key = pileKey(*pile);
    return Route::Special;
}

}  // namespace

bool selectsOnPress(const EngineState& state, int card) {
    std::string key;
    return card >= 1 && card <= kCardCodes && routeOf(state, card, key) == Route::Select;
}

// Predicts without changing anything: Taken and MemoryTurn always count, Select and GapAutoMove
// count when their would-do checks agree, and Refused, Nothing, Generic and Drag never do.
bool pressWouldBeTaken(const EngineState& state, int card, bool rightButton) {
    if (card < 1 || card > kCardCodes || !state.flags[Flag::InProgress]) return false;
    std::string key;
    switch (routeOf(state, card, key)) {
        case Route::None: return false;
        case Route::Select: return !rightButton && selectWouldDo(state, card) != SelectOutcome::Refused;
        case Route::Special: break;
    }
    switch (specialPressRule(state, card, key, rightButton)) {
        case PressRule::Taken:
        case PressRule::MemoryTurn: return true;
        case PressRule::Select: return selectWouldDo(state, card) != SelectOutcome::Refused;
        case PressRule::GapAutoMove: return gapAutoMoveWouldAct(state, card);
        default: return false;
    }
}

bool pressCard(EngineState& state, int card, bool rightButton) {
    if (card < 1 || card > kCardCodes || !state.flags[Flag::InProgress]) return false;
    // Asked before the press acts, since the press changes the selection or the piles that the
    // prediction reads.
    const bool taken = pressWouldBeTaken(state, card, rightButton);
    std::string key;
    switch (routeOf(state, card, key)) {
        case Route::None: return false;
        case Route::Select:
            if (rightButton) return false;
            selectCard(state, card);
            return taken;
        case Route::Special: {
            const PressRule rule = specialPressRule(state, card, key, rightButton);
            // These are left to the caller untouched and reported false; a Refused press still
            // beeps in specialPress but returns the prediction, which is false.
            if (rule == PressRule::Generic || rule == PressRule::Drag || rule == PressRule::Nothing) return false;
            specialPress(state, card, key, rightButton);
            return taken;
        }
    }
    return false;
}

}  // namespace tarvelle
