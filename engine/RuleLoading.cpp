// Loading GAMES.DAT: the game list at start-up, the rule table of the current
// game with the customized-game override, and values of other games.
#include "engine/RuleLoading.h"

#include <algorithm>

#include "engine/GamesFile.h"
#include "engine/SettingsFields.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "engine/StringTable.h"

namespace tarvelle {

namespace {

std::optional<gamesfile::Sections> readGamesFile(const EngineState& state) {
    auto lines = files::readLines(state.gamesDatPath());
    if (!lines) return std::nullopt;
    return gamesfile::splitSections(*lines);
}

void refuseGame(EngineState& state, std::string_view name, std::string_view reason) {
    showError(state.host, textOf(state.settings, str::RulesUnreadable, {name, reason}));
}

// The message of a GAMES.DAT that cannot be used, after which the program ends.
bool refuseGamesFile(EngineState& state) {
    showError(state.host, textOf(state.settings, str::CannotFindFile, {files::nativePath(state.gamesDatPath())}),
              "Error");
    return false;
}

}  // namespace

bool loadGameList(EngineState& state) {
    auto lines = files::readLines(state.gamesDatPath());
    if (!lines) return refuseGamesFile(state);
    auto sections = gamesfile::splitSections(*lines);
    std::vector<GameListEntry> games;
    std::string damaged;
    for (const auto& stored : sections.gameList) {
        auto plain = gamesfile::gameListLine(stored);
        if (!plain) continue;
        GameListEntry entry{*plain};
        // A damaged or empty line keeps its place, so every later game keeps its
        // column; an empty line names no game to report.
        if (entry.id() < 0 && !trim(entry.line).empty()) damaged += "\r" + (entry.name().empty() ? std::string("(no name)") : entry.name());
        games.push_back(std::move(entry));
    }
    // Every game the list offers can be played: a file cut short or garbled
    // inside a game's record ends the start as a missing file does, where it
    // would otherwise deal that game an empty table.
    const bool anyGame = std::any_of(games.begin(), games.end(), [](const GameListEntry& e) { return e.id() >= 0; });
    if (!anyGame) return refuseGamesFile(state);
    for (size_t column = 0; column < games.size(); ++column) {
        RuleTable record;
        if (games[column].id() >= 0 && gamesfile::loadRecord(sections, static_cast<int>(column), record))
            return refuseGamesFile(state);
    }
    if (!damaged.empty())
        showError(state.host, textOf(state.settings, str::GameListDamaged, {damaged}));
    state.catalogue.setGameList(std::move(games));
    return true;
}

void applyCustomOverride(RuleTable& rules, std::string_view text) {
    auto part = [&](size_t first) -> std::optional<long long> {
        if (text.size() < first + 3) return std::nullopt;
        auto v = parseInteger(text.substr(first, 3));
        return v;
    };
    if (auto turned = part(0)) {
        rules.set(rule::StockTurnCount, *turned);
        if (auto deals = part(3)) rules.set(rule::Deals, *deals);
    }
    if (text.size() < 7) return;
    int fill = 0;
    switch (text[6]) {
        case '1': fill = 91; break;
        case '2': fill = -1; break;
        case '3': fill = 0; break;
        default: return;
    }
    for (int k = 0; k < rules.tableauPiles(); ++k) rules.set(rule::TableauEmpty + k, fill);
}

std::optional<std::string> readRulesOf(const EngineState& state, int baseId, const std::string* overrideText,
                                       RuleTable& rules) {
    auto file = readGamesFile(state);
    if (!file) return std::string("the file cannot be read");
    RuleTable loaded = rules;
    if (auto error = gamesfile::loadRecord(*file, state.catalogue.GameColumn(baseId), loaded)) return error->reason;
    if (overrideText) applyCustomOverride(loaded, *overrideText);
    loaded.savePerPile();
    rules = loaded;
    return std::nullopt;
}

bool loadRuleTable(EngineState& state) {
    const int id = static_cast<int>(state.settings.getNumber(setting::GameId).value_or(-1));
    const std::string name = state.catalogue.GameName(id);
    const std::string shownName = name.empty() ? "game " + std::to_string(id) : name;
    int baseId = id;
    std::optional<CustomGameOverride> custom;
    if (id >= kFirstCustomGameId) {
        custom = state.catalogue.CustomGameInfo(id);
        baseId = custom->baseId;
        if (baseId < 0 || custom->overrideText.empty()) {
            refuseGame(state, shownName, "its record in GAM_CUST.DAT is damaged");
            return false;
        }
    }
    // The values of indices that the column does not name stay as the caller left them.
    RuleTable loaded = state.rules;
    if (auto error = readRulesOf(state, baseId, custom ? &custom->overrideText : nullptr, loaded)) {
        refuseGame(state, shownName, *error);
        return false;
    }
    state.rules = loaded;
    return true;
}

std::array<int, 9> readParametersOfGame(const EngineState& state, int gameId,
                                        const std::array<int, 9>& indices) {
    std::array<int, 9> values;
    values.fill(-99);
    auto file = readGamesFile(state);
    const int column = state.catalogue.GameColumn(gameId);
    for (size_t i = 0; i < indices.size(); ++i) {
        const int k = indices[i];
        if (k < 1 || !file || static_cast<size_t>(k) > file->rules.size()) continue;
        if (auto v = gamesfile::ruleValue(file->rules[static_cast<size_t>(k - 1)], column))
            values[i] = static_cast<std::int16_t>(*v);
    }
    return values;
}

bool isInGameGroup(const EngineState& state, GameGroup group, int gameId) {
    auto file = readGamesFile(state);
    if (!file) return false;
    const auto& lines = group == GameGroup::Selected ? file->selected
                        : group == GameGroup::Original ? file->original
                                                       : file->children;
    auto ids = gamesfile::groupIds(lines);
    return std::find(ids.begin(), ids.end(), gameId) != ids.end();
}

}  // namespace tarvelle
