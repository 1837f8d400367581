// Save, Open a saved game and resuming a held game.
#include "ui/SavedGameCommands.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QTreeView>

#include <algorithm>
#include <memory>

#include "engine/Configuration.h"
#include "engine/SavedGames.h"
#include "platform/IniFile.h"
#include "ui/UiText.h"
#include "engine/StringTable.h"

namespace tarvelle {

// Carries out Save, Open a saved game and the resuming of a held game on the shared EngineState,
// with dialogs parented to the main window. Both file dialogs start in the folder kept under
// Dir_Save in the preference section of the configuration ini, or in the program folder when that
// entry is empty or no folder. Save repeats its dialog until the player accepts or cancels an
// overwrite, then writes through saveGameTo. Open and resumeHeld hand a loaded game to the engine
// and then call gameOpened, when set, so the window can show it.
SavedGameCommands::SavedGameCommands(EngineState& state, QWidget* window)
    : QObject(window), state_(state), window_(window) {}

QString SavedGameCommands::startFolder() const {
    const IniFile ini(configPath(state_.settings));
    const QString folder = QString::fromStdString(ini.readString(kPreferenceSection, "Dir_Save", ""));
    // A remembered folder that is empty or no longer a folder is ignored.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
    return QString::fromStdString(state_.programFolder);
}

void SavedGameCommands::rememberFolder(const QString& file) {
    // Only the folder of the chosen file is stored, as an absolute path.
    const std::string folder = QFileInfo(file).absolutePath().toStdString();
    IniFile(configPath(state_.settings)).writeString(kPreferenceSection, "Dir_Save", folder);
}

// The caller owns the returned dialog; WA_DeleteOnClose stays off so closing the dialog does not
// delete it under the caller's unique_ptr.
QFileDialog* SavedGameCommands::makeDialog(bool saving) {
    const SettingsRecord& s = state_.settings;
    auto* dialog = new QFileDialog(window_, uiText(s, saving ? str::SaveGameTitle : str::OpenGameTitle), startFolder());
    dialog->setObjectName(saving ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // The program's own dialog, the same on every desktop; the question when a file exists is the program's too.
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    dialog->setNameFilter(uiText(s, str::GameFilter) + QStringLiteral(" (*.gam *.GAM)"));
    // A name typed without an extension gets .gam.
    dialog->setDefaultSuffix(QStringLiteral("gam"));
    dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Wide enough, where the screen allows, that a file's size, type and date show whole.
    const QRect screen = window_->screen()->availableGeometry();
    // On a 1920×1080 screen the dialog is 840×520; on an 800×600 one it shrinks to 760×500.
    dialog->resize(std::min(840, screen.width() - 40), std::min(520, screen.height() - 100));
    // When the dialog's file list is found, the name column takes the spare width and every other
    // column fits its contents.
    if (auto* list = dialog->findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    return dialog;
}

bool SavedGameCommands::save() {
    // Without a game in progress there is nothing to save and no dialog is shown.
    if (!state_.flags[Flag::InProgress]) return false;
    std::unique_ptr<QFileDialog> dialog(makeDialog(true));
    for (;;) {
        // A cancelled dialog, or one with no file chosen, ends the command without saving.
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return false;
        const QString file = dialog->selectedFiles().front();
        if (QFileInfo::exists(file)) {
            QMessageBox box(QMessageBox::Warning, uiText(state_.settings, str::Program),
                            QDir::toNativeSeparators(file) + QLatin1Char('\n') + uiText(state_.settings, str::FileExists),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, window_);
            box.setObjectName(QStringLiteral("fileExists"));
            const int answer = box.exec();
            // No reopens the same dialog to pick another name; Cancel or closing the box ends the
            // command.
            if (answer == QMessageBox::No) continue;
            if (answer != QMessageBox::Yes) return false;
        }
        // saveGameTo returns a value only on failure, and that value becomes the argument of the
        // error text.
        if (auto bad = saveGameTo(state_, file.toStdString())) {
            showError(state_.host, textOf(state_.settings, str::CannotSaveGame, {*bad}));
            return false;
        }
        // The folder is remembered only after a successful write.
        rememberFolder(file);
        return true;
    }
}

bool SavedGameCommands::open() {
    std::unique_ptr<QFileDialog> dialog(makeDialog(false));
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty()) {
        const QString file = dialog->selectedFiles().front();
        // The folder is remembered before loading, so even a file that fails to load moves the
        // next dialog there.
        rememberFolder(file);
        if (loadGame(state_, file.toStdString(), LoadMode::Open).outcome == LoadOutcome::Loaded && gameOpened)
            gameOpened();
    }
    // True whenever a game is in progress afterwards, whether or not this file was loaded.
    return state_.flags[Flag::InProgress];
}

bool SavedGameCommands::resumeHeld() {
    // gameOpened runs only when a held game was actually resumed.
    if (!resumeHeldGame(state_)) return false;
    if (gameOpened) gameOpened();
    return true;
}

}  // namespace tarvelle
