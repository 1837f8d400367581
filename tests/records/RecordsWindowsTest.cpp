// The windows of the records: each opens on the stored results, sorts, clears
// and shows its chart; the players dialog adds, renames, deletes and chooses.
#include <QtTest>

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "engine/Dealing.h"
#include "engine/EngineInit.h"
#include "engine/SettingsFields.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "records/GameLog.h"
#include "records/HiScores.h"
#include "records/OverallScore.h"
#include "records/PlayerRecords.h"
#include "records/RecordsFiles.h"
#include "records/Statistics.h"
#include "records/windows/AllGamesWindow.h"
#include "records/windows/ClearValuesWindow.h"
#include "records/windows/GameWonWindow.h"
#include "records/windows/HiScoresWindow.h"
#include "records/windows/LogWindow.h"
#include "records/windows/OverallWindow.h"
#include "records/windows/PlayersDialog.h"
#include "records/windows/PlayersStatisticsWindow.h"
#include "records/windows/RecordsWidgets.h"
#include "records/windows/RecordsWindowHooks.h"
#include "records/windows/StatisticsWindow.h"
#include "tests/support/TempFolder.h"
#include "ui/SortGrid.h"

using namespace tarvelle;

namespace {

// Records each hook call as text. starts sets what playGame, openGameWindow and
// openGameNumberDialog return, while newGame and restartGame always return true.
struct Hooks final : RecordsWindowHooks {
    QStringList calls;
    bool starts = true;
    bool playGame(int id, const std::string& name, const std::string& number) override {
        calls << QStringLiteral("play %1 %2 %3").arg(id).arg(QString::fromStdString(name), QString::fromStdString(number));
        return starts;
    }
    // The comma operator appends the call and then yields true.
    bool newGame() override { return calls << QStringLiteral("new"), true; }
    bool restartGame() override { return calls << QStringLiteral("restart"), true; }
    bool openGameWindow() override { return calls << QStringLiteral("open"), starts; }
    bool openGameNumberDialog() override { return calls << QStringLiteral("number"), starts; }
    void playerChanged() override { calls << QStringLiteral("player"); }
};

// Row 0 of a grid is its header, so this collects rows 1 onward of column c. cell takes the column
// first.
QStringList column(TSortGrid* grid, int c) {
    QStringList out;
    for (int r = 1; r < grid->gridRowCount(); ++r) out << grid->cell(c, r);
    return out;
}

// Runs the action while the next modal window is handled by the check, which closes it.
void whileModal(const std::function<void(QWidget*)>& check, const std::function<void()>& action) {
    // The zero-delay timer only fires once an event loop runs, which the action's modal window
    // starts. The check must close that window or the action never returns. If no modal opened,
    // seen stays false.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        seen = modal != nullptr;
        if (modal) check(modal);
    });
    action();
    QVERIFY(seen);
}

}  // namespace

// Every test gets a new engine and folder from init. The same PlayerRecords and hooks are reused,
// and init clears the hooks.
class RecordsWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TestEngine> engine;
    PlayerRecords records;
    Hooks hooks;
    EngineState& s() { return *engine->state; }
    HeadlessHost& host() { return engine->host; }

    // A game of the current game, won or lost, with its score, for the player.
    void finish(const char* player, int game, bool won, int score, const char* number = "0000000000007") {
        // Records one finished game in the order a game ends: the log, then the statistics, then
        // the hi-score list and overall score. The game lasts 60 + score seconds, so a 150-point
        // game takes 210 s.
        s().settings.put(setting::Player, player);
        s().settings.put(setting::GameId, formatFixed(game, 4));
        s().settings.put(setting::GameName, s().catalogue.GameName(game));
        s().settings.put(setting::GameNumber, number);
        s().settings.put(setting::Score, std::to_string(score));
        recordGameInLog(s(), won, 60 + score, host().time, host().time);
        updateStatistics(s(), won);
        OverallScore overall(s());
        offerHiScore(s(), overall, game, player, "01", host().time, host().time, 60 + score, score, won);
    }

