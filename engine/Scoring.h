// The score of the game on the table and the win test.
#pragma once

#include "engine/EngineState.h"

namespace tarvelle {

// Whether the game on the table is won, by the game kind (rule 47).
bool winTest(const EngineState& state);

// The score by the game kind; nullopt for game kind 9, which keeps no score.
std::optional<int> scoreOf(const EngineState& state);

// Recomputes the score from the table into the settings record and shows it.
void computeScore(EngineState& state);

// The highest score the game's scoring can reach with scoring code "01", from
// its rules alone: every card played where it scores. None for game kind 9,
// which keeps no score. Parameter 45 of every game holds it (-1 for none).
std::optional<int> highestReachableScore(const RuleTable& rules);

// The score stored in the settings record; 0 when it is not a number.
int currentScore(const EngineState& state);

// Cards played out by the deal count 5 each with scoring code "01"; with
// `recompute` the whole score is computed again instead.
void addToScore(EngineState& state, int cards, bool recompute = false);

}  // namespace tarvelle
