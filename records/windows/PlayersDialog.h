// The Players dialog (TfrmOperatori) and its name entry (TfrmOperatori2): the
// current player chosen, players added, renamed and deleted.
#pragma once

#include <QDialog>
#include <optional>

#include "engine/EngineState.h"
#include "records/Players.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvelle {

class RecordsWindowHooks;

// The entry of a player's name, at most 30 characters.
class TfrmOperatori2 : public QDialog {
    Q_OBJECT
public:
    TfrmOperatori2(const QString& title, const QString& name, QWidget* parent = nullptr);
    QString name() const;
    QLineEdit* field() const { return edtName_; }

private:
    QLineEdit* edtName_;
};

class TfrmOperatori : public QDialog {
    Q_OBJECT
public:
    TfrmOperatori(EngineState& state, RecordsWindowHooks& hooks, QWidget* parent = nullptr);

    // How the name entry is asked: the tests answer it themselves.
    std::function<std::optional<QString>(const QString& title, const QString& name)> askName;

    void btnNewClick();
    void btnEditClick();
    void btnDeleteClick();
    void btnSelectClick();
    // The player changed: the Open a game window should follow the dialog.
    bool playerChanged() const { return playerChanged_; }

    QListWidget* list() const { return lstPlayers_; }
    const PlayerList& players() const { return players_; }

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The name entered, asked again until it is one the list can take.
    std::optional<std::string> enterName(int titleOffset, const QString& name, std::optional<size_t> editing);
    void fill(std::optional<size_t> select);
    void enableButtons();
    void save();

    EngineState& state_;
    RecordsWindowHooks& hooks_;
    PlayerList players_;
    QListWidget* lstPlayers_;
    QPushButton* btnSelect_;
    QPushButton* btnEdit_;
    QPushButton* btnDelete_;
    bool saved_ = false;
    bool playerChanged_ = false;
};

}  // namespace tarvelle
