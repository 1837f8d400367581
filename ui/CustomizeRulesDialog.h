// The customize-rules dialog (TfrmCustomizeRules): the cards dealt by a click
// on the stock, the redeals and the fill of empty tableau piles of the current
// game, each offered where its base game lets it change; OK asks for the new
// game's name and stores it, De&lete removes the current customized game.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "engine/CustomRules.h"
#include "engine/EngineState.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tarvelle {

class TfrmCustomizeRules2;

class TfrmCustomizeRules : public QDialog {
    Q_OBJECT
public:
    TfrmCustomizeRules(EngineState& state, QWidget* parent = nullptr);

    // The values the new game would be stored with, and those the dialog opened with.
    CustomRuleValues currentValues() const;
    const CustomRuleValues& initialValues() const { return initial_; }
    const CustomizableRules& allowed() const { return allowed_; }

    // After OK: the new game's id and name.
    std::optional<int> createdId() const { return createdId_; }
    const QString& createdName() const { return createdName_; }
    // After De&lete: the current game is gone.
    bool deletedCurrentGame() const { return deleted_; }

    // "&?" opens the help topic of customizing.
    std::function<void(int topic)> showHelp;
    // Runs the name dialog; tests answer it without a person.
    std::function<int(TfrmCustomizeRules2&)> runNameDialog;

    void accept() override;
    void deleteClicked();

    QTabWidget* pages() const { return pages_; }
    QLineEdit* cardsField() const { return edtCardsShuffeled_; }
    QLineEdit* redealsField() const { return edtRedealsNumber_; }
    QRadioButton* redealChoice(RedealChoice choice) const;
    QRadioButton* fillChoice(FillChoice choice) const;
    QLabel* totalDeals() const { return lblTotDeals_; }
    QPushButton* okButton() const { return btnOK_; }
    QPushButton* deleteButton() const { return btnDelete_; }

private:
    QWidget* buildStockPage();
    QWidget* buildTableauPage();
    void load();
    // The deals label and the OK button after every change.
    void changed();
    void updateDealsLabel();
    // False, after saying why and focusing the field, when the number is not one the game can play.
    bool checkNumber(QLineEdit* field, int fewest, int most, int rangeMessage);

    EngineState& state_;
    int gameId_ = -1;
    CustomizableRules allowed_;
    CustomRuleValues initial_;
    // The game's own values, kept where the base game lets nothing change.
    int ownCardsPerClick_ = 1;
    int ownDeals_ = 1;
    std::optional<int> createdId_;
    QString createdName_;
    bool deleted_ = false;

    QTabWidget* pages_ = nullptr;
    QLabel* lblCards_ = nullptr;
    QLineEdit* edtCardsShuffeled_ = nullptr;
    QWidget* spnCardsShuffeled_ = nullptr;
    QGroupBox* grpRedeals_ = nullptr;
    QRadioButton* rbtRedealsUnlimited_ = nullptr;
    QRadioButton* rbtRedealsSpecified_ = nullptr;
    QRadioButton* rbtRedealsNone_ = nullptr;
    QLineEdit* edtRedealsNumber_ = nullptr;
    QWidget* spnRedealsNumber_ = nullptr;
    QLabel* lblTotDeals_ = nullptr;
    QGroupBox* grpFill_ = nullptr;
    QRadioButton* rbKingOnly_ = nullptr;
    QRadioButton* rbAnyCard_ = nullptr;
    QRadioButton* rbNone_ = nullptr;
    QButtonGroup* fillGroup_ = nullptr;
    QPushButton* btnOK_ = nullptr;
    QPushButton* btnDelete_ = nullptr;
};

}  // namespace tarvelle
