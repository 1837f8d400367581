// Building kinds and empty-pile values that no game of the collection plays:
// each keeps its rule by a table of cases. A case lays the cards it names (the moving card on a pile
// of its own, where that matters), sets the stock and waste, and asks whether
// the moving card fits the lower card, or the empty pile, by the kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Legality.h"
#include "tests/engine/TableFixture.h"

namespace tarvelle {
namespace {

using namespace testing;

// One row of the table. building, direction, wrap, base and empty go into the query unchanged. A
// lower of 0 asks about an empty pile. stock and waste are used only as true or false: one card is
// laid for any nonzero count.
struct KindCase {
    const char* name;
    int building, direction, wrap, base, empty;
    int lower, moving;
    Collection from;    // where the moving card lies (Foundations: nowhere)
    int stock, waste;   // cards in the stock and in the waste
    bool fits;
};

// GoogleTest calls this to print a parameter in failure messages, so a failing row is shown by its
// name alone.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

// A from of Foundations means the test lays the moving card on no pile; Nowhere names that use.
constexpr Collection Tab = Collection::Tableau, Res = Collection::Reserves, Nowhere = Collection::Foundations;

// The columns are B building kind, D direction, W wrap, O base, E empty value, L lower card (0 for
// an empty pile) and M moving card. For example, the row "kind 54: wrap 1" asks whether the king
// of clubs fits on the ace of hearts with wrap 1, and expects true, where the same row with wrap 0
// expects false.
const KindCase kCases[] = {
    // name                                                B   D  W  O   E   L            M           from  stock waste fits
    {"kind 7: never onto a card",                          7,  0, 0, 1, -1, hearts(6),   clubs(5),   Tab, 0, 0, false},
    {"kind 7: onto an empty pile while the stock is empty", 7, 0, 0, 1, -1, 0,           clubs(5),   Tab, 0, 0, true},
    {"kind 7: no empty pile while the stock holds cards",  7,  0, 0, 1, -1, 0,           clubs(5),   Tab, 1, 0, false},
    {"kind 18: a waste card onto a card",                  18, 0, 0, 1, -1, hearts(2),   clubs(9),   Nowhere, 0, 0, true},
    {"kind 18: a tableau card not onto a card",            18, 0, 0, 1, -1, hearts(2),   clubs(9),   Tab, 0, 0, false},
    {"kind 18: a tableau card onto an empty pile",         18, 0, 0, 1, -1, 0,           clubs(9),   Tab, 0, 0, true},
    {"kind 23: same suit one up while the waste is empty", 23, 1, 0, 1, -1, hearts(4),   hearts(5),  Tab, 0, 0, true},
    {"kind 23: nothing while the waste holds cards",       23, 1, 0, 1, -1, hearts(4),   hearts(5),  Tab, 0, 1, false},
    {"kind 23: never onto an empty pile",                  23, 1, 0, 1, -1, 0,           hearts(5),  Tab, 0, 0, false},
    {"kind 33: a reserve card onto a pile of one",         33, 0, 0, 1, -1, hearts(2),   clubs(9),   Res, 0, 0, true},
    {"kind 33: never a tableau card",                      33, 0, 0, 1, -1, hearts(2),   clubs(9),   Tab, 0, 0, false},
    {"kind 46: one up, any suit",                          46, 0, 0, 1, 1,  hearts(5),   clubs(6),   Tab, 0, 0, true},
    {"kind 46: no queen",                                  46, 0, 0, 1, 1,  hearts(11),  clubs(12),  Tab, 0, 0, false},
    {"kind 46: an empty pile takes the base rank",         46, 0, 0, 7, 1,  0,           clubs(7),   Tab, 0, 0, true},
    {"kind 47: one down, any suit",                        47, 0, 0, 1, 1,  hearts(6),   clubs(5),   Tab, 0, 0, true},
    {"kind 47: a king on an ace",                          47, 0, 0, 1, 1,  hearts(1),   clubs(13),  Tab, 0, 0, true},
    {"kind 47: no queen",                                  47, 0, 0, 1, 1,  hearts(13),  clubs(12),  Tab, 0, 0, false},
    {"kind 54: one down",                                  54, 0, 0, 1, -1, hearts(6),   clubs(5),   Tab, 0, 0, true},
    {"kind 54: never from a reserve",                      54, 0, 0, 1, -1, hearts(6),   clubs(5),   Res, 0, 0, false},
    {"kind 54: wrap 1 puts a king on an ace",              54, 0, 1, 1, -1, hearts(1),   clubs(13),  Tab, 0, 0, true},
    {"kind 54: no king on an ace without wrap",            54, 0, 0, 1, -1, hearts(1),   clubs(13),  Tab, 0, 0, false},
    {"kind 55: one up in colour",                          55, 0, 0, 1, -1, hearts(5),   diamonds(6), Tab, 0, 0, true},
    {"kind 55: not in the other colour",                   55, 0, 0, 1, -1, hearts(5),   clubs(6),   Tab, 0, 0, false},
    {"kind 57: nothing while the stock holds cards",       57, 0, 0, 1, -1, hearts(13),  clubs(12),  Tab, 1, 0, false},
    {"kind 57: an ace on a king once the stock is empty",  57, 0, 0, 1, -1, hearts(13),  clubs(1),   Tab, 0, 0, true},
    {"empty value 87: a card from a tableau pile",         2,  0, 0, 1, 87, 0,           clubs(9),   Tab, 0, 0, true},
    {"empty value 87: not the waste's card",               2,  0, 0, 1, 87, 0,           spades(10), Nowhere, 0, 1, false},
    {"empty value 93: the waste's card",                   2,  0, 0, 1, 93, 0,           spades(10), Nowhere, 0, 1, true},
    {"empty value 93: not a card from a tableau pile",     2,  0, 0, 1, 93, 0,           clubs(9),   Tab, 0, 0, false},
};

class UnplayedKinds : public TableFixture, public ::testing::WithParamInterface<KindCase> {};

// The lower card always goes on tableau pile 0, which the query names as its pile. The moving card
// goes on pile 1 of its collection. The stock gets the nine of spades and the waste the ten of
// spades. In the empty-value rows that move the ten of spades from Nowhere with a waste card, the
// moving card is that waste card.
TEST_P(UnplayedKinds, KeepTheirRule) {
    useGame(1);
    const KindCase& c = GetParam();
    if (c.lower) lay(Collection::Tableau, 0, {c.lower});
    if (c.from != Nowhere) lay(c.from, 1, {c.moving});
    if (c.stock) lay(Collection::StockGroup, kStock, {spades(9)});
    if (c.waste) lay(Collection::StockGroup, kWaste, {spades(10)});
    FitQuery q;
    q.lower = c.lower;
    q.moving = c.moving;
    q.emptyValue = c.empty;
    q.pile = 0;
    q.wrap = c.wrap;
    q.building = c.building;
    q.direction = c.direction;
    q.base = c.base;
    EXPECT_EQ(cardFits(s(), q), c.fits);
}

// GoogleTest accepts only letters, digits and underscores in test names, so every other character
// of a row's name becomes '_'. For example, "kind 7: never onto a card" becomes
// "kind_7__never_onto_a_card". The cast to unsigned char keeps isalnum defined for bytes above
// 127.
INSTANTIATE_TEST_SUITE_P(Kinds, UnplayedKinds, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

}  // namespace
}  // namespace tarvelle
