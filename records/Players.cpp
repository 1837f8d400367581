// The players: up to twenty names in CFG.DAT (section Users, User001 to
// User020) and the current player (settings position 77, UserDefault).
#include "records/Players.h"

#include <algorithm>

#include "engine/Configuration.h"
#include "engine/SettingsFields.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"

namespace tarvelle {

namespace {

// Index 0 gives the key User001 and index 19 gives User020.
std::string userKey(size_t index) { return "User" + formatFixed(static_cast<long long>(index) + 1, 3); }

// Names are compared without case first, and by bytes only when they differ just in case. So "Bob"
// sorts before "bob", and no two different names compare equal.
bool alphabetical(const std::string& a, const std::string& b) {
    const std::string la = toLowerAscii(a), lb = toLowerAscii(b);
    return la != lb ? la < lb : a < b;
}

// Trailing blanks are removed before the cut to kPlayerNameWidth (30) characters. Leading blanks
// stay.
std::string cleaned(std::string_view name) {
    name = trimRight(name);
    return std::string(name.substr(0, std::min(name.size(), kPlayerNameWidth)));
}

}  // namespace

// Empty values are skipped, so a gap among User001 to User020 leaves no empty entry in the list.
std::vector<std::string> playerNames(const SettingsRecord& settings) {
    const IniFile ini(configPath(settings));
    std::vector<std::string> names;
    for (size_t i = 0; i < kMostPlayers; ++i)
        if (std::string name = ini.readString(kUsersSection, userKey(i), ""); !name.empty()) names.push_back(cleaned(name));
    std::sort(names.begin(), names.end(), alphabetical);
    return names;
}

std::string_view nameProblemMessage(NameProblem problem) {
    switch (problem) {
        case NameProblem::Empty: return "Please enter at least 1 character.";
        case NameProblem::Taken: return "This player name already exists.";
        case NameProblem::Unusable:
            return "A player name can't contain \"=\" or control characters, nor begin with \"[\" or a blank.";
        case NameProblem::None: break;
    }
    // NameProblem::None has no message and gives an empty view.
    return {};
}

PlayerList::PlayerList(const SettingsRecord& settings)
    : names_(playerNames(settings)), current_(settings.get(setting::Player)) {}

// Returns the first exact match. The name is only trimmed on the right, not cut to 30 characters,
// and case matters.
std::optional<size_t> PlayerList::indexOf(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == trimRight(name)) return i;
    return std::nullopt;
}

// The checks run in this order: empty, unchanged on the edited entry, unusable, taken. An entry
// renamed to its own name therefore passes before the taken test could find it.
NameProblem PlayerList::check(std::string_view name, std::optional<size_t> editing) const {
    const std::string n = cleaned(name);
    if (n.empty()) return NameProblem::Empty;
    if (editing && *editing < names_.size() && names_[*editing] == n) return NameProblem::None;
    // The statistics files keep a name as a key before "=" and as a section "[name]".
    const bool unusable = n.find('=') != std::string::npos || n.front() == '[' || n.front() == ' ' ||
                          std::any_of(n.begin(), n.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
    if (unusable) return NameProblem::Unusable;
    if (indexOf(n)) return NameProblem::Taken;
    return NameProblem::None;
}

void PlayerList::sort() { std::sort(names_.begin(), names_.end(), alphabetical); }

size_t PlayerList::add(std::string_view name) {
    names_.push_back(cleaned(name));
    sort();
    changed_ = true;
    // The name is looked up again after the sort. If the list holds a duplicate, the index of the
    // first equal entry comes back.
    return *indexOf(cleaned(name));
}

size_t PlayerList::rename(size_t index, std::string_view name) {
    const std::string n = cleaned(name);
    // When the renamed entry was the current player, the current player follows it to the new
    // name.
    if (names_[index] == current_) current_ = n;
    names_[index] = n;
    sort();
    changed_ = true;
    return *indexOf(n);
}

void PlayerList::remove(size_t index) {
    // current_ is left as it is, even when it names the removed entry.
    names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(index));
    changed_ = true;
}

void PlayerList::save(SettingsRecord& settings) const {
    settings.put(setting::Player, current_);
    IniFile ini(configPath(settings));
    // Only a changed list rewrites the Users section, and then all twenty keys are written. Keys
    // past the end of the list get empty values, so a removed name does not linger in a later key.
    if (changed_) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (size_t i = 0; i < kMostPlayers; ++i) entries.emplace_back(userKey(i), i < names_.size() ? names_[i] : "");
        ini.writeStrings(kUsersSection, entries);
    }
    // UserDefault is written on every save, whether the list changed or not.
    ini.writeString(kPreferenceSection, "UserDefault", current_);
}

}  // namespace tarvelle
