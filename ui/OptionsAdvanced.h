// The advanced options (TfrmOptionsAdvanced): the confirmation questions, the
// undo policy and what leaving the program does with an unfinished game. It
// edits the options dialog's staged values; they reach CFG.DAT with its OK.
#pragma once

#include <QDialog>
#include <functional>

#include "ui/OptionValues.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QTabWidget;

namespace tarvelle {

class TfrmOptionsAdvanced : public QDialog {
    Q_OBJECT
public:
    TfrmOptionsAdvanced(const AdvancedOptions& values, int languageBase, QWidget* parent = nullptr);

    // The values as the controls show them.
    AdvancedOptions values() const;

    std::function<void()> showHelp;

private:
    QTabWidget* pages_;
    QCheckBox* chkConfirmOnExit_;
    QCheckBox* chkConfirmQuitGame_;
    QCheckBox* chkConfirmEnterHiScores_;
    QCheckBox* chkShowTipsOfTheDay_;
    QRadioButton* undo_[3];
    QRadioButton* rbSaveAndExitSignal_;
    QRadioButton* rbSaveAndExitNone_;
    QComboBox* cboSaveAndExitNone_;
};

}  // namespace tarvelle
