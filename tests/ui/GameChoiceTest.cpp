// Choosing a game through the main window: the Open a game window by its tree
// and by its search field, the favourites submenu, random game and the game
// number dialog, each ending in the switch; the next start deals the choice.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "engine/Configuration.h"
#include "engine/EngineInit.h"
#include "engine/SettingsFields.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "table/ResourceLibrary.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ShownWindow.h"
#include "ui/EngineActions.h"
#include "ui/FavoritesDialog.h"
#include "ui/GameChoice.h"
#include "ui/GameInfoWindow.h"
#include "ui/GameNumberDialog.h"
#include "ui/MainWindow.h"
#include "ui/OpenGameWindow.h"
#include "ui/SoundPlayer.h"

using namespace tarvelle;
using testing::whenShown;
using testing::NotingHost;

namespace {

// One run of the program on the folder: engine, main window and the library.
struct Run {
    // The fields are built in their declaration order, not the order of this list: host first,
    // then state, which takes host, and window last, from state, host and actions. The one folder
    // serves as both paths the state takes.
    explicit Run(const testing::TempFolder& folder, const ResourceLibrary& library)
        : state(host, folder.path(), folder.path()), actions(state), sounds(nullptr),
          window(state, host, actions, library) {
        // The host keeps a pointer to sounds, a field of the same Run, so the player lasts as long
        // as the host can reach it here.
        host.setSoundPlayer(&sounds);
    }
    NotingHost host;
    EngineState state;
    EngineActions actions;
    SoundPlayer sounds;
    // Declared last, the window is destroyed first, before the engine and host it was built on.
    TfrmMain window;
};

// Looks only at the direct children of parent and compares column 0 exactly; the first match wins,
// and nullptr means none.
QTreeWidgetItem* childNamed(QTreeWidgetItem* parent, const QString& name) {
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == name) return parent->child(i);
    return nullptr;
}

}  // namespace

// Each test runs on a fresh folder and a started Run made by init; only the resource library is
// loaded once and shared by every Run.
class GameChoiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempFolder> folder;
    std::unique_ptr<ResourceLibrary> library;
    std::unique_ptr<Run> run;

    // Reads the game id from the settings in memory; -1 stands for a missing GameId, so a failed
    // start does not look like game 0.
    int currentGame() const { return static_cast<int>(run->state.settings.getNumber(setting::GameId).value_or(-1)); }
    // Reads CFG.DAT from disk, so it checks what was written rather than what the settings hold; a
    // missing key gives an empty string.
    std::string preference(const char* key) const {
        return IniFile(folder->file("DATA/CFG.DAT")).readString(kPreferenceSection, key, "");
    }
    // Shows the window at a fixed size and then runs its first activation, which deals the stored
    // game.
    void start(Run& r) {
        QVERIFY(testing::showStartedWindow(r.window, r.state, QSize(1000, 740)));
        testing::firstActivation(r.window, r.state);
    }

