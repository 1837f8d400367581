// Saved games through the main window: save, quit, open a saved game from the
// Open a game window; hold and exit, start again, resume; snapshot, play on,
// undo to snapshot; and the hold-and-exit question's three answers.
#include <QtTest>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "engine/Configuration.h"
#include "engine/PlayerMoves.h"
#include "engine/SavedGames.h"
#include "engine/SettingsFields.h"
#include "engine/Table.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "records/PlayerRecords.h"
#include "table/ResourceLibrary.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ShownWindow.h"
#include "ui/EngineActions.h"
#include "ui/GameChoice.h"
#include "ui/HelpWindow.h"
#include "ui/HoldAndExitWindow.h"
#include "ui/MainMenu.h"
#include "ui/MainWindow.h"
#include "ui/OpenGameWindow.h"
#include "ui/SoundPlayer.h"
#include "ui/TableWidget.h"

using namespace tarvelle;
using testing::whenShown;
using testing::NotingHost;

namespace {

// Members are built in declaration order: host, then records, then state, then actions, sounds and
// window. They are destroyed in reverse, so the window goes before the state it uses, and records
// outlives state->records.
struct Run {
    Run(const testing::TempFolder& folder, const ResourceLibrary& library)
        : state(host, folder.path(), folder.path()), actions(state), sounds(nullptr),
          window(state, host, actions, library) {
        host.setSoundPlayer(&sounds);
        state.records = &records;
    }
    NotingHost host;
    PlayerRecords records;
    EngineState state;
    EngineActions actions;
    SoundPlayer sounds;
    TfrmMain window;
};

// The file dialog takes the file as a person types it and presses Enter.
void chooseFile(const QString& file) {
    // Must be queued before the action that opens the file dialog, because the modal dialog blocks
    // until Return is pressed in its name field.
    whenShown<QFileDialog>([file](QFileDialog& d) {
        auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(file);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

}  // namespace

// Every test begins with Klondike in progress. The settings name game 0, and firstActivation
// answers OK to the Open a game window that offers it. The help file is copied so that the hold
// window's "?" can open its page.
class SavedGamesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempFolder> folder;
    std::unique_ptr<ResourceLibrary> library;
    std::unique_ptr<Run> run;

    EngineState& s() { return run->state; }
    MainMenu& menu() { return run->window.menu(); }
    // Reads the settings file on disk, so it shows what the window has written rather than what it
    // holds in memory.
    std::string preference(const char* key) const {
        return IniFile(folder->file("DATA/CFG.DAT")).readString(kPreferenceSection, key, "");
    }
    // The new Run is built while the previous one, if any, still exists; the old one is destroyed
    // only at the assignment.
    void start() {
        run = std::make_unique<Run>(*folder, *library);
        QVERIFY(testing::showStartedWindow(run->window, run->state, QSize(1000, 740)));
        testing::firstActivation(run->window, run->state);
    }
    // A few moves of Klondike, so that the undo log has steps.
    void playSome(int presses) {
        // Each press on the stock must succeed; the table is redrawn once after all of them.
        for (int i = 0; i < presses; ++i) QVERIFY(playerClick(s(), "Mazzo"));
        run->window.table()->redrawTable();
    }
    size_t loggedGames() const {
        // A log file that does not exist counts as no games.
        return files::readLines(folder->file("DATA/STAT_LOG.DAT")).value_or(std::vector<std::string>{}).size();
    }

private slots:
    void initTestCase() {
        library = std::make_unique<ResourceLibrary>();
        QVERIFY(library->load(QStringLiteral(TARVELLE_PROGRAM_DIR "/TAR.RGF")));
    }

    void init() {
        folder = std::make_unique<testing::TempFolder>();
        folder->write("GAMES.DAT", testing::builtGamesDat());
        folder->write("tarvelle.hlp", *files::readFile(TARVELLE_PROGRAM_DIR "/tarvelle.hlp"));
        folder->write("DATA/CFG.DAT",
                      "[Preference]\r\nDeal_Animation=N\r\nSpeed_Move_Card=0\r\nAutoPlay=N\r\nConfirmQuitGame=N\r\n"
                      "Game=0\r\nGame_Name=Klondike\r\n");
        start();
        QVERIFY(s().flags[Flag::InProgress]);
    }
    void cleanup() { run.reset(); }

    void saveQuitAndOpenFromTheOpenAGameWindow() {
        playSome(4);
        const TableSnapshot saved = buildSnapshot(s());
        const auto steps = s().undoLog.steps;
        const std::string number = s().settings.get(setting::GameNumber);
        QVERIFY(menu().mnuSave->isEnabled());
        const QString file = QString::fromStdString(folder->file("games/evening.gam"));
        QVERIFY(QDir().mkpath(QString::fromStdString(folder->file("games"))));
        chooseFile(file);
        menu().mnuSave->trigger();
        QVERIFY(QFileInfo::exists(file));
        // Saving remembers the folder of the saved file as Dir_Save.
        QCOMPARE(QString::fromStdString(preference("Dir_Save")), QFileInfo(file).absolutePath());

        // Saving over it asks first; Cancel keeps the file as it is.
        const auto before = files::readFile(file.toStdString());
        playSome(1);
        chooseFile(file);
        whenShown<QMessageBox>([](QMessageBox& box) {
            QVERIFY(box.text().contains(QStringLiteral("This file already exists.")));
            box.button(QMessageBox::Cancel)->click();
        });
        menu().mnuSave->trigger();
        QCOMPARE(files::readFile(file.toStdString()), before);

        // Quit game leads to the Open a game window, whose button opens the saved game.
        whenShown<TfrmOpenGame>([file](TfrmOpenGame& w) {
            QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("btnOpen"))->isEnabled(), true);
            chooseFile(file);
            w.findChild<QPushButton*>(QStringLiteral("btnOpen"))->click();
        });
        menu().mnuQuitGame->trigger();
        // Waits until the opened game is in progress again; it must match the saved table, undo
        // steps and game number.
        QTRY_VERIFY(s().flags[Flag::InProgress]);
        QCOMPARE(buildSnapshot(s()), saved);
        QCOMPARE(s().undoLog.steps, steps);
        QCOMPARE(s().settings.get(setting::GameNumber), number);
        QVERIFY(run->window.windowTitle().contains(QString::fromStdString(number)));
        QVERIFY(menu().mnuSave->isEnabled());
        QVERIFY(menu().mnuUndo->isEnabled());
        // The game quit is recorded; the opened one goes on.
        QCOMPARE(loggedGames(), size_t{1});
    }

