// The score of the game on the table and the win test.
#include "engine/Scoring.h"

#include <algorithm>
#include <string>

#include "engine/EndOfGame.h"
#include "engine/Memory.h"
#include "engine/SettingsFields.h"
#include "engine/StringTable.h"

namespace tarvelle {

namespace {

const std::string& tableau(const EngineState& s, int k) { return s.piles.tableau[static_cast<size_t>(k)]; }

// True when every tableau pile, from index 0 up to rules.tableauPiles(), passes the test; it stops
// at the first pile that fails, and with no tableau piles the answer is true.
bool allTableau(const EngineState& s, auto test) {
    for (int k = 0; k < s.rules.tableauPiles(); ++k)
        if (!test(tableau(s, k))) return false;
    return true;
}

// A pile counts here as cleared when it holds no cards, even if gap positions are still in it.
bool onlyGaps(const std::string& pile) { return cardsIn(pile) == 0; }

// Foundations are not looked at: the game is won when stock, waste and every reserve are empty and
// each tableau pile is empty, or, with gapsCount (game kind 4 from winTest), holds nothing but
// gaps.
bool ordinaryWin(const EngineState& s, bool gapsCount) {
    if (!s.piles.stock().empty() || !s.piles.waste().empty()) return false;
    for (int k = 0; k < s.rules.reserves(); ++k)
        if (!s.piles.reserves[static_cast<size_t>(k)].empty()) return false;
    return allTableau(s, [&](const std::string& p) { return gapsCount ? onlyGaps(p) : p.empty(); });
}

// A row of the gaps game: a two at the bottom, the rest of its suit one rank up.
int runFromTwo(const std::string& pile, int last) {
    // `last` is how many positions from the bottom to look at, so the caller can leave out a
    // trailing position; fewer than one, or a bottom card that is not a two, gives 0.
    if (last < 1 || rank(codeAt(pile, 0)) != 2) return 0;
    int run = 1;
    // The run stops at the first gap, change of suit or card not exactly one rank above the one
    // below; a pile 2, 3, 4 of one suit and then a 6 gives 3.
    for (int at = 1; at < last; ++at) {
        const int below = codeAt(pile, at - 1), card = codeAt(pile, at);
        if (card == kGap || suitIndex(card) != suitIndex(below) || rank(card) != rank(below) + 1) break;
        ++run;
    }
    return run;
}

// A row of 2 up to king followed by one gap has 13 positions, and the run over the first 12 is 12,
// so the row is done; a row without a gap at its end never is.
bool gapsRowDone(const std::string& pile) {
    const int n = positions(pile);
    return n >= 2 && codeAt(pile, n - 1) == kGap && runFromTwo(pile, n - 1) == n - 1;
}

int standardScore(const EngineState& s) {
    // Any scoring code but "01" keeps no score here. With 52 cards, no jokers, offset 0 and 10
    // cards on the foundations the result is -52 + 50 = -2.
    if (s.settings.get(setting::ScoringCode) != "01") return 0;
    int onFoundations = 0;
    for (int k = 0; k < s.rules.foundations(); ++k) onFoundations += cardsIn(s.piles.foundations[static_cast<size_t>(k)]);
    return 5 * s.rules[rule::ScoreOffset] + 5 * cardsIn(s.piles.secondWaste()) - s.rules[rule::DeckCards] -
           5 * s.rules[rule::Jokers] + 5 * onFoundations;
}

int gapsScore(const EngineState& s) {
    // Each row earns 5 per card of its run from two, looking at all its positions but the last;
    // with 52 cards, offset 0 and runs of 3 and 0, the score is -52 + 15 = -37.
    int score = 5 * s.rules[rule::ScoreOffset] - s.rules[rule::DeckCards];
    for (int k = 0; k < s.rules.tableauPiles(); ++k) {
        const std::string& pile = tableau(s, k);
        score += 5 * runFromTwo(pile, positions(pile) - 1);
    }
    return score;
}

// Each pile, in order, earns 10 while its bottom card is code k + 1 or k + 14; the first pile that
// fails, or that has a gap at the bottom, ends the count, so later matching piles earn nothing.
int placedPilesScore(const EngineState& s) {
    int score = -s.rules[rule::DeckCards];
    for (int k = 0; k < s.rules.tableauPiles(); ++k) {
        const int bottom = bottomCard(tableau(s, k));
        if (bottom == kGap || (bottom != k + 1 && bottom != k + 14)) break;
        score += 10;
    }
    return score;
}

// Pile k wants rank k + 1, so pile index 0 wants rank 1; only face-up cards earn their 5.
int rankByPileScore(const EngineState& s) {
    int score = -s.rules[rule::DeckCards];
    for (int k = 0; k < s.rules.tableauPiles(); ++k)
        for (int card : codesOf(tableau(s, k)))
            if (card != kGap && !s.cards.isFaceDown(card) && rank(card) == k + 1) score += 5;
    return score;
}

// The count starts at foundation 1 because foundation 0 holds the player's selection; each other
// empty foundation earns 20.
int emptyFoundationsScore(const EngineState& s) {
    int score = -s.rules[rule::DeckCards];
    for (int k = 1; k < s.rules.foundations(); ++k)
        if (s.piles.foundations[static_cast<size_t>(k)].empty()) score += 20;
    return score;
}

// The expected rank starts from the bottom card's own rank and advances once per position, gaps
// included, so a bottom card that is not a gap always earns 5 and a gap still moves the expected
// rank on.
int expectedRanksScore(const EngineState& s) {
    int score = -s.rules[rule::DeckCards];
    for (int k = 0; k < s.rules.tableauPiles(); ++k) {
        const std::string& pile = tableau(s, k);
        int expected = rank(bottomCard(pile));
        for (int at = 0; at < positions(pile); ++at, expected = nextRankWrapping(expected))
            if (codeAt(pile, at) != kGap && rank(codeAt(pile, at)) == expected) score += 5;
    }
    return score;
}

// Game kind 40 is lost once the four kings lie on pile 13 short of the target.
bool kingsBuriedOnLastPile(const EngineState& s) {
    // Pile index 12 is the thirteenth; all four codes must be found in it, and a game with fewer
    // piles is never lost this way.
    if (s.rules.tableauPiles() < 13) return false;
    const std::string& pile = tableau(s, 12);
    for (int king : {13, 26, 39, 52})
        if (findCode(pile, king) < 0) return false;
    return true;
}

}  // namespace

std::optional<int> highestReachableScore(const RuleTable& r) {
    // `offset` is already multiplied by 5 and `pairs` rounds down, so 51 cards make 25 pairs.
    const int n = r[rule::DeckCards], jokers = r[rule::Jokers], offset = 5 * r[rule::ScoreOffset];
    const int pairs = n / 2;
    switch (r[rule::GameKind]) {
        // The grid of five rows and five columns: four royal flushes in the
        // rows, the fifth row a straight flush, every column four of a kind.
        // Without its 25 piles the grid has no rows to score.
        case 9:
            if (r.tableauPiles() != 25) return std::nullopt;
            // 4 * 100 + 75 + 5 * 50 = 725.
            return 4 * 100 + 75 + 5 * 50;
        // The row ends with one card: the others went to the second waste pile.
        case 19: return offset - n - 5 * jokers + 5 * (n + jokers - 1);
        // The queen and the king of hearts never leave the row.
        case 22: return offset - n - 5 * jokers + 5 * (n + jokers - 2);
        // Every row a run from two to king, one row per suit at most.
        case 32: return offset - n + 5 * 12 * std::min(r.tableauPiles(), n / 13);
        // Every pile placed: the most placedPilesScore gives.
        case 34: return -n + 10 * r.tableauPiles();
        // Every card on the second waste pile at 10 each, as scoreOf counts kind 35.
        case 35: return -n + 10 * n;
        // The run from ace to king without a miss.
        case 36: return 15 * 13 - 52;
        // The grids of stripped decks keep 12, 24 or 40 cards.
        case 37:
            // With arrangement 12, grids of 3, 4 or 5 piles hold 6, 12 or 20 pairs; other
            // arrangements count every pair of the deck at 10.
            if (r[rule::Arrangement] == 12) {
                const int piles = r.tableauPiles();
                return -52 + 10 * (piles == 3 ? 6 : piles == 4 ? 12 : 20);
            }
            return -52 + 10 * pairs;
        // Ten twins, one per pile.
        case 38: return -n + 10 * 10;
        case 39: return -52 + 7 * pairs;
        case 40:
        case 42: return -n + 5 * n;
        // The max keeps the score at -n when there is no foundation beyond slot 0.
        case 41: return -n + 20 * std::max(0, r.foundations() - 1);
        default: break;
    }
    // Cards score on the foundations while they take them, and on the second waste pile.
    const int cards = n + jokers;
    // Room on the foundations is their number times the most each takes, plus every card when a
    // second waste pile exists. For 52 cards, 4 foundations taking 13 each and no second waste:
    // room 52, and the result is -52 + 5 * 52 = 208.
    const int room = r.foundations() * std::max(0, r[rule::FoundationMost]) + (r[rule::SecondWastePiles] > 0 ? cards : 0);
    return offset - n - 5 * jokers + 5 * std::min(cards, room);
}

bool winTest(const EngineState& state) {
    // This rule wins ahead of the game kind: a tableau left with no cards wins, even with gaps
    // still in it.
    if (state.rules[rule::WonWhenTableauCleared] == 1)
        return allTableau(state, [](const std::string& p) { return cardsIn(p) == 0; });
    const int kind = state.rules[rule::GameKind];
    switch (kind) {
        // Kind 9 is won when every pile holds at least one card.
        case 9: return allTableau(state, [](const std::string& p) { return cardsIn(p) >= 1; });
        // The row of the accordion is won down to its last card.
        case 19: {
            int cards = 0;
            for (int k = 0; k < state.rules.tableauPiles(); ++k) cards += cardsIn(tableau(state, k));
            return state.piles.stock().empty() && state.piles.waste().empty() && cards == 1;
        }
        case 21:
        // Only the first tableau pile is counted: kinds 21 and 22 win with the stock empty and
        // four cards or fewer left in the row.
        case 22: return state.piles.stock().empty() && cardsIn(tableau(state, 0)) <= 4;
        case 27: return allTableau(state, [](const std::string& p) { return cardsIn(p) == 1; });
        case 31:
            // Each pile must hold exactly one card, and that card must have rank 1.
            return state.piles.stock().empty() &&
                   allTableau(state, [](const std::string& p) { return cardsIn(p) == 1 && rank(topCard(p)) == 1; });
        case 32: return allTableau(state, gapsRowDone);
        case 34:
        case 35:
        case 36:
        case 37:
        case 39:
        case 40:
        // These kinds compare the score kept in the settings, so computeScore must have run since
        // the last move for the answer to be current.
        case 42: return currentScore(state) >= state.rules[rule::TargetScore];
        case 41:
            // Foundation 0 holds the selection, so only foundations 1 and up must be empty.
            for (int k = 1; k < state.rules.foundations(); ++k)
                if (!state.piles.foundations[static_cast<size_t>(k)].empty()) return false;
            return true;
        // Only kind 4 lets gaps left in the tableau count as cleared.
        default: return ordinaryWin(state, kind == 4);
    }
}

std::optional<int> scoreOf(const EngineState& state) {
    const int n = state.rules[rule::DeckCards];
    const int secondWaste = cardsIn(state.piles.secondWaste());
    const GameCounters& c = state.counters;
    switch (state.rules[rule::GameKind]) {
        case 9: return std::nullopt;
        case 32: return gapsScore(state);
        case 34: return placedPilesScore(state);
        case 35: return -n + 10 * secondWaste;
        // Each match is worth 15 and each miss costs 1.
        case 36: return 15 * memoryMatches(state) - 52 - c.misses;
        // Each pair on the second waste pile is worth 10 and each miss costs 2; an odd card left
        // over on the pile does not count.
        case 37: return -52 - 2 * c.misses + 10 * (secondWaste / 2);
        case 39: return -52 - c.misses + 7 * (secondWaste / 2);
        // Kind 38 counts matches from the counters, not cards on the table.
        case 38: return -n + 10 * c.matches;
        case 40: return rankByPileScore(state);
        case 41: return emptyFoundationsScore(state);
        case 42: return expectedRanksScore(state);
        // This returns 0 whenever the scoring code is not "01".
        default: return standardScore(state);
    }
}

void computeScore(EngineState& state) {
    const auto score = scoreOf(state);
    // Kind 9 leaves the stored score untouched and only refreshes the special displays.
    if (!score) {
        state.host.refreshSpecialDisplays(0);
        return;
    }
    // The score is stored as text; currentScore reads it back from the settings.
    state.settings.put(setting::Score, std::to_string(*score));
    state.host.showScore();
    const int kind = state.rules[rule::GameKind];
    const int firstBuilding = state.rules[rule::FoundationBuilding];
    // Kind 10 and foundation building 72 or 75 refresh their special displays with every new
    // score.
    if (kind == 10 || firstBuilding == 72 || firstBuilding == 75) state.host.refreshSpecialDisplays(0);
    // The loss test runs only while the game is in progress and the score has not reached the
    // rule's highest score. The player is told first, then the game ends, then the table is
    // repainted.
    if (kind == 40 && state.flags[Flag::InProgress] && *score != state.rules[rule::HighestScore] &&
        kingsBuriedOnLastPile(state)) {
        showInformation(state.host, textOf(state.settings, str::GameIsLost));
        endOfGame(state);
        state.host.repaintTable();
    }
}

int currentScore(const EngineState& state) {
    auto score = state.settings.getNumber(setting::Score);
    // A missing or non-numeric value reads as 0.
    return score ? static_cast<int>(*score) : 0;
}

void addToScore(EngineState& state, int cards, bool recompute) {
    // Kind 9 ignores this call even when `recompute` is set.
    if (state.rules[rule::GameKind] == 9) return;
    if (recompute) {
        computeScore(state);
        return;
    }
    // Under any other scoring code the score is left as it is; under "01" a score of 20 with 3
    // cards played becomes 35.
    if (state.settings.get(setting::ScoringCode) != "01") return;
    state.settings.put(setting::Score, std::to_string(currentScore(state) + 5 * cards));
    state.host.showScore();
}

}  // namespace tarvelle
