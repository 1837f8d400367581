// The pages of the help file made from the game definitions: one rules page per game.
#pragma once

#include <vector>

#include "platform/HelpFile.h"
#include "tools/gamesdat/GameDefinition.h"

namespace tarvelle::help {

// The rules page of a game: topic 3000 + id, its name, its type as heading,
// the rules text in paragraphs and the lines made from its rule values.
HelpTopic rulesPage(const gamedefs::GameDefinition& game);

// The written topics first, then the rules page of every game that is not hidden, by id.
HelpFile helpFile(const HelpFile& written, std::vector<gamedefs::GameDefinition> games);

}  // namespace tarvelle::help
