// tarvelle-cli stats: the current player's statistics as text.
#pragma once

#include <optional>
#include <string_view>

#include "engine/EngineState.h"

namespace tarvelle {

// One line "player=NAME", then per game a line of tab-separated fields
// "game=ID name=NAME played= won= lost= longest_winning= longest_losing=
// current_winning= current_losing= best_score= best_seconds=", then "total"
// with played, won and lost, and "overall" with score and seconds. Without a
// game, every game the player has played is listed.
int statsCommand(EngineState& state, std::optional<std::string_view> game);

}  // namespace tarvelle
