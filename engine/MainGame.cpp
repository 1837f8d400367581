// TMainGame: the game catalogue (built-in and customized games), favourites,
// recent game numbers and the table of pile positions.
#include "engine/MainGame.h"

#include <algorithm>

#include "engine/SettingsFields.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "engine/StringTable.h"

namespace tarvelle {

namespace {

constexpr std::string_view kCustomHeader = "[R-0301]";
constexpr std::string_view kFavouritesSection = "Favourite Games";
constexpr std::string_view kGameNumbersSection = "Game_Numbers";
constexpr int kRememberedNumbers = 20;

std::string field(std::string_view line, size_t first, size_t count) {
    if (first >= line.size()) return {};
    return std::string(line.substr(first, count));
}

std::optional<int> numberField(std::string_view line, size_t first, size_t count) {
    auto v = parseInteger(trimRight(field(line, first, count)));
    if (!v || *v < -99999 || *v > 99999) return std::nullopt;
    return static_cast<int>(*v);
}

bool lessNoCase(const std::string& a, const std::string& b) {
    return toLowerAscii(a) < toLowerAscii(b);
}

std::string favouriteKey(int index) { return "Game" + formatFixed(index, 3); }
std::string gameNumberKey(int index) { return "Game0" + formatFixed(index, 2); }

}  // namespace

// --- Game list entries ----------------------------------------------------

// Three digits: a line cut inside its id must not pass for the game with the digits left.
int GameListEntry::id() const {
    // The id sits at characters 5 to 7. For example, a line whose characters 5 to 7 read "012"
    // gives 12. A line shorter than seven characters gives fewer than three digits and so returns
    // -1.
    const std::string digits = field(line, 4, 3);
    // numberField also returns nullopt for text that parseInteger rejects. -1 stands for "no id"
    // here and throughout the lookups below.
    return digits.size() == 3 && isDigits(digits) ? numberField(line, 4, 3).value_or(-1) : -1;
}

int GameListEntry::type() const { return numberField(line, 0, 3).value_or(-1); }

// Lines too short to hold the flag character count as "no", rather than being read past their end.
bool GameListEntry::needsWideScreen() const { return line.size() > 8 && line[8] == '1'; }

bool GameListEntry::isNew() const { return line.size() > 9 && line[9] == '1'; }

// The name is the 50 characters from character 11, with trailing spaces removed; a shorter line
// yields whatever is left of it.
std::string GameListEntry::name() const { return std::string(trimRight(field(line, 10, 50))); }

// --- Lookups ----------------------------------------------------------------

const GameListEntry* TMainGame::entryOf(int id) const {
    // Negative ids never match, so the -1 that the entry getters return for a damaged line can
    // never find an entry.
    if (id < 0) return nullptr;
    // Fast path: when the list is ordered so that an entry's position equals its id, the lookup is
    // one index. Otherwise the loop below scans the whole list and returns the first entry with
    // that id.
    if (static_cast<size_t>(id) < games_.size() && games_[static_cast<size_t>(id)].id() == id)
        return &games_[static_cast<size_t>(id)];
    for (const auto& entry : games_)
        if (entry.id() == id) return &entry;
    return nullptr;
}

std::string TMainGame::GameName(int id) const {
    // Ids from kFirstCustomGameId up are never looked up in the built-in list. Their names come
    // from re-reading the customized-games file on every call, and an id missing from it gives an
    // empty name.
    if (id >= kFirstCustomGameId) {
        for (const auto& game : readCustomGames())
            if (game.id == id) return game.name;
        return {};
    }
    const GameListEntry* entry = entryOf(id);
    return entry ? entry->name() : std::string();
}

int TMainGame::GameIdOfName(std::string_view name) const {
    // Only trailing spaces of the request are dropped, matching how name() trims the stored names.
    // Built-in games are searched first, so a customized game that shares a built-in name is never
    // found by name.
    const std::string_view wanted = trimRight(name);
    for (const auto& entry : games_)
        if (entry.id() >= 0 && equalsNoCase(entry.name(), wanted)) return entry.id();
    for (const auto& game : readCustomGames())
        if (equalsNoCase(game.name, wanted)) return game.id;
    return -1;
}

int TMainGame::GameColumn(int id) const {
    if (id >= kFirstCustomGameId) return -1;
    const GameListEntry* entry = entryOf(id);
    // The column is the entry's position in games_, derived by pointer subtraction from the start
    // of the vector.
    return entry ? static_cast<int>(entry - games_.data()) : -1;
}

int TMainGame::GameType(int id) const {
    // A customized game has type kCustomGameType only while its record is found with a known base;
    // a missing or truncated record gives -1.
    if (id >= kFirstCustomGameId) return CustomGameInfo(id).baseId >= 0 ? kCustomGameType : -1;
    const GameListEntry* entry = entryOf(id);
    return entry ? entry->type() : -1;
}

bool TMainGame::CanPlayOnScreen(int id) const {
    // A customized game is checked against the screen needs of the built-in game it is based on.
    int builtIn = id >= kFirstCustomGameId ? CustomGameInfo(id).baseId : id;
    const GameListEntry* entry = entryOf(builtIn);
    // Unknown games and games that do not need a wide screen pass without any message; only a
    // wide-screen game on a screen narrower than 650 pixels is refused, after telling the user.
    if (!entry || !entry->needsWideScreen() || host_.screen().width >= 650) return true;
    showInformation(host_, textOf(settings_, str::CannotPlayOnScreen, {GameName(id)}));
    return false;
}

std::vector<std::string> TMainGame::AllGameNames() const {
    std::vector<std::string> names;
    // A damaged line of the game list keeps its place but names no game to choose.
    for (const auto& entry : games_)
        if (entry.id() >= 0) names.push_back(entry.name());
    for (const auto& game : readCustomGames()) names.push_back(game.name);
    // A stable sort keeps built-in names ahead of customized names that compare equal ignoring
    // case.
    std::stable_sort(names.begin(), names.end(), lessNoCase);
    return names;
}

// --- Customized games ---------------------------------------------------------

std::string TMainGame::customGamesPath() const {
    return settings_.get(setting::DataFolder) + "DATA\\GAM_CUST.DAT";
}

std::vector<std::string> TMainGame::readCustomLines() const {
    auto lines = files::readLines(customGamesPath());
    // A missing or unreadable file reads as no lines, which every caller treats as no customized
    // games.
    return lines ? std::move(*lines) : std::vector<std::string>{};
}

std::vector<CustomGame> TMainGame::readCustomGames() const {
    const auto lines = readCustomLines();
    std::vector<CustomGame> games;
    for (size_t first = 1; first < lines.size(); first += kCustomRecordLines) {
        const std::string& head = lines[first];
        auto id = numberField(head, 0, 4);
        // A record whose id is not a number is no game at all; nor is one whose id
        // is outside the customized range, where it would stand for a built-in game.
        if (!id || *id < kFirstCustomGameId || *id > kLastCustomGameId) continue;
        CustomGame game;
        game.id = *id;
        // The head line holds the id in characters 1 to 4, the name in the next 50 characters and
        // the base id in the 4 characters after that.
        game.name = std::string(trimRight(field(head, 4, 50)));
        // A record cut short before its override line cannot be played: its base stays unknown.
        if (first + 1 < lines.size()) {
            game.baseId = numberField(head, 54, 4).value_or(-1);
            game.overrideText = lines[first + 1];
        }
        games.push_back(std::move(game));
    }
    return games;
}

std::vector<CustomGame> TMainGame::CustomGames() const {
    auto games = readCustomGames();
    std::stable_sort(games.begin(), games.end(),
                     [](const CustomGame& a, const CustomGame& b) { return lessNoCase(a.name, b.name); });
    return games;
}

CustomGameOverride TMainGame::CustomGameInfo(int id) const {
    // This returns the first record with the id; the default (base -1, empty text) means the id is
    // not in the file.
    for (const auto& game : readCustomGames())
        if (game.id == id) return {game.baseId, game.overrideText};
    return {};
}

std::optional<int> TMainGame::NextCustomGameId() const {
    const auto games = readCustomGames();
    // Ids are tried in ascending order, so a gap left by a deleted game is reused before higher
    // ids are. For example, with 8000 and 8002 in use, this returns 8001.
    for (int id = kFirstCustomGameId; id <= kLastCustomGameId; ++id) {
        bool used = std::any_of(games.begin(), games.end(),
                                [id](const CustomGame& g) { return g.id == id; });
        if (!used) return id;
    }
    return std::nullopt;
}

std::optional<int> TMainGame::WriteCustomGame(std::string_view name, int turnedPerClick,
                                              int deals, int fillChoice) {
    int base = parseInteger(settings_.get(setting::GameId)).value_or(-1);
    // A customized game is never used as a base itself; its own built-in base is taken instead, so
    // bases are always one level deep.
    if (base >= kFirstCustomGameId) base = CustomGameInfo(base).baseId;
    if (base < 0) return std::nullopt;
    // The fill choice must be a single digit; any other value is written as 0.
    const char fill = fillChoice >= 0 && fillChoice <= 9 ? static_cast<char>('0' + fillChoice) : '0';
    // The override text is turned-per-click and deals at fixed width 3 each, followed by the fill
    // digit, giving the 7 characters that CustomGame describes.
    return AddCustomGame(name, base, formatFixed(turnedPerClick, 3) + formatFixed(deals, 3) + fill);
}

std::optional<int> TMainGame::AddCustomGame(std::string_view name, int baseId, std::string_view overrideText) {
    auto id = NextCustomGameId();
    if (!id) {
        showInformation(host_, textOf(settings_, str::NoMoreCustomGames));
        return std::nullopt;
    }
    auto lines = readCustomLines();
    if (lines.empty()) lines.emplace_back(kCustomHeader);
    // A record cut short at the end of the file is completed first, so that
    // the new record starts where every reader expects one.
    while ((lines.size() - 1) % kCustomRecordLines != 0) lines.emplace_back();

    std::string head = formatFixed(*id, 4);
    // Names longer than 50 characters are cut, and shorter ones are padded with spaces, so the
    // base id always starts at character 55, where readCustomGames looks for it.
    std::string padded(name.substr(0, 50));
    // A line break in the name would split the record and shift every later one.
    for (char& c : padded)
        if (c == '\r' || c == '\n') c = ' ';
    padded.resize(50, ' ');
    head += padded + formatFixed(baseId, 4);
    lines.push_back(head);
    lines.emplace_back(overrideText);
    // Blank lines fill the record out to kCustomRecordLines, keeping every later record aligned.
    for (int i = 2; i < kCustomRecordLines; ++i) lines.emplace_back();
    // The whole file is rewritten from the lines held in memory. On failure the user is told and
    // no id is returned.
    if (!files::replaceLines(customGamesPath(), lines)) {
        showError(host_, textOf(settings_, str::CannotWriteFile, {files::nativePath(customGamesPath())}));
        return std::nullopt;
    }
    return id;
}

bool TMainGame::DeleteCustomGame(int id, std::string_view name, bool isCurrent) {
    const std::string n(name);
    const std::string question =
        textOf(settings_, isCurrent ? str::DeleteCurrentCustomGame : str::DeleteCustomGame, {n});
    // Nothing changes before the user confirms.
    if (!askWarningYesNo(host_, question)) return false;
    // The current game is ended before its record disappears, so the running game never refers to
    // a deleted id.
    if (isCurrent && hooks.endAndDeselectCurrentGame) hooks.endAndDeselectCurrentGame();

    host_.setWaitCursor(true);
    auto lines = readCustomLines();
    bool found = false;
    // Only the first record with the id is removed. The loop stops once found.
    for (size_t first = 1; first < lines.size() && !found; first += kCustomRecordLines) {
        if (numberField(lines[first], 0, 4) != id) continue;
        // The end is capped at the file's length, so a truncated last record is removed without
        // reading past the end.
        size_t last = std::min(lines.size(), first + kCustomRecordLines);
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(first),
                    lines.begin() + static_cast<std::ptrdiff_t>(last));
        found = true;
    }
    // While the record stays in the file the game stays, and so do its favourite
    // and its statistics.
    if (found && !files::replaceLines(customGamesPath(), lines)) {
        host_.setWaitCursor(false);
        showError(host_, textOf(settings_, str::CannotWriteFile, {files::nativePath(customGamesPath())}));
        return false;
    }
    // Favourites are matched by name, not by id.
    RemoveFavourite(name);
    if (hooks.clearRecordsOfGame) hooks.clearRecordsOfGame(id);
    if (hooks.gamesChanged) hooks.gamesChanged();
    host_.setWaitCursor(false);
    return true;
}

