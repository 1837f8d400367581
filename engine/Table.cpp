// Operations on the cards and piles of the current game: face states, appending,
// finding and removing cards, pile numbers, snapshots and clearing the table.
#include "engine/Table.h"

#include <algorithm>

#include "engine/Selection.h"

namespace tarvelle {

// Sets face flags by position, counting gaps as positions but never flagging them. A mode of 1 or
// more gives flag to the last mode positions: with 5 positions and mode 2, positions 3 and 4. Mode
// -1 sets even positions to '1' and odd ones to '0', -2 does the reverse, and -3 sets position 0
// to '1' and the rest to '0'. The flag argument is read only for a mode of 1 or more; 0, or
// anything below -3, changes nothing.
void setPileFaceFlags(CardTable& cards, std::string_view pile, int mode, char flag) {
    const int n = positions(pile);
    for (int i = 0; i < n; ++i) {
        const int code = codeAt(pile, i);
        if (code == kGap) continue;
        if (mode >= 1) {
            if (i >= n - mode) cards.setFaceFlag(code, flag);
        } else if (mode == -1) {
            cards.setFaceFlag(code, i % 2 == 0 ? '1' : '0');
        } else if (mode == -2) {
            cards.setFaceFlag(code, i % 2 == 0 ? '0' : '1');
        } else if (mode == -3) {
            cards.setFaceFlag(code, i == 0 ? '1' : '0');
        }
    }
}

// A collection and slot with no pile does nothing. A gap is appended without touching any face
// flag, and an empty flag leaves the card's existing face flag as it was.
void appendCardToSlot(EngineState& state, Collection collection, int slot, int code,
                      std::optional<char> flag) {
    std::string* pile = state.piles.pile(collection, slot);
    if (!pile) return;
    appendCode(*pile, code);
    if (code != kGap && flag) state.cards.setFaceFlag(code, *flag);
}

// A key that does not parse is ignored. Of the stock group only the waste takes a card by key, so
// keys for the stock or the second waste append nothing.
void appendCard(EngineState& state, std::string_view key, int code, std::optional<char> flag) {
    auto ref = parsePileKey(key);
    if (!ref) return;
    if (ref->collection == Collection::StockGroup && ref->slot != kWaste) return;
    appendCardToSlot(state, ref->collection, ref->slot, code, flag);
}

// Each position is three characters, so the found index times 3 is its place in the string.
// Returns true whenever the card is in the pile, whatever the action did.
bool findCardInPile(EngineState& state, Collection collection, int slot, int code,
                    FindAction action) {
    std::string* pile = state.piles.pile(collection, slot);
    if (!pile) return false;
    const int at = findCode(*pile, code);
    if (at < 0) return false;
    const size_t offset = static_cast<size_t>(at) * 3;
    switch (action) {
        case FindAction::Test: break;
        case FindAction::Remove: pile->erase(offset, 3); break;
        // Writing a "000" gap keeps the pile's length and the positions of the cards after it.
        case FindAction::ReplaceByGap: pile->replace(offset, 3, "000"); break;
        case FindAction::RemoveWithGap: {
            pile->erase(offset, 3);
            // After the erase, the position before the card is at-1. When the card was first,
            // index 0 now holds the position that followed it. Example: removing B from
            // [A][gap][B] leaves [A][gap], then the gap goes, giving [A]; removing A from
            // [A][gap][B] gives [gap][B], then [B].
            const int before = at > 0 ? at - 1 : 0;
            // The bound check covers a pile that the erase left empty.
            if (before < positions(*pile) && codeAt(*pile, before) == kGap)
                pile->erase(static_cast<size_t>(before) * 3, 3);
            break;
        }
    }
    return true;
}

// Tries the piles in a fixed order: waste, tableau, foundations, stock, second waste, reserves. It
// stops at the first pile that holds the code, so only that pile is changed, and with
// FindAction::Test none is. The tableau search goes up to the rules' pile count, but the reserve
// search covers all kReserveSlots.
PileKind locateAndRemoveCard(EngineState& state, int code, FindAction action) {
    auto tryPile = [&](Collection c, int slot) { return findCardInPile(state, c, slot, code, action); };
    if (tryPile(Collection::StockGroup, kWaste)) return PileKind::Waste;
    for (int k = 0; k < state.rules.tableauPiles(); ++k)
        if (tryPile(Collection::Tableau, k)) return PileKind::Tableau;
    // Slot 0 is skipped for selection games, as in pileOf.
    for (int k = keepsSelection(state.rules) ? 1 : 0; k < kFoundationSlots; ++k)
        if (tryPile(Collection::Foundations, k)) return PileKind::Foundation;
    if (tryPile(Collection::StockGroup, kStock)) return PileKind::Stock;
    if (tryPile(Collection::StockGroup, kSecondWaste)) return PileKind::SecondWaste;
    for (int k = 0; k < kReserveSlots; ++k)
        if (tryPile(Collection::Reserves, k)) return PileKind::Reserve;
    return PileKind::NotFound;
}

// Searches the stock, waste, foundations, tableau and reserves in that order, and never the second
// waste; reserves stop at the rules' count. A code found in none of them gives nullopt.
std::optional<PileRef> pileOf(const EngineState& state, int code) {
    const Piles& p = state.piles;
    if (findCode(p.stock(), code) >= 0) return PileRef{Collection::StockGroup, kStock};
    if (findCode(p.waste(), code) >= 0) return PileRef{Collection::StockGroup, kWaste};
    // Foundation 1 of a selection game holds the selection, not cards of its own.
    for (int k = keepsSelection(state.rules) ? 1 : 0; k < kFoundationSlots; ++k)
        if (findCode(p.foundations[static_cast<size_t>(k)], code) >= 0)
            return PileRef{Collection::Foundations, k};
    for (int k = 0; k < state.rules.tableauPiles(); ++k)
        if (findCode(p.tableau[static_cast<size_t>(k)], code) >= 0)
            return PileRef{Collection::Tableau, k};
    for (int k = 0; k < state.rules.reserves(); ++k)
        if (findCode(p.reserves[static_cast<size_t>(k)], code) >= 0)
            return PileRef{Collection::Reserves, k};
    return std::nullopt;
}

// Maps a card's pile to one signed number: tableau slot k gives k+1, foundation slot k gives
// -(k+1), and reserve slot k gives -(21+k). So tableau 0 is 1, foundation 0 is -1 and reserve 0 is
// -21, while the stock and the waste get their own constants. A card that pileOf does not find
// gives 0.
int pileNumberOf(const EngineState& state, int code) {
    auto ref = pileOf(state, code);
    if (!ref) return 0;
    switch (ref->collection) {
        case Collection::StockGroup: return ref->slot == kStock ? kStockPileNumber : kWastePileNumber;
        case Collection::Foundations: return -(ref->slot + 1);
        case Collection::Tableau: return ref->slot + 1;
        case Collection::Reserves: return -(20 + ref->slot + 1);
    }
    return 0;
}

// Measured in positions, gaps included; the result is 0 when the rules give no tableau piles.
int longestTableauPile(const EngineState& state) {
    int longest = 0;
    for (int k = 0; k < state.rules.tableauPiles(); ++k)
        longest = std::max(longest, positions(state.piles.tableau[static_cast<size_t>(k)]));
    return longest;
}

// Copies every pile as a whole value. step takes this copy before reading a snapshot, so the
// redraw can compare the old piles with the new ones.
void takeSavedPileCopy(EngineState& state) { state.savedPiles = state.piles; }
void restoreSavedPileCopy(EngineState& state) { state.piles = state.savedPiles; }

// Without withPiles, the cards and the undo log stay, but the redo log is still emptied and the
// game is no longer marked in progress.
void clearTable(EngineState& state, bool withPiles) {
    if (withPiles) {
        state.piles.clear();
        state.undoLog.clear();
    }
    state.redoLog.clear();
    state.flags.clear(Flag::InProgress);
}

// Writes four characters per position: the three-character code, then its face flag, with '0' for
// a gap. A pile of two cards gives eight characters.
std::string pileSnapshot(const EngineState& state, std::string_view pile) {
    std::string out;
    out.reserve(static_cast<size_t>(positions(pile)) * 4);
    for (int i = 0; i < positions(pile); ++i) {
        const int code = codeAt(pile, i);
        out.append(pile.substr(static_cast<size_t>(i) * 3, 3));
        out += code == kGap ? '0' : state.cards.faceFlag(code);
    }
    return out;
}

// Numbers the snapshot lines with the stock group first, then the foundations, the tableau and the
// reserves. Line kStockSlots is foundation 0, and line kStockSlots + kFoundationSlots is tableau
// 0.
PileRef snapshotSlot(int line) {
    if (line < kStockSlots) return {Collection::StockGroup, line};
    line -= kStockSlots;
    if (line < kFoundationSlots) return {Collection::Foundations, line};
    line -= kFoundationSlots;
    if (line < kTableauSlots) return {Collection::Tableau, line};
    return {Collection::Reserves, line - kTableauSlots};
}

// Builds one line per snapshot line number, each read from the pile that snapshotSlot names.
TableSnapshot buildSnapshot(const EngineState& state) {
    TableSnapshot snapshot;
    for (int i = 0; i < kSnapshotLines; ++i) {
        PileRef slot = snapshotSlot(i);
        snapshot[static_cast<size_t>(i)] = pileSnapshot(state, *state.piles.pile(slot.collection, slot.slot));
    }
    return snapshot;
}

// Empties the pile before reading, so an empty line leaves the pile empty. Only whole
// four-character groups are read, and a trailing partial group is ignored. A group whose code lies
// outside 0 to kCardCodes, or whose flag is not '0' or '1', is skipped and reading goes on.
void readPileSnapshot(EngineState& state, Collection collection, int slot, std::string_view line) {
    std::string* pile = state.piles.pile(collection, slot);
    if (!pile) return;
    pile->clear();
    for (size_t at = 0; at + 4 <= line.size(); at += 4) {
        const int code = codeOf(line.substr(at, 3));
        const char flag = line[at + 3];
        if (code < 0 || code > kCardCodes || (flag != '0' && flag != '1')) continue;
        appendCode(*pile, code);
        if (code != kGap) state.cards.setFaceFlag(code, flag);
    }
}

// Rewrites every pile named by a line, including piles whose line is empty.
void readSnapshot(EngineState& state, const TableSnapshot& snapshot) {
    for (int i = 0; i < kSnapshotLines; ++i) {
        PileRef slot = snapshotSlot(i);
        readPileSnapshot(state, slot.collection, slot.slot, snapshot[static_cast<size_t>(i)]);
    }
}

}  // namespace tarvelle
