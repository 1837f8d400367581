// The gaps game (game kind 32): cards move into the gaps of the rows.
#include "engine/Gaps.h"

#include "engine/CardPositions.h"
#include "engine/Dispatcher.h"
#include "engine/Scoring.h"
#include "engine/SettingsFields.h"
#include "engine/Sounds.h"
#include "engine/Table.h"
#include "engine/Undo.h"

namespace tarvelle {

namespace {

// A row is a tableau pile string of three characters per position; gapMove writes a card into one
// position as three characters at j * 3.
const std::string& row(const EngineState& s, int p) { return s.piles.tableau[static_cast<size_t>(p)]; }

// Returns the first tableau pile in play that holds the card, or -1 when none does.
int tableauPileOf(const EngineState& s, int card) {
    for (int k = 0; k < s.rules.tableauPiles(); ++k)
        if (findCode(row(s, k), card) >= 0) return k;
    return -1;
}

}  // namespace

// Besides the range checks, the card must already lie in the tableau and the target must be a gap.
// For example, a six of hearts may enter a gap whose left neighbour is the five of hearts. A gap
// to the left never takes anything, and the first position takes any two.
bool gapTakes(const EngineState& s, int card, int p, int j) {
    if (card < 1 || card > kCardCodes || isJoker(card) || p < 0 || p >= s.rules.tableauPiles()) return false;
    if (tableauPileOf(s, card) < 0) return false;
    const std::string& text = row(s, p);
    if (j < 0 || j >= positions(text) || codeAt(text, j) != kGap) return false;
    if (j == 0) return rank(card) == 2;
    const int left = codeAt(text, j - 1);
    return left != kGap && suitIndex(left) == suitIndex(card) && rank(left) + 1 == rank(card);
}

// The pile copy and the undo step are taken before any change, so undo and the redraw compare
// against the table as it was before the move. The source position becomes a gap first, then the
// three characters of the target position are overwritten with the card.
bool gapMove(EngineState& s, int card, int p, int j, bool animate) {
    if (!gapTakes(s, card, p, j)) return false;
    const int from = tableauPileOf(s, card);
    takeSavedPileCopy(s);
    recordStep(s, LogDirection::Undo);
    if (animate) {
        playSound(s, "card_up", setting::SoundsCardUp);
        s.host.glideCardTo(card, {Collection::Tableau, from}, {Collection::Tableau, p}, j);
    }
    findCardInPile(s, Collection::Tableau, from, card, FindAction::ReplaceByGap);
    s.piles.tableau[static_cast<size_t>(p)].replace(static_cast<size_t>(j) * 3, 3, codeText(card));
    s.cards.setFaceFlag(card, '1');
    s.host.redrawChangedPiles(s.savedPiles, s.piles, DrawEffect::Plain);
    playSound(s, "card_down", setting::SoundsCardDown);
    completeOwnMove(s);
    return true;
}

// Uses the same scan as gapAutoMove, so it answers true exactly when gapAutoMove would find a
// position.
bool gapAutoMoveWouldAct(const EngineState& s, int card) { return !gapPilesFor(s, card).empty(); }

bool gapAutoMove(EngineState& s, int card) {
    for (int p = 0; p < s.rules.tableauPiles(); ++p)
        for (int j = 0; j < positions(row(s, p)); ++j)
            if (gapTakes(s, card, p, j)) return gapMove(s, card, p, j, true);
    return false;
}

// No glide is requested because the player has already dragged the card there. With a rectangle,
// only positions whose card-sized place overlaps it are tried.
bool gapDrop(EngineState& s, int card, const std::optional<Rect>& dragged, int p) {
    if (p < 0 || p >= s.rules.tableauPiles()) return false;
    for (int j = 0; j < positions(row(s, p)); ++j) {
        if (dragged) {
            const Point at = cardPositionAt(s, {Collection::Tableau, p}, j);
            const Rect place{at.x, at.y, at.x + s.cardWidth, at.y + s.cardHeight};
            if (!place.overlaps(*dragged)) continue;
        }
        if (gapMove(s, card, p, j, false)) return true;
    }
    return false;
}

// The break after the first taking position lists each pile at most once, in pile order.
std::vector<int> gapPilesFor(const EngineState& s, int card) {
    std::vector<int> piles;
    for (int p = 0; p < s.rules.tableauPiles(); ++p)
        for (int j = 0; j < positions(row(s, p)); ++j)
            if (gapTakes(s, card, p, j)) {
                piles.push_back(p);
                break;
            }
    return piles;
}

}  // namespace tarvelle
