// Where the main window records the end of a game: New game, switching games,
// Quit game and closing the window count a game in progress as lost; the
// winning animation runs its time or stops at a press; deleting a customized
// game takes its records along.
#include <QtTest>

#include <QAbstractButton>
#include <QMessageBox>

#include "engine/Dealing.h"
#include "engine/EngineInit.h"
#include "engine/SettingsFields.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "records/GameLog.h"
#include "records/HiScores.h"
#include "records/PlayerRecords.h"
#include "records/RecordsFiles.h"
#include "records/SectionFile.h"
#include "records/Statistics.h"
#include "table/ResourceLibrary.h"
#include "table/TablePainter.h"
#include "table/WinningAnimation.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ShownWindow.h"
#include "ui/EngineActions.h"
#include "ui/GameChoice.h"
#include "ui/MainWindow.h"
#include "ui/RecordsCommands.h"
#include "ui/SoundPlayer.h"
#include "ui/TableCommands.h"
#include "ui/TableWidget.h"

using namespace tarvelle;

// Each test gets a fresh temporary folder holding a built game list and a settings file. That file
// names two players, with Anna as the default, and asks no confirmation before a game is given up.
// init builds the engine, the window and the records there and shows the window already started.
// cleanup takes the window down before the next test replaces the folder.
class RecordsInWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempFolder> folder;
    std::unique_ptr<QtHost> host;
    std::unique_ptr<EngineState> state;
    std::unique_ptr<EngineActions> actions;
    std::unique_ptr<ResourceLibrary> library;
    std::unique_ptr<SoundPlayer> sounds;
    std::unique_ptr<TfrmMain> window;
    // records outlives each window. init points state->records at it and gives it the window's
    // records commands as its display. cleanup removes that display before the window is
    // destroyed.
    PlayerRecords records;
    // The windows that open on their own (the game selection after Quit game), closed and remembered.
    QTimer closer;
    // Object names of the dialogs that the closer rejected; cleared in init, so each test sees
    // only its own.
    QStringList windows;

    // Reads the game log file named by the current settings on every call, so each call sees what
    // the window has written up to that moment.
    std::vector<LogEntry> log() { return readGameLog(RecordsFiles(state->settings).log()); }
    // Switches to game id for the current player with a new deal number and requires a game in
    // progress afterwards; when a game is already in progress, that game ends first, and this is
    // what the tests count.
    void deal(int id) {
        QVERIFY(window->gameChoice().switcher().switchGames(id, state->catalogue.GameName(id),
                                                            state->settings.get(setting::Player), false,
                                                            DealMode::NewNumber));
        QVERIFY(state->flags[Flag::InProgress]);
    }

