// The commands of the player's options and the winning animation's preview.
#include "ui/OptionsCommands.h"

#include <QAction>
#include <QPoint>
#include <QWidget>

#include "engine/SettingsFields.h"
#include "ui/MainMenu.h"

namespace tarvelle {

OptionsCommands::OptionsCommands(EngineState& state, const ResourceLibrary& library, const PointerShapes& shapes,
                                 QWidget* window)
    : QObject(window), state_(state), library_(library), shapes_(shapes), window_(window) {}

void OptionsCommands::connectMenu(MainMenu& m) {
    connect(m.mnuCustomize, &QAction::triggered, this, [this] { customize(TfrmCustomize::General); });
    connect(m.popChangeCardSet, &QAction::triggered, this, [this] { customize(TfrmCustomize::Cards); });
    connect(m.popChangeDeck, &QAction::triggered, this, [this] { customize(TfrmCustomize::Decks); });
    connect(m.popChangeBackground, &QAction::triggered, this, [this] { customize(TfrmCustomize::Backgrounds); });
}

void OptionsCommands::redrawIfChanged() {
    const TableLooks now = TableLooks::of(state_.settings);
    if (drawn_ && *drawn_ == now) return;
    drawn_ = now;
    if (redrawTable) redrawTable();
}

void OptionsCommands::customize(TfrmCustomize::Page page) {
    drawn_ = TableLooks::of(state_.settings);
    TfrmCustomize dialog(state_, library_, shapes_, page, window_);
    dialog.redrawTable = [this] { redrawIfChanged(); };
    dialog.showHelp = showHelp;
    dialog.playSound = [this](std::string_view word) { state_.host.playSound(word, SoundMode::Play); };
    std::optional<QPoint> place;
    for (;;) {
        // After a preview the dialog comes back where the player left it.
        if (place) dialog.move(*place);
        const int result = dialog.exec();
        if (!dialog.previewRequested()) {
            if (result == QDialog::Accepted && applyToWindow) applyToWindow();
            return;
        }
        place = dialog.pos();
        // The preview runs at the track bar's speed, whatever the record holds.
        window_->repaint();
        const std::string speed = state_.settings.get(setting::SpeedMoveCard);
        state_.settings.put(setting::SpeedMoveCard, std::to_string(dialog.previewSpeed()));
        if (playWinningAnimation) playWinningAnimation(dialog.previewChoice());
        state_.settings.put(setting::SpeedMoveCard, speed);
        dialog.clearPreviewRequest();
        // The cards of the preview stay on the table until it is drawn again.
        drawn_.reset();
    }
}

}  // namespace tarvelle
