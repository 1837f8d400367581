// The rules of customized games: which rules a base game lets change, what the
// dialog shows and stores, and the refusal of a stored record that cannot be played.
#include "engine/CustomRules.h"

#include <gtest/gtest.h>

#include "engine/RuleLoading.h"
#include "engine/SettingsFields.h"
#include "tests/support/TempFolder.h"

namespace tarvelle {
namespace {

// Baseline with a stock, a waste and two stock piles, every allow field left at its default. The
// first case shows that this allows no change at all.
CustomizingValues plainStockGame() {
    CustomizingValues v;
    v.hasStock = 1;
    v.hasWaste = 1;
    v.stockPiles = 2;
    return v;
}

// The three flags, in order, allow changing the cards per click, the deals and the empty-pile
// fill, as the cases below bear out.
TEST(CustomRules, WhatABaseGameLetsChange) {
    struct Case {
        const char* what;
        CustomizingValues values;
        CustomizableRules expected;
    };
    // Applies one change to a copy of the baseline, so each case states only how it differs from
    // it.
    auto with = [](auto change) {
        CustomizingValues v = plainStockGame();
        change(v);
        return v;
    };
    // An allow value of 1 permits a change even with no stock. A value of 2 permits it only for a
    // plain stock: a row deal on pile 2 refuses it, and so does a missing waste, unless a second
    // waste stands in for the waste. A fill value of 2 is refused for selection games and for
    // building kind 4.
    const Case cases[] = {
        {"nothing allowed", plainStockGame(), {false, false, false}},
        {"1 allows whatever the stock", with([](auto& v) { v.cardsPerClickAllowed = v.dealsAllowed = 1; v.hasStock = 0; }),
         {true, true, false}},
        {"2 allows a plain stock", with([](auto& v) { v.cardsPerClickAllowed = v.dealsAllowed = 2; }), {true, true, false}},
        {"2 refuses a stock that deals rows", with([](auto& v) { v.cardsPerClickAllowed = 2; v.rowDealPile2 = 1; }),
         {false, false, false}},
        {"2 refuses a stock without waste", with([](auto& v) { v.dealsAllowed = 2; v.hasWaste = 0; }), {false, false, false}},
        {"2 takes a second waste for a waste", with([](auto& v) { v.dealsAllowed = 2; v.hasWaste = 0; v.secondWaste = 1; }),
         {false, true, false}},
        {"fill 1", with([](auto& v) { v.emptyFillAllowed = 1; v.selectionGame = 3; }), {false, false, true}},
        {"fill 2 of a building game", with([](auto& v) { v.emptyFillAllowed = 2; }), {false, false, true}},
        {"fill 2 of a selection game", with([](auto& v) { v.emptyFillAllowed = 2; v.selectionGame = 1; }),
         {false, false, false}},
        {"fill 2 where building is kind 4", with([](auto& v) { v.emptyFillAllowed = 2; v.firstTableauBuilding = 4; }),
         {false, false, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(customizableRules(c.values), c.expected) << c.what;
}

// One meaning for each stored value: what the dialog stores reads back as the choice it came from.
TEST(CustomRules, DealsInAllReadBackAsTheirChoice) {
    // The stored deal count maps to the dialog's choice: -1 is unlimited, and any other count
    // gives Specified with one redeal fewer than deals, so 3 deals show as 2 redeals.
    EXPECT_EQ(redealsShown(-1).choice, RedealChoice::Unlimited);
    // 0 was written for one deal and plays as one: both show "No redeals".
    EXPECT_EQ(redealsShown(0).choice, RedealChoice::None);
    EXPECT_EQ(redealsShown(1).choice, RedealChoice::None);
    EXPECT_EQ(redealsShown(3).choice, RedealChoice::Specified);
    EXPECT_EQ(redealsShown(3).redeals, 2);
    for (const RedealChoice choice : {RedealChoice::Unlimited, RedealChoice::None})
        EXPECT_EQ(redealsShown(dealsInAll(choice, 0)).choice, choice);
    // For the fewest, a middle and the most redeals, the deal count must fit the override text,
    // pass overrideFault and read back to the same number of redeals.
    for (const int redeals : {kFewestRedeals, 2, kMostRedeals}) {
        const int deals = dealsInAll(RedealChoice::Specified, redeals);
        const auto text = overrideText({1, deals, FillChoice::Unchanged});
        ASSERT_TRUE(text) << redeals;
        EXPECT_FALSE(overrideFault(*text)) << *text;
        EXPECT_EQ(redealsShown(deals).redeals, redeals);
    }
    // Choosing no redeals ignores the number passed with it.
    EXPECT_EQ(dealsInAll(RedealChoice::None, 7), 1);
}

TEST(CustomRules, OverrideTextIsWrittenOnlyWhenItFits) {
    // The text is three digits of cards per click, three of deals and one fill digit. A deal count
    // of -1 is written as "-01", so it still takes three characters.
    EXPECT_EQ(overrideText({3, -1, FillChoice::KingOnly}), "003-011");
    EXPECT_EQ(overrideText({104, 999, FillChoice::None}), "1049993");
    EXPECT_EQ(overrideText({1, 1, FillChoice::Unchanged}), "0010010");
    // 999 redeals are 1,000 deals: four digits in a field of three.
    EXPECT_FALSE(overrideText({1, 1000, FillChoice::AnyCard}));
    EXPECT_FALSE(overrideText({1, -2, FillChoice::AnyCard}));
    // Cards per click must lie in 1 to 104, the range named in the fault message below, so 0 and
    // 105 produce no text.
    EXPECT_FALSE(overrideText({0, 1, FillChoice::AnyCard}));
    EXPECT_FALSE(overrideText({105, 1, FillChoice::AnyCard}));
}

// overrideFault returns nothing for a playable text and a message otherwise. Text of the wrong
// length, text with non-digits, a fill digit of 4 and deals of -02 are all refused.
TEST(CustomRules, StoredOverridesOutOfRangeAreRefused) {
    const std::pair<const char*, bool> cases[] = {
        {"0010011", true}, {"003-013", true}, {"0010000", true}, {"1049992", true},
        {"0000011", false},  // no card turned: the stock could never be played
        {"1050011", false}, {"-010011", false}, {"001-021", false}, {"001***1", false},
        {"abc0011", false}, {"0010014", false}, {"001001", false}, {"", false},
    };
    for (const auto& [text, playable] : cases) EXPECT_EQ(!overrideFault(text), playable) << text;
    EXPECT_EQ(*overrideFault("0000011"), "it deals 0 cards by a click on the stock, where 1 to 104 can be played");
}

// When a stored fill digit is given, it decides the fill: '1' is king only, '3' is none and '0' is
// any card. Without one, the two values decide, as the pairs below show.
TEST(CustomRules, TheFillShownIsTheFillPlayed) {
    // A customized game's stored choice wins: dealing has turned 91 into a rank.
    EXPECT_EQ(fillShown(4, 88, '1'), FillChoice::KingOnly);
    EXPECT_EQ(fillShown(13, 13, '3'), FillChoice::None);
    EXPECT_EQ(fillShown(-1, -1, '0'), FillChoice::AnyCard);
    EXPECT_EQ(fillShown(13, 13, std::nullopt), FillChoice::KingOnly);
    EXPECT_EQ(fillShown(91, 13, std::nullopt), FillChoice::KingOnly);
    EXPECT_EQ(fillShown(4, 91, std::nullopt), FillChoice::KingOnly);
    EXPECT_EQ(fillShown(0, 0, std::nullopt), FillChoice::None);
    EXPECT_EQ(fillShown(88, 88, std::nullopt), FillChoice::AnyCard);
}

// The collection's own games, read from the built GAMES.DAT.
struct CollectionCustomizing : ::testing::Test {
    // initialise reads the built game data. writeCustom stores one record of thirty lines: the
    // head line, the override line, then 28 empty lines.
    testing::TestEngine engine;
    void SetUp() override { ASSERT_TRUE(engine.initialise()); }
    void writeCustom(const std::string& head, const std::string& overrideLine) {
        std::string record = head + "\r\n" + overrideLine + "\r\n";
        for (int i = 2; i < 30; ++i) record += "\r\n";
        engine.folder.write("DATA/GAM_CUST.DAT", "[R-0301]\r\n" + record);
    }
};

// An index beyond the collection gives the default record, with every flag false.
TEST_F(CollectionCustomizing, EachGameLetsChangeWhatItsDefinitionSays) {
    const EngineState& s = *engine.state;
    EXPECT_EQ(customizableRules(s, 0), (CustomizableRules{true, true, true}));   // Klondike
    EXPECT_EQ(customizableRules(s, 1), (CustomizableRules{false, false, true}));  // FreeCell
    EXPECT_EQ(customizableRules(s, 3), (CustomizableRules{false, false, false})); // Spider
    EXPECT_EQ(customizableRules(s, 29), (CustomizableRules{false, true, true}));  // La Belle Lucie
    EXPECT_EQ(customizableRules(s, 999), CustomizableRules{});
}

// The head line holds the number 8000, the name padded to a fixed width and a four-digit base
// game. An override that turns 0 cards is refused, the message carries both the game's name and
// the fault text, and no game is left in progress.
TEST_F(CollectionCustomizing, ARecordThatCannotBePlayedIsRefusedByName) {
    EngineState& s = *engine.state;
    writeCustom("8000Lazy Klondike                                     0000", "0000011");
    EXPECT_FALSE(engine.deal(8000, "1"));
    ASSERT_FALSE(engine.host.messages.empty());
    const std::string& text = engine.host.messages.back().text;
    EXPECT_NE(text.find("Lazy Klondike"), std::string::npos) << text;
    EXPECT_NE(text.find("0 cards"), std::string::npos) << text;
    EXPECT_FALSE(s.flags[Flag::InProgress]);

    // A base game that is no game of the collection, or itself customized.
    for (const char* base : {"0777", "8001"}) {
        writeCustom(std::string("8000Lost Game                                         ") + base, "0010011");
        engine.host.messages.clear();
        EXPECT_FALSE(engine.deal(8000, "1")) << base;
        ASSERT_FALSE(engine.host.messages.empty());
        EXPECT_NE(engine.host.messages.back().text.find("Lost Game"), std::string::npos);
    }

    // A valid override reaches the dealt game's rules: 3 cards per click and unlimited deals (-1).
    writeCustom("8000Slow Klondike                                     0000", "003-011");
    engine.host.messages.clear();
    ASSERT_TRUE(engine.deal(8000, "1"));
    EXPECT_EQ(s.rules[rule::StockTurnCount], 3);
    EXPECT_EQ(s.rules[rule::Deals], -1);
}

}  // namespace
}  // namespace tarvelle