// --- Favourites and recent game numbers ---------------------------------------

std::string TMainGame::configFile() const { return configPath(settings_); }

std::vector<std::string> TMainGame::Favourites() const {
    IniFile ini(configFile());
    std::vector<std::string> names;
    // Keys run Game000 upward. Reading stops at the first missing or empty value, so entries after
    // a gap are not returned.
    for (int i = 0; i < 1000; ++i) {
        std::string value = ini.readString(kFavouritesSection, favouriteKey(i), "");
        if (value.empty()) break;
        names.push_back(value);
    }
    return names;
}

void TMainGame::WriteFavourites(const std::vector<std::string>& names) {
    IniFile ini(configFile());
    // The section is erased first, so favourites beyond the new list's length do not survive. At
    // most 1000 names are written.
    ini.eraseSection(kFavouritesSection);
    std::vector<std::pair<std::string, std::string>> entries;
    for (size_t i = 0; i < names.size() && i < 1000; ++i)
        entries.emplace_back(favouriteKey(static_cast<int>(i)), names[i]);
    if (!entries.empty()) ini.writeStrings(kFavouritesSection, entries);
}

void TMainGame::RemoveFavourite(std::string_view name) {
    IniFile ini(configFile());
    std::vector<std::string> values;
    for (int i = 0; i < 1000; ++i) {
        // Here the stop test is whether the key exists, so an empty value still counts as an entry
        // that keeps its place.
        if (!ini.keyExists(kFavouritesSection, favouriteKey(i))) break;
        values.push_back(ini.readString(kFavouritesSection, favouriteKey(i), ""));
    }
    auto at = std::find_if(values.begin(), values.end(),
                           [&](const std::string& v) { return equalsNoCase(v, trimRight(name)); });
    if (at == values.end()) return;
    // Every later value moves one key down, so the keys stay contiguous.
    std::vector<std::pair<std::string, std::string>> moved;
    // For example, with values A, B, C and B removed, Game001 becomes C and Game002 is deleted
    // below.
    for (auto i = static_cast<size_t>(at - values.begin()); i + 1 < values.size(); ++i)
        moved.emplace_back(favouriteKey(static_cast<int>(i)), values[i + 1]);
    if (!moved.empty()) ini.writeStrings(kFavouritesSection, moved);
    // Removing the last key closes the list after the shift. When the match is the last entry,
    // only this delete happens.
    ini.deleteKey(kFavouritesSection, favouriteKey(static_cast<int>(values.size() - 1)));
}

