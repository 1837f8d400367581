// tarvelle-cli rules: the rules page of a game from the help file beside the program.
#include "app/CliRules.h"

#include <iostream>

#include "app/CliGame.h"
#include "app/CliHost.h"
#include "platform/HelpFile.h"
#include "platform/Numbers.h"

namespace tarvelle {

int rulesCommand(EngineState& state, std::string_view game) {
    if (!startEngine(state)) return 2;
    int id = -1;
    // Digits at most four long that name a known game are taken as an id. Anything else, including
    // digits with no game behind them, is looked up as a name.
    if (isDigits(game) && game.size() <= 4 && !state.catalogue.GameName(static_cast<int>(*parseInteger(game))).empty())
        id = static_cast<int>(*parseInteger(game));
    else id = state.catalogue.GameIdOfName(game);
    // Ids from kFirstCustomGameId up are refused with the same message as an unknown name.
    if (id < 0 || id >= kFirstCustomGameId) return cliFailure("no game is called " + std::string(game));
    std::string error;
    const std::string path = state.programFolder + std::string(kHelpFileName);
    const auto file = readHelpFile(path, &error);
    if (!file) return cliFailure(error);
    // A game's rules page is the topic numbered kRulesTopicBase plus its id.
    const HelpTopic* page = file->find(kRulesTopicBase + id);
    if (!page) return cliFailure("the help file has no rules page for " + state.catalogue.GameName(id));
    std::cout << page->title << "\n";
    for (const auto& p : page->paragraphs) std::cout << "\n" << p << "\n";
    // The blank line before the rule lines is printed only when there are rule lines to follow.
    if (!page->rules.empty()) std::cout << "\n";
    for (const auto& r : page->rules) std::cout << "- " << r << "\n";
    return 0;
}

}  // namespace tarvelle
