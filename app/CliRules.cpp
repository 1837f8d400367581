// tarvelle-cli rules: the rules page of a game from the help file beside the
// program; a customized game gets its base game's text and lines made from
// its own rule values.
#include "app/CliRules.h"

#include <array>
#include <iostream>

#include "app/CliGame.h"
#include "app/CliHost.h"
#include "engine/RuleLoading.h"
#include "engine/SettingsFields.h"
#include "platform/HelpFile.h"
#include "platform/Numbers.h"
#include "tools/help/RulesDescription.h"

namespace tarvelle {

int rulesCommand(EngineState& state, std::string_view game) {
    if (!startEngine(state)) return 2;
    int id = -1;
    if (isDigits(game) && game.size() <= 4 && !state.catalogue.GameName(static_cast<int>(*parseInteger(game))).empty())
        id = static_cast<int>(*parseInteger(game));
    else id = state.catalogue.GameIdOfName(game);
    if (id < 0) return cliFailure("no game is called " + std::string(game));
    const std::string name = state.catalogue.GameName(id);
    std::vector<std::string> rules;
    int pageId = id;
    if (id >= kFirstCustomGameId) {
        // The rule values the game plays: its base game's column with its override.
        state.settings.put(setting::GameId, formatFixed(id, 4));
        state.settings.put(setting::GameName, name);
        if (!loadRuleTable(state)) return cliFailure("the rules of " + name + " cannot be loaded");
        std::array<int, kRuleCount> values{};
        for (int k = 0; k < kRuleCount; ++k) values[static_cast<size_t>(k)] = state.rules[k];
        rules = help::describeRules(values);
        pageId = state.catalogue.CustomGameInfo(id).baseId;
    }
    std::string error;
    const std::string path = state.programFolder + std::string(kHelpFileName);
    const auto file = readHelpFile(path, &error);
    if (!file) return cliFailure(error);
    const HelpTopic* page = file->find(kRulesTopicBase + pageId);
    if (!page) return cliFailure("the help file has no rules page for " + state.catalogue.GameName(pageId));
    if (id < kFirstCustomGameId) rules = page->rules;
    std::cout << name << "\n";
    if (id >= kFirstCustomGameId) std::cout << "\nA customized game of " << page->title << ".\n";
    for (const auto& p : page->paragraphs) std::cout << "\n" << p << "\n";
    if (!rules.empty()) std::cout << "\n";
    for (const auto& r : rules) std::cout << "- " << r << "\n";
    return 0;
}

}  // namespace tarvelle