std::vector<std::string> TMainGame::RecentGameNumbers() const {
    IniFile ini(configFile());
    std::vector<std::string> numbers;
    // The keys are Game001 to Game020. Empty values are skipped rather than ending the read, so
    // the list closes up any gaps.
    for (int i = 1; i <= kRememberedNumbers; ++i) {
        std::string value = ini.readString(kGameNumbersSection, gameNumberKey(i), "");
        if (!value.empty()) numbers.push_back(value);
    }
    return numbers;
}

void TMainGame::RememberGameNumber(std::string_view number) {
    // A game without a number (one loaded without it) leaves the list as it is.
    if (trim(number).empty()) return;
    auto numbers = RecentGameNumbers();
    // An exact duplicate is removed before the number is put at the front, so each number appears
    // once, most recent first.
    std::erase(numbers, std::string(number));
    numbers.insert(numbers.begin(), std::string(number));
    std::vector<std::pair<std::string, std::string>> entries;
    // All twenty keys are written every time, with blanks after the last number. For example, a
    // twenty-first number pushes the oldest one off the list.
    for (int i = 1; i <= kRememberedNumbers; ++i) {
        const size_t at = static_cast<size_t>(i - 1);
        entries.emplace_back(gameNumberKey(i), at < numbers.size() ? numbers[at] : "");
    }
    IniFile(configFile()).writeStrings(kGameNumbersSection, entries);
}

