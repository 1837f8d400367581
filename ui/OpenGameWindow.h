// The "Open a game" window (TfrmOpenGame): the category tree over the game
// list with a search field, the details and preview of the selected game and
// the player box. It lives for the run; the main window switches games with
// the choice it reports.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "engine/EngineState.h"
#include "engine/GameCategories.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tarvelle {

class ResourceLibrary;

// The details panel of a game, as texts.
struct GameDetails {
    QString name, time, difficulty, chance, skill, decks, redeals;
    QString timePicture, difficultyPicture, chancePicture, skillPicture;
};

class TfrmOpenGame : public QDialog {
    Q_OBJECT
public:
    TfrmOpenGame(EngineState& state, const ResourceLibrary& library, QWidget* parent = nullptr);

    // Shows the window modally; true when a game was chosen.
    bool choose();
    int chosenId() const { return chosenId_; }
    QString chosenName() const { return chosenName_; }
    QString chosenPlayer() const { return chosenPlayer_; }
    // The window closed for Open a saved game.
    bool savedGameWanted() const { return savedGameWanted_; }

    // The lists of favourites or customized games changed: their categories fill again.
    void refreshLists();

    // The details of a game node as the panel shows them.
    GameDetails detailsOf(int id, const QString& caption) const;

    // What the window asks of the rest of the program.
    std::function<void(int id, const QString& caption)> showRules;
    std::function<void()> editFavourites;
    std::function<void(int topic)> showHelp;
    // The statistics window on a game, for a player.
    std::function<void(int id, const QString& player)> showStatistics;

    QTreeWidget* tree() const { return trvGames_; }
    QLineEdit* search() const { return edtSearch_; }
    QComboBox* players() const { return cboPlayers_; }
    QLabel* preview() const { return imgGame_; }
    QPushButton* okButton() const { return btnOK_; }
    QTreeWidgetItem* categoryItem(int code) const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTree();
    void fill(QTreeWidgetItem* item);
    void showOpen(QTreeWidgetItem* item, bool open);
    void addGameNodes(QTreeWidgetItem* parent, const std::vector<GameNode>& games);
    void showDetails();
    void drawPreview(int id);
    void selectGame(int id, int category);
    void applySearch(const QString& text);
    void accept() override;
    void done(int result) override;
    void doubleClicked(QTreeWidgetItem* item);
    void rulesClicked();
    void statisticsClicked();
    void deleteCustomGame();
    int selectedGameId() const;
    void fillPlayers();
    QPixmap picture(std::string_view name) const;

    EngineState& state_;
    const ResourceLibrary& library_;
    CatalogueView view_;
    bool firstShowing_ = true;
    int rememberedCategory_ = category::AllGames;

    QLineEdit* edtSearch_ = nullptr;
    QTreeWidget* trvGames_ = nullptr;
    QWidget* pnlDetails_ = nullptr;
    QLabel* lblGameName_ = nullptr;
    QLabel *lblTime_ = nullptr, *lblDifficulty_ = nullptr, *lblChance_ = nullptr, *lblSkill_ = nullptr;
    QLabel *imgTime_ = nullptr, *imgDifficulty_ = nullptr, *imgChance_ = nullptr, *imgSkill_ = nullptr;
    QLabel *lblDecks_ = nullptr, *lblRedeals_ = nullptr;
    QLabel* imgGame_ = nullptr;
    QCheckBox* chkPreview_ = nullptr;
    QComboBox* cboPlayers_ = nullptr;
    QPushButton *btnOK_ = nullptr, *btnRules_ = nullptr, *btnStatistics_ = nullptr;
    QMenu* popTree_ = nullptr;
    QAction* popDelete_ = nullptr;

    bool savedGameWanted_ = false;
    int chosenId_ = -1;
    QString chosenName_, chosenPlayer_;
};

}  // namespace tarvelle
