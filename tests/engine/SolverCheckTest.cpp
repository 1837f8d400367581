// An outside solver's solutions replayed as the player's moves: the free-cell
// games' deals go to fc-solve (freecell-solver-bin) in its run-move form, and
// every move of every solution must be accepted and the game won.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Legality.h"
#include "engine/PlayerMoves.h"
#include "engine/Scoring.h"
#include "engine/Table.h"
#include "tests/support/TempFolder.h"

namespace tarvelle {
namespace {

struct SolverGame {
    const char* name;
    int id;
    const char* preset;  // fc-solve's game preset
    int deals;
    // More of fc-solve's options: a game that moves one card at a time asks
    // for single-card moves only; a game that differs from the preset in a
    // rule or two says so.
    const char* options = "";
    // The fewest deals fc-solve must solve within its limit: half of them
    // unless the game is one where most deals are lost or slow to solve.
    int least = -1;
};

std::ostream& operator<<(std::ostream& out, const SolverGame& g) {
    return out << g.name;
}

// fc-solve's card text: rank then suit letter, ten as T.
std::string cardText(int card) {
    static const char ranks[] = "A23456789TJQK";
    static const char suits[] = "HDCS";
    return {ranks[rank(card) - 1], suits[(card - 1) % 52 / 13]};
}

// The dealt table as fc-solve reads a board: the foundations' highest cards
// by suit, the free cells, then one line per tableau pile from its bottom card up.
std::string boardOf(const EngineState& s) {
    int highest[4] = {0, 0, 0, 0};
    for (int f = 0; f < s.rules.foundations(); ++f) {
        const std::string& pile = s.piles.foundations[static_cast<size_t>(f)];
        if (pile.empty()) continue;
        const int top = topCard(pile);
        int& h = highest[(top - 1) % 52 / 13];
        h = std::max(h, rank(top));
    }
    static const char ranks[] = "0A23456789TJQK";
    std::string board = "Foundations:";
    for (int suit = 0; suit < 4; ++suit) board += std::string(" ") + "HDCS"[suit] + "-" + ranks[highest[suit]];
    board += "\nFreecells:";
    for (int n = 0; n < s.rules.reserves(); ++n) {
        const std::string& cell = s.piles.reserves[static_cast<size_t>(n)];
        board += " " + (cell.empty() ? std::string("-") : cardText(topCard(cell)));
    }
    board += "\n";
    for (int k = 0; k < s.rules.tableauPiles(); ++k) {
        const std::string& pile = s.piles.tableau[static_cast<size_t>(k)];
        std::string line;
        for (int at = 0; at < positions(pile); ++at)
            line += (line.empty() ? "" : " ") + cardText(codeAt(pile, at));
        board += line + "\n";
    }
    return board;
}

struct Solution {
    bool solved = false;
    std::vector<std::string> moves;
};

Solution solve(const testing::TempFolder& folder, const SolverGame& game,
               const std::string& board) {
    folder.write("board.txt", board);
    // The iteration limit keeps a hard deal from holding the test up; such a deal counts as
    // unsolved.
    const std::string command = std::string("fc-solve -g ") + game.preset +
                                " " + game.options + " -mi 200000 -m -p -t '" + folder.file("board.txt") + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    Solution solution;
    if (!pipe) return solution;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe.get())) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (line.rfind("Move ", 0) == 0) solution.moves.push_back(line);
        if (line == "This game is solveable.") solution.solved = true;
    }
    return solution;
}

// One of fc-solve's moves as the player's drag in Tarvelle: which card, onto which pile.
struct Drag {
    int card = 0;
    std::string key;
};

std::optional<Drag> dragOf(const EngineState& s, const std::string& move) {
    static const std::regex toFoundation(
        R"(Move a card from (stack|freecell) (\d+) to the foundations)");
    static const std::regex toCell(R"(Move a card from stack (\d+) to freecell (\d+))");
    static const std::regex fromCell(R"(Move a card from freecell (\d+) to stack (\d+))");
    static const std::regex run(R"(Move (\d+) cards? from stack (\d+) to stack (\d+))");
    auto pileTop = [&](Collection c, int slot, int fromTop) {
        const std::string& pile = *s.piles.pile(c, slot);
        return positions(pile) > fromTop ? codeAt(pile, positions(pile) - 1 - fromTop) : 0;
    };
    std::smatch m;
    Drag d;
    if (std::regex_match(move, m, toFoundation)) {
        const Collection from = m[1] == "stack" ? Collection::Tableau : Collection::Reserves;
        d.card = pileTop(from, std::stoi(m[2]), 0);
        // Any foundation that takes the card will do: they differ only in place.
        for (int f = 0; f < s.rules.foundations() && d.key.empty(); ++f)
            if (mayDrop(s, d.card, pileKey({Collection::Foundations, f})))
                d.key = pileKey({Collection::Foundations, f});
        if (d.key.empty()) d.key = "Dest1";
    } else if (std::regex_match(move, m, toCell)) {
        d.card = pileTop(Collection::Tableau, std::stoi(m[1]), 0);
        d.key = pileKey({Collection::Reserves, std::stoi(m[2])});
    } else if (std::regex_match(move, m, fromCell)) {
        d.card = pileTop(Collection::Reserves, std::stoi(m[1]), 0);
        d.key = pileKey({Collection::Tableau, std::stoi(m[2])});
    } else if (std::regex_match(move, m, run)) {
        d.card = pileTop(Collection::Tableau, std::stoi(m[2]), std::stoi(m[1]) - 1);
        d.key = pileKey({Collection::Tableau, std::stoi(m[3])});
    } else {
        return std::nullopt;
    }
    return d;
}