// --- Position table -------------------------------------------------------------

int TMainGame::value(int index) const {
    // Indexes outside the 112-entry table read as 0 instead of failing.
    return index >= 0 && index < static_cast<int>(values_.size()) ? values_[static_cast<size_t>(index)] : 0;
}

void TMainGame::setValue(int index, int v) {
    if (index >= 0 && index < static_cast<int>(values_.size()))
        values_[static_cast<size_t>(index)] = static_cast<std::int16_t>(v);
}

void TMainGame::setStockPosition(int slot, int x, int y) {
    // Stock x values sit at 52 to 55 and y values at 56 to 59. The slot check keeps one kind's
    // writes out of the other kind's entries.
    if (slot < 0 || slot > 3) return;
    setValue(52 + slot, x);
    setValue(56 + slot, y);
}

void TMainGame::setFoundationPosition(int slot, int x, int y) {
    // Foundation x values sit at 0 to 16 and y values at 17 to 33.
    if (slot < 0 || slot > 16) return;
    setValue(slot, x);
    setValue(17 + slot, y);
}

void TMainGame::setReservePosition(int slot, int x, int y) {
    // Reserve x values sit at 34 to 42 and y values at 43 to 51, which ends just before the stock
    // x values at 52.
    if (slot < 0 || slot > 8) return;
    setValue(34 + slot, x);
    setValue(43 + slot, y);
}

}  // namespace tarvelle