private slots:
    // Loaded once because every Run in every test draws from the same library.
    void initTestCase() {
        library = std::make_unique<ResourceLibrary>();
        QVERIFY(library->load(QStringLiteral(TARVELLE_PROGRAM_DIR "/TAR.RGF")));
    }

    // Every test starts on Klondike, game 0, with animations off, autoplay off and no quit
    // confirmation, so a switch never stops to ask.
    void init() {
        folder = std::make_unique<testing::TempFolder>();
        folder->write("GAMES.DAT", testing::builtGamesDat());
        folder->write("tarvelle.hlp", *files::readFile(TARVELLE_PROGRAM_DIR "/tarvelle.hlp"));
        folder->write("DATA/CFG.DAT",
                      "[Preference]\r\nDeal_Animation=N\r\nSpeed_Move_Card=0\r\nAutoPlay=N\r\nConfirmQuitGame=N\r\n"
                      "Game=0\r\nGame_Name=Klondike\r\n");
        // The first start must deal the stored game; the two checks below guard that.
        run = std::make_unique<Run>(*folder, *library);
        start(*run);
        QCOMPARE(currentGame(), 0);
        QVERIFY(run->state.flags[Flag::InProgress]);
    }
    // Only the Run is dropped here; init replaces the folder before the next test.
    void cleanup() { run.reset(); }

    // whenShown sets up the handler before the menu command that shows the window, and the handler
    // drives the window while it is shown.
    void byTheTreeAndAtTheNextStart() {
        whenShown<TfrmOpenGame>([](TfrmOpenGame& w) {
            // The same category key comes back later as the stored Game_TreeNum.
            QTreeWidgetItem* klondikeType = w.categoryItem(-202030);
            QVERIFY(klondikeType);
            w.tree()->setCurrentItem(klondikeType);
            // A category is no game: OK stays off and the details are hidden.
            QVERIFY(!w.okButton()->isEnabled());
            klondikeType->setExpanded(true);
            QTreeWidgetItem* yukon = childNamed(klondikeType, QStringLiteral("Yukon"));
            QVERIFY(yukon);
            w.tree()->setCurrentItem(yukon);
            QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblGameName"))->text(), QStringLiteral("Yukon"));
            // Clicking OK ends the window and leads to the switch to Yukon.
            QTest::mouseClick(w.okButton(), Qt::LeftButton);
        });
        run->window.menu().mnuOpen->trigger();
        // Yukon is game 5 in the built games list.
        QCOMPARE(currentGame(), 5);
        QCOMPARE(run->state.settings.get(setting::GameName), std::string("Yukon"));
        QVERIFY(run->state.flags[Flag::InProgress]);
        QCOMPARE(preference("Game"), std::string("5"));
        // The category is stored next to the game, so the next start can reopen the window on it.
        QCOMPARE(preference("Game_TreeNum"), std::string("-202030"));

        // The next start deals Yukon, and the window opens on its category.
        run.reset();
        run = std::make_unique<Run>(*folder, *library);
        start(*run);
        QCOMPARE(currentGame(), 5);
        QVERIFY(run->state.flags[Flag::InProgress]);
        whenShown<TfrmOpenGame>([](TfrmOpenGame& w) {
            QVERIFY(w.tree()->currentItem());
            QCOMPARE(w.tree()->currentItem()->text(0), QStringLiteral("Yukon"));
            QCOMPARE(w.tree()->currentItem()->parent(), w.categoryItem(-202030));
            QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.search()));
            // Cancel, so the game dealt at start stays in play.
            w.reject();
        });
        run->window.menu().mnuOpen->trigger();
        QCOMPARE(currentGame(), 5);
    }

    void byTheSearchField() {
        whenShown<TfrmOpenGame>([](TfrmOpenGame& w) {
            // Typing filters the tree down to the matching games as a flat list of top-level
            // items.
            QTest::keyClicks(w.search(), QStringLiteral("spider"));
            // Relaxed Spider, Spider, Spider One Suit, Spiderette: the first match is selected,
            // the arrow moves on.
            QCOMPARE(w.tree()->topLevelItemCount(), 4);
            QCOMPARE(w.tree()->currentItem()->text(0), QStringLiteral("Relaxed Spider"));
            // Down in the search field moves the tree's selection, so keys alone can pick a game.
            QTest::keyClick(w.search(), Qt::Key_Down);
            QCOMPARE(w.tree()->currentItem()->text(0), QStringLiteral("Spider"));
            QTest::keyClick(w.search(), Qt::Key_Down);
            QCOMPARE(w.tree()->currentItem()->text(0), QStringLiteral("Spider One Suit"));
            // Return accepts the selected Spider One Suit, game 16.
            QTest::keyClick(w.search(), Qt::Key_Return);
        });
        run->window.menu().mnuOpen->trigger();
        QCOMPARE(currentGame(), 16);
        QVERIFY(run->state.flags[Flag::InProgress]);
    }

    void byFavouritesAndTheRecentGames() {
        // The favourites dialog: Golf moved over and written.
        whenShown<TfrmFavorite>([](TfrmFavorite& d) {
            const auto found = d.allGames()->findItems(QStringLiteral("Golf"), Qt::MatchExactly);
            QCOMPARE(found.size(), 1);
            found.front()->setSelected(true);
            // Adds the selected game from the full list to the favourites.
            d.findChild<QPushButton*>(QStringLiteral("btnAdd"))->click();
            QCOMPARE(d.favourites()->count(), 1);
            d.accept();
        });
        QMenu* submenu = run->window.menu().mnuFavorites;
        QCOMPARE(submenu->title(), QStringLiteral("Favorite games"));
        QCOMPARE(run->window.menu().mnuOpen->text(), QStringLiteral("&Open a game"));
        // The submenu shows before any favourite exists because recent games also fill it.
        QVERIFY(submenu->menuAction()->isVisible());  // Klondike, played last, heads it already
        // This command opens the favourites dialog handled above; accepting it stores the list in
        // the catalogue.
        run->window.menu().mnuFavoriteGames->trigger();
        QCOMPARE(run->state.catalogue.Favourites(), std::vector<std::string>{"Golf"});
        QAction* golf = nullptr;
        // The loop keeps the last action named Golf.
        for (QAction* a : submenu->actions())
            if (a->text() == QLatin1String("Golf")) golf = a;
        QVERIFY(golf);
        // Picking a favourite switches to it at once: Golf is game 7.
        golf->trigger();
        QCOMPARE(currentGame(), 7);
        QCOMPARE(preference("Game"), std::string("7"));
        // The games played last head the submenu, newest first.
        QStringList texts;
        // Separators are skipped so only game names are compared.
        for (QAction* a : submenu->actions())
            if (!a->isSeparator()) texts << a->text();
        // After the switch: Golf then Klondike among the recent games, newest first, then Golf
        // again among the favourites.
        QCOMPARE(texts.mid(0, 3), (QStringList{"Golf", "Klondike", "Golf"}));
    }

    void byRandomGame() {
        // A fixed seed makes the drawn game repeat from run to run.
        run->state.random.setSeed(12345);
        run->window.menu().mnuRandomGame->trigger();
        QVERIFY(run->state.flags[Flag::InProgress]);
        const int drawn = currentGame();
        // The drawn id must be below the list size minus one, so the last index of the list is out
        // of range.
        QVERIFY(drawn >= 0 && drawn < static_cast<int>(run->state.catalogue.gameList().size()) - 1);
        QCOMPARE(preference("Game"), std::to_string(drawn));
        QCOMPARE(preference("Game_Name"), run->state.catalogue.GameName(drawn));
    }

    // The lambda queues the handling of the next game number dialog; number and game are captured
    // by value because the handler runs after choose has returned.
    void byGameNumber() {
        auto choose = [](const QString& number, const QString& game) {
            whenShown<TfrmSelectGameNumber>([number, game](TfrmSelectGameNumber& d) {
                QCOMPARE(d.pages()->currentIndex(), 0);
                d.numbers()->setEditText(number);
                d.games()->setCurrentText(game);
                d.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
                // When OK was refused the dialog stays open, so it is cancelled to let the menu
                // command return.
                if (d.isVisible()) d.reject();
            });
        };
        // A number with letters is refused with a message and no switch.
        choose(QStringLiteral("4a2"), QStringLiteral("Golf"));
        run->window.menu().mnuSelect->trigger();
        QCOMPARE(run->host.messages.back(), std::string("Numbers only are required."));
        QCOMPARE(currentGame(), 0);
        // Zero is refused as well; the game stays 0.
        choose(QStringLiteral("0"), QStringLiteral("Golf"));
        run->window.menu().mnuSelect->trigger();
        QCOMPARE(currentGame(), 0);
        // 42 is accepted: Golf, game 7, is dealt, and the number is stored padded to 13 digits.
        choose(QStringLiteral("42"), QStringLiteral("Golf"));
        run->window.menu().mnuSelect->trigger();
        QCOMPARE(currentGame(), 7);
        QCOMPARE(run->state.settings.get(setting::GameNumber), std::string("0000000000042"));
        QVERIFY(run->state.flags[Flag::InProgress]);
        // An empty grid page asks for a correct number.
        whenShown<TfrmSelectGameNumber>([](TfrmSelectGameNumber& d) {
            // Page 2 is the grid page; with nothing chosen on it OK is refused and the dialog
            // stays open.
            d.pages()->setCurrentIndex(2);
            d.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
            QVERIFY(d.isVisible());
            d.reject();
        });
        run->window.menu().mnuSelect->trigger();
        QCOMPARE(run->host.messages.back(), std::string("Select a correct game number."));
    }

    // Switching to the game already in progress returns false and keeps its number, even when a
    // new number is asked for.
    void theCurrentGameInProgressIsNotDealtAgain() {
        const std::string number = run->state.settings.get(setting::GameNumber);
        QVERIFY(!run->window.gameChoice().switcher().switchGames(0, "Klondike", run->state.settings.get(setting::Player),
                                                                 false, DealMode::NewNumber));
        QCOMPARE(run->state.settings.get(setting::GameNumber), number);
    }

    // A config that stores no game: the first activation must open the game window instead of
    // dealing.
    void theFirstStartOpensTheWindow() {
        run.reset();
        folder->write("DATA/CFG.DAT", "[Preference]\r\nDeal_Animation=N\r\n");
        run = std::make_unique<Run>(*folder, *library);
        QVERIFY(testing::showStartedWindow(run->window, run->state, QSize(1000, 740)));
        bool shown = false;
        whenShown<TfrmOpenGame>([&shown](TfrmOpenGame& w) {
            shown = true;
            QTest::keyClicks(w.search(), QStringLiteral("golf"));
            QTest::keyClick(w.search(), Qt::Key_Return);
        });
        // The flag is set by hand before calling firstActivation directly, as
        // testing::firstActivation is not used here.
        run->state.flags.set(Flag::FirstActivationPending);
        run->window.firstActivation();
        QVERIFY(shown);
        // Typing golf and Return picks Golf, game 7.
        QCOMPARE(currentGame(), 7);
    }

    // Every start without a held game offers the game played last in its
    // category; nothing is dealt before the choice, and Cancel leaves an empty
    // table whose New game deals the stored game, or no game commands at all
    // when the stored game is none.
    void everyStartOffersTheGamePlayedLast_data() {
        // stored is appended to the config; offered is the game expected as selected, empty when
        // none; category is the key of its expected parent.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<int>("category");
        QTest::newRow("Yukon from Klondike type") << "Game=5\r\nGame_Name=Yukon\r\nGame_TreeNum=-202030\r\n"
                                                  << "Yukon" << -202030;
        // Game 250 is not in the list, so nothing may be offered.
        QTest::newRow("a game that is no more") << "Game=250\r\nGame_Name=Gone\r\nGame_TreeNum=-30\r\n" << ""
                                                << -30;
    }
    // The start is done without testing::firstActivation so the window can be checked before
    // anything is dealt.
    void everyStartOffersTheGamePlayedLast() {
        QFETCH(QString, stored);
        QFETCH(QString, offered);
        QFETCH(int, category);
        run.reset();
        folder->write("DATA/CFG.DAT", "[Preference]\r\nDeal_Animation=N\r\nConfirmQuitGame=N\r\n" + stored.toStdString());
        run = std::make_unique<Run>(*folder, *library);
        QVERIFY(testing::showStartedWindow(run->window, run->state, QSize(1000, 740)));
        bool shown = false;
        whenShown<TfrmOpenGame>([&](TfrmOpenGame& w) {
            shown = true;
            // Nothing has been dealt while the window is shown.
            QVERIFY(!run->state.flags[Flag::InProgress]);
            QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.search()));
            QTreeWidgetItem* item = w.tree()->currentItem();
            // For a game that is missing, either no item is selected or OK is disabled.
            if (offered.isEmpty()) {
                QVERIFY(!item || !w.okButton()->isEnabled());
            } else {
                QVERIFY(item);
                QCOMPARE(item->text(0), offered);
                QCOMPARE(item->parent(), w.categoryItem(category));
            }
            w.reject();
        });
        run->state.flags.set(Flag::FirstActivationPending);
        run->window.firstActivation();
        QVERIFY(shown);
        QVERIFY(!run->state.flags[Flag::InProgress]);
        // New game and Rules are enabled only when there is a stored game to deal.
        QCOMPARE(run->window.menu().mnuNew->isEnabled(), !offered.isEmpty());
        QCOMPARE(run->window.menu().mnuRules->isEnabled(), !offered.isEmpty());
        if (offered.isEmpty()) return;
        run->window.menu().mnuNew->trigger();
        QCOMPARE(currentGame(), 5);
        QVERIFY(run->state.flags[Flag::InProgress]);
        // 16 characters: "Tarvelle" (8), a space (1) and "[Yukon]" (7).
        QCOMPARE(run->window.windowTitle().left(16), QStringLiteral("Tarvelle [Yukon]"));
    }

    void gameInformationReadsTheRecords() {
        // The stub answers only for game 0: totals {3, 5} for Player 1 and a best score; any other
        // game gets empty records.
        struct Records : RecordsReader {
            GameTotals totals(int gameId, std::string_view player) const override {
                // Played is the sum of the two totals: 3 + 5 = 8.
                return gameId == 0 && player == "Player 1" ? GameTotals{3, 5} : GameTotals{};
            }
            BestScore bestScore(int gameId, std::string_view) const override {
                if (gameId != 0) return {};
                // 3725 seconds is 1:02:05, since 3600 + 120 + 5 = 3725; an invalid date is shown
                // as an empty string.
                return {true, 812, 3725, "20240230", "Ann"};  // no such date
            }
        } records;
        GameInformation info = gameInformation(run->state, records);
        QCOMPARE(info.caption, QStringLiteral("Klondike"));
        QCOMPARE(info.played, QStringLiteral("8"));
        QCOMPARE(info.points, QStringLiteral("812"));
        // 1:02:05 with the system's time separator.
        QCOMPARE(info.time.size(), 7);
        // Taking out the two separators, at index 4 and then index 1, turns "1:02:05" into
        // "10205".
        QCOMPARE(QString(info.time).remove(4, 1).remove(1, 1), QStringLiteral("10205"));
        QCOMPARE(info.date, QString());
        QCOMPARE(info.player, QStringLiteral("Ann"));
        // A game without hi-scores or chance figures: points 0, the rest empty.
        run->state.settings.put(setting::GameId, "0007");
        info = gameInformation(run->state, records);
        QCOMPARE(info.points, QStringLiteral("0"));
        QCOMPARE(info.time, QString());
        QCOMPARE(info.chance, QString());
        QCOMPARE(info.played, QStringLiteral("0"));
    }

    void withoutFavouritesTheCategoryHintsAtTheDialog() {
        // The window exists before it is ever shown, so its tree can be checked directly.
        TfrmOpenGame& w = run->window.gameChoice().openGameWindow();
        QTreeWidgetItem* favourites = w.categoryItem(-10);
        favourites->setExpanded(true);
        // With no favourites the category holds a single hint item.
        QCOMPARE(favourites->childCount(), 1);
        QCOMPARE(favourites->child(0)->text(0), QStringLiteral("(Double click to customize)"));
        QVERIFY(!run->window.menu().mnuFavorites->actions().isEmpty());  // the recent games
    }

    void theDetailsOfAGame_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("decks");
        QTest::addColumn<QString>("redeals");
        // Game 0 deals without limit, game 7 gives one deal in all, and game 3 uses two decks.
        QTest::newRow("unlimited deals") << 0 << "1" << "Unlimited";
        QTest::newRow("one deal in all") << 7 << "1" << "0";
        QTest::newRow("two decks") << 3 << "2" << "0";
    }
    void theDetailsOfAGame() {
        QFETCH(int, id);
        QFETCH(QString, decks);
        QFETCH(QString, redeals);
        // The second argument is only a display name.
        const GameDetails d = run->window.gameChoice().openGameWindow().detailsOf(id, QStringLiteral("x"));
        QCOMPARE(d.decks, decks);
        QCOMPARE(d.redeals, redeals);
        QVERIFY(!d.time.isEmpty() && !d.difficulty.isEmpty() && !d.skill.isEmpty() && !d.chance.isEmpty());
    }
};

// One test executable per file, each with its own main.
QTEST_MAIN(GameChoiceTest)
#include "GameChoiceTest.moc"