private slots:
    void initTestCase() {
        // Every 50 ms the active modal widget is checked, so a dialog opened by a command is
        // closed shortly after it blocks.
        closer.setInterval(50);
        connect(&closer, &QTimer::timeout, this, [this] {
            // Message boxes are skipped so that a test can answer them itself, as the Yes press in
            // deletingACustomizedGameTakesItsRecords does.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                dialog && !qobject_cast<QMessageBox*>(dialog)) {
                windows << dialog->objectName();
                dialog->reject();
            }
        });
        // Started once for the whole run, so it covers the dialogs of every test.
        closer.start();
    }

    void init() {
        windows.clear();
        folder = std::make_unique<testing::TempFolder>();
        folder->write("GAMES.DAT", testing::builtGamesDat());
        // No question before a game is given up, so that every command acts at once.
        folder->write("DATA/CFG.DAT", "[Preference]\r\nDeal_Animation=N\r\nSpeed_Move_Card=0\r\nAutoPlay=N\r\n"
                                      "ConfirmQuitGame=N\r\nUserDefault=Anna\r\n[Users]\r\nUser001=Anna\r\n"
                                      "User002=Bruno\r\n");
        // The order matters: state takes the host, actions take the state, and the window takes
        // all of them plus the library.
        host = std::make_unique<QtHost>();
        state = std::make_unique<EngineState>(*host, folder->path(), folder->path());
        actions = std::make_unique<EngineActions>(*state);
        sounds = std::make_unique<SoundPlayer>(nullptr);
        host->setSoundPlayer(sounds.get());
        library = std::make_unique<ResourceLibrary>();
        QVERIFY(library->load(QStringLiteral(TARVELLE_PROGRAM_DIR "/TAR.RGF")));
        window = std::make_unique<TfrmMain>(*state, *host, *actions, *library);
        state->records = &records;
        records.setDisplay(&window->recordsCommands());
        // The first activation is cleared, so no game is dealt yet; each test deals through deal()
        // itself.
        QVERIFY(testing::showStartedWindow(*window, *state, QSize(1000, 760)));
    }

    void cleanup() {
        // Clearing the flag first stops the close from recording a loss, as
        // closingTheWindowEndsTheGameAsLost shows it would.
        state->flags.clear(Flag::InProgress);
        window->close();
        // Detached before the window goes, so records does not keep the address of the destroyed
        // window's commands.
        records.setDisplay(nullptr);
        window.reset();
        host->setSoundPlayer(nullptr);
    }

    void aGameGivenUpCountsAsLostWhereverItEnds() {
        deal(0);
        window->tableCommands().newGame();
        // After deal(0), New game gives up the Klondike game and deals Klondike again. Entry 2
        // below is that second Klondike game, ended by the switch in deal(1).
        QCOMPARE(log().size(), size_t(1));
        QVERIFY(!log().back().won);
        QCOMPARE(log().back().gameName, std::string("Klondike"));
        QCOMPARE(log().back().player, std::string("Anna"));

        // Switching games, and switching players through the same operation.
        deal(1);
        QCOMPARE(log().size(), size_t(2));
        QCOMPARE(log().back().gameName, std::string("Klondike"));
        // Switching to the same game with another player still ends the FreeCell game. It is
        // recorded for Anna, who played it, while Bruno becomes the player.
        QVERIFY(window->gameChoice().switcher().switchGames(1, "FreeCell", "Bruno", false, DealMode::NewNumber));
        QCOMPARE(log().size(), size_t(3));
        QCOMPARE(log().back().gameName, std::string("FreeCell"));
        QCOMPARE(log().back().player, std::string("Anna"));
        QCOMPARE(readStatistics(*state, 1, "Anna").record.lost, 1);

        // Ends Bruno's FreeCell game, the fourth entry. The game selection window it opens is
        // rejected by the closer, so nothing is in progress afterwards.
        window->tableCommands().quitGame();
        QCOMPARE(log().size(), size_t(4));
        QVERIFY(windows.contains(QStringLiteral("frmOpenGame")));
        QCOMPARE(log().back().player, std::string("Bruno"));
        // Nothing is in progress now: closing records nothing more.
        window->close();
        QCOMPARE(log().size(), size_t(4));
    }

    void closingTheWindowEndsTheGameAsLost() {
        deal(5);
        window->close();
        QCOMPARE(log().size(), size_t(1));
        QCOMPARE(log().back().gameName, std::string("Yukon"));
        QVERIFY(!log().back().won);
        // One closed game makes Anna's current losing count on Yukon 1.
        QCOMPARE(readStatistics(*state, 5, "Anna").record.currentLosing, 1);
    }

    void theWinningAnimationRunsItsTimeOrStopsAtAPress() {
        WinningAnimation animation(*state, window->painter(), *window->table());
        std::vector<int> cards;
        bool flagged = true;
        // Notes each card code drawn, and whether the WinningAnimation flag was set at every draw.
        animation.drew = [&](int code, Point) {
            cards.push_back(code);
            flagged = flagged && state->flags[Flag::WinningAnimation];
        };
        // No time at all: the first card, and the end.
        animation.run({"Open order", 0});
        QCOMPARE(cards.size(), size_t(1));
        QVERIFY(flagged);
        QVERIFY(!state->flags[Flag::WinningAnimation]);

        // A press stops it long before its 30 seconds, and goes no further than the animation.
        cards.clear();
        const std::string before = state->piles.tableau[0];
        // The press is queued before run() blocks; it only arrives because run() keeps processing
        // events while it animates.
        QTimer::singleShot(300, [&] { QTest::mousePress(window->table(), Qt::LeftButton, {}, QPoint(200, 200)); });
        QElapsedTimer timer;
        timer.start();
        animation.run({"(Random)", 30});
        // The time limit is 10 s against the requested 30 s, so passing needs the press to stop
        // the run.
        QVERIFY(timer.elapsed() < 10000);
        QVERIFY(cards.size() > 5);
        QVERIFY(!state->flags[Flag::WinningAnimation]);
        // The press ends the animation without reaching the table as a move, so the first tableau
        // pile is unchanged.
        QCOMPARE(state->piles.tableau[0], before);
        // The king of spades never flies.
        QVERIFY(std::find(cards.begin(), cards.end(), 52) == cards.end());
        QVERIFY(std::all_of(cards.begin(), cards.end(), [](int c) { return c >= 1 && c <= 51; }));
    }

    void deletingACustomizedGameTakesItsRecords() {
        // The id is optional and must exist. The settings' game id is "0000" while the game is
        // written and again before deletion. It is the new id, four digits wide, only while the
        // win with score 40 and the high scores are recorded against it.
        const auto id = state->catalogue.NextCustomGameId();
        QVERIFY(id);
        state->settings.put(setting::GameId, "0000");
        QVERIFY(state->catalogue.WriteCustomGame("Easy Klondike", 3, -1, 1));
        state->settings.put(setting::GameId, formatFixed(*id, 4));
        state->settings.put(setting::GameName, "Easy Klondike");
        state->settings.put(setting::Score, "40");
        updateStatistics(*state, true);
        readHiScores(*state, *id, "01");
        state->settings.put(setting::GameId, "0000");
        // A zero-delay shot presses Yes on the confirmation that DeleteCustomGame shows; the
        // closer ignores message boxes.
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->button(QMessageBox::Yes)->click();
        });
        QVERIFY(state->catalogue.DeleteCustomGame(*id, "Easy Klondike", false));
        // Deletion leaves an all-default statistics record and resets the high score key "01-01"
        // to the empty entry.
        QCOMPARE(readStatistics(*state, *id, "Anna").record, StatRecord{});
        QCOMPARE(SectionFile(RecordsFiles(state->settings).hiScores()).readKey(gameSection(*id), "01-01"),
                 std::optional<std::string>(emptyHiScoreEntry()));
    }
};

QTEST_MAIN(RecordsInWindowTest)
#include "RecordsInWindowTest.moc"
