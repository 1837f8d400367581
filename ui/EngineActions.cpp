// The window's way into the engine's moves: hit test, legality, the dispatcher,
// the stock, automatic moves, undo and the end of a game.
#include "ui/EngineActions.h"

#include "engine/AutoMoves.h"
#include "engine/Dealing.h"
#include "engine/Dispatcher.h"
#include "engine/EndOfGame.h"
#include "engine/HitTest.h"
#include "engine/Legality.h"
#include "engine/SavedGames.h"
#include "engine/SpecialFamilies.h"
#include "engine/Stock.h"
#include "engine/Table.h"
#include "engine/Undo.h"

namespace tarvelle {

// Pile order is stock group slots, tableau, foundations, reserves, and the first pile hit wins.
// Within a pile the scan runs from the last position down, so the card drawn on top wins where
// cards overlap; gaps are skipped.
Hit hitTestTable(const EngineState& s, Point at) {
    const int w = s.cardWidth, h = s.cardHeight;
    auto inCard = [&](Point p) { return !isHidden(p) && at.x >= p.x && at.x < p.x + w && at.y >= p.y && at.y < p.y + h; };
    auto testPile = [&](PileRef pile) -> std::optional<Hit> {
        const std::string& text = *s.piles.pile(pile.collection, pile.slot);
        for (int i = positions(text) - 1; i >= 0; --i) {
            const int code = codeAt(text, i);
            if (code == kGap) continue;
            const Point p = cardPositionAt(s, pile, i);
            if (inCard(p)) return Hit{pile, code, i, p};
        }
        const Point base = pilePosition(s, pile);
        // An empty spot of the pile is hit as card 0 with index -1.
        if (inCard(base)) return Hit{pile, 0, -1, base};
        return std::nullopt;
    };
    for (int k = 0; k < kStockSlots; ++k)
        if (auto hit = testPile({Collection::StockGroup, k})) return *hit;
    const int n = s.rules.tableauPiles();
    // With fan kind 4 the tableau is tested from its last pile: with n = 3 the order is 2, 1, 0.
    const bool fromLast = s.rules[rule::TableauFan] == 4;
    for (int i = 0; i < n; ++i)
        if (auto hit = testPile({Collection::Tableau, fromLast ? n - 1 - i : i})) return *hit;
    for (int k = 0; k < s.rules.foundations(); ++k)
        if (auto hit = testPile({Collection::Foundations, k})) return *hit;
    for (int k = 0; k < s.rules.reserves(); ++k)
        if (auto hit = testPile({Collection::Reserves, k})) return *hit;
    // A point on no pile gives a Hit with no pile.
    return {};
}

// Goes through the engine's own hit test and its pile key; a key that does not parse gives an
// empty Hit. The index is found by searching the pile for the card's code, and stays -1 when no
// card was hit.
Hit EngineActions::hitTest(Point at) {
    const HitResult hit = tarvelle::hitTest(state_, at.x, at.y);
    const auto pile = parsePileKey(hit.key);
    if (!pile) return {};
    Hit out{pile, hit.card, -1, {hit.rect.left, hit.rect.top}};
    if (hit.card != 0) out.index = findCode(*state_.piles.pile(pile->collection, pile->slot), hit.card);
    return out;
}

// The second argument is not used; the test runs on the cards that would move together with this
// card.
bool EngineActions::mayPickUp(int card, bool) { return tarvelle::mayPickUp(state_, movingCards(state_, card)); }

bool EngineActions::sequenceMovable(int card, PileRef pile) {
    // Only tableau piles can hold a movable sequence; any other collection gives false.
    return pile.collection == Collection::Tableau && sequenceIsBuilt(state_, card, pile.slot);
}

bool EngineActions::columnFree(PileRef pile) {
    // Piles outside the tableau always count as free.
    return pile.collection != Collection::Tableau || columnIsFree(state_, pile.slot);
}

bool EngineActions::drop(int card, const std::vector<DropCandidate>& candidates) {
    std::vector<PileRef> piles;
    // Only the piles go to the engine, in the ranked order; areas and positions are dropped.
    for (const DropCandidate& c : candidates) piles.push_back(c.pile);
    return tarvelle::drop(state_, card, std::nullopt, piles);
}

bool EngineActions::automaticMove(int card, bool toTableaus, bool toFoundations) {
    if (!mayMoveAutomatically(state_, card)) return false;
    const bool moved = moveToBestTarget(state_, card, toFoundations, toTableaus, false);
    // A move that wins runs the end of the game at once.
    if (moved && state_.flags[Flag::Won]) endOfGame(state_);
    return moved;
}

void EngineActions::turnFaceUp(int card) {
    // Only a card lying in a tableau pile is turned; any other card is left alone.
    if (const auto pile = pileOf(state_, card); pile && pile->collection == Collection::Tableau)
        tarvelle::turnFaceUp(state_, card, pile->slot);
}

// The empty-stock argument is not used here.
void EngineActions::stockClick(bool) { stockPress(state_); }

bool EngineActions::moveToSecondWaste(int card) { return executeAction(state_, card, "Waste"); }

PressRule EngineActions::specialPressRule(const Hit& hit, bool rightButton) {
    // A Hit without a pile falls back to the generic rule.
    if (!hit.pile) return PressRule::Generic;
    return tarvelle::specialPressRule(state_, hit.card, pileKey(*hit.pile), rightButton);
}

void EngineActions::autoFill() { tarvelle::autoFill(state_); }

bool EngineActions::autoplayPass() { return tarvelle::autoplay(state_); }

// This replaces the base release sequence: the engine's afterRelease does the drop, filling and
// autoplay.
bool EngineActions::release(const Release& r) {
    // The marked empty stock waits as the engine's pending redeal.
    if (!r.emptyStockMarked) state_.counters.redealPending = false;
    std::optional<DragRelease> drag;
    // A drag is passed only when a card was dragged; otherwise the engine gets none.
    if (r.card != 0) {
        std::vector<PileRef> piles;
        for (const DropCandidate& c : r.candidates) piles.push_back(c.pile);
        drag = DragRelease{r.card, r.moved, Rect{r.left, r.top, r.right, r.bottom}, piles};
    }
    return afterRelease(state_, drag);
}

// Undo, redo and restart pass the demo flag, so the engine can tell demo stepping from play.
bool EngineActions::undo() { return tarvelle::undo(state_, state_.flags[Flag::Demo]); }

bool EngineActions::redo() { return tarvelle::redo(state_, state_.flags[Flag::Demo]); }

bool EngineActions::restart() { return restartGame(state_, state_.flags[Flag::Demo]); }

bool EngineActions::endGame() { return endOfGame(state_); }

bool EngineActions::saveSnapshot() { return takeSnapshot(state_); }

bool EngineActions::undoToSnapshot() { return tarvelle::undoToSnapshot(state_); }

bool EngineActions::holdGame() { return tarvelle::holdGame(state_); }

void EngineActions::gameWon() {
    // Only a game still in progress is ended, so a second call does nothing.
    if (state_.flags[Flag::InProgress]) endOfGame(state_);
}

}  // namespace tarvelle
