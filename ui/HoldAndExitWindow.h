// The question asked when the program closes with an unfinished game
// (frmHoldAndExit): exit and post a loss, hold the game for the next start,
// or stay.
#pragma once

#include <functional>

#include <QDialog>

#include "engine/SettingsRecord.h"

class QPushButton;

namespace tarvelle {

class TfrmHoldAndExit : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpTopic = 1025;

    TfrmHoldAndExit(const SettingsRecord& settings, QWidget* parent = nullptr);

    // Shows the window modally; true when the player cancelled and the program stays.
    bool ask();
    bool cancelled() const { return cancelled_; }

    // Holds the game for the next start; false when it could not be held (the player was told).
    std::function<bool()> hold;
    // Repaints the main window once this window is out of the way.
    std::function<void()> repaintMain;
    std::function<void(int topic)> showHelp;

    QPushButton* exitButton() const { return btnOK_; }
    QPushButton* holdButton() const { return btnSave_; }
    QPushButton* cancelButton() const { return btnCancel_; }
    QPushButton* helpButton() const { return btnHelp_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void btnSaveClick();

    QPushButton* btnOK_ = nullptr;
    QPushButton* btnSave_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    QPushButton* btnHelp_ = nullptr;
    bool cancelled_ = false;
};

}  // namespace tarvelle
