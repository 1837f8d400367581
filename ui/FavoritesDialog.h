// The favourites dialog (TfrmFavorite): every game on one side, the favourite
// games on the other; OK writes the favourites to CFG.DAT.
#pragma once

#include <QDialog>

#include "engine/EngineState.h"

class QListWidget;

namespace tarvelle {

class TfrmFavorite : public QDialog {
    Q_OBJECT
public:
    TfrmFavorite(EngineState& state, QWidget* parent = nullptr);

    QListWidget* allGames() const { return lbAll_; }
    QListWidget* favourites() const { return lbSelected_; }

    // ">" and "<" move the selected names; "<<" moves every favourite back.
    void add();
    void remove();
    void removeAll();

    void accept() override;

private:
    EngineState& state_;
    QListWidget* lbAll_ = nullptr;
    QListWidget* lbSelected_ = nullptr;
};

}  // namespace tarvelle
