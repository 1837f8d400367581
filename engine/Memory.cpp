// The memory games: the turns of kinds 36, 37 and 39, the miss that turns the
// cards back, and the timed step and completion check of kind 38.
#include "engine/Memory.h"

#include <vector>

#include "engine/AutoMoves.h"
#include "engine/EndOfGame.h"
#include "engine/Scoring.h"
#include "engine/Table.h"
#include "engine/Undo.h"

namespace tarvelle {

namespace {

// Matched pairs of kinds 37 and 39 go to the second waste pile, whose card count memoryMatches
// halves.
constexpr PileRef kDiscard{Collection::StockGroup, kSecondWaste};

const std::string& tableau(const EngineState& s, int k) { return s.piles.tableau[static_cast<size_t>(k)]; }

// Returns the first tableau pile holding the card, or -1 when the card is elsewhere.
int tableauPileOf(const EngineState& s, int card) {
    for (int k = 0; k < s.rules.tableauPiles(); ++k)
        if (findCode(tableau(s, k), card) >= 0) return k;
    return -1;
}

// The face-up cards of the tableau, pile by pile and each from the bottom.
std::vector<int> faceUpTableauCards(const EngineState& s) {
    std::vector<int> cards;
    for (int k = 0; k < s.rules.tableauPiles(); ++k)
        for (int c : codesOf(tableau(s, k)))
            if (c != kGap && !s.cards.isFaceDown(c)) cards.push_back(c);
    return cards;
}

bool anyFaceDownTableauCard(const EngineState& s) {
    for (int k = 0; k < s.rules.tableauPiles(); ++k)
        for (int c : codesOf(tableau(s, k)))
            if (c != kGap && s.cards.isFaceDown(c)) return true;
    return false;
}

// Kind 36: the length of the run in reserve 1 that reads from an ace up by one rank.
int validRunLength(const std::string& record) {
    int length = 0;
    for (int c : codesOf(record)) {
        // For example, ranks 1, 2, 4 give 2: the run stops at the first card that is not one rank
        // above the previous one.
        if (rank(c) != length + 1) break;
        ++length;
    }
    return length;
}

}  // namespace

bool isMemoryTurnKind(int kind) { return kind == 36 || kind == 37 || kind == 39; }

int twinOf(int card) {
    // Codes 1 to 52 pair with 53 to 104. For example, 5 pairs with 57 and 60 with 8; anything else
    // gives kGap.
    if (card < 1 || card > 104) return kGap;
    return card > 52 ? card - 52 : card + 52;
}

bool memoryTurnWouldAct(const EngineState& s, int card) {
    const int kind = s.rules[rule::GameKind];
    if (!isMemoryTurnKind(kind) || !s.flags[Flag::InProgress]) return false;
    if (tableauPileOf(s, card) < 0 || !s.cards.isFaceDown(card)) return false;
    // Kind 36 turns cards one at a time with no limit. Kinds 37 and 39 refuse a third card while a
    // pair is face up, until the pair is resolved.
    return kind == 36 || faceUpTableauCards(s).size() < 2;
}

void missTurnBack(EngineState& s) {
    ++s.counters.misses;
    setStepEvent(s, kEventMiss);
    for (int k = 0; k < s.rules.tableauPiles(); ++k)
        for (int c : codesOf(tableau(s, k))) {
            if (c == kGap || s.cards.isFaceDown(c)) continue;
            // Each card waits 200 ms before turning, so the cards visibly go down one after
            // another.
            s.host.wait(200);
            s.cards.setFaceFlag(c, '0');
            s.host.redrawPile({Collection::Tableau, k}, DrawEffect::Plain);
        }
}

int memoryMatches(const EngineState& s) {
    switch (s.rules[rule::GameKind]) {
        case 36: return validRunLength(s.piles.reserves[0]);
        case 37:
        // Each pair puts two cards on the pile. For example, 6 cards are 3 matches.
        case 39: return cardsIn(s.piles.secondWaste()) / 2;
        case 38: return s.counters.matches;
        default: return 0;
    }
}

bool memoryTurn(EngineState& s, int card) {
    if (!memoryTurnWouldAct(s, card)) return false;
    const int kind = s.rules[rule::GameKind];
    const int k = tableauPileOf(s, card);
    turnFaceUp(s, card, k);
    if (kind == 36) {
        std::string& record = s.piles.reserves[0];
        appendCode(record, card);
        // A run shorter than the record means the last card broke it. For example, ranks 1, 2, 5
        // give a run of 2 against 3 cards, so the whole record is dropped and every face-up card
        // turns back.
        if (validRunLength(record) < cardsIn(record)) {
            record.clear();
            missTurnBack(s);
        }
        // After a miss the record is empty, so the count drops to 0.
        s.counters.matches = validRunLength(record);
    } else {
        const std::vector<int> up = faceUpTableauCards(s);
        // The match test runs only once exactly two cards are face up; a single face-up card waits
        // for its partner.
        if (up.size() == 2) {
            // Kind 37 needs the same card from the other deck; kind 39 needs only equal ranks.
            const bool match = kind == 37 ? twinOf(up[0]) == up[1] : rank(up[0]) == rank(up[1]);
            if (match) {
                s.host.wait(200);
                for (int c : up) {
                    const int from = tableauPileOf(s, c);
                    s.host.glideCards({c}, {Collection::Tableau, from}, kDiscard);
                    // The card is replaced by a gap, not removed, so the other tableau cards keep
                    // their positions.
                    findCardInPile(s, Collection::Tableau, from, c, FindAction::ReplaceByGap);
                    appendCardToSlot(s, Collection::StockGroup, kSecondWaste, c, '1');
                    s.host.redrawPile({Collection::Tableau, from}, DrawEffect::Plain);
                }
                s.host.redrawPile(kDiscard, DrawEffect::Plain);
                s.host.refreshCardCounter();
            } else {
                missTurnBack(s);
            }
        }
        s.counters.matches = memoryMatches(s);
    }
    computeScore(s);
    s.flags.set(Flag::Won, winTest(s));
    // The game ends when no face-down card is left; otherwise only the table is repainted.
    if (!anyFaceDownTableauCard(s)) endOfGame(s);
    else s.host.repaintTable();
    return true;
}

bool timedStepWouldRun(const EngineState& s) {
    if (s.rules[rule::GameKind] != 38 || !s.flags[Flag::InProgress]) return false;
    const int bottom = bottomCard(s.piles.foundations[0]);
    // The bottom of foundation 1 being face up and tableau pile 1 being empty mark the showing
    // phase. After this step has turned the foundation cards down, it no longer runs.
    return bottom != kGap && !s.cards.isFaceDown(bottom) && tableau(s, 0).empty();
}

void kind38TimedStep(EngineState& s) {
    if (!timedStepWouldRun(s)) return;
    const int foundations = s.rules.foundations();
    // The turning down of the foundations and the placing of the twins are each recorded in the
    // undo log, with a closing record after the table is redrawn.
    recordStep(s, LogDirection::Undo);
    for (int f = 0; f < foundations; ++f)
        for (int c : codesOf(s.piles.foundations[static_cast<size_t>(f)])) {
            if (c == kGap || s.cards.isFaceDown(c)) continue;
            s.host.wait(200);
            s.cards.setFaceFlag(c, '0');
            s.host.redrawPile({Collection::Foundations, f}, DrawEffect::Plain);
        }
    recordStep(s, LogDirection::Undo);
    const int piles = s.rules.tableauPiles();
    constexpr int kFirstPlace = 10;
    // The twins go only to piles from index 10 on, so nothing is placed unless the game has more
    // than ten tableau piles.
    for (int f = 0; f < foundations && piles > kFirstPlace; ++f) {
        const int twin = twinOf(bottomCard(s.piles.foundations[static_cast<size_t>(f)]));
        // A twin is skipped when it is in no pile or already lies on the tableau.
        if (twin == kGap || !pileOf(s, twin) || tableauPileOf(s, twin) >= 0) continue;
        // For example, with 20 piles, below(9) yields a start from 10 to 18. The loop then scans
        // piles 10 to 19 cyclically from there and takes the first empty one.
        const int start = kFirstPlace + static_cast<int>(s.random.below(9)) % (piles - kFirstPlace);
        int place = -1;
        for (int i = 0; i < piles - kFirstPlace && place < 0; ++i) {
            const int k = kFirstPlace + (start - kFirstPlace + i) % (piles - kFirstPlace);
            if (tableau(s, k).empty()) place = k;
        }
        // Without an empty place the twin stays where it is: the game's rules provide one for every foundation.
        if (place < 0) continue;
        locateAndRemoveCard(s, twin, FindAction::Remove);
        appendCardToSlot(s, Collection::Tableau, place, twin, '1');
    }
    // Tableau piles 11 onward are redrawn one per foundation, 200 ms apart.
    for (int f = 0; f < foundations; ++f) {
        s.host.wait(200);
        if (kFirstPlace + f < piles) s.host.redrawPile({Collection::Tableau, kFirstPlace + f}, DrawEffect::Plain);
    }
    s.host.repaintTable();
    recordStep(s, LogDirection::Redo, true);
}

void kind38CompletionCheck(EngineState& s) {
    if (s.rules.tableauPiles() < 10) return;
    for (int k = 0; k < 10; ++k)
        if (cardsIn(tableau(s, k)) == 0) return;
    for (int f = 0; f < s.rules.foundations(); ++f)
        for (int c : codesOf(s.piles.foundations[static_cast<size_t>(f)]))
            if (c != kGap && s.cards.isFaceDown(c)) {
                s.cards.setFaceFlag(c, '1');
                s.host.redrawPile({Collection::Foundations, f}, DrawEffect::Plain);
            }
    int matches = 0;
    std::vector<int> shown;
    // Pile k's bottom card counts when it is the twin of foundation k's bottom card, so a twin
    // placed on the wrong pile scores nothing.
    for (int k = 0; k < 10 && k < s.rules.foundations(); ++k) {
        const int placed = bottomCard(tableau(s, k));
        if (placed != kGap && placed == twinOf(bottomCard(s.piles.foundations[static_cast<size_t>(k)]))) {
            ++matches;
            shown.push_back(placed);
        }
    }
    s.counters.matches = matches;
    s.host.highlightCards(shown);
    computeScore(s);
    // The table is repainted only when the game did not end here and is still in progress.
    if (!endOfGame(s) && s.flags[Flag::InProgress]) s.host.repaintTable();
}

}  // namespace tarvelle
