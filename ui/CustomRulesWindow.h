// The rules of a customized game (TfrmCustomHelp): the game it comes from and
// its three customizable rules beside the base game's, with a button to the
// base game's rules page.
#pragma once

#include <QDialog>

#include "engine/EngineState.h"

class QLabel;

namespace tarvelle {

// What the window shows in its two columns; "-" where a rule cannot be customized.
struct CustomRulesColumns {
    QString baseName, gameName;
    QString cardsDealt[2], redeals[2], tableauSpaces[2];
    int baseId = -1;
};

// The values of the window for the customized game `id`; `name` is the
// caption it was chosen by, empty for the current game's own name.
CustomRulesColumns customRulesColumns(EngineState& state, int id, const QString& name);

class TfrmCustomHelp : public QDialog {
    Q_OBJECT
public:
    TfrmCustomHelp(EngineState& state, int id, const QString& name, QWidget* parent = nullptr);

    const CustomRulesColumns& columns() const { return columns_; }

signals:
    // "&Rules": the base game's rules page.
    void baseRulesWanted(int baseId);

private:
    CustomRulesColumns columns_;
};

}  // namespace tarvelle
