// The tip of the day (TfrmTips): one tip a page, turned with Next and
// Previous; each opening shows the tip after the one shown last, and the
// window remembers the tip and the "Show tips at startup" box in CFG.DAT.
#pragma once

#include <QDialog>
#include <functional>

#include "engine/EngineState.h"

class QCheckBox;
class QStackedWidget;

namespace tarvelle {

inline constexpr int kTipCount = 27;

class TfrmTips : public QDialog {
    Q_OBJECT
public:
    TfrmTips(EngineState& state, QWidget* parent = nullptr);

    int tipShown() const;
    QCheckBox* startupBox() const { return chkStartup_; }
    void nextTip();
    void previousTip();

    // Closing repaints the main window and the card counter.
    std::function<void()> repaintWindows;

    // Closing any way stores the tip on display and the start-up box.
    void done(int result) override;

private:
    EngineState& state_;
    QStackedWidget* Notebook1_ = nullptr;
    QCheckBox* chkStartup_ = nullptr;
};

// Whether the program shows the tip of the day at its start: Tips_StartUp is not "N".
bool tipsAtStartUp(const EngineState& state);

}  // namespace tarvelle
