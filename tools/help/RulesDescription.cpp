// Sentences about a game made from its rule values, one subject a line.
#include "tools/help/RulesDescription.h"

#include <algorithm>

namespace tarvelle::help {

namespace {

using Values = std::array<int, kRuleCount>;

// Reads a rule value, returning 0 for any index outside the array, so offsets such as
// FoundationBuilding + k or TableauDeal + k that run past the end read as 0 and never index out of
// bounds.
int at(const Values& v, int index) { return index >= 0 && index < kRuleCount ? v[static_cast<size_t>(index)] : 0; }

// Indexed by the count itself, so entry 0 makes count(0) read "no", as in "no jokers".
const char* const kNumbers[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
                                "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen"};

// Numbers 0 to 16 come out as words and all others as digits: count(7) gives "seven", count(20)
// gives "20" and count(-1) gives "-1".
std::string count(int n) { return n >= 0 && n <= 16 ? kNumbers[n] : std::to_string(n); }

std::string plural(int n, const std::string& one, const std::string& many) {
    // Only exactly 1 takes the singular: plural(1, "joker", "jokers") gives "one joker", while
    // plural(0, ...) gives "no jokers".
    return count(n) + " " + (n == 1 ? one : many);
}

std::string capitalised(std::string s) {
    // Only an ASCII lowercase first letter is raised, 32 being the distance between the two cases,
    // so "one foundation" becomes "One foundation" and an empty or already capitalised string is
    // returned unchanged.
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 32);
    return s;
}

std::string rankName(int rank) {
    static const char* const kRanks[] = {"", "ace", "two", "three", "four", "five", "six", "seven",
                                         "eight", "nine", "ten", "jack", "queen", "king"};
    // Entry 0 is never used because the range starts at 1; ranks outside 1 to 13 come out as
    // digits, e.g. 14 gives "14".
    return rank >= 1 && rank <= 13 ? kRanks[rank] : std::to_string(rank);
}

// "1, 2, 3, 4, 5, 6 and 7 cards", or "4 cards each" when every pile gets the same.
std::string perPileList(const Values& v, int first, int piles) {
    std::vector<int> n;
    for (int k = 0; k < piles; ++k) n.push_back(at(v, first + k));
    // A single pile reads "1 card" or "5 cards" with no "each".
    if (piles == 1) return std::to_string(n.front()) + (n.front() == 1 ? " card" : " cards");
    if (std::all_of(n.begin(), n.end(), [&](int x) { return x == n.front(); })) return std::to_string(n.front()) + (n.front() == 1 ? " card each" : " cards each");
    std::string out;
    for (size_t i = 0; i < n.size(); ++i) {
        // Every separator is ", " except the one before the last count, which is " and ": the
        // values 1, 2, 3 give "1, 2 and 3 cards".
        if (i > 0) out += i + 1 == n.size() ? " and " : ", ";
        out += std::to_string(n[i]);
    }
    return out + " cards";
}

// How a pile of the building kind takes a card, or "" for a kind with its own rule.
std::string buildingWords(int kind) {
    // The empty string for unlisted kinds tells callers to leave the words out, or to say the
    // kind's own rule in a separate line.
    switch (kind) {
        case 0: return "in suit";
        case 1: return "in the same colour";
        case 2: return "regardless of suit";
        case 3: return "in alternating colours";
        case 17: return "regardless of suit, with cards that do not come from the tableau";
        case 21: return "in a different suit";
        case 72: return "regardless of suit";
        case 75: return "in suit";
        default: return "";
    }
}

std::string directionWords(int direction) {
    // Any value other than 1 or 2, 0 included, reads as "down".
    return direction == 1 ? "up" : direction == 2 ? "up or down" : "down";
}

std::string decks(const Values& v) {
    const int cards = at(v, rule::DeckCards);
    // Jokers count only when DeckHasJokers is nonzero; with 52 cards and 2 jokers the line is "One
    // deck of 52 cards and two jokers."
    const int jokers = at(v, rule::DeckHasJokers) ? at(v, rule::Jokers) : 0;
    std::string line;
    if (cards == 52) line = "One deck of 52 cards";
    else if (cards == 104) line = "Two decks of 52 cards, 104 cards in all";
    else line = "A deck of " + std::to_string(cards) + " cards";
    if (jokers > 0) line += " and " + plural(jokers, "joker", "jokers");
    return line + ".";
}

std::string foundations(const Values& v) {
    const int n = at(v, rule::Foundations);
    if (n == 0) return "There are no foundations.";
    // The checks below run in order and the first special case returns at once: a complete-run
    // base (82 or 83), then kind 22, then the stepped pattern, and only then the general building
    // sentence.
    const int base = at(v, rule::FoundationBase), direction = at(v, rule::FoundationDirection);
    const int kind = at(v, rule::FoundationBuilding);
    std::string line = capitalised(plural(n, "foundation", "foundations"));
    if (base == 82 || base == 83) return line + ": a complete run from king down to ace" +
                                         (base == 83 ? " of one suit" : "") + " leaves the tableau for a foundation.";
    if (kind == 22)
        return line + ": a top card may be discarded there while another pile shows a higher card of its suit, aces "
                      "ranking highest.";
    // The building values of foundations two to four sit at consecutive indices after the first;
    // 14, 15 and 16 there pick the sentence of four foundations with their own steps.
    if (n >= 4 && at(v, rule::FoundationBuilding + 1) == 14 && at(v, rule::FoundationBuilding + 2) == 15 &&
        at(v, rule::FoundationBuilding + 3) == 16) {
        line = "Four foundations, built up regardless of suit by ones, twos, threes and fours from their first "
               "cards, turning the corner from king to ace";
        // Foundations beyond the first four are described apart: with six foundations this adds ";
        // two more foundations hold a key card only".
        if (n > 4) line += "; " + plural(n - 4, "more foundation holds", "more foundations hold") + " a key card only";
        return line + "; a card starts each foundation at the deal.";
    }
    bool sameForAll = true;
    // Each later foundation is compared with the first in both building kind and base; one
    // difference clears sameForAll.
    for (int k = 1; k < n; ++k)
        if (at(v, rule::FoundationBuilding + k) != kind || at(v, rule::FoundationBase + k) != base) sameForAll = false;
    // Mixed foundations whose first kind lies in 14 to 16 get the wrapping-step sentence instead
    // of the first foundation's rule.
    if (!sameForAll && (kind >= 14 && kind <= 16))
        return line + ", each built up from its first card by its own step regardless of suit, wrapping from king to ace.";
    const std::string words = buildingWords(kind);
    line += ", built " + directionWords(direction);
    if (!words.empty()) line += " " + words;
    // With four foundations of kind 0, direction 1, base 1 and FoundationMost 13 the line becomes
    // "Four foundations, built up in suit from ace to king."
    if (base >= 1 && base <= 13) {
        line += " from " + rankName(base);
        const int most = at(v, rule::FoundationMost);
        // "to king" needs the foundation to hold 13 cards, build up and start at ace; base 13 with
        // any other direction and 13 cards gives "from king to ace".
        if (most == 13 && direction == 1 && base == 1) line += " to king";
        else if (most == 13 && direction != 1 && base == 13) line += " to ace";
    } else if (base == -1 || base == -2) {
        line += ", each starting with the first card played to it";
    }
    if (at(v, rule::FoundationStart) != 0) line += "; a card starts each foundation at the deal";
    if (kind == 72 || kind == 75) line += "; a joker played to a foundation stands for the card it needs next";
    return line + ".";
}

// The games whose cards leave the table by their own rule: how they leave.
std::vector<std::string> ownRules(const Values& v) {
    const int kind = at(v, rule::GameKind), target = at(v, rule::SelectionGame);
    // A nonzero SelectionGame target marks a selection game whatever its kind, and kinds 3, 4 and
    // 33 count as selection games even with target 0.
    const bool selection = target != 0 || kind == 3 || kind == 4 || kind == 33;
    std::vector<std::string> lines;
    auto add = [&](std::string line) { lines.push_back(std::move(line)); };
    // The selection branch always returns, so a selection game never reaches the second switch
    // below.
    if (selection) {
        switch (kind) {
            case 1:
                // A target of 10 adds "(two of them)"; the four-of-a-rank alternative is always
                // part of this sentence.
                add("Press cards to remove them: cards from ace to nine that add up to " + count(target) +
                    (target == 10 ? " (two of them)" : "") + ", or four tens, four jacks, four queens or four kings.");
                break;
            case 3: add("Press the top cards of two piles that add up to fourteen to remove them."); break;
            case 4:
                add(target == 0 ? "Press two free cards that add up to thirteen to remove them; a king goes alone. A "
                                  "card is free when no card of the row below covers it."
                                : "Press two cards that add up to thirteen to remove them; a king goes alone.");
                break;
            case 8: add("Press two cards of the same rank that touch in a row, a column or a diagonal to remove them."); break;
            case 14:
            case 16: add("Press the top cards of two piles of the same rank to remove them."); break;
            case 17:
            case 26: add("Press two cards that add up to eleven, or a jack, a queen and a king, to remove them."); break;
            case 18:
                add("Press an ace alone, or a jack, queen or king with three cards of different ranks from two to "
                    "ten that add up to eighteen, to remove them.");
                break;
            case 20:
                add("Press cards that lie next to each other in the row and add up to ten, twenty or thirty to remove "
                    "them; jacks, queens and kings count ten.");
                break;
            case 21:
            case 22:
                add("Press one or two cards that lie between two cards of the same suit or rank to remove them.");
                if (kind == 22) add("The queen and the king of hearts never leave the row.");
                break;
            case 23: add("Press cards next to each other in the row whose ranks add up to a multiple of seven to remove them."); break;
            case 24: add("Press two cards that add up to nine, or a ten, a jack, a queen and a king, to remove them."); break;
            case 25: add("Press two face-up cards of the same rank to remove them."); break;
            default:
                // Kinds without their own sentence only name the target: kind 7 with 13 gives
                // "Press cards that add up to thirteen to remove them; a king goes alone."
                add("Press cards that add up to " + count(target) + " to remove them" +
                    (target == 13 && kind == 7 ? "; a king goes alone." : "."));
                break;
        }
        // Fans 4 and 8 get no refill sentence from the stock here.
        const int fan = at(v, rule::TableauFan);
        if (kind == 4 && target == 0) {
            add("The top card of the waste may be paired too; with a card selected, a click on the stock pairs it "
                "with the stock's next card when the two make thirteen.");
        } else if (kind == 8) {
            add("A click on the stock closes up the cards in their order and fills the places left from the stock.");
        } else if (at(v, rule::HasStock) && fan != 4 && fan != 8) {
            // Only the first pile's row-deal value is read to choose between the two refill
            // sentences.
            add(at(v, rule::TableauRowDeal) == 0 ? "The places left empty are filled at once from the stock."
                                                 : "A pile left empty takes the stock's next card at once.");
        }
        return lines;
    }
    // Kinds outside this switch give no lines, which tells tableau() to describe ordinary building
    // instead.
    switch (kind) {
        case 2:
        case 12:
        case 15:
            add(std::string("Press a top card to play it onto the discard pile when it is one rank above or below its "
                            "top card, regardless of suit") +
                (kind == 2 ? "." : "; a king and an ace follow each other."));
            // SecondWasteCard value 40 adds the ace-of-spades start of the discard pile.
            if (at(v, rule::SecondWasteCard) == 40) add("The ace of spades starts the discard pile.");
            break;
        case 9:
            add("A card placed in the grid stays there. Every full row and column scores as a poker hand: royal "
                "flush 100, straight flush 75, four of a kind 50, full house 25, flush 20, straight 15, three of a "
                "kind 10, two pair 5, one pair 2.");
            break;
        case 19:
            add("A card may be moved onto the card just before it in the row, or three places before it, of the "
                "same suit or rank; the card it covers leaves.");
            break;
        case 29: add("Four cards of one rank on top of a pile leave the table."); break;
        case 32:
            // Arrangement 8 adds the line about aces being taken away, before the gap rule.
            if (at(v, rule::Arrangement) == 8) add("The aces are taken away, leaving gaps.");
            add("A gap takes the card one rank above the card to its left, in its suit; a gap at the left end of a "
                "row takes a two.");
            break;
        case 36:
            add("Press the face-down cards to turn them up in order from the ace to the king; a card out of order "
                "turns them all face down again.");
            break;
        case 37:
        case 39:
            add(std::string("Turn two cards at a time: ") +
                (kind == 37 ? "the same card of both decks" : "two cards of the same rank") +
                " make a pair and leave; any other two turn face down again.");
            break;
        case 40:
            add("A face-up card goes onto the pile of its rank, where it goes under the pile and the pile's next "
                "card turns up.");
            break;
        default: break;
    }
    return lines;
}

std::string faceUpWords(const Values& v, int dealFirst, int faceFirst, int piles) {
    // Piles dealt no cards are skipped; the flags are checked in order, so piles dealt one card
    // with that card up read "all face up" rather than "the top card of each face up".
    bool allUp = true, topOnly = true, allDown = true;
    for (int k = 0; k < piles; ++k) {
        const int dealt = at(v, dealFirst + k), up = at(v, faceFirst + k);
        if (dealt == 0) continue;
        if (up < dealt) allUp = false;
        if (up != 1) topOnly = false;
        if (up != 0) allDown = false;
    }
    if (allUp) return "all face up";
    if (topOnly) return "the top card of each face up";
    if (allDown) return "face down";
    // Any mix that none of the three flags covers falls back to this wording.
    return "some cards face down";
}

std::vector<std::string> tableau(const Values& v) {
    std::vector<std::string> lines;
    const int n = at(v, rule::TableauPiles);
    // With no tableau piles no tableau lines are made, and ownRules() is never called either.
    if (n == 0) return lines;
    int dealt = 0;
    // The total dealt chooses between the deal sentence and "empty at the start": seven piles
    // dealt 1 to 7 with one card up each give "Seven tableau piles are dealt 1, 2, 3, 4, 5, 6 and
    // 7 cards, the top card of each face up."
    for (int k = 0; k < n; ++k) dealt += at(v, rule::TableauDeal + k);
    std::string deal = capitalised(plural(n, "tableau pile", "tableau piles"));
    if (dealt > 0)
        deal += (n == 1 ? " is dealt " : " are dealt ") + perPileList(v, rule::TableauDeal, n) + ", " +
                faceUpWords(v, rule::TableauDeal, rule::TableauFaceUp, n) + ".";
    else deal += ", empty at the start.";
    lines.push_back(deal);

    const int kind = at(v, rule::TableauBuilding);
    const std::string words = buildingWords(kind);
    // The families whose piles are no building piles say how they play instead;
    // the others add their own rule to the building lines.
    const std::vector<std::string> own = ownRules(v);
    const int game = at(v, rule::GameKind);
    // Game kinds 2, 12, 15 and 29 have their own rule lines but still need the building lines;
    // their own lines are appended at the end.
    const bool keepsBuilding = game == 2 || game == 12 || game == 15 || game == 29;
    if (!own.empty() && !keepsBuilding) {
        lines.insert(lines.end(), own.begin(), own.end());
        return lines;
    }
    // Kind 56 has no building words, so this sentence is its only building line.
    if (kind == 56) lines.push_back("A top card may be moved onto the top card of another pile of the same rank.");
    if (kind == 4) lines.push_back("No card may be built on the tableau.");
    else if (kind == 17) lines.push_back("A tableau pile takes any card that does not come from the tableau.");
    else if (kind == 60)
        lines.push_back("On the tableau build up or down in suit, but never an ace and a king on each other.");
    else if (!words.empty())
        lines.push_back("On the tableau build " + directionWords(at(v, rule::TableauDirection)) + " " + words +
                        (at(v, rule::TableauWrap) > 0 ? ", wrapping from king to ace." : "."));

    // Move-size values not listed here, such as 0 or -2, add no line; nothing about moving is said
    // when building is forbidden (kind 4).
    const int moveSize = at(v, rule::MoveSize);
    if (kind != 4) {
        const int built = at(v, rule::MovedSequenceBuilt);
        // MovedSequenceBuilt 10 limits moves to one-suit sequences, 0 allows any face-up card with
        // the cards above it, and other values allow any built sequence.
        if (moveSize == -1)
            lines.push_back(built == 10  ? "A sequence of one suit may be moved as a unit."
                            : built == 0 ? "Any face-up card may be moved together with all the cards above it."
                                         : "Any built sequence may be moved as a unit.");
        else if (moveSize == -4)
            lines.push_back("A sequence may be moved when it holds no more cards than the empty reserves plus one, "
                            "doubled for every empty pile that takes any card; the pile it moves into does not count.");
        else if (moveSize == -5 || moveSize == -6)
            lines.push_back("A sequence may be moved when there are enough free reserves and empty piles to move it card by card.");
        else if (moveSize == -12) lines.push_back("Only one card, or a sequence headed by a king, may be moved.");
        else if (moveSize == -13) lines.push_back("One card or a whole pile may be moved at a time.");
        else if (moveSize == 1) lines.push_back("Only one card may be moved at a time.");
        else if (moveSize > 1) lines.push_back("At most " + count(moveSize) + " cards may be moved at a time.");
    }

    const int empty = at(v, rule::TableauEmpty);
    // For kind 4 the empty-pile rule is still stated when TableauEmpty is nonzero.
    if (kind != 4 || empty != 0) {
        // Values 13 and 91 both mean kings only; 1 to 12 name the rank, so 11 gives "Only a jack
        // may fill an empty tableau pile."
        if (empty == 13 || empty == 91) lines.push_back("Only a king may fill an empty tableau pile.");
        else if (empty == -1) lines.push_back("Any card may fill an empty tableau pile.");
        else if (empty == 88) lines.push_back("Any card but one from the tableau may fill an empty tableau pile.");
        else if (empty == 0) lines.push_back("An empty tableau pile is never filled.");
        else if (empty >= 1 && empty <= 12) lines.push_back("Only a " + rankName(empty) + " may fill an empty tableau pile.");
    }
    // The automatic fill line is added whatever the empty-pile value says.
    if (at(v, rule::AutoFillSource) != 0) lines.push_back("An empty tableau pile is filled at once by the game.");
    lines.insert(lines.end(), own.begin(), own.end());
    return lines;
}

std::string reserves(const Values& v) {
    const int n = at(v, rule::Reserves);
    // The empty string tells describeRules() to add no reserve line.
    if (n == 0) return {};
    int dealt = 0;
    for (int k = 0; k < n; ++k) dealt += at(v, rule::ReserveDeal + k);
    std::string line = capitalised(plural(n, "reserve", "reserves"));
    // Reserves dealt nothing act as single-card holders: four of them give "Four reserves, each
    // holding one card; any top card may be put there."
    if (dealt == 0) return line + ", each holding one card; any top card may be put there.";
    return line + ", dealt " + perPileList(v, rule::ReserveDeal, n) +
           (n == 1 ? "; its top card may be played." : "; their top cards may be played.");
}

std::vector<std::string> stock(const Values& v) {
    std::vector<std::string> lines;
    if (!at(v, rule::HasStock)) return lines;
    const int cards = at(v, rule::StockDeal);
    std::string line = cards > 0 ? "The rest of the cards, " + std::to_string(cards) + ", form the stock"
                                 : std::string("The rest of the cards form the stock");
    int rows = 0;
    const int piles = at(v, rule::TableauPiles);
    for (int k = 0; k < piles; ++k)
        if (int d = at(v, rule::TableauRowDeal + k); d >= 1 && d <= 4 && rows == k) ++rows;
    const int turn = at(v, rule::StockTurnCount);
    const int redeal = at(v, rule::RedealKind);
    const bool selection = at(v, rule::SelectionGame) != 0;
    // The first matching case below wins, and a waste always takes priority; a turn count of 0 is
    // shown as one card through max.
    if (at(v, rule::HasWaste)) line += "; a click on it turns " + plural(std::max(1, turn), "card", "cards") + " onto the waste.";
    else if (at(v, rule::TableauFan) == 8 && rows > 0) line += "; a click on it deals its next card to the end of the row.";
    else if (rows == piles && rows > 0) line += "; a click on it deals one card face up to each tableau pile.";
    else if (rows > 0) line += "; a click on it deals one card face up to each of the first " + count(rows) + " tableau piles.";
    else if (at(v, rule::SecondWastePiles) && !selection) line += "; a click on it turns its next card onto the waste.";
    else line += ".";
    // A stock dealt no cards is only the place whose press redeals the tableau.
    if (cards == 0 && redeal > 0) line = "A press on the stock place gathers the tableau cards and deals them again.";
    lines.push_back(line);
    // Deals of -1 means without limit, 0 or 1 means no redeal, and n means n - 1 redeals: 3 gives
    // "Two redeals are allowed."
    const int deals = at(v, rule::Deals);
    if (cards == 0 && redeal > 0 && deals > 1)
        lines.push_back(capitalised(plural(deals - 1, "redeal is", "redeals are")) + " allowed.");
    if (at(v, rule::HasWaste)) {
        if (deals == -1) lines.push_back("The waste may be turned over into the stock as often as you like.");
        else if (deals <= 1) lines.push_back("There is no redeal.");
        else lines.push_back(capitalised(plural(deals - 1, "redeal is", "redeals are")) + " allowed.");
    }
    return lines;
}

std::string winning(const Values& v) {
    // A tableau-cleared win overrides every game kind.
    if (at(v, rule::WonWhenTableauCleared) == 1)
        return "The game is won when the tableau is cleared, whatever is left in the stock.";
    // The target score is used only by kinds 36, 37 and 39.
    const int target = at(v, rule::TargetScore);
    switch (at(v, rule::GameKind)) {
        case 2: return "The game is won when every card of the tableau and the stock is on the waste.";
        case 4:
            return at(v, rule::HasWaste) ? "The game is won when the tableau, the stock and the waste are cleared."
                                         : "The game is won when every card is on the discard pile.";
        case 9: return "The game ends when every place of the grid holds a card; aim for the highest total.";
        case 19: return "The game is won when the stock is dealt and one card is left in the row.";
        case 21:
        case 22: return "The game is won when the stock is dealt and four cards or fewer are left in the row.";
        case 31: return "The game is won when the stock is dealt and only the four aces are left, one on each pile.";
        case 32: return "The game is won when each row runs from two to king in one suit, ending with a gap.";
        case 36:
        case 37:
        case 39:
            return "Each match scores and each miss costs points; the game ends when every card is face up, and it is "
                   "won with a score of " + std::to_string(target) + " or more.";
        case 40:
            return "The game is won when every card lies face up on the pile of its rank; it is lost when the fourth "
                   "king comes home before every other card.";
        case 0:
        case 10: return "The game is won when every card is on the foundations.";
        default:
            // Unlisted kinds fall back on the piles: discard-pile games without foundations first,
            // then non-selection games with foundations, then a general sentence.
            if (at(v, rule::Foundations) == 0 && at(v, rule::SecondWastePiles) > 0)
                return "The game is won when every card is on the discard pile.";
            if (at(v, rule::SelectionGame) == 0 && at(v, rule::Foundations) > 0)
                return "The game is won when every card is on the foundations.";
            return "The game is won when the game's aim described above is reached.";
    }
}

}  // namespace

std::vector<std::string> describeRules(const Values& v) {
    // The order of the lines is fixed: decks, foundations, tableau, reserves, stock, take-back,
    // the king rule, and the winning line, which is always last.
    std::vector<std::string> lines{decks(v), foundations(v)};
    for (auto& l : tableau(v)) lines.push_back(l);
    if (auto r = reserves(v); !r.empty()) lines.push_back(r);
    for (auto& l : stock(v)) lines.push_back(l);
    // Take-back is mentioned only when there are foundations to take from.
    if (at(v, rule::Foundations) > 0 && at(v, rule::FoundationTakeBack) == 1)
        lines.push_back("The top card of a foundation may be played back to the tableau.");
    if (at(v, rule::DiscardClosedByKing) == 1) lines.push_back("Nothing may be played on a king.");
    lines.push_back(winning(v));
    return lines;
}

}  // namespace tarvelle::help
