// tarvelle-cli rules: a game's rules page as plain text.
#pragma once

#include <string>
#include <string_view>

#include "engine/EngineState.h"

namespace tarvelle {

// rules GAME, the game by id or by name: its name, the rules text and the
// lines made from its rule values. Returns the tool's exit status.
int rulesCommand(EngineState& state, std::string_view game);

}  // namespace tarvelle