private slots:
    void init() {
        engine = std::make_unique<testing::TestEngine>();
        QVERIFY(engine->initialise());
        s().records = &records;
        hooks.calls.clear();
        hooks.starts = true;
        // Every recorded game is stamped 20:15 from this clock.
        host().time = LocalTime{2025, 6, 14, 20, 15, 0};
        // Adds two named players to the configured users, beside the default Player 1 to Player 3.
        IniFile cfg(configPath(s().settings));
        cfg.writeString(kUsersSection, "User004", "Anna");
        cfg.writeString(kUsersSection, "User005", "Bruno");
        // Anna: won, lost, lost in Klondike; Bruno: one win in Klondike, one in FreeCell.
        finish("Anna", 0, true, 120);
        finish("Anna", 0, false, -30);
        finish("Anna", 0, false, -52);
        finish("Bruno", 0, true, 208);
        finish("Bruno", 1, true, 150);
        s().settings.put(setting::Player, "Anna");
        s().settings.put(setting::GameId, "0000");
        s().settings.put(setting::GameName, "Klondike");
        // Session counters are reset and then set to Anna's one win and two losses, which the
        // windows show as the current session.
        resetRunCounters(s());
        s().settings.put(setting::RunWins, "0001");
        s().settings.put(setting::RunLosses, "0002");
        // Clears the messages so each test counts only its own.
        host().messages.clear();
    }

    void statisticsShowTheTotalsTheSessionAndTheSeries() {
        TfrmStatistics window(s(), hooks);
        QCOMPARE(window.windowTitle(), QStringLiteral("Statistics [Klondike]"));
        QCOMPARE(window.chosenPlayer(), QStringLiteral("Anna"));
        // Anna's one win in three Klondike games reads as 33%, and her two losses as 67%.
        QCOMPARE(window.total()->wonLabel()->text(), QStringLiteral("1 (33%)"));
        QCOMPARE(window.total()->lostLabel()->text(), QStringLiteral("2 (67%)"));
        QCOMPARE(window.total()->totalLabel()->text(), QStringLiteral("3"));
        QCOMPARE(window.total()->pie()->shownShare(), std::optional<double>(65.0));
        QVERIFY(!window.total()->pie()->wonIsLarger());
        QCOMPARE(window.session()->wonLabel()->text(), QStringLiteral("1 (33%)"));
        QCOMPARE(window.seriesWon()->at(0), 1.0);
        QCOMPARE(window.seriesLost()->at(0), 2.0);
        QCOMPARE(window.seriesLostLabel()->text(), QStringLiteral("2 (67%)"));
        // Her last two games were losses, so the streak reads 2 lost.
        QCOMPARE(window.currentStreak()->text(), QStringLiteral("Current: 2 lost"));

        // Another player: the session is zero, and no percentages without games.
        window.players()->setCurrentText(QStringLiteral("Player 2"));
        // Player 2 has no games, so the counts show without percentages, the pie has no share and
        // the streak label stands bare.
        QCOMPARE(window.total()->wonLabel()->text(), QStringLiteral("0 "));
        QCOMPARE(window.total()->pie()->shownShare(), std::nullopt);
        QCOMPARE(window.session()->totalLabel()->text(), QStringLiteral("0"));
        QCOMPARE(window.currentStreak()->text(), QStringLiteral("Current"));
        window.players()->setCurrentText(QStringLiteral("Bruno"));
        // The session counters were set for Anna alone, so Bruno's session is zero while his
        // Klondike streak is one win.
        QCOMPARE(window.session()->totalLabel()->text(), QStringLiteral("0"));
        QCOMPARE(window.currentStreak()->text(), QStringLiteral("Current: 1 won"));
        QCOMPARE(window.total()->pie()->shownShare(), std::optional<double>(100.0));
        window.games()->setCurrentText(QStringLiteral("FreeCell"));
        // Choosing another game changes the title.
        QCOMPARE(window.windowTitle(), QStringLiteral("Statistics [FreeCell]"));
    }

    void allGamesListEveryGameAndSortByAColumn() {
        TfrmStatisGiochi window(s(), QStringLiteral("Anna"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TSortGrid* grid = window.grid();
        // There is one row per game choice below the header.
        QCOMPARE(grid->gridRowCount() - 1, static_cast<int>(gameChoices(s()).size()));
        const int klondike = static_cast<int>(column(grid, 0).indexOf(QStringLiteral("Klondike"))) + 1;
        // Anna's Klondike row reads 1 won, 2 lost and 33 percent.
        QCOMPARE(grid->cell(1, klondike), QStringLiteral("1"));
        QCOMPARE(grid->cell(2, klondike), QStringLiteral("2"));
        QCOMPARE(grid->cell(3, klondike), QStringLiteral("33"));
        QCOMPARE(grid->cell(3, 1), QStringLiteral("0"));
        // Every name reads whole in its column, beside the margins of its cell.
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 1;
        for (const QString& name : column(grid, 0))
            QVERIFY2(grid->fontMetrics().horizontalAdvance(name) + margins <= grid->columnWidth(0), qPrintable(name));
        grid->sortOptions.direction = SortDirection::Descending;
        // Sorting column 2 descending puts Klondike first, since only Klondike has losses.
        grid->sortByColumn(2);
        QCOMPARE(grid->cell(0, 1), QStringLiteral("Klondike"));
        window.showValues(TfrmStatisGiochi::Values::Series);
        QCOMPARE(grid->cell(2, static_cast<int>(column(grid, 0).indexOf(QStringLiteral("Klondike"))) + 1),
                 QStringLiteral("2"));
        window.showValues(TfrmStatisGiochi::Values::CurrentSession);
        // The current session covers only the current game, Klondike, with Anna's one session win.
        // Bruno's session is empty, so his count is 0.
        QCOMPARE(column(grid, 0), QStringList{QStringLiteral("Klondike")});
        QCOMPARE(column(grid, 1), QStringList{QStringLiteral("1")});
        window.players()->setCurrentText(QStringLiteral("Bruno"));
        QCOMPARE(column(grid, 1), QStringList{QStringLiteral("0")});
    }

    void playersStatisticsChartTheHighestFirst() {
        TfrmStatisOperat window(s(), 0);
        QCOMPARE(window.games()->currentItem()->text(), QStringLiteral("Klondike"));
        // The bars lie and stack from the bottom up: the highest is the last, on top.
        const int top = window.bars()->count() - 1;
        QCOMPARE(window.bars()->count(), window.players()->count());
        QCOMPARE(window.players()->categories().mid(top - 1), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bruno")}));
        QCOMPARE(window.bars()->at(top), 100.0);
        QCOMPARE(window.bars()->at(top - 1), 33.0);
        QCOMPARE(window.bars()->at(0), 0.0);
        window.averageButton()->setChecked(true);
        // Anna: (120 - 30 - 52) / 3 = 12; Bruno 208.
        QCOMPARE(window.bars()->at(top), 208.0);
        QCOMPARE(window.bars()->at(top - 1), 12.0);
    }

    void theLogNewestFirstFilteredAndItsDealPlayed() {
        TfrmStatisLog window(s(), hooks);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TSortGrid* grid = window.grid();
        // The log is newest first: Bruno's FreeCell game, his Klondike game, then Anna's three.
        QCOMPARE(column(grid, 6), (QStringList{"Bruno", "Bruno", "Anna", "Anna", "Anna"}));
        QCOMPARE(column(grid, 3).first(), QStringLiteral("FreeCell"));
        QCOMPARE(column(grid, 4).last(), QStringLiteral("Won"));
        QCOMPARE(column(grid, 5).last(), QStringLiteral("120"));
        QCOMPARE(grid->cell(1, 1), QStringLiteral("20:15"));
        // The newest game, Bruno's 150 points, lasted 60 + 150 = 210 s, shown as 0:03:30.
        QCOMPARE(grid->cell(2, 1), QStringLiteral("0:03:30"));
        window.players()->setCurrentText(QStringLiteral("Bruno"));
        window.games()->setCurrentText(QStringLiteral("Klondike"));
        // Filtering to Bruno in Klondike leaves one row under the header.
        QCOMPARE(grid->gridRowCount(), 2);
        grid->goToCell(0, 1);
        window.btnPlayClick();
        // Play passes the row's game id, name and deal number to the hooks.
        QCOMPARE(hooks.calls, QStringList{QStringLiteral("play 0 Klondike 0000000000007")});
        QVERIFY(window.gameStarted());
    }

    void hiScoresOfAGameNeverPlayedArePrefilled() {
        TfrmHiScore window(s(), 5);
        QCOMPARE(window.title()->text(), QStringLiteral("Hi-Scores [Yukon]"));
        // An unplayed game gets a made-up list: twenty ranks plus the header row.
        QCOMPARE(window.grid()->gridRowCount(), 21);
        QCOMPARE(window.grid()->cell(0, 20), QStringLiteral("20"));
        QCOMPARE(window.grid()->cell(1, 1), QStringLiteral("* Alma"));
        QCOMPARE(window.grid()->cell(2, 1), QStringLiteral("52"));
        QCOMPARE(window.grid()->cell(4, 1), QStringLiteral("Won"));

        // The fourth argument 1 puts the cursor on grid row 2, below the header. Bruno's 208 ranks
        // above Anna's 120, and the given message replaces the title until another game is chosen.
        TfrmHiScore congratulation(s(), 0, nullptr, 1, QStringLiteral("Congratulations!"));
        QCOMPARE(congratulation.title()->text(), QStringLiteral("Congratulations!"));
        QCOMPARE(congratulation.grid()->cursorRow(), 2);
        QCOMPARE(congratulation.grid()->cell(1, 1), QStringLiteral("Bruno"));
        QCOMPARE(congratulation.grid()->cell(1, 2), QStringLiteral("Anna"));
        congratulation.games()->setCurrentText(QStringLiteral("FreeCell"));
        QCOMPARE(congratulation.title()->text(), QStringLiteral("Hi-Scores [FreeCell]"));
    }

    void theOverallScoreAndItsDetails() {
        TfrmStatisOverall window(s(), hooks);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(column(window.grid(), 1), (QStringList{"Bruno", "Anna"}));
        // Bruno's overall total is 208 + 150 = 358 over 268 + 210 = 478 s, shown as 00:07:58. Anna
        // counts only her win of 120, since negative scores do not count.
        QCOMPARE(column(window.grid(), 2), (QStringList{"358", "120"}));
        QCOMPARE(window.grid()->cell(3, 1), QStringLiteral("00:07:58"));
        TfrmStatisOverallDetails details(s(), hooks, QStringLiteral("Bruno"));
        QCOMPARE(details.title()->text(), QStringLiteral("Overall score details [Bruno]"));
        TSortGrid* grid = details.grid();
        const int klondike = static_cast<int>(column(grid, 0).indexOf(QStringLiteral("Klondike"))) + 1;
        const int freecell = static_cast<int>(column(grid, 0).indexOf(QStringLiteral("FreeCell"))) + 1;
        QCOMPARE(grid->cell(1, klondike), QStringLiteral("208"));
        QCOMPARE(grid->cell(2, klondike), QStringLiteral("Yes"));
        QCOMPARE(grid->cell(2, freecell), QString());
        // Picks a row beside Klondike that is not FreeCell, a game Bruno never played, whose score
        // cell is blank.
        QCOMPARE(grid->cell(1, klondike + 1 == freecell ? klondike + 2 : klondike + 1), QString());
        grid->goToCell(0, freecell);
        details.btnPlayClick();
        // The overall details hold no deal number, so the number passed is empty.
        QCOMPARE(hooks.calls, QStringList{QStringLiteral("play 1 FreeCell ")});
        QVERIFY(details.gameStarted());
    }

    void clearingAPlayersStatisticsAsksThenSays() {
        TfrmStatisCanc window(s(), TfrmStatisCanc::Clears::Statistics);
        QCOMPARE(window.players()->currentText(), QStringLiteral("Anna"));
        QCOMPARE(window.games()->currentText(), QStringLiteral("Klondike"));
        // The first refusal leaves the statistics untouched but still adds a message, which is why
        // three messages follow the agreed second try.
        host().agree = false;
        window.accept();
        QCOMPARE(readStatistics(s(), 0, "Anna").record.won, 1);
        host().agree = true;
        window.accept();
        QCOMPARE(host().messages.size(), size_t(3));
        QCOMPARE(QString::fromStdString(host().messages[1].text),
                 QStringLiteral("Are you sure you want to clear the statistics for player: Anna\rfor game: Klondike?"));
        QCOMPARE(QString::fromStdString(host().messages[2].text), QStringLiteral("Statistics have been cleared."));
        QCOMPARE(readStatistics(s(), 0, "Anna").record, StatRecord{});
        QCOMPARE(readStatistics(s(), 0, "Bruno").record.won, 1);
        // Clearing the current player's statistics also resets the session win counter.
        QCOMPARE(s().settings.get(setting::RunWins), std::string("0000"));

        TfrmStatisCanc scores(s(), TfrmStatisCanc::Clears::HiScores);
        // Index 0 is the choice that clears for every player, as the list made up again afterwards
        // shows.
        scores.players()->setCurrentIndex(0);
        scores.accept();
        QCOMPARE(QString::fromStdString(host().messages.back().text), QStringLiteral("Hi-Scores have been cleared."));
        // Emptied for every player, the list is made up again when it is next read.
        QCOMPARE(parseHiScoreEntry(readHiScores(s(), 0, "01")[0]).player, std::string("* Alma"));
        // Only Klondike's lists were cleared, so Bruno's FreeCell best still keeps one player in
        // the overall ranking.
        QVERIFY(OverallScore(s()).ranking().size() == 1);
    }

    void clearValuesClearsEverythingAfterTwoQuestions() {
        TfrmClearValues window(s());
        window.accept();
        // Two questions and the closing notice make three messages. The log, statistics and
        // overall score all end empty.
        QCOMPARE(host().messages.size(), size_t(3));
        QCOMPARE(QString::fromStdString(host().messages.back().text),
                 QStringLiteral("Statistics, Hi-Scores and Overall Score have been cleared."));
        QVERIFY(readGameLog(RecordsFiles(s().settings).log()).empty());
        QCOMPARE(readStatistics(s(), 0, "Bruno").record, StatRecord{});
        QVERIFY(OverallScore(s()).ranking().empty());

        // The second choice opens Clear statistics for the statistics.
        TfrmClearValues statistics(s());
        // Choosing statistics only makes accept open the statistics clearing dialog modally. The
        // check identifies it and rejects it.
        statistics.choose(TfrmClearValues::Choice::StatisticsOnly);
        whileModal([](QWidget* modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("frmStatisCanc"));
            QCOMPARE(modal->windowTitle(), QStringLiteral("Clear statistics"));
            qobject_cast<QDialog*>(modal)->reject();
        }, [&] { statistics.accept(); });
    }

    void theGameWonWindowShowsTheTotalsAndGoesOn() {
        TfrmGameWon window(s(), hooks);
        // The Klondike total matches the statistics window's: one win in three, 33%.
        QCOMPARE(window.total()->title(), QStringLiteral("Total [Klondike]"));
        QCOMPARE(window.total()->wonLabel()->text(), QStringLiteral("1 (33%)"));
        window.button("btnNewGame")->click();
        hooks.starts = false;
        // With starts false, the open hook still records its call.
        window.button("btnOpenGame")->click();
        window.button("btnRestart")->click();
        QCOMPARE(hooks.calls, (QStringList{"new", "open", "restart"}));
    }

    void playersAreAddedRenamedAndDeleted() {
        TfrmOperatori dialog(s(), hooks);
        // The answers are taken one per prompt. "Anna" already exists, "a=b" is refused with a
        // second message, and "Carla" is added and selected. The title passed to each prompt is
        // logged in the hook calls.
        QStringList answers{QStringLiteral("Anna"), QStringLiteral("a=b"), QStringLiteral("Carla")};
        dialog.askName = [&](const QString& title, const QString&) -> std::optional<QString> {
            if (answers.isEmpty()) return std::nullopt;
            hooks.calls << title;
            return answers.takeFirst();
        };
        dialog.btnNewClick();
        QCOMPARE(host().messages.size(), size_t(2));
        QCOMPARE(QString::fromStdString(host().messages[0].text), QStringLiteral("This player name already exists."));
        QCOMPARE(dialog.list()->currentItem()->text(), QStringLiteral("Carla"));
        QCOMPARE(hooks.calls.first(), QStringLiteral("Add a player"));

        // Renaming the current player keeps it current; its records follow the name.
        dialog.list()->setCurrentRow(static_cast<int>(*dialog.players().indexOf("Anna")));
        // Renaming the current player moves its statistics and log entries to the new name.
        answers = QStringList{QStringLiteral("Annabel")};
        dialog.btnEditClick();
        QCOMPARE(dialog.players().current(), std::string("Annabel"));
        QCOMPARE(readStatistics(s(), 0, "Annabel").record.won, 1);
        QCOMPARE(readGameLog(RecordsFiles(s().settings).log())[0].player, std::string("Annabel"));

        // The current player stays; another goes with its statistics, and Cancel still saves the list.
        dialog.btnDeleteClick();
        // The current player cannot be deleted.
        QCOMPARE(QString::fromStdString(host().messages.back().text),
                 QStringLiteral("It is impossible to delete the selected player."));
        dialog.list()->setCurrentRow(static_cast<int>(*dialog.players().indexOf("Bruno")));
        dialog.btnDeleteClick();
        QCOMPARE(readStatistics(s(), 0, "Bruno").record, StatRecord{});
        dialog.reject();
        QCOMPARE(playerNames(s().settings),
                 (std::vector<std::string>{"Annabel", "Carla", "Player 1", "Player 2", "Player 3"}));
        QCOMPARE(s().settings.get(setting::Player), std::string("Annabel"));
        // The renamed current player is also written as the default user in the configuration.
        QCOMPARE(IniFile(configPath(s().settings)).readString("Preference", "UserDefault", ""), std::string("Annabel"));
        // Renaming does not switch players, so no player change is reported.
        QVERIFY(!dialog.playerChanged());
    }

    void aTwentyFirstPlayerIsNotStored() {
        IniFile cfg(configPath(s().settings));
        // Adds User006 to User020 as P06 to P20, making twenty players with the five already
        // present.
        for (int i = 6; i <= 20; ++i) cfg.writeString(kUsersSection, "User" + formatFixed(i, 3), "P" + formatFixed(i, 2));
        TfrmOperatori dialog(s(), hooks);
        QCOMPARE(dialog.list()->count(), 20);
        dialog.askName = [n = 0](const QString&, const QString&) mutable -> std::optional<QString> {
            return n++ == 0 ? std::optional<QString>(QStringLiteral("Zoe")) : std::nullopt;
        };
        dialog.btnNewClick();
        // The list accepts a twenty-first name, but saving keeps only twenty. Zoe is dropped and
        // Player 3 stays last.
        QCOMPARE(dialog.list()->count(), 21);
        dialog.reject();
        QCOMPARE(playerNames(s().settings).size(), size_t(20));
        QCOMPARE(playerNames(s().settings).back(), std::string("Player 3"));
    }

    void choosingAnotherPlayerRecordsTheGameInProgressForThePreviousOne() {
        // Deals game 0 with number 0000000000099 so a game is in progress when the player changes.
        QVERIFY(engine->deal(0, "0000000000099"));
        s().settings.put(setting::Player, "Anna");
        TfrmOperatori dialog(s(), hooks);
        dialog.list()->setCurrentRow(static_cast<int>(*dialog.players().indexOf("Bruno")));
        // Selecting Bruno asks whether to start a new game for him. Anna's unfinished deal is
        // recorded as her third loss, logged under its number, and the session counters reset
        // before the hooks learn of the change.
        dialog.btnSelectClick();
        QCOMPARE(QString::fromStdString(host().messages.back().text),
                 QStringLiteral("Start a new game for player Bruno?"));
        QVERIFY(dialog.playerChanged());
        QCOMPARE(s().settings.get(setting::Player), std::string("Bruno"));
        QCOMPARE(readStatistics(s(), 0, "Anna").record.lost, 3);
        QCOMPARE(readGameLog(RecordsFiles(s().settings).log()).back().gameNumber, std::string("0000000000099"));
        QCOMPARE(s().settings.get(setting::RunWins), std::string("0000"));
        QVERIFY(hooks.calls.contains(QStringLiteral("player")));
    }
};

QTEST_MAIN(RecordsWindowsTest)
#include "RecordsWindowsTest.moc"
