// The game information window (TfrmAboutGame): the current game's chance of
// winning, the active player's totals and the game's best hi-score.
#pragma once

#include <QDialog>

#include "engine/EngineState.h"
#include "engine/RecordsReader.h"

namespace tarvelle {

struct GameInformation {
    QString caption, chance, won, lost, played, points, time, date, player;
};

// What the window shows for the current game of the settings.
GameInformation gameInformation(EngineState& state, const RecordsReader& records);

class TfrmAboutGame : public QDialog {
    Q_OBJECT
public:
    TfrmAboutGame(EngineState& state, const RecordsReader& records, QWidget* parent = nullptr);
    const GameInformation& information() const { return info_; }

private:
    GameInformation info_;
};

}  // namespace tarvelle
