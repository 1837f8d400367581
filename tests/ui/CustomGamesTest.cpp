// Customized games through the main window: the customize-rules dialog shows
// what the current game plays and what its base game lets change, refuses
// what cannot be played, and a game made in it is started, played to a win,
// recorded, listed in the game selection window and deleted with its records.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "engine/Configuration.h"
#include "engine/SavedGames.h"
#include "engine/Scoring.h"
#include "engine/SettingsFields.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "records/GameLog.h"
#include "records/HiScores.h"
#include "records/PlayerRecords.h"
#include "records/RecordsFiles.h"
#include "records/Statistics.h"
#include "table/ResourceLibrary.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ShownWindow.h"
#include "tests/ui/WinningLine.h"
#include "ui/CustomGamesCommands.h"
#include "ui/CustomizeNameDialog.h"
#include "ui/CustomizeRulesDialog.h"
#include "ui/EngineActions.h"
#include "ui/GameChoice.h"
#include "ui/MainWindow.h"
#include "ui/OpenGameWindow.h"
#include "ui/SoundPlayer.h"

using namespace tarvelle;
using testing::whenShown;
using testing::NotingHost;

namespace {

const char* const kSettings =
    "[Preference]\r\nDeal_Animation=N\r\nSpeed_Move_Card=0\r\nAutoPlay=N\r\nConfirmQuitGame=N\r\n"
    "Winning_Animations_Time=0\r\nGame=0\r\nGame_Name=Klondike\r\n";

struct Run {
    explicit Run(const testing::TempFolder& folder, const ResourceLibrary& library)
        : state(host, folder.path(), folder.path()), actions(state), sounds(nullptr),
          window(state, host, actions, library) {
        host.setSoundPlayer(&sounds);
        state.records = &records;
    }
    ~Run() { host.setSoundPlayer(nullptr); }
    NotingHost host;
    EngineState state;
    EngineActions actions;
    SoundPlayer sounds;
    PlayerRecords records;
    TfrmMain window;
};

std::string record(int id, const std::string& name, int base, const std::string& overrideText) {
    std::string head = formatFixed(id, 4) + name;
    head.resize(54, ' ');
    std::string out = head + formatFixed(base, 4) + "\r\n" + overrideText + "\r\n";
    for (int i = 2; i < 30; ++i) out += "\r\n";
    return out;
}

}  // namespace

class CustomGamesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempFolder> folder;
    std::unique_ptr<ResourceLibrary> library;
    std::unique_ptr<Run> run;

    EngineState& state() { return run->state; }
    int currentGame() { return static_cast<int>(state().settings.getNumber(setting::GameId).value_or(-1)); }
    std::string customFile() { return files::readFile(folder->file("DATA/GAM_CUST.DAT")).value_or(""); }
    void dealGame(int id) {
        QVERIFY(run->window.gameChoice().switcher().playGameNumber("0000000000001", id, state().catalogue.GameName(id)));
        QCOMPARE(currentGame(), id);
    }
    // The rules dialog on the current game; `step` runs while it is up.
    void customize(std::function<void(TfrmCustomizeRules&)> step) {
        run->window.customGames().aboutToShow = [step](TfrmCustomizeRules& d) {
            QTimer::singleShot(0, &d, [&d, step] {
                step(d);
                if (d.isVisible()) d.reject();
            });
        };
        run->window.menu().mnuCustomizeRules->trigger();
        run->window.customGames().aboutToShow = nullptr;
    }

