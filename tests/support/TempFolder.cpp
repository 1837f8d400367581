// A fresh folder for one test, removed afterwards; and an engine whose program
// folder holds the GAMES.DAT of the build.
#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/Dealing.h"
#include "engine/EngineInit.h"
#include "engine/Selection.h"
#include "engine/SettingsFields.h"
#include "engine/Table.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace tarvelle::testing {

TempFolder::TempFolder() {
    // mkdtemp fills in the trailing XXXXXX in place and creates the folder, so the pattern must
    // end with exactly those six characters; the string's own buffer is writable since C++17.
    std::string pattern = files::tempFolder() + "tarvelle-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    // The trailing separator lets file() join a name onto the path with no separator of its own.
    path_ = pattern + "/";
}

TempFolder::~TempFolder() {
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind silently.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::write(const std::string& name, const std::string& content) const {
    // Parent folders are made first, so a name such as "DATA/x" works in a fresh folder.
    std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
    if (!files::replaceFile(file(name), content)) throw std::runtime_error("cannot write " + name);
}

std::string TempFolder::read(const std::string& name) const {
    auto text = files::readFile(file(name));
    // A missing or unreadable file reads as an empty string, so a caller cannot tell it from an
    // empty file.
    return text ? *text : std::string();
}

std::string builtGamesDat() {
    auto text = files::readFile(TARVELLE_GAMES_DAT);
    if (!text) throw std::runtime_error("the build has no GAMES.DAT at " TARVELLE_GAMES_DAT);
    return *text;
}

TestEngine::TestEngine(bool withGamesDat) {
    if (withGamesDat) folder.write("GAMES.DAT", builtGamesDat());
    // The state is built only after GAMES.DAT is written, with the temporary folder as both of its
    // folders.
    state = std::make_unique<EngineState>(host, folder.path(), folder.path());
}

bool TestEngine::initialise() { return initialiseEngine(*state).has_value(); }

bool TestEngine::deal(int gameId, const std::string& gameNumber) {
    state->settings.put(setting::GameId, formatFixed(gameId, 4));
    state->settings.put(setting::GameName, state->catalogue.GameName(gameId));
    state->settings.put(setting::GameNumber, gameNumber);
    // The table as dealt: autoplay would move cards on at once.
    state->autoplayChecked = false;
    // A failed preparation returns false before any dealing starts.
    if (!prepareGame(*state)) return false;
    StartOptions options;
    options.animate = false;
    // Keeping the number deals exactly the gameNumber put into the settings above.
    options.newNumber = false;
    return startGame(*state, options);
}

std::vector<int> cardsOnTable(const EngineState& s) {
    std::vector<int> cards;
    for (int line = 0; line < kSnapshotLines; ++line) {
        const PileRef slot = snapshotSlot(line);
        // The selection of a selection game and the turned run of game kind 36
        // name cards that lie elsewhere on the table.
        if (keepsSelection(s.rules) && slot == PileRef{Collection::Foundations, 0}) continue;
        if (s.rules[rule::GameKind] == 36 && slot == PileRef{Collection::Reserves, 0}) continue;
        for (int code : codesOf(*s.piles.pile(slot.collection, slot.slot)))
            if (code != kGap) cards.push_back(code);
    }
    // Sorting makes the result comparable with cardsKept regardless of pile order.
    std::sort(cards.begin(), cards.end());
    return cards;
}

std::vector<int> cardsKept(const RuleTable& r, const std::vector<int>& onTable) {
    std::vector<int> codes;
    const int n = r[rule::DeckCards], piles = r.tableauPiles();
    // Card codes run from 1 to DeckCards; jokers follow from 105, so two jokers add 105 and 106.
    for (int c = 1; c <= n; ++c) codes.push_back(c);
    if (r[rule::DeckHasJokers] == 1)
        for (int j = 1; j <= r[rule::Jokers]; ++j) codes.push_back(104 + j);
    switch (r[rule::Arrangement]) {
        case 8: std::erase_if(codes, [](int c) { return rank(c) == 1; }); break;
        case 9:
            // With up to 13 piles, codes 1..piles stay; with 16 piles, codes 1–13 and 27–29 stay.
            std::erase_if(codes, [&](int c) { return piles > 13 ? !(c <= 13 || (c >= 27 && c <= piles + 13)) : c > piles; });
            break;
        case 11: {
            std::vector<int> ranks;
            for (int c : onTable) ranks.push_back(rank(c));
            std::sort(ranks.begin(), ranks.end());
            std::vector<int> wanted;
            for (int k = 1; k <= piles; ++k) wanted.push_back(k);
            // The table is returned as given only when its ranks are exactly 1..piles once each;
            // otherwise the whole deck is expected.
            if (ranks == wanted) return onTable;
            break;
        }
        case 12: {
            // The list holds 12 codes; 12 more are added unless there are 3 piles, and 16 more
            // unless there are 3 or 4, giving 12, 24 or 40 cards.
            std::vector<int> kept{1, 5, 15, 19, 29, 43, 53, 57, 67, 71, 81, 95};
            if (piles != 3) kept.insert(kept.end(), {9, 23, 33, 37, 47, 51, 61, 75, 85, 89, 99, 103});
            if (piles != 3 && piles != 4)
                kept.insert(kept.end(), {2, 10, 16, 24, 30, 38, 44, 52, 54, 62, 68, 76, 82, 90, 96, 104});
            codes = kept;
            break;
        }
        default: break;
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

}  // namespace tarvelle::testing