    void aDamagedFileIsRefusedAndTheGameGoesOn() {
        playSome(2);
        const TableSnapshot table = buildSnapshot(s());
        // Too short to be a saved game, so opening it fails.
        folder->write("bad.gam", "[S-0303]0000 not much more\r\n");
        whenShown<TfrmOpenGame>([this](TfrmOpenGame& w) {
            chooseFile(QString::fromStdString(folder->file("bad.gam")));
            w.findChild<QPushButton*>(QStringLiteral("btnOpen"))->click();
        });
        menu().mnuOpen->trigger();
        // Refused: the game in progress goes on, so the window does not come back.
        QVERIFY(!run->window.gameChoice().openGameWindow().isVisible());
        QCOMPARE(buildSnapshot(s()), table);
        QVERIFY(s().flags[Flag::InProgress]);
        // The refusal is shown as a message naming the file.
        QVERIFY(!run->host.messages.empty());
        QVERIFY(run->host.messages.back().find("bad.gam") != std::string::npos);
    }

    void holdAndExitThenStartAndResume() {
        // Written after start, yet the question is still expected at close.
        IniFile(folder->file("DATA/CFG.DAT")).writeString(kPreferenceSection, "ConfirmSaveAndExit", "Y");
        playSome(3);
        const TableSnapshot table = buildSnapshot(s());
        const auto steps = s().undoLog.steps;
        whenShown<TfrmHoldAndExit>([](TfrmHoldAndExit& w) { w.holdButton()->click(); });
        // Holding lets the close go ahead. It writes the held file for slot 1 and records no game,
        // so the game is not counted as lost.
        QVERIFY(run->window.close());
        QVERIFY(files::exists(heldGamePath(s(), 1)));
        QCOMPARE(loggedGames(), size_t{0});

        // At the next start the held game resumes with the same table and undo steps. The held
        // file is removed, and no Open a game window is shown.
        start();
        QVERIFY(s().flags[Flag::InProgress]);
        QCOMPARE(buildSnapshot(s()), table);
        QCOMPARE(s().undoLog.steps, steps);
        QVERIFY(!files::exists(heldGamePath(s(), 1)));
        QVERIFY(!run->window.gameChoice().openGameWindow().isVisible());
    }

    void theHoldAndExitQuestionCancelsOrExitsWithALoss() {
        IniFile(folder->file("DATA/CFG.DAT")).writeString(kPreferenceSection, "ConfirmSaveAndExit", "Y");
        playSome(1);
        whenShown<TfrmHoldAndExit>([](TfrmHoldAndExit& w) {
            // Esc does nothing: no button is the cancel button.
            QTest::keyClick(&w, Qt::Key_Escape);
            QVERIFY(w.isVisible());
            // "?" opens the help window; Cancel then refuses the close, and no message appears.
            w.helpButton()->click();
            w.cancelButton()->click();
        });
        QVERIFY(!run->window.close());
        // "?" opened the window's own help page.
        QCOMPARE(run->window.gameChoice().helpWindow().currentTopic(), TfrmHoldAndExit::kHelpTopic);
        QVERIFY(run->host.messages.empty());
        QVERIFY(run->window.isVisible());
        QVERIFY(s().flags[Flag::InProgress]);

        // Exit closes with no held file and records one game, counted as lost.
        whenShown<TfrmHoldAndExit>([](TfrmHoldAndExit& w) { w.exitButton()->click(); });
        QVERIFY(run->window.close());
        QVERIFY(!files::exists(heldGamePath(s(), 1)));
        QCOMPARE(loggedGames(), size_t{1});
    }

    void theHoldAndExitCommandHoldsWithoutAsking() {
        IniFile(folder->file("DATA/CFG.DAT")).writeString(kPreferenceSection, "ConfirmSaveAndExit", "Y");
        playSome(2);
        QVERIFY(menu().mnuHoldAndExit->isEnabled());
        // The command holds and hides the window even though ConfirmSaveAndExit asks for the
        // question.
        menu().mnuHoldAndExit->trigger();
        QVERIFY(!run->window.isVisible());
        QVERIFY(files::exists(heldGamePath(s(), 1)));
    }

    void theRememberedAnswerHoldsWithoutAsking() {
        // With the question off, the stored answer 1 holds at close without showing the window.
        IniFile(folder->file("DATA/CFG.DAT"))
            .writeStrings(kPreferenceSection, {{"ConfirmSaveAndExit", "N"}, {"ConfirmSaveAndExitType", "1"}});
        playSome(2);
        QVERIFY(run->window.close());
        QVERIFY(files::exists(heldGamePath(s(), 1)));
        QCOMPARE(loggedGames(), size_t{0});
    }

    void snapshotPlayOnAndUndoToSnapshot() {
        playSome(2);
        QVERIFY(menu().mnuSnapshotPosition->isEnabled());
        QVERIFY(!menu().mnuUndoToSnapshot->isEnabled());
        menu().mnuSnapshotPosition->trigger();
        // NotingHost answers the snapshot question Yes and keeps its text.
        QCOMPARE(run->host.messages.back(), std::string("Save snapshot position?"));
        QVERIFY(menu().mnuUndoToSnapshot->isEnabled());
        const TableSnapshot snapshot = buildSnapshot(s());
        const std::string score = s().settings.get(setting::Score);

        playSome(5);
        QVERIFY(buildSnapshot(s()) != snapshot);
        menu().mnuUndoToSnapshot->trigger();
        QCOMPARE(run->host.messages.back(), std::string("Undo to snapshot?"));
        // Undo to snapshot restores the table, the score setting and the score shown.
        QCOMPARE(buildSnapshot(s()), snapshot);
        QCOMPARE(s().settings.get(setting::Score), score);
        QCOMPARE(run->window.scoreLabel()->text(), QString::fromStdString(score));
        // The snapshot stays until the game ends.
        whenShown<TfrmOpenGame>([](TfrmOpenGame& w) { w.reject(); });
        menu().mnuQuitGame->trigger();
        QVERIFY(!menu().mnuUndoToSnapshot->isEnabled());
    }
};

QTEST_MAIN(SavedGamesTest)
#include "SavedGamesTest.moc"