private slots:
    void initTestCase() {
        library = std::make_unique<ResourceLibrary>();
        QVERIFY(library->load(QStringLiteral(TARVELLE_PROGRAM_DIR "/TAR.RGF")));
    }

    void init() {
        folder = std::make_unique<testing::TempFolder>();
        folder->write("GAMES.DAT", testing::builtGamesDat());
        folder->write("DATA/CFG.DAT", kSettings);
        run = std::make_unique<Run>(*folder, *library);
        QVERIFY(testing::showStartedWindow(run->window, state(), QSize(1000, 740)));
        testing::firstActivation(run->window, state());
        QCOMPARE(currentGame(), 0);
    }
    void cleanup() { run.reset(); }

    // Each game's dialog offers what its base game lets change, loaded with what it plays.
    void theDialogShowsWhatTheGamePlays() {
        customize([](TfrmCustomizeRules& d) {  // Klondike
            QCOMPARE(d.windowTitle(), QStringLiteral("Customize rules [Klondike]"));
            QCOMPARE(d.cardsField()->text(), QStringLiteral("1"));
            QVERIFY(d.cardsField()->isEnabled());
            QVERIFY(d.redealChoice(RedealChoice::Unlimited)->isChecked());
            QVERIFY(!d.redealsField()->isEnabled());
            QVERIFY(d.totalDeals()->isHidden());
            QVERIFY(d.fillChoice(FillChoice::KingOnly)->isChecked());
            QVERIFY(!d.deleteButton()->isEnabled());
            // Opened and left as it is, there is nothing to store.
            QVERIFY(!d.okButton()->isEnabled());
            d.redealChoice(RedealChoice::None)->setChecked(true);
            QCOMPARE(d.totalDeals()->text(), QStringLiteral("(1 deal in all)"));
            QVERIFY(d.okButton()->isEnabled());
            QCOMPARE(d.currentValues().deals, 1);
            d.redealChoice(RedealChoice::Specified)->setChecked(true);
            QVERIFY(d.redealsField()->isEnabled());
            QTest::keyClicks(d.redealsField(), "2");
            QCOMPARE(d.totalDeals()->text(), QStringLiteral("(3 deals in all)"));
            QCOMPARE(d.currentValues(), (CustomRuleValues{1, 3, FillChoice::KingOnly}));
            d.redealChoice(RedealChoice::Unlimited)->setChecked(true);
            QVERIFY(d.totalDeals()->isHidden());
            QVERIFY(!d.okButton()->isEnabled());
        });
        dealGame(1);  // FreeCell: only the empty piles may change
        customize([](TfrmCustomizeRules& d) {
            QVERIFY(!d.cardsField()->isEnabled());
            QVERIFY(!d.redealChoice(RedealChoice::None)->isEnabled());
            QVERIFY(d.fillChoice(FillChoice::AnyCard)->isChecked());
            d.fillChoice(FillChoice::None)->setChecked(true);
            QCOMPARE(d.currentValues(), (CustomRuleValues{1, 1, FillChoice::None}));
        });
        dealGame(3);  // Spider: nothing may change, and no fill choice is shown as taken
        customize([](TfrmCustomizeRules& d) {
            for (FillChoice f : {FillChoice::KingOnly, FillChoice::AnyCard, FillChoice::None}) {
                QVERIFY(!d.fillChoice(f)->isEnabled());
                QVERIFY(!d.fillChoice(f)->isChecked());
            }
            QVERIFY(!d.okButton()->isEnabled());
        });
    }

    // A stored game opens on what it plays: three cards, one deal stored as 0
    // by an older program, king only; OK stays off until something changes.
    void aStoredGameOpensOnWhatItPlays() {
        folder->write("DATA/GAM_CUST.DAT", "[R-0301]\r\n" + record(8000, "Three Klondike", 0, "0030001") +
                                               record(8001, "Roomy Scorpion", 33, "0010012"));
        dealGame(8000);
        customize([](TfrmCustomizeRules& d) {
            QCOMPARE(d.cardsField()->text(), QStringLiteral("3"));
            QVERIFY(d.redealChoice(RedealChoice::None)->isChecked());
            QVERIFY(d.fillChoice(FillChoice::KingOnly)->isChecked());
            QVERIFY(d.deleteButton()->isEnabled());
            QVERIFY(!d.okButton()->isEnabled());
        });
        dealGame(8001);
        customize([](TfrmCustomizeRules& d) { QVERIFY(d.fillChoice(FillChoice::AnyCard)->isChecked()); });
    }

    // What cannot be played is refused in the dialog, with the field to mend in focus.
    void numbersThatCannotBePlayedAreRefused() {
        dealGame(2);  // Klondike by threes
        for (const auto& [cards, message] : std::vector<std::pair<QString, std::string>>{
                 {"x", "Numbers only are required."},
                 {"0", "The cards dealt by clicking on the stock must be from 1 to 104."},
                 {"105", "The cards dealt by clicking on the stock must be from 1 to 104."}}) {
            run->host.messages.clear();
            customize([cards = cards](TfrmCustomizeRules& d) {
                d.pages()->setCurrentIndex(1);
                d.cardsField()->setText(cards);
                QVERIFY(d.okButton()->isEnabled());
                d.okButton()->click();
                QVERIFY(d.isVisible());
                QCOMPARE(d.pages()->currentIndex(), 0);
            });
            QCOMPARE(run->host.messages, std::vector<std::string>{message});
        }
        run->host.messages.clear();
        customize([](TfrmCustomizeRules& d) {
            d.redealChoice(RedealChoice::Specified)->setChecked(true);
            d.redealsField()->setText(QStringLiteral("999"));
            d.okButton()->click();
            QVERIFY(d.isVisible());
        });
        QCOMPARE(run->host.messages, std::vector<std::string>{"The number of redeals must be from 1 to 998."});
        QVERIFY(!files::exists(folder->file("DATA/GAM_CUST.DAT")));
    }

    void theNameMustBeNewAndLongEnough() {
        customize([this](TfrmCustomizeRules& d) {
            d.redealChoice(RedealChoice::None)->setChecked(true);
            int tries = 0;
            QString offered, label;
            d.runNameDialog = [&](TfrmCustomizeRules2& names) -> int {
                ++tries;
                offered = names.nameField()->text();
                label = names.findChild<QLabel*>(QStringLiteral("lblGameName"))->text();
                for (const char* name : {"Kl", "  klondike  ", "FREECELL"}) {
                    names.nameField()->setText(QString::fromLatin1(name));
                    names.accept();
                    if (names.result() == QDialog::Accepted) return QDialog::Accepted;
                }
                // Cancel leaves the rules dialog open, with nothing stored.
                return QDialog::Rejected;
            };
            d.okButton()->click();
            QCOMPARE(tries, 1);
            QCOMPARE(offered, QStringLiteral("Klondike"));
            QCOMPARE(label, QStringLiteral("Klondike."));
            QVERIFY(d.isVisible());
        });
        QCOMPARE(run->host.messages, (std::vector<std::string>{"Please enter at least 3 characters.",
                                                                "This game name already exists.",
                                                                "This game name already exists."}));
        QVERIFY(!files::exists(folder->file("DATA/GAM_CUST.DAT")));
    }

    // The whole life of a customized game, as a player lives it.
    void aGameIsMadePlayedRecordedAndDeleted() {
        customize([](TfrmCustomizeRules& d) {
            d.redealChoice(RedealChoice::Specified)->setChecked(true);
            d.redealsField()->setText(QStringLiteral("998"));
            QCOMPARE(d.totalDeals()->text(), QStringLiteral("(999 deals in all)"));
            d.runNameDialog = [](TfrmCustomizeRules2& names) -> int {
                names.nameField()->setText(QStringLiteral("Long Klondike"));
                names.accept();
                return names.result();
            };
            d.okButton()->click();
        });
        // Asked to start it, and yes: it is the game on the table.
        QCOMPARE(run->host.messages,
                 std::vector<std::string>{"Do you want to start the new game\rLong Klondike\rnow and quit the current game?"});
        QCOMPARE(currentGame(), 8000);
        QVERIFY(customFile().starts_with("[R-0301]\r\n8000Long Klondike"));
        QCOMPARE(state().catalogue.CustomGameInfo(8000).overrideText, std::string("0019991"));
        QCOMPARE(state().rules[rule::Deals], 999);
        QCOMPARE(QString::fromStdString(state().settings.get(setting::GameName)), QStringLiteral("Long Klondike"));

        // Played to a win on a deal that Klondike wins too.
        dealGame(8000);
        testing::TestEngine engine;
        engine.folder.write("DATA/CFG.DAT", kSettings);
        engine.folder.write("DATA/GAM_CUST.DAT", customFile());
        QVERIFY(engine.initialise());
        QVERIFY(engine.deal(8000, "0000000000001"));
        const auto line = testing::findWinningLine(*engine.state, testing::planFor(*engine.state));
        QVERIFY(line);
        // The end of the game shows its windows; they are closed as they come.
        QStringList shown;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&shown] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown << dialog->objectName();
                dialog->reject();
            }
        });
        closer.start(20);
        for (const testing::PlayerAction& action : *line) QVERIFY(testing::applyAction(state(), action));
        closer.stop();
        QVERIFY(state().flags[Flag::Ended] && winTest(state()));
        QVERIFY(!state().flags[Flag::InProgress]);
        QVERIFY(shown.contains(QStringLiteral("frmGameWon")));
        const std::string player = state().settings.get(setting::Player);
        QCOMPARE(readStatistics(state(), 8000, player).record.won, 1LL);
        const auto log = readGameLog(RecordsFiles(state().settings).log());
        QVERIFY(std::any_of(log.begin(), log.end(), [](const LogEntry& e) { return e.gameId == 8000 && e.won; }));
        const HiScoreList best = readHiScores(state(), 8000, state().settings.get(setting::ScoringCode));
        QCOMPARE(parseHiScoreEntry(best[0]).player, player);

        // Listed among the customized games.
        whenShown<TfrmOpenGame>([](TfrmOpenGame& w) {
            QTreeWidgetItem* category = w.categoryItem(category::Customized);
            QVERIFY(category);
            category->setExpanded(true);
            QCOMPARE(category->childCount(), 1);
            QCOMPARE(category->child(0)->text(0), QStringLiteral("Long Klondike"));
        });
        run->window.menu().mnuOpen->trigger();

        // Deleted from the rules dialog: asked first, then gone with its records,
        // and the game selection window opens on a table with no game.
        dealGame(8000);
        QVERIFY(!saveGameTo(state(), folder->file("long.gam")));
        run->host.messages.clear();
        whenShown<TfrmOpenGame>([](TfrmOpenGame& w) {
            QTreeWidgetItem* category = w.categoryItem(category::Customized);
            category->setExpanded(true);
            QCOMPARE(category->childCount(), 1);
            QCOMPARE(category->child(0)->text(0), QStringLiteral("(How to customize a game)"));
        });
        customize([](TfrmCustomizeRules& d) { d.deleteButton()->click(); });
        QCOMPARE(run->host.messages.size(), size_t{1});
        QVERIFY(run->host.messages[0].starts_with("You are now playing Long Klondike.\rAre you sure"));
        QCOMPARE(customFile(), std::string("[R-0301]\r\n"));
        QVERIFY(currentGame() < 0);
        QVERIFY(!run->window.menu().mnuNew->isEnabled());
        QCOMPARE(readStatistics(state(), 8000, player).record.won, 0LL);
        const auto after = readGameLog(RecordsFiles(state().settings).log());
        QVERIFY(std::none_of(after.begin(), after.end(), [](const LogEntry& e) { return e.gameId == 8000; }));
        for (const std::string& e : readHiScores(state(), 8000, state().settings.get(setting::ScoringCode)))
            QVERIFY(parseHiScoreEntry(e).player != player);
        // The next game made takes the free id and starts with no record of the old one.
        QVERIFY(state().catalogue.GameName(8000).empty());
        QCOMPARE(IniFile(folder->file("DATA/CFG.DAT")).readString(kPreferenceSection, "Game", "none"), std::string("none"));

        // A game made afterwards takes the freed id; the saved game carries its
        // own rules and comes back as the game it was, beside the new one.
        dealGame(0);
        QCOMPARE(state().catalogue.WriteCustomGame("Short Klondike", 3, 1, 2), std::optional<int>(8000));
        QCOMPARE(loadGame(state(), folder->file("long.gam"), LoadMode::Open).outcome, LoadOutcome::Loaded);
        QCOMPARE(currentGame(), 8001);
        QCOMPARE(state().settings.get(setting::GameName), std::string("Long Klondike"));
        QCOMPARE(state().rules[rule::Deals], 999);
        QCOMPARE(state().catalogue.CustomGameInfo(8000).overrideText, std::string("0030012"));
    }

    // A record that cannot be played is refused by name before the game on the table is given up.
    void aBrokenRecordIsNeverPlayed() {
        folder->write("DATA/GAM_CUST.DAT", "[R-0301]\r\n" + record(8000, "Idle Klondike", 0, "0000011"));
        QVERIFY(!run->window.gameChoice().switcher().switchGames(8000, "Idle Klondike", "", true, DealMode::NewNumber));
        QCOMPARE(run->host.messages.size(), size_t{1});
        QVERIFY(run->host.messages[0].starts_with("The customized game Idle Klondike cannot be played"));
        QCOMPARE(currentGame(), 0);
        QVERIFY(state().flags[Flag::InProgress]);
    }
};

QTEST_MAIN(CustomGamesTest)
#include "CustomGamesTest.moc"