// Game numbers spread over the whole range, the same on every run.
std::vector<std::string> gameNumbers(int count) {
    std::vector<std::string> numbers;
    unsigned long long n = 7;
    for (int i = 0; i < count; ++i) {
        n = (n * 6364136223846793005ULL + 1442695040888963407ULL);
        numbers.push_back(std::to_string((n >> 11) % 10000000000000ULL));
    }
    return numbers;
}

// fc-solve's search that moves single cards only, for the games that move one card at a time.
constexpr const char* kSingleCards = "-l fools-gold";

class SolverCheck : public ::testing::TestWithParam<SolverGame> {};

TEST_P(SolverCheck, EverySolutionIsAcceptedAndWins) {
    const SolverGame& game = GetParam();
    testing::TestEngine engine;
    ASSERT_TRUE(engine.initialise());
    int solved = 0, moves = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& number : gameNumbers(game.deals)) {
        ASSERT_TRUE(engine.deal(game.id, number)) << number;
        EngineState& s = *engine.state;
        // The cards that the deal plays out may leave nothing to solve.
        if (winTest(s)) continue;
        const Solution solution = solve(engine.folder, game, boardOf(s));
        ASSERT_FALSE(solution.solved && solution.moves.empty())
            << "fc-solve gave no moves for " << number;
        if (!solution.solved) continue;
        ++solved;
        for (size_t i = 0; i < solution.moves.size(); ++i) {
            const std::string& move = solution.moves[i];
            const auto drag = dragOf(s, move);
            ASSERT_TRUE(drag) << game.name << " " << number
                              << ": a move Tarvelle cannot read: " << move;
            ASSERT_NE(drag->card, 0)
                << game.name << " " << number << " move " << i + 1 << ": " << move;
            ASSERT_TRUE(playerMove(s, drag->card, drag->key))
                << game.name << " " << number << " move " << i + 1 << " refused: " << move << " ("
                << drag->card << " to " << drag->key << ")";
            ++moves;
        }
        EXPECT_TRUE(winTest(s)) << game.name << " " << number
                                << ": all of fc-solve's moves played, not won";
        int onFoundations = 0;
        for (int f = 0; f < s.rules.foundations(); ++f)
            onFoundations += cardsIn(s.piles.foundations[static_cast<size_t>(f)]);
        EXPECT_EQ(onFoundations, s.rules[rule::DeckCards]) << game.name << " " << number;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    // A solver that solves nothing would make the check empty.
    EXPECT_GE(solved, game.least >= 0 ? game.least : game.deals / 2)
        << game.name << ": fc-solve solved only " << solved;
    std::printf("%s: %d of %d deals solved and replayed, %d moves, %lld ms\n", game.name, solved,
                game.deals, moves, static_cast<long long>(ms.count()));
}

INSTANTIATE_TEST_SUITE_P(Games, SolverCheck,
                         ::testing::Values(SolverGame{"FreeCell", 1, "freecell", 40},
                                           SolverGame{"BakersGame", 12, "bakers_game", 40},
                                           SolverGame{"EightOff", 13, "eight_off", 20},
                                           SolverGame{"SeahavenTowers", 14, "seahaven", 20},
                                           SolverGame{"ForeCell", 83, "forecell", 8},
                                           SolverGame{"KingOnlyBakersGame", 84, "ko_bakers_game", 6, "", 2},
                                           SolverGame{"RelaxedFreeCell", 113, "relaxed_freecell", 8},
                                           SolverGame{"RelaxedSeahavenTowers", 125, "relaxed_seahaven_towers", 8},
                                           SolverGame{"BeleagueredCastle", 26, "beleaguered_castle", 8, kSingleCards},
                                           SolverGame{"StreetsAndAlleys", 27, "streets_and_alleys", 6, kSingleCards, 1},
                                           SolverGame{"Citadel", 88, "citadel", 8, kSingleCards},
                                           SolverGame{"GoodMeasure", 85, "good_measure", 3, kSingleCards, 1},
                                           SolverGame{"Siegecraft", 89, "beleaguered_castle", 8,
                                                      "--freecells-num 1 -l fools-gold"},
                                           SolverGame{"ExiledKings", 133, "citadel", 6,
                                                      "--empty-stacks-filled-by kings -l fools-gold", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvelle
