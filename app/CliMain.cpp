// tarvelle-cli: the engine without a window, for scripted checks and tests.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CliGame.h"
#include "app/CliHost.h"
#include "app/CliPlay.h"
#include "app/CliRender.h"
#include "app/CliStats.h"
#include "app/CliRules.h"
#include "app/ProgramFolder.h"
#include "engine/Cards.h"
#include "engine/EndOfGame.h"
#include "engine/EngineInit.h"
#include "engine/HeadlessHost.h"
#include "engine/Random.h"
#include "engine/Shuffle.h"
#include "engine/Table.h"
#include "platform/Numbers.h"
#include "records/PlayerRecords.h"

using namespace tarvelle;

namespace {

// Reports through cliFailure, so every command here fails with the same status 2.
int fail(const std::string& message) { return cliFailure(message); }

int usage() {
    std::cerr << "usage: tarvelle-cli games\n"
                 "       tarvelle-cli shuffle NUMBER CARDS JOKERS\n"
                 "       tarvelle-cli numbers SEED COUNT\n"
                 "       tarvelle-cli deal GAME NUMBER\n"
                 "       tarvelle-cli play GAME NUMBER [--record]\n"
                 "       tarvelle-cli stats [GAME]\n"
                 "       tarvelle-cli render GAME NUMBER FILE.png [WIDTHxHEIGHT]\n"
                 "       tarvelle-cli rules GAME\n";
    // Misuse returns 2 as well, the same status as a failed command, so a script cannot tell the
    // two apart by status alone.
    return 2;
}

int games(EngineState& state) {
    if (!startEngine(state)) return 2;
    // Catalogue entries with a negative id are skipped, and each other game prints as its id, a
    // tab and its name.
    for (const auto& entry : state.catalogue.gameList())
        if (entry.id() >= 0) std::cout << entry.id() << "\t" << entry.name() << "\n";
    return 0;
}

int shuffle(Host& host, std::string_view gameNumber, std::string_view cards, std::string_view jokers) {
    if (!isGameNumber(gameNumber)) return fail("the game number must be 1 to 13 digits: " + std::string(gameNumber));
    auto deck = cliNumber(cards, 104);
    // cliNumber only enforces the upper bound of 104, so the lower bound is checked here. A deck
    // of "0" is refused, while JOKERS may still be 0.
    if (!deck || *deck < 1) return fail("CARDS must be a number from 1 to 104: " + std::string(cards));
    auto extra = cliNumber(jokers, 4);
    if (!extra) return fail("JOKERS must be a number from 0 to 4: " + std::string(jokers));
    RuleTable rules;
    rules.set(rule::DeckCards, *deck);
    rules.set(rule::Jokers, *extra);
    // Derived from the joker count: "2" jokers sets it to 1, and "0" sets it to 0.
    rules.set(rule::DeckHasJokers, *extra > 0 ? 1 : 0);
    // Only the three rule values above are set on a default-constructed RuleTable before the deal
    // list is built.
    auto list = buildDealList(rules, gameNumber, host);
    std::string line;
    for (int code : *list) {
        if (!line.empty()) line += ' ';
        line += codeText(code);
    }
    std::cout << line << "\n";
    return 0;
}

int numbers(std::string_view seed, std::string_view count) {
    // The bound is the largest std::uint32_t, so the cast at setSeed keeps the value unchanged.
    auto s = cliNumber(seed, 4294967295LL);
    if (!s) return fail("SEED must be a number from 0 to 4294967295: " + std::string(seed));
    auto n = cliNumber(count, 100000000LL);
    if (!n) return fail("COUNT must be a number from 0 to 100000000: " + std::string(count));
    RandomGenerator random;
    random.setSeed(static_cast<std::uint32_t>(*s));
    std::string out;
    for (long long i = 0; i < *n; ++i) {
        out += drawGameNumber(random);
        out += '\n';
        // Output is written out whenever the buffer passes 65536 characters, so a COUNT of
        // 100000000 never holds every line in memory at once.
        if (out.size() > 65536) {
            std::cout << out;
            out.clear();
        }
    }
    std::cout << out;
    return 0;
}

int dealGame(EngineState& state, std::string_view game, std::string_view gameNumber) {
    // A nonzero status from dealing is returned unchanged, and its reason is already on standard
    // error.
    if (int status = startDealtGame(state, game, gameNumber)) return status;
    for (const auto& line : buildSnapshot(state)) std::cout << line << "\n";
    return 0;
}

// With --record the end of the game goes to the current player's records as
// the window records it: won when won, and lost when the input ends first.
int playGame(EngineState& state, std::string_view game, std::string_view gameNumber, bool record) {
    PlayerRecords records;
    if (record) state.records = &records;
    if (int status = startDealtGame(state, game, gameNumber)) return status;
    const int status = playSession(state, std::cin, std::cout);
    // endOfGame runs only when the game is still in progress after the input ends. A game that
    // finished during the session is not ended again.
    if (record && state.flags[Flag::InProgress]) endOfGame(state);
    // The records object lives in this function, so the pointer to it is cleared before returning.
    state.records = nullptr;
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // argv[0] is left out, so args[0] is the command word.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    CliHost host;
    const std::string folder = programFolder(argv[0]);
    const std::string_view command = args[0];
    // shuffle and numbers need no EngineState, and render builds its own, so these three are
    // dispatched before the state is made. render checks its own argument count.
    if (command == "shuffle" && args.size() == 4) return shuffle(host, args[1], args[2], args[3]);
    if (command == "numbers" && args.size() == 3) return numbers(args[1], args[2]);
    if (command == "render") return renderCommand({args.begin() + 1, args.end()}, folder);
    // An unknown command prints usage without building the engine state.
    if (command != "games" && command != "deal" && command != "play" && command != "rules" && command != "stats")
        return usage();
    // The state is built only for the five engine commands. A wrong argument count for one of them
    // still falls through to usage at the end.
    EngineState state(host, folder, chooseDataFolder(folder));
    if (command == "games" && args.size() == 1) return games(state);
    if (command == "deal" && args.size() == 3) return dealGame(state, args[1], args[2]);
    if (command == "play" && args.size() == 3) return playGame(state, args[1], args[2], false);
    if (command == "play" && args.size() == 4 && args[3] == "--record") {
        // The log and the hi-scores hold the real end of the game.
        host.useLiveClock();
        return playGame(state, args[1], args[2], true);
    }
    if (command == "stats" && args.size() <= 2)
        return statsCommand(state, args.size() == 2 ? std::optional(args[1]) : std::nullopt);
    if (command == "rules" && args.size() == 2) return rulesCommand(state, args[1]);
    return usage();
}
