// The players: up to twenty names in CFG.DAT (section Users, User001 to
// User020) and the current player (settings position 77, UserDefault).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SettingsRecord.h"

namespace tarvelle {

inline constexpr size_t kMostPlayers = 20;
inline constexpr size_t kPlayerNameWidth = 30;

// The stored names, sorted alphabetically.
std::vector<std::string> playerNames(const SettingsRecord& settings);

// Why a name cannot be taken.
enum class NameProblem {
    None,
    Empty,     // "Please enter at least 1 character."
    Taken,     // "This player name already exists."
    Unusable,  // a name the records files could not keep apart from their own syntax
};
std::string_view nameProblemMessage(NameProblem problem);

// The list that the players dialog edits; nothing is stored until save.
class PlayerList {
public:
    explicit PlayerList(const SettingsRecord& settings);

    const std::vector<std::string>& names() const { return names_; }
    // The current player as the dialog will leave it.
    const std::string& current() const { return current_; }
    bool changed() const { return changed_; }
    std::optional<size_t> indexOf(std::string_view name) const;

    // The problem of a new name, or of a new name for the entry being edited
    // (an unchanged name is no problem).
    NameProblem check(std::string_view name, std::optional<size_t> editing = std::nullopt) const;
    // Each returns the entry's index in the sorted list.
    size_t add(std::string_view name);
    size_t rename(size_t index, std::string_view name);
    void remove(size_t index);
    void setCurrent(std::string_view name) { current_ = std::string(name); }

    // The current player at position 77 and in UserDefault; the names, when
    // changed, as User001 to User020 (the first twenty).
    void save(SettingsRecord& settings) const;

private:
    void sort();
    std::vector<std::string> names_;
    std::string current_;
    bool changed_ = false;
};

}  // namespace tarvelle
