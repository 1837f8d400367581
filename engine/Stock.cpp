// The stock: a press on it, turning cards, row deals, the redeal of the waste and the redeal of the tableau.
#include "engine/Stock.h"

#include "engine/Dispatcher.h"
#include "engine/Scoring.h"
#include "engine/SettingsFields.h"
#include "engine/Sounds.h"
#include "engine/SpecialFamilies.h"
#include "engine/Table.h"
#include "engine/Undo.h"
#include "engine/StringTable.h"

namespace tarvelle {

namespace {

constexpr PileRef kStockPile{Collection::StockGroup, kStock};
constexpr PileRef kWastePile{Collection::StockGroup, kWaste};

std::string& tableau(EngineState& s, int k) { return s.piles.tableau[static_cast<size_t>(k)]; }
const std::string& tableau(const EngineState& s, int k) { return s.piles.tableau[static_cast<size_t>(k)]; }

// A Deals rule of -1 means the number of deals is not limited; any other value caps the deals
// counted in the catalogue.
bool dealsLeft(const EngineState& s) {
    const int deals = s.rules[rule::Deals];
    return deals == -1 || s.catalogue.dealsMade() < deals;
}

bool anyTableauEmpty(const EngineState& s) {
    for (int k = 0; k < s.rules.tableauPiles(); ++k)
        if (tableau(s, k).empty()) return true;
    return false;
}

// A redeal by kind needs a redeal kind of 1 or more and a deal left. It then applies to the
// explicit redeal word, to any stock word once the stock is empty, and in redeal kind 6 to a press
// made while a redeal is pending.
bool redealByKindApplies(const EngineState& s, std::string_view word) {
    if (s.rules[rule::RedealKind] < 1 || !dealsLeft(s)) return false;
    return word == "Mazzo_Redeal" || s.piles.stock().empty() ||
           (s.rules[rule::RedealKind] == 6 && s.counters.redealPending);
}

// Redealing the waste needs at least two cards on it and a deal left.
bool wasteRedealPossible(const EngineState& s) { return cardsIn(s.piles.waste()) >= 2 && dealsLeft(s); }

int turnCount(const EngineState& s) {
    // A press turns at least one card: a count of 0 would record a step that changed nothing.
    return std::max(1, s.rules[rule::StockTurnCount]);
}

// Takes the stock's top card off the stock.
int takeStockTop(EngineState& s) {
    // Piles are strings of three characters per card, with the top card last, so dropping the last
    // three characters removes the top. On an empty stock topCard gives kGap and nothing is cut.
    const int card = topCard(s.piles.stock());
    if (card != kGap) s.piles.stock().resize(s.piles.stock().size() - 3);
    return card;
}

bool turnCards(EngineState& s, std::string_view word) {
    // "Mazzo_Vis" turns cards onto the waste; every other stock word turns them onto the second
    // waste pile.
    const PileRef to = word == "Mazzo_Vis" ? kWastePile : PileRef{Collection::StockGroup, kSecondWaste};
    // The undo step is recorded once, before the loop, so all cards turned by one press undo
    // together.
    takeSavedPileCopy(s);
    recordStep(s, LogDirection::Undo);
    const bool animate = s.settings.get(setting::CardsAnimate) != "N";
    for (int i = 0; i < turnCount(s) && !s.piles.stock().empty(); ++i) {
        const int card = topCard(s.piles.stock());
        // The card flies as it lands: face up.
        s.cards.setFaceFlag(card, '1');
        if (animate) s.host.glideCards({card}, kStockPile, to);
        takeStockTop(s);
        appendCardToSlot(s, to.collection, to.slot, card, '1');
        // The redraw compares against the copy taken before this card moved, and a fresh copy
        // follows, so each redraw shows only the card just turned.
        s.host.redrawChangedPiles(s.savedPiles, s.piles, DrawEffect::Plain);
        takeSavedPileCopy(s);
        if (animate) s.host.wait(10);
        s.host.refreshCardCounter();
        playSound(s, "Stock", setting::SoundsStock);
        // The win test runs after each card, so the flag reflects the table even when the stock
        // runs out partway through the count.
        s.flags.set(Flag::Won, winTest(s));
    }
    // In kind 28 each press of the stock also counts up the special counter and marks the step
    // with its event.
    if (s.rules[rule::GameKind] == 28) {
        ++s.counters.specialCounter;
        setStepEvent(s, kEventSpecialCounter);
    }
    return true;
}

bool redealWaste(EngineState& s) {
    // A redeal takes two presses: the first only marks the empty stock and returns false, and the
    // second does the redeal.
    if (!s.counters.redealPending) {
        s.counters.redealPending = true;
        s.host.drawEmptyStockMarker(emptyStockMarkerPile(s), 0);
        return false;
    }
    s.catalogue.setDealsMade(s.catalogue.dealsMade() + 1);
    takeSavedPileCopy(s);
    recordStep(s, LogDirection::Undo);
    // With StockFaceState set the cards go back face down ('0'); otherwise they stay face up.
    const char face = s.rules[rule::StockFaceState] != 0 ? '0' : '1';
    const bool animate = s.settings.get(setting::RedealAnimation) != "N";
    if (animate) playSound(s, "Redeal", setting::SoundsRedeal, SoundMode::Loop);
    else playSound(s, "Red_no_a", setting::SoundsRedealWithoutAnimation, SoundMode::PlayToEnd);
    s.piles.stock().clear();
    std::string& waste = s.piles.waste();
    // The waste's top card is moved first and lands at the bottom of the stock, so the pile turns
    // over as a whole. For example, a waste of A, B, C with C on top becomes a stock of C, B, A
    // with A on top.
    while (!waste.empty()) {
        const int card = topCard(waste);
        // The card flies as it lands: face down onto a stock shown face down.
        s.cards.setFaceFlag(card, face);
        if (animate) s.host.glideCards({card}, kWastePile, kStockPile);
        appendCardToSlot(s, Collection::StockGroup, kStock, card, face);
        waste.resize(waste.size() - 3);
    }
    if (animate) {
        stopSound(s);
        s.host.drawEmptyStockMarker(kStockPile, 100);
    }
    s.host.redrawChangedPiles(s.savedPiles, s.piles, DrawEffect::Plain);
    s.host.refreshCardCounter();
    // In kind 4 the selection may still hold a card that has just gone back to the stock, and that
    // card is dropped from it.
    if (s.rules[rule::GameKind] == 4) dropRedealtCardFromSelection(s);
    return true;
}

bool redealByKind(EngineState& s) {
    // This uses the same two-press pattern as the waste redeal, with the pending flag shared
    // between them.
    if (!s.counters.redealPending) {
        s.counters.redealPending = true;
        s.host.drawEmptyStockMarker(emptyStockMarkerPile(s), 0);
        return false;
    }
    takeSavedPileCopy(s);
    recordStep(s, LogDirection::Undo);
    s.catalogue.setDealsMade(s.catalogue.dealsMade() + 1);
    redealTableau(s);
    s.host.repaintTable();
    s.host.refreshCardCounter();
    s.host.refreshPileSizes();
    s.flags.set(Flag::Won, winTest(s));
    return true;
}

// The deal value of served pile p for the word.
int dealValue(const EngineState& s, std::string_view word, int p) {
    // Values from 1 to 4 make a pile take a card. "Add_Tableaus" reads each pile's own row-deal
    // rule, "Add_Tableaus_Last" serves every pile, "Fill_Tableaus" serves only empty piles, and
    // the other words read the reserve's row-deal rule.
    if (word == "Add_Tableaus") return s.rules[rule::TableauRowDeal + p];
    if (word == "Add_Tableaus_Last") return 1;
    if (word == "Fill_Tableaus") return tableau(s, p).empty() ? 1 : 0;
    return s.rules[rule::ReserveRowDeal + p];
}

struct Served {
    Collection collection;
    // A range whose first is -1 marks a word that names no reserve, and it serves nothing.
    int first, last;  // 0-based, inclusive
};

Served servedPiles(const EngineState& s, std::string_view word) {
    if (word == "Add_Reserves") return {Collection::Reserves, 0, s.rules.reserves() - 1};
    if (word.starts_with("Add_Reserve_")) {
        // "Add_Reserve_" is twelve characters long, so the digit after it picks the reserve.
        // "Add_Reserve_2" gives index 1; a missing digit or one outside 1 to 8 gives -1.
        const int n = word.size() >= 13 && word[12] >= '1' && word[12] <= '8' ? word[12] - '1' : -1;
        return {Collection::Reserves, n, n};
    }
    return {Collection::Tableau, 0, s.rules.tableauPiles() - 1};
}

bool rowWouldDeal(const EngineState& s, std::string_view word) {
    if (s.piles.stock().empty()) return false;
    const Served served = servedPiles(s, word);
    // The p >= 0 test ends the loop at once for an invalid reserve index.
    for (int p = served.first; p <= served.last && p >= 0; ++p) {
        const int v = dealValue(s, word, p);
        if (v >= 1 && v <= 4) return true;
    }
    return false;
}

bool wordWouldAct(const EngineState& s, std::string_view word) {
    return stockWordWouldAct(s, word);
}

}  // namespace

// This mirrors the order of the checks in stockAction, so the answer matches what that word would
// do without changing anything.
bool stockWordWouldAct(const EngineState& s, std::string_view word) {
    if (word == "Stock_To_Pile_Monte_Carlo") return closeUpAndRefillWouldAct(s);
    if (word.starts_with("Mazzo")) {
        if (redealByKindApplies(s, word)) return true;
        // While the stock holds cards, every "Mazzo" word turns cards except the explicit redeal
        // word, which acts only as a redeal by kind.
        if (!s.piles.stock().empty()) return word != "Mazzo_Redeal";
        // On an empty stock, only "Mazzo_Vis" can still act, by redealing the waste.
        return word == "Mazzo_Vis" && wasteRedealPossible(s);
    }
    return rowWouldDeal(s, word);
}

namespace {

// The cards of every tableau pile, pile by pile from the first, each pile from its top card down.
std::vector<int> gatherAll(EngineState& s) {
    std::vector<int> gathered;
    for (int k = 0; k < s.rules.tableauPiles(); ++k) {
        std::string& pile = tableau(s, k);
        // Gaps are dropped; only real cards are gathered, and the pile is then emptied.
        for (int at = positions(pile) - 1; at >= 0; --at)
            if (codeAt(pile, at) != kGap) gathered.push_back(codeAt(pile, at));
        pile.clear();
    }
    return gathered;
}

// These are the first and last of each run of seven pile numbers: 1 and 7, 8 and 14, 15 and 21, 22
// and 28.
bool isRowEnd(int k) {
    const int n = k + 1;
    return n == 1 || n == 7 || n == 8 || n == 14 || n == 15 || n == 21 || n == 22 || n == 28;
}

void gatherToStock(EngineState& s) {
    const RuleTable& r = s.rules;
    // In a layout with one stock pile, no stock of its own and a waste, the cards are gathered
    // onto the waste face up. Otherwise they go onto the stock face down.
    const bool ontoWaste = r[rule::StockPiles] == 1 && r[rule::HasStock] == 0 && r[rule::HasWaste] == 1;
    const PileRef to = ontoWaste ? kWastePile : kStockPile;
    // The last pile is emptied first, each pile from its top down, and gaps are discarded. The
    // cards keep this order and are not mixed.
    for (int k = r.tableauPiles() - 1; k >= 0; --k) {
        std::string& pile = tableau(s, k);
        while (!pile.empty()) {
            const int card = topCard(pile);
            pile.resize(pile.size() - 3);
            if (card == kGap) continue;
            s.host.glideCards({card}, {Collection::Tableau, k}, to);
            appendCardToSlot(s, to.collection, to.slot, card, ontoWaste ? '1' : '0');
        }
    }
}

void bottomCardsToTop(EngineState& s) {
    for (int k = 0; k < s.rules.tableauPiles(); ++k) {
        std::string& pile = tableau(s, k);
        // Piles of fewer than two cards are left as they are, because moving their only card would
        // change nothing.
        if (cardsIn(pile) < 2) continue;
        const int bottom = bottomCard(pile);
        // The bottom card is the first three characters, and it is put back on top face up.
        pile.erase(0, 3);
        appendCardToSlot(s, Collection::Tableau, k, bottom, '1');
        s.host.redrawPile({Collection::Tableau, k}, DrawEffect::Plain);
        playSound(s, "Shuffle", setting::SoundsShuffle);
    }
}

// Kind 8: the run from a two at the bottom of each pile stays, followed by a gap; the rest is gathered.
std::vector<int> gatherAboveRuns(EngineState& s) {
    std::vector<int> gathered;
    for (int k = 0; k < s.rules.tableauPiles(); ++k) {
        std::string& pile = tableau(s, k);
        int run = 0;
        // The run is counted from position 0 for as long as each card is the same suit and one
        // rank above the card below it. A pile whose bottom card is not a two keeps no run.
        if (rank(codeAt(pile, 0)) == 2) {
            run = 1;
            while (run < positions(pile)) {
                const int below = codeAt(pile, run - 1), card = codeAt(pile, run);
                if (card == kGap || suitIndex(card) != suitIndex(below) || rank(card) != rank(below) + 1) break;
                ++run;
            }
        }
        for (int at = positions(pile) - 1; at >= run; --at)
            if (codeAt(pile, at) != kGap) gathered.push_back(codeAt(pile, at));
        // A pile of 2♥, 3♥, 5♠, K♣ gives up K♣ and then 5♠ and keeps 2♥, 3♥ followed by a gap. A
        // pile with no run keeps only the gap.
        pile.resize(static_cast<size_t>(run) * 3);
        appendCode(pile, kGap);
    }
    return gathered;
}

// Kind 9: the piles that are not row ends give up their cards (one each in the games that use it).
std::vector<int> gatherOutsideRowEnds(EngineState& s) {
    // Unlike gatherAll, this collects each pile from the bottom up.
    std::vector<int> gathered;
    for (int k = 0; k < s.rules.tableauPiles(); ++k) {
        if (isRowEnd(k)) continue;
        std::string& pile = tableau(s, k);
        for (int at = 0; at < positions(pile); ++at)
            if (codeAt(pile, at) != kGap) gathered.push_back(codeAt(pile, at));
        pile.clear();
    }
    return gathered;
}

// The cards are dealt face up only when the whole deal count is face up; otherwise they go face
// down and the tops may be turned after the deal.
void dealAgain(EngineState& s, const std::vector<int>& cards, int kind) {
    const RuleTable& r = s.rules;
    const int piles = r.tableauPiles();
    // With no tableau piles, every card goes back onto the stock face down.
    if (piles == 0) {
        for (int card : cards) appendCardToSlot(s, Collection::StockGroup, kStock, card, '0');
        return;
    }
    const int perPile = r[rule::TableauDeal];
    const char face = perPile == r[rule::TableauFaceUp] ? '1' : '0';
    // Kinds 1 and 6 fill each pile up to the deal count before moving on. The other kinds deal one
    // card per pile in turn: with three piles, cards a to e give a, d / b, e / c.
    const bool stays = kind == 1 || kind == 6;
    int current = 0;
    for (int card : cards) {
        appendCardToSlot(s, Collection::Tableau, current, card, face);
        if (stays && cardsIn(tableau(s, current)) < perPile) continue;
        // Kind 6 does not start again from the first pile: what is left stays on the last one.
        if (current + 1 < piles) ++current;
        else if (kind != 6) current = 0;
    }
    // When only the top card is meant to be face up (a face-up count of 1 with a deal count that
    // is not 1), each pile's top card is turned up after the deal.
    if (r[rule::TableauFaceUp] == 1 && r[rule::TableauFaceUp] != perPile)
        for (int k = 0; k < piles; ++k)
            if (const int top = topCard(tableau(s, k)); top != kGap) s.cards.setFaceFlag(top, '1');
}

}  // namespace

// The empty-stock marker goes on the stock, unless the layout has no stock of its own and has a
// waste, in which case it goes on the waste.
PileRef emptyStockMarkerPile(const EngineState& state) {
    return state.rules[rule::HasStock] == 1 || state.rules[rule::HasWaste] != 1 ? kStockPile : kWastePile;
}

// The checks run in a fixed order and the first match wins. An empty plan ({}) means the press
// does nothing.
StockPressPlan planStockPress(const EngineState& state) {
    const RuleTable& r = state.rules;
    auto word = [](std::string w) { return StockPressPlan{StockPressKind::Word, std::move(w)}; };
    // The selection game of kind 8 closes up its tableau and refills it from the stock.
    if (r[rule::SelectionGame] != 0 && r[rule::GameKind] == 8) return word("Stock_To_Pile_Monte_Carlo");
    // With a waste, StockTurnsWhen 0 always turns cards, and 1 turns them only onto an empty
    // waste; any other value does nothing.
    if (r[rule::HasWaste] == 1) {
        const int when = r[rule::StockTurnsWhen];
        if (when == 0 || (when == 1 && state.piles.waste().empty())) return word("Mazzo_Vis");
        return {};
    }
    const int redeal = r[rule::RedealKind];
    // Redeal kind 6 sends every press to the redeal word, even while the stock still holds cards.
    if ((redeal > 0 && state.piles.stock().empty()) || redeal == 6) return word("Mazzo_Redeal");
    const int piles = r.tableauPiles(), reserves = r.reserves();
    // Only the first and the last pile's row-deal values are read. A value of 2 refuses the deal
    // while any tableau pile is empty.
    const int firstRow = r[rule::TableauRowDeal], lastRow = piles > 0 ? r[rule::TableauRowDeal + piles - 1] : 0;
    if (firstRow == 1 || lastRow == 1) return word("Add_Tableaus");
    if (firstRow == 2 || lastRow == 2) {
        if (anyTableauEmpty(state)) return {StockPressKind::FillGapsFirst, {}};
        return word("Add_Tableaus");
    }
    const int firstReserve = r[rule::ReserveRowDeal], lastReserve = reserves > 0 ? r[rule::ReserveRowDeal + reserves - 1] : 0;
    if (firstReserve == 1 || lastReserve == 1) return word("Add_Reserves");
    // With reserve row-deal value 3, the last eight cards of the stock go to the tableau; before
    // that, each press deals to the reserves twice.
    if (firstReserve == 3) {
        if (cardsIn(state.piles.stock()) == 8) return word("Add_Tableaus_Last");
        return {StockPressKind::TwoReserveDeals, "Add_Reserves"};
    }
    // Value 4 deals up to three times per press to one reserve, chosen by the special counter in
    // stockPress.
    if (firstReserve == 4) {
        if (state.piles.stock().empty()) return {};
        return {StockPressKind::TripleReserveDeal, {}};
    }
    // Without a waste, a second-waste style sends the press to "Mazzo_Waste", which turns cards
    // onto the second waste pile.
    if (r[rule::SecondWasteStyle] != 0) return word("Mazzo_Waste");
    return {};
}

bool stockPressWouldAct(const EngineState& state) {
    const StockPressPlan plan = planStockPress(state);
    switch (plan.kind) {
        case StockPressKind::Nothing:
        // A press that is only told to fill the gaps first shows a message but changes nothing on
        // the table, so it does not count as acting.
        case StockPressKind::FillGapsFirst: return false;
        case StockPressKind::Word:
        case StockPressKind::TwoReserveDeals: return wordWouldAct(state, plan.word);
        case StockPressKind::TripleReserveDeal: return !state.piles.stock().empty();
    }
    return false;
}

bool stockPress(EngineState& state) {
    // In kind 4 the selection gets the first chance at a stock press.
    if (state.rules[rule::GameKind] == 4 && stockPressWithSelection(state)) return true;
    const StockPressPlan plan = planStockPress(state);
    switch (plan.kind) {
        case StockPressKind::Nothing: return false;
        case StockPressKind::FillGapsFirst:
            showInformation(state.host, textOf(state.settings, str::FillGapsFirst));
            return false;
        case StockPressKind::Word: return executeAction(state, 0, plan.word);
        case StockPressKind::TwoReserveDeals: {
            // Both deals are run as separate statements, so the second still runs when the first
            // deals nothing. The press counts if either dealt.
            const bool first = executeAction(state, 0, plan.word);
            const bool second = executeAction(state, 0, plan.word);
            return first || second;
        }
        case StockPressKind::TripleReserveDeal: {
            ++state.counters.specialCounter;
            // Odd counter values deal to reserve 1 and even values to reserve 2, so presses
            // alternate. A counter of 0 becomes 1 and deals to reserve 1; the next press deals to
            // reserve 2.
            const std::string word = std::string("Add_Reserve_") + (state.counters.specialCounter % 2 == 1 ? "1" : "2");
            int deals = 0;
            for (int i = 0; i < 3 && !state.piles.stock().empty(); ++i)
                if (executeAction(state, 0, word)) ++deals;
            // foldSteps is called with one less than the number of deals made.
            if (deals > 1) foldSteps(state, deals - 1);
            if (deals > 0) setStepEvent(state, kEventSpecialCounter);
            else --state.counters.specialCounter;
            return deals > 0;
        }
    }
    return false;
}

// A redeal by kind takes priority. The redeal word does nothing else, a stock with cards turns
// them, and an empty stock can only redeal the waste for "Mazzo_Vis".
bool stockAction(EngineState& state, std::string_view word) {
    if (redealByKindApplies(state, word)) return redealByKind(state);
    if (word == "Mazzo_Redeal") return false;
    if (!state.piles.stock().empty()) return turnCards(state, word);
    if (word == "Mazzo_Vis" && wasteRedealPossible(state)) return redealWaste(state);
    return false;
}

bool rowDeal(EngineState& state, std::string_view word) {
    if (state.piles.stock().empty()) return false;
    const Served served = servedPiles(state, word);
    // A word that names no valid reserve deals nothing and records no step.
    if (served.first < 0) return false;
    // "Fill_Tableaus" records no undo step of its own here; every other word records one before
    // dealing.
    if (word != "Fill_Tableaus") {
        takeSavedPileCopy(state);
        recordStep(state, LogDirection::Undo);
    }
    bool dealt = false;
    const bool serpentine = state.rules[rule::TableauFan] == 8;
    for (int p = served.first; p <= served.last && !state.piles.stock().empty(); ++p) {
        const int v = dealValue(state, word, p);
        if (v < 1 || v > 4) continue;
        const int card = topCard(state.piles.stock());
        state.host.glideCards({card}, kStockPile, {served.collection, p});
        takeStockTop(state);
        appendCardToSlot(state, served.collection, p, card, '1');
        // With tableau fan 8, each card dealt to the tableau also adds a gap code to the first
        // pile.
        if (serpentine && served.collection == Collection::Tableau) appendCode(tableau(state, 0), kGap);
        state.host.refreshCardCounter();
        state.host.refreshPileSizes();
        playSound(state, "Shuffle", setting::SoundsShuffle);
        if (served.collection == Collection::Tableau) completeRunCheck(state, p);
        dealt = true;
    }
    // In kind 29, every served pile is checked after the deal, including piles that took no card.
    if (state.rules[rule::GameKind] == 29 && served.collection == Collection::Tableau)
        for (int p = served.first; p <= served.last; ++p) fourOfAKindCheck(state, p);
    state.flags.set(Flag::Won, winTest(state));
    // "Fill_Tableaus" reports success only when a card was dealt. The other words report success
    // once their undo step has been recorded, even if no pile took a card.
    return dealt || word != "Fill_Tableaus";
}

// The mix is fixed, not random: the same gathered order always gives the same result. Empty input
// gives an empty result.
std::vector<int> mixForRedeal(std::vector<int> gathered) {
    std::vector<int> mixed;
    mixed.reserve(gathered.size());
    // The mix starts in the middle and then steps 2 after an odd count of cards taken and 5 after
    // an even count, going back to 0 (not wrapping around) when the index passes the end. For a,
    // b, c, d, e, f it gives d, a, b, f, c, e.
    size_t q = gathered.size() / 2;
    while (!gathered.empty()) {
        if (q >= gathered.size()) q = 0;
        mixed.push_back(gathered[q]);
        gathered.erase(gathered.begin() + static_cast<std::ptrdiff_t>(q));
        q += mixed.size() % 2 == 1 ? 2 : 5;
    }
    return mixed;
}

void redealTableau(EngineState& state) {
    // The redeal event is marked before any branch, so it is set even for kinds that return early.
    setStepEvent(state, kEventTableauRedeal);
    const int kind = state.rules[rule::RedealKind];
    std::vector<int> gathered;
    switch (kind) {
        case 4:
        // Kinds 4 and 5 gather onto the stock or waste without mixing, and kind 7 only rotates the
        // piles; neither deals again.
        case 5: gatherToStock(state); return;
        case 7: bottomCardsToTop(state); return;
        case 8: gathered = gatherAboveRuns(state); break;
        case 9: gathered = gatherOutsideRowEnds(state); break;
        default: gathered = gatherAll(state); break;
    }
    // Kinds 8, 9 and every other kind all deal from the mixed order.
    const std::vector<int> order = mixForRedeal(std::move(gathered));
    if (kind == 8) {
        size_t next = 0;
        for (int k = 0; k < state.rules.tableauPiles(); ++k) {
            std::string& pile = tableau(state, k);
            // A pile is filled until it holds thirteen positions, counting its kept run and the
            // gap after it. The cards glide from the stock pile.
            while (positions(pile) < 13 && next < order.size()) {
                const int card = order[next++];
                if (card == kGap) continue;
                state.host.glideCards({card}, kStockPile, {Collection::Tableau, k});
                appendCardToSlot(state, Collection::Tableau, k, card, '1');
            }
        }
        // Cards that found no place (a damaged row) go to the stock, so none leaves the game.
        for (; next < order.size(); ++next) appendCardToSlot(state, Collection::StockGroup, kStock, order[next], '0');
        return;
    }
    if (kind == 9) {
        // The mixed cards are first laid face up on the waste, so the last card in the mix is the
        // first one dealt.
        for (int card : order) appendCardToSlot(state, Collection::StockGroup, kWaste, card, '1');
        for (int k = 0; k < state.rules.tableauPiles(); ++k) {
            // Only piles that are not row ends and whose own deal rule is nonzero take one card
            // each. Whatever is left stays on the waste.
            if (isRowEnd(k) || state.rules[rule::TableauDeal + k] == 0 || state.piles.waste().empty()) continue;
            const int card = topCard(state.piles.waste());
            state.piles.waste().resize(state.piles.waste().size() - 3);
            appendCardToSlot(state, Collection::Tableau, k, card, '1');
        }
        return;
    }
    // Every other redeal kind deals the mixed cards back by the rules in dealAgain.
    dealAgain(state, order, kind);
}

}  // namespace tarvelle
