// The "Select a game number" dialog (TfrmSelectGameNumber): a game number and
// a game typed or picked, a deal of the game log, or a deal lost and never won.
#pragma once

#include <QDialog>
#include <functional>

#include "engine/EngineState.h"
#include "engine/RecordsReader.h"

class QComboBox;
class QTabWidget;

namespace tarvelle {

class TSortGrid;

class TfrmSelectGameNumber : public QDialog {
    Q_OBJECT
public:
    TfrmSelectGameNumber(EngineState& state, const RecordsReader& records, QWidget* parent = nullptr);

    // Called with the 13-digit number, the game id and its name when OK chose a deal.
    std::function<void(const std::string& number, int id, const std::string& name)> play;
    std::function<void(int topic)> showHelp;
    // The log view of the statistics; true when a game was started from it.
    std::function<bool()> showLog;

    QTabWidget* pages() const { return pages_; }
    QComboBox* numbers() const { return cboNumbers_; }
    QComboBox* games() const { return cboGames_; }
    QComboBox* lostGamesGame() const { return cboGamesLost_; }
    TSortGrid* previousGames() const { return stgPrevious_; }
    TSortGrid* lostGames() const { return stgLostGames_; }

    void accept() override;

private:
    void fillPrevious();
    void fillLost();
    QString dateText(const std::string& yyyymmdd) const;

    EngineState& state_;
    const RecordsReader& records_;
    QTabWidget* pages_ = nullptr;
    QComboBox* cboNumbers_ = nullptr;
    QComboBox* cboGames_ = nullptr;
    QComboBox* cboGamesLost_ = nullptr;
    TSortGrid* stgPrevious_ = nullptr;
    TSortGrid* stgLostGames_ = nullptr;
    bool previousFilled_ = false;
};

}  // namespace tarvelle
