// The player's moves as the command-line tool and the tests give them: a drag
// dropped on a pile, a press on a pile, the automatic moves, and every move that the rules allow now.
#include "engine/PlayerMoves.h"

#include <algorithm>

#include "engine/AutoMoves.h"
#include "engine/Dispatcher.h"
#include "engine/EndOfGame.h"
#include "engine/Legality.h"
#include "engine/SpecialFamilies.h"
#include "engine/Stock.h"
#include "engine/Table.h"

namespace tarvelle {

namespace {

// The table, its counters and its logs, to tell whether an action changed anything.
struct Fingerprint {
    // Besides the piles, the fingerprint includes the face flags, the deal count and the undo step
    // count, so a press that only turns a card, deals, or logs a step still counts as a change.
    Piles piles;
    std::string faces;
    int deals;
    int undoSteps;
    bool operator==(const Fingerprint&) const = default;
};

Fingerprint fingerprint(const EngineState& s) {
    std::string faces;
    faces.reserve(kCardCodes);
    // One character per card code, 1 to kCardCodes, in code order.
    for (int code = 1; code <= kCardCodes; ++code) faces += s.cards.faceFlag(code);
    return {s.piles, faces, s.catalogue.dealsMade(), s.undoLog.stepCount()};
}

void addMovesOf(const EngineState& s, Collection c, int slot, std::vector<LegalMove>& out) {
    const std::string& pile = *s.piles.pile(c, slot);
    const RuleTable& r = s.rules;
    for (int at = 0; at < positions(pile); ++at) {
        const int card = codeAt(pile, at);
        if (card == kGap) continue;
        // The card lies here, so its place needs no search of the table.
        const MovingCards m{card, PileRef{c, slot}, at, positions(pile) - at};
        if (!mayPickUp(s, m)) continue;
        auto offer = [&](PileRef target) {
            if (mayDrop(s, m, target)) out.push_back({card, pileKey(target)});
        };
        for (int f = 0; f < r.foundations(); ++f) offer({Collection::Foundations, f});
        // The gaps game and the accordion drop by their own rules.
        if (r[rule::GameKind] == 32) {
            // Kind 32 offers each gap pile that gapPilesFor gives for the card.
            for (int p : gapPilesFor(s, card)) out.push_back({card, pileKey({Collection::Tableau, p})});
        } else if (r[rule::GameKind] == 19) {
            // Kind 19 offers a single move keyed to tableau pile 1 whenever the card has any
            // target.
            if (!kind19Targets(s, card).empty()) out.push_back({card, pileKey({Collection::Tableau, 0})});
        } else {
            for (int k = 0; k < r.tableauPiles(); ++k) offer({Collection::Tableau, k});
        }
        for (int n = 0; n < r.reserves(); ++n) offer({Collection::Reserves, n});
        // Only a single card can go to the waste, and never from the waste itself.
        if (m.single() && !(c == Collection::StockGroup && slot == kWaste) && wasteTakes(s, card))
            out.push_back({card, pileKey({Collection::StockGroup, kWaste})});
    }
}

bool faceDownTop(const EngineState& s, int k) {
    const int top = topCard(s.piles.tableau[static_cast<size_t>(k)]);
    return top != kGap && s.cards.isFaceDown(top);
}

// The press rule of a tableau pile's top card; Generic for a pile that is no tableau pile of the game.
PressRule topPressRule(const EngineState& s, PileRef pile) {
    // Piles beyond the game's tableau count are treated as Generic and never read.
    if (pile.collection != Collection::Tableau || pile.slot >= s.rules.tableauPiles()) return PressRule::Generic;
    const int top = topCard(s.piles.tableau[static_cast<size_t>(pile.slot)]);
    if (top == kGap) return PressRule::Generic;
    return specialPressRule(s, top, pileKey(pile), false);
}

// A press on the pile plays its top card onto the discard pile (kinds 2, 12 and 15).
bool discardingPress(const EngineState& s, PileRef pile) {
    const PressRule rule = topPressRule(s, pile);
    // Taken and Refused both count as discarding presses, as does Nothing in kinds 2, 12 and 15.
    return rule == PressRule::Taken || rule == PressRule::Refused ||
           (rule == PressRule::Nothing && (s.rules[rule::GameKind] == 2 || s.rules[rule::GameKind] == 12 ||
                                           s.rules[rule::GameKind] == 15));
}

// A press on the pile turns its face-down top card by the ordinary rule.
bool turningPress(const EngineState& s, PileRef pile) {
    // Selection games never turn a card by this rule, and neither do piles whose top card has a
    // special press rule.
    return pile.collection == Collection::Tableau && pile.slot < s.rules.tableauPiles() &&
           topPressRule(s, pile) == PressRule::Generic && s.rules[rule::SelectionGame] == 0 &&
           faceDownTop(s, pile.slot);
}

bool wasteRedealPress(const EngineState& s) {
    // The redeal press applies only when the redeal kind is positive and both stock and waste are
    // empty.
    return s.rules[rule::RedealKind] > 0 && s.piles.stock().empty() && s.piles.waste().empty();
}

}  // namespace

bool playerMove(EngineState& state, int card, std::string_view key) {
    auto target = parsePileKey(key);
    if (!target) return false;
    // Within the stock group, only the waste accepts drops.
    if (target->collection == Collection::StockGroup && target->slot != kWaste) return false;
    const MovingCards m = movingCards(state, card);
    if (!m.from || !mayPickUp(state, m)) return false;
    // The dragged card is stored before the release is handled.
    state.counters.draggedCard = card;
    return afterRelease(state, DragRelease{card, true, std::nullopt, {*target}});
}

bool playerClick(EngineState& state, std::string_view key) {
    auto pile = parsePileKey(key);
    if (!pile) return false;
    const Fingerprint before = fingerprint(state);
    // Branch order matters: a pile that both discards and turns is treated as discarding.
    if (*pile == PileRef{Collection::StockGroup, kStock}) {
        stockPress(state);
    } else if (*pile == PileRef{Collection::StockGroup, kWaste} && wasteRedealPress(state)) {
        executeAction(state, 0, "Mazzo_Vis");
    } else if (discardingPress(state, *pile)) {
        specialPress(state, topCard(state.piles.tableau[static_cast<size_t>(pile->slot)]), key, false);
    } else if (turningPress(state, *pile)) {
        turnFaceUp(state, topCard(state.piles.tableau[static_cast<size_t>(pile->slot)]), pile->slot);
    } else {
        return false;
    }
    afterRelease(state);
    // The return is true only if the press changed the fingerprint. afterRelease still runs even
    // when nothing changed.
    return !(fingerprint(state) == before);
}

bool playerDoubleClick(EngineState& state, int card) {
    const bool moved = automaticMove(state, card, true, false);
    // The press flag is cleared after the automatic move, so the second click of a double click is
    // not handled as an ordinary press.
    state.flags.clear(Flag::IgnoreNextPress);
    afterRelease(state);
    return moved;
}

bool playerRightClick(EngineState& state, int card) {
    const int kind = state.rules[rule::GameKind];
    // Kinds 32 and 33 treat a right click as a press on the card instead of an automatic move.
    const bool moved = kind == 32 || kind == 33 ? pressCard(state, card, true) : automaticMove(state, card, false, true);
    afterRelease(state);
    return moved;
}

bool playerSelect(EngineState& state, int card) {
    const bool taken = pressCard(state, card);
    afterRelease(state);
    return taken;
}

std::vector<LegalMove> legalMoves(const EngineState& state) {
    std::vector<LegalMove> moves;
    addMovesOf(state, Collection::StockGroup, kWaste, moves);
    for (int k = 0; k < state.rules.tableauPiles(); ++k) addMovesOf(state, Collection::Tableau, k, moves);
    // Foundations are scanned over every slot, not only the game's foundation count.
    for (int f = 0; f < kFoundationSlots; ++f) addMovesOf(state, Collection::Foundations, f, moves);
    for (int n = 0; n < state.rules.reserves(); ++n) addMovesOf(state, Collection::Reserves, n, moves);
    return moves;
}

std::vector<std::string> legalClicks(const EngineState& state) {
    std::vector<std::string> clicks;
    if (stockPressWouldAct(state)) clicks.push_back("Mazzo");
    if (wasteRedealPress(state) && stockWordWouldAct(state, "Mazzo_Vis")) clicks.push_back("Mazzo_Vis");
    for (int k = 0; k < state.rules.tableauPiles(); ++k) {
        const PileRef pile{Collection::Tableau, k};
        // Only Taken presses are listed. Refused and discarding presses of kinds 2, 12 and 15 are
        // left out.
        if (topPressRule(state, pile) == PressRule::Taken || turningPress(state, pile)) clicks.push_back(pileKey(pile));
    }
    return clicks;
}

std::vector<int> legalSelects(const EngineState& state) {
    std::vector<int> cards;
    auto offer = [&](int card) {
        // Gaps and cards already offered are skipped, so each card appears once.
        if (card == kGap || std::find(cards.begin(), cards.end(), card) != cards.end()) return;
        if (pressWouldBeTaken(state, card)) cards.push_back(card);
    };
    for (int k = 0; k < state.rules.tableauPiles(); ++k) {
        const PileRef pile{Collection::Tableau, k};
        // The discard-pile kinds' presses are the clicks on their piles.
        if (discardingPress(state, pile)) continue;
        for (int card : codesOf(state.piles.tableau[static_cast<size_t>(k)])) offer(card);
    }
    offer(topCard(state.piles.waste()));
    // The top card of each foundation slot after the first is offered.
    for (int f = 1; f < kFoundationSlots; ++f) offer(topCard(state.piles.foundations[static_cast<size_t>(f)]));
    return cards;
}

}  // namespace tarvelle
