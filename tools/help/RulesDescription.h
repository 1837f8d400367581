// The lines of a rules page that are made from a game's rule values: the
// decks, the piles and how they are dealt, building, empty piles, the stock,
// redeals and how the game is won.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/RuleParameters.h"

namespace tarvelle::help {

std::vector<std::string> describeRules(const std::array<int, kRuleCount>& values);

}  // namespace tarvelle::help
