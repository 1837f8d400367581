// Rules pages made from the game definitions.
#include <algorithm>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "tools/help/HelpPages.h"
#include "tools/help/RulesDescription.h"

namespace tarvelle {
namespace {

// Unlike the definition tests, this reads every entry of the folder in directory order, with no
// sorting and no extension filter. A file that fails to parse records a failure and is dropped.
std::vector<gamedefs::GameDefinition> collection() {
    std::vector<gamedefs::GameDefinition> games;
    for (const auto& entry : std::filesystem::directory_iterator(TARVELLE_GAME_DEFINITIONS)) {
        gamedefs::Error error;
        auto game = gamedefs::parseDefinition(*files::readFile(entry.path().string()), entry.path().string(), error);
        EXPECT_TRUE(game) << error.message;
        if (game) games.push_back(*game);
    }
    return games;
}

// Builds the help file from an empty HelpFile and the games. Every shown game needs a rules topic
// numbered kRulesTopicBase plus its id, titled with its name, with a heading, rules text and at
// least four rule lines.
TEST(HelpPages, EveryGameHasARulesPage) {
    const auto games = collection();
    const HelpFile file = help::helpFile(HelpFile{}, games);
    for (const auto& g : games) {
        if (g.hidden) continue;
        // find returns nullptr for a missing topic; the ASSERT stops before page is dereferenced.
        const HelpTopic* page = file.find(kRulesTopicBase + g.id);
        ASSERT_NE(page, nullptr) << g.name;
        EXPECT_EQ(page->title, g.name);
        EXPECT_FALSE(page->heading.empty()) << g.name;
        EXPECT_FALSE(page->paragraphs.empty()) << g.name << " has no rules text";
        EXPECT_GE(page->rules.size(), 4u) << g.name;
    }
}

// Sets a rule array by hand, zero everywhere else, and compares describeRules' lines in full and
// in order.
TEST(HelpPages, LinesFromTheRuleValues) {
    std::array<int, kRuleCount> v{};
    auto set = [&](int index, int value) { v[static_cast<size_t>(index)] = value; };
    set(rule::DeckCards, 104);
    set(rule::Foundations, 8);
    set(rule::FoundationDirection, 1);
    set(rule::TableauPiles, 3);
    // Per-pile values sit at consecutive indices from each block's start. TableauDeal + k = k + 1
    // gives piles of 1, 2 and 3 cards, and 13 in TableauEmpty gives the king-only line.
    for (int k = 0; k < 3; ++k) {
        set(rule::FoundationDirection + k, 1);
        set(rule::TableauDeal + k, k + 1);
        set(rule::TableauFaceUp + k, 1);
        set(rule::TableauEmpty + k, 13);
        set(rule::TableauBuilding + k, 3);
    }
    // Base 1 on all eight foundations, with FoundationMost 13, reads as ace to king.
    for (int k = 0; k < 8; ++k) set(rule::FoundationBase + k, 1), set(rule::FoundationDirection + k, 1);
    set(rule::FoundationMost, 13);
    set(rule::MoveSize, 1);
    set(rule::HasStock, 1);
    set(rule::HasWaste, 1);
    set(rule::StockDeal, 98);
    set(rule::StockTurnCount, 3);
    set(rule::Deals, 3);
    const auto lines = help::describeRules(v);
    const std::vector<std::string> expected{
        "Two decks of 52 cards, 104 cards in all.",
        "Eight foundations, built up in suit from ace to king.",
        "Three tableau piles are dealt 1, 2 and 3 cards, the top card of each face up.",
        "On the tableau build down in alternating colours.",
        "Only one card may be moved at a time.",
        "Only a king may fill an empty tableau pile.",
        "The rest of the cards, 98, form the stock; a click on it turns three cards onto the waste.",
        "Two redeals are allowed.",
        "The game is won when every card is on the foundations."};
    EXPECT_EQ(lines, expected);
    set(rule::Deals, -1);
    set(rule::GameKind, 2);
    const auto other = help::describeRules(v);
    EXPECT_NE(std::find(other.begin(), other.end(), "The waste may be turned over into the stock as often as you like."),
              other.end());
    EXPECT_EQ(other.back(), "The game is won when every card of the tableau and the stock is on the waste.");
}

// Lines that the games' own rule values must give, or must not.
TEST(HelpPages, LinesAgreeWithTheGamesRules) {
    struct Case {
        const char* game;
        const char* line;
        bool present;
    };
    // Each case names a real game. When present is true, some line of its rules must contain the
    // text; when false, no line may.
    const Case cases[] = {
        {"FreeCell", "doubled for every empty pile that takes any card", true},
        {"Eight Off", "doubled for every empty pile that takes any card", true},
        {"Golf", "The game is won when the tableau is cleared, whatever is left in the stock.", true},
        {"Golf", "Nothing may be played on a king.", true},
        {"Yukon", "Any face-up card may be moved together with all the cards above it.", true},
        {"Yukon", "The top card of a foundation may be played back to the tableau.", false},
        {"Gypsy", "The top card of a foundation may be played back to the tableau.", false},
        {"Canfield", "Any card but one from the tableau may fill an empty tableau pile.", true},
        {"Fortress", "never an ace and a king on each other", true},
        {"Scorpion", "each of the first three tableau piles", true},
        {"La Belle Lucie", "A press on the stock place gathers the tableau cards and deals them again.", true},
        {"Golf", "Press a top card to play it onto the discard pile when it is one rank above or below", true},
        {"Pyramid", "Press two free cards that add up to thirteen", true},
        {"Pyramid", "The places left empty are filled at once from the stock.", false},
        {"Decade", "A pile left empty takes the stock's next card at once.", false},
        {"Elevens", "The places left empty are filled at once from the stock.", true},
        {"Baroness", "A pile left empty takes the stock's next card at once.", true},
        {"Montana", "a gap at the left end of a row takes a two", true},
        {"Montana", "No card may be built on the tableau.", false},
        {"Concentration", "it is won with a score of 40 or more", true},
        {"Betsy Ross", "four more foundations hold a key card only", true},
        {"Joker Klondike", "a joker played to a foundation stands for the card it needs next", true},
        {"Aces Up", "only the four aces are left", true},
    };
    const auto games = collection();
    for (const Case& c : cases) {
        // Games are matched by exact name, and a name missing from the definitions stops the test.
        const auto game = std::find_if(games.begin(), games.end(), [&](const auto& g) { return g.name == c.game; });
        ASSERT_NE(game, games.end()) << c.game;
        bool found = false;
        // The search runs over every line, so the text may sit anywhere in any line.
        for (const std::string& line : help::describeRules(game->values))
            if (line.find(c.line) != std::string::npos) found = true;
        EXPECT_EQ(found, c.present) << c.game << ": " << c.line;
    }
}

}  // namespace
}  // namespace tarvelle
