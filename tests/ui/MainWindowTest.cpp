// The main window driven offscreen by synthesised pointer and key events on a dealt Klondike.
#include <QtTest>

#include <algorithm>

#include <QLabel>
#include <QScrollBar>

#include "engine/Dealing.h"
#include "engine/EngineInit.h"
#include "engine/Legality.h"
#include "engine/PlayerMoves.h"
#include "engine/SettingsFields.h"
#include "engine/Table.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "table/ResourceLibrary.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ShownWindow.h"
#include "ui/DemoBar.h"
#include "ui/DemoPlayer.h"
#include "ui/GameChoice.h"
#include "ui/OpenGameWindow.h"
#include "ui/EngineActions.h"
#include "ui/MainWindow.h"
#include "ui/PointerInput.h"
#include "ui/SoundPlayer.h"
#include "ui/TableWidget.h"

using namespace tarvelle;

namespace {

// The engine's own moves, with a note of what the window asked.
class CountingActions : public EngineActions {
public:
    using EngineActions::EngineActions;
    // Candidates are noted only when a card was released after moving, so a click in place leaves
    // offered as it was.
    bool release(const Release& r) override {
        if (r.card != 0 && r.moved) offered = r.candidates;
        return EngineActions::release(r);
    }
    // Every request is counted, whether or not the move happens.
    bool automaticMove(int card, bool toTableaus, bool toFoundations) override {
        ++automaticMoves;
        return EngineActions::automaticMove(card, toTableaus, toFoundations);
    }
    // A hit the table cannot give in the games of the collection (a covered foundation card).
    Hit hitTest(Point at) override { return forcedHit ? *forcedHit : EngineActions::hitTest(at); }
    // While set, this hit replaces the engine's own hit test.
    std::optional<Hit> forcedHit;
    // Counted per press, so each press within a double click counts.
    void stockClick(bool marked) override {
        ++stockClicks;
        EngineActions::stockClick(marked);
    }
    std::vector<DropCandidate> offered;
    int automaticMoves = 0, stockClicks = 0;
};

// The screen's host, with a note of every sound word the engine played.
class CountingHost : public QtHost {
public:
    // Each word is noted before it is played, so a word the player cannot play is still counted.
    void playSound(std::string_view word, SoundMode mode) override {
        words.emplace_back(word);
        QtHost::playSound(word, mode);
    }
    // Counts exact matches of the whole word.
    int played(std::string_view word) const { return static_cast<int>(std::count(words.begin(), words.end(), word)); }
    std::vector<std::string> words;
};

// Horizontally centred, 6 pixels below the card's top edge: a point near the top of the card
// rather than its middle.
QPoint centreOf(const EngineState& s, PileRef pile, int index) {
    const Point p = cardPositionAt(s, pile, index);
    return QPoint(p.x + s.cardWidth / 2, p.y + 6);
}

}  // namespace

// Each test gets a new host, engine, window and Klondike deal from init, which cleanup takes down
// again.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempFolder> folder;
    std::unique_ptr<CountingHost> host;
    std::unique_ptr<EngineState> state;
    std::unique_ptr<CountingActions> actions;
    std::unique_ptr<ResourceLibrary> library;
    std::unique_ptr<SoundPlayer> sounds;
    std::unique_ptr<TfrmMain> window;
    // The host reads time from this counter, in milliseconds: 65000 shows as 0:01:05, so tests
    // move time on by hand.
    std::uint32_t ticks = 0;

    TableWidget* table() { return window->table(); }
    const std::string& tableau(int k) { return state->piles.tableau[static_cast<size_t>(k)]; }
    // A point 20 pixels inside the stock's corner.
    QPoint stockPoint() {
        const Point stock = pilePosition(*state, {Collection::StockGroup, kStock});
        return QPoint(stock.x + 20, stock.y + 20);
    }
    // A card-sized grab of the stock, for comparing what is drawn before and after.
    QImage stockArea() {
        const Point stock = pilePosition(*state, {Collection::StockGroup, kStock});
        return table()->grab(QRect(stock.x, stock.y, state->cardWidth, state->cardHeight)).toImage();
    }
    // Each click turns cards from the stock to the waste until none are left.
    void turnTheWholeStock() {
        while (!state->piles.stock().empty()) QTest::mouseClick(table(), Qt::LeftButton, {}, stockPoint());
    }
    // Both images are brought to one pixel format so a comparison depends only on the pixels.
    static QImage plain(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

private slots:
    void init() {
        folder = std::make_unique<testing::TempFolder>();
        folder->write("GAMES.DAT", testing::builtGamesDat());
        folder->write("DATA/CFG.DAT", "[Preference]\r\nDeal_Animation=N\r\nSpeed_Move_Card=0\r\nAutoPlay=N\r\n");
        host = std::make_unique<CountingHost>();
        ticks = 1000;
        // The tick source reads the test's counter, so no real time passes for the clock.
        host->setTickSource([this] { return ticks; });
        state = std::make_unique<EngineState>(*host, folder->path(), folder->path());
        actions = std::make_unique<CountingActions>(*state);
        sounds = std::make_unique<SoundPlayer>(nullptr);
        // The sound player is hooked up before the window is built.
        host->setSoundPlayer(sounds.get());
        // The program's own pictures and table drawing.
        library = std::make_unique<ResourceLibrary>();
        QVERIFY(library->load(QStringLiteral(TARVELLE_PROGRAM_DIR "/TAR.RGF")));
        window = std::make_unique<TfrmMain>(*state, *host, *actions, *library);
        QVERIFY(testing::showStartedWindow(*window, *state, QSize(1000, 760)));
        // Every test starts from deal 1234567.
        deal(1234567);
    }

    // Klondike with the given game number.
    void deal(long long number) {
        // Game 0 is Klondike; the number is padded to 13 digits: 1234567 gives "0000001234567".
        state->settings.put(setting::GameId, "0000");
        state->settings.put(setting::GameName, state->catalogue.GameName(0));
        state->settings.put(setting::GameNumber, formatFixed(number, 13));
        // The game is prepared and then started; either failing fails the test.
        QVERIFY(prepareGame(*state));
        QVERIFY(startGame(*state, StartOptions{true, false, false, false}));
    }

    // The first deal from the given number on where the rules allow a move of
    // a tableau top card to a pile whose key starts with the prefix.
    std::optional<LegalMove> dealWithMove(long long number, const std::string& prefix) {
        // Tries up to 400 consecutive deal numbers and returns the first legal move of a tableau's
        // top card to a pile whose key starts with prefix; the table is left on that deal. nullopt
        // means none was found in range.
        for (long long n = number; n < number + 400; ++n) {
            deal(n);
            for (const LegalMove& m : legalMoves(*state)) {
                const auto from = pileOf(*state, m.card);
                if (from && from->collection == Collection::Tableau && topCard(tableau(from->slot)) == m.card &&
                    m.key.rfind(prefix, 0) == 0)
                    return m;
            }
        }
        return std::nullopt;
    }

    // Finds the card's pile and its index in that pile, then the point to press.
    QPoint centreOfCard(int card) {
        const auto pile = pileOf(*state, card);
        return centreOf(*state, *pile, findCode(*state->piles.pile(pile->collection, pile->slot), card));
    }

    // Eight intermediate moves, the last of them onto the target, then the release there.
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(table(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 8; ++i) QTest::mouseMove(table(), from + (to - from) * i / 8);
        QTest::mouseRelease(table(), Qt::LeftButton, {}, to);
    }

    // The game is marked as not in progress before closing, and the window goes before the
    // actions, engine and host it was built on.
    void cleanup() {
        state->flags.clear(Flag::InProgress);
        window->close();
        window.reset();
        host->setSoundPlayer(nullptr);
        actions.reset();
        library.reset();
        state.reset();
        host.reset();
        folder.reset();
    }

    void dealtTableShowsInTheTitle() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Tarvelle [Klondike]  [Player 1]  [0000001234567]"));
        // The last Klondike pile is dealt seven cards.
        QCOMPARE(positions(tableau(6)), 7);
        QVERIFY(state->flags[Flag::InProgress]);
    }

    void dragOntoAPileThatTakesIt() {
        const auto move = dealWithMove(1234567, "Fila");
        QVERIFY(move);
        const PileRef target = *parsePileKey(move->key);
        const QPoint to = centreOfCard(topCard(tableau(target.slot))) + QPoint(0, 20);
        // A press alone puts the pointer in dragging; releasing in place ends it before the real
        // drag.
        QTest::mousePress(table(), Qt::LeftButton, {}, centreOfCard(move->card));
        QVERIFY(window->pointerInput()->dragging());
        QTest::mouseRelease(table(), Qt::LeftButton, {}, centreOfCard(move->card));
        drag(centreOfCard(move->card), to);
        // The first candidate the window offered is the pile the card went to.
        QCOMPARE(actions->offered.front().pile, target);
        QCOMPARE(topCard(tableau(target.slot)), move->card);
        // One move, one undo step.
        QCOMPARE(state->undoLog.stepCount(), 1);
        QVERIFY(!window->pointerInput()->dragging());
        QVERIFY(!table()->motion().visible());
        QCOMPARE(table()->lifted(), 0);
    }

    void refusedDropPutsTheCardBack() {
        // The top card of the last pile dropped on a pile that does not take it.
        const int card = topCard(tableau(6));
        int refusing = -1;
        for (int k = 0; k < 6 && refusing < 0; ++k)
            if (!mayDrop(*state, card, pileKey({Collection::Tableau, k}))) refusing = k;
        QVERIFY(refusing >= 0);
        const std::string before = tableau(6);
        drag(centreOfCard(card), centreOfCard(topCard(tableau(refusing))) + QPoint(0, 20));
        QVERIFY(!actions->offered.empty());
        QCOMPARE(actions->offered.front().pile, (PileRef{Collection::Tableau, refusing}));
        // The card is back, the pile unchanged, and no undo step was logged.
        QCOMPARE(tableau(6), before);
        QCOMPARE(state->undoLog.stepCount(), 0);
        QCOMPARE(table()->lifted(), 0);
        QVERIFY(!table()->motion().visible());
    }

    void clickWithoutMovingOffersNoDrop() {
        // Index 6 of pile 6 is its top card.
        const QPoint at = centreOf(*state, {Collection::Tableau, 6}, 6);
        QTest::mousePress(table(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(table(), Qt::LeftButton, {}, at);
        QVERIFY(actions->offered.empty());
        QCOMPARE(positions(tableau(6)), 7);
    }

    void doubleClickSendsACardToItsFoundation() {
        const auto move = dealWithMove(1, "Dest");
        QVERIFY(move);
        const QPoint at = centreOfCard(move->card);
        // A press and release come before the double click, as they do with a real double click.
        QTest::mousePress(table(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(table(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table(), Qt::LeftButton, {}, at);
        QCOMPARE(actions->automaticMoves, 1);
        QCOMPARE(pileOf(*state, move->card)->collection, Collection::Foundations);
        // The press that came with the double click started no drag.
        QVERIFY(!window->pointerInput()->dragging());
        // The double click's press flag has been cleared again.
        QVERIFY(!state->flags[Flag::IgnoreNextPress]);
    }

    void pressOnTheStockTurnsCards() {
        const Point stock = pilePosition(*state, {Collection::StockGroup, kStock});
        const QPoint at(stock.x + 20, stock.y + 20);
        const int inStock = cardsIn(state->piles.stock());
        QTest::mouseClick(table(), Qt::LeftButton, {}, at);
        QVERIFY(cardsIn(state->piles.stock()) < inStock);
        QVERIFY(cardsIn(state->piles.waste()) > 0);
        // A double click presses twice.
        const int afterOne = cardsIn(state->piles.stock());
        QTest::mousePress(table(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(table(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table(), Qt::LeftButton, {}, at);
        // 3 presses: the single click above and two for the double click.
        QCOMPARE(actions->stockClicks, 3);
        QVERIFY(cardsIn(state->piles.stock()) < afterOne);
    }

    void rightClickFollowsItsSettings() {
        const QPoint at = centreOfCard(topCard(tableau(0)));
        // With both settings off, a right click asks for nothing.
        state->settings.put(setting::RightClickToFoundations, "N");
        state->settings.put(setting::RightClickToTableaus, "N");
        QTest::mouseClick(table(), Qt::RightButton, {}, at);
        QCOMPARE(actions->automaticMoves, 0);
        state->settings.put(setting::RightClickToFoundations, "Y");
        QTest::mouseClick(table(), Qt::RightButton, {}, at);
        QCOMPARE(actions->automaticMoves, 1);
    }

    void undoAndRedoFromTheMenu() {
        const Point stock = pilePosition(*state, {Collection::StockGroup, kStock});
        QTest::mouseClick(table(), Qt::LeftButton, {}, QPoint(stock.x + 20, stock.y + 20));
        // A copy of the piles after one turn, compared after redo.
        const Piles turned = state->piles;
        QVERIFY(cardsIn(turned.waste()) > 0);
        window->menu().mnuUndo->trigger();
        QCOMPARE(cardsIn(state->piles.waste()), 0);
        window->menu().mnuRedo->trigger();
        QVERIFY(state->piles == turned);
    }

    void pauseStopsTheClock() {
        // 65000 ms shows as 0:01:05.
        ticks += 65000;
        window->clockTick();
        QCOMPARE(window->timeLabel()->text(), QStringLiteral("0:01:05"));
        // A minute passes while paused; the key press that ends the pause is swallowed.
        QTimer::singleShot(300, this, [this] {
            QVERIFY(window->paused());
            ticks += 60000;
            window->clockTick();
            QCOMPARE(window->timeLabel()->text(), QStringLiteral("0:01:05"));
            QTest::keyClick(window.get(), Qt::Key_Space);
        });
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!window->paused());
        QVERIFY(state->flags[Flag::ClockRunning]);
        // The paused minute is not counted: 65 s + 2 s gives 0:01:07.
        ticks += 2000;
        window->clockTick();
        QCOMPARE(window->timeLabel()->text(), QStringLiteral("0:01:07"));
    }

    void shortcutsReachTheirCommands() {
        // F7 toggles autoplay, and the large toolbar button follows it.
        QTest::keyClick(window.get(), Qt::Key_F7);
        QVERIFY(window->autoplayOn());
        QVERIFY(window->largeToolBar()->button(ToolButton::AutoPlay)->isChecked());
        QTest::keyClick(window.get(), Qt::Key_F7);
        QVERIFY(!window->autoplayOn());
        const std::string number = state->settings.get(setting::GameNumber);
        // With no confirmation, F2 deals a new number at once.
        state->settings.put(setting::ConfirmQuitGame, "N");
        QTest::keyClick(window.get(), Qt::Key_F2);
        QVERIFY(state->settings.get(setting::GameNumber) != number);
        QVERIFY(state->flags[Flag::InProgress]);
    }

    void undoPolicyTwoDisablesUndoAndRedo() {
        // Undo policy 2 keeps undo and redo off even when they are asked to be enabled, down to
        // the disabled glyph.
        state->settings.put(setting::UndoPolicy, "2");
        window->enableUndoRedo(true);
        QVERIFY(!window->menu().mnuUndo->isEnabled());
        QVERIFY(!window->menu().mnuRedo->isEnabled());
        for (ToolBarPanel* bar : {window->largeToolBar(), window->smallToolBar()}) {
            QVERIFY(!bar->button(ToolButton::Undo)->isEnabled());
            QVERIFY(!bar->button(ToolButton::Redo)->isEnabled());
        }
        QCOMPARE(window->smallToolBar()->button(ToolButton::Undo)->property("glyph").toString(), QStringLiteral("TB_UNDO_DIS"));
        state->settings.put(setting::UndoPolicy, "0");
        window->enableUndoRedo(true);
        QVERIFY(window->menu().mnuUndo->isEnabled());
        QCOMPARE(window->smallToolBar()->button(ToolButton::Redo)->property("glyph").toString(), QStringLiteral("TB_REDO"));
    }

    void commandsThatKeepGamesFollowTheGame() {
        QVERIFY(state->flags[Flag::InProgress]);
        // Refreshes menus and toolbars from the current state.
        window->commandsChanged();
        QVERIFY(window->menu().mnuPause->isEnabled());
        for (QAction* a : {window->menu().mnuSave, window->menu().mnuSnapshotPosition, window->menu().mnuHoldAndExit})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        // Nothing to return to before a snapshot is taken.
        QVERIFY(!window->menu().mnuUndoToSnapshot->isEnabled());
    }

    void showTimeIsOfferedOnlyWhileHidden() {
        // Show time is off while the time is shown.
        QVERIFY(!window->menu().popShowTime->isEnabled());
        window->menu().popHideTime->trigger();
        QVERIFY(window->timePanel()->isHidden());
        QVERIFY(window->menu().popShowTime->isEnabled());
        // Hiding the time is written to the config file at once.
        QCOMPARE(IniFile(configPath(state->settings)).readString("Preference", "Show_Time", ""), std::string("N"));
    }

    void demoModeBeepsOnEveryPress() {
        state->settings.put(setting::ConfirmQuitGame, "N");
        // Ctrl+D starts the demo; no quit confirmation stands in its way.
        QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(state->flags[Flag::Demo]);
        // The dealt table shows over the demo background: a card's paper is light, the background dark.
        const QPoint card = centreOf(*state, {Collection::Tableau, 0}, 0) + QPoint(0, 20);
        // A point 20 pixels below the top of the first card must be light, so the dealt cards are
        // drawn over the demo background.
        QVERIFY(qGray(table()->grab().toImage().pixel(card)) > 200);
        const int beeps = host->beeps();
        // In the demo a press does not play; it beeps once.
        QTest::mouseClick(table(), Qt::LeftButton, {}, centreOf(*state, {Collection::Tableau, 6}, 6));
        QCOMPARE(host->beeps(), beeps + 1);
        window->demoPlayer().toggle();
        QVERIFY(!state->flags[Flag::Demo]);
    }

    void demoStepsFromTheDealThroughEveryMove() {
        // A card to its foundation, which scores.
        const auto move = dealWithMove(1234567, "Dest");
        QVERIFY(move);
        const TableSnapshot dealt = buildSnapshot(*state);
        const QString dealtScore = window->scoreLabel()->text();
        // Drops the card on the first position of its foundation.
        drag(centreOfCard(move->card), centreOf(*state, *parsePileKey(move->key), 0) + QPoint(0, 20));
        QCOMPARE(state->undoLog.stepCount(), 1);
        const TableSnapshot played = buildSnapshot(*state);
        QVERIFY(window->scoreLabel()->text() != dealtScore);

        state->settings.put(setting::ConfirmQuitGame, "N");
        window->demoPlayer().toggle();
        // Starting the demo rewinds the table to the deal: position 1 of 2, the deal and the move.
        QVERIFY(buildSnapshot(*state) == dealt);
        QCOMPARE(window->demoBar()->counter()->text(), QStringLiteral("1/2"));
        QCOMPARE(window->scoreLabel()->text(), dealtScore);
        window->demoBar()->slider()->triggerAction(QAbstractSlider::SliderToMaximum);
        // The slider steps the table through the moves over time, hence QTRY.
        QTRY_VERIFY(buildSnapshot(*state) == played);
        QCOMPARE(window->demoBar()->counter()->text(), QStringLiteral("2/2"));
        window->demoBar()->slider()->triggerAction(QAbstractSlider::SliderToMinimum);
        QTRY_VERIFY(buildSnapshot(*state) == dealt);
        window->demoPlayer().toggle();
    }

    void refusedUndoAndRedoBeepOnce() {
        // With nothing to undo or redo, each refused command beeps once.
        QCOMPARE(state->undoLog.stepCount(), 0);
        const int beeps = host->beeps();
        window->menu().mnuUndo->trigger();
        QCOMPARE(host->beeps(), beeps + 1);
        window->menu().mnuRedo->trigger();
        QCOMPARE(host->beeps(), beeps + 2);
    }

    void aPutBackCardSoundsOnce_data() {
        QTest::addColumn<QString>("animate");
        QTest::newRow("gliding back") << "Y";
        QTest::newRow("landing at once") << "N";
    }
    void aPutBackCardSoundsOnce() {
        QFETCH(QString, animate);
        // With or without animation, a card put back sounds card_down once.
        state->settings.put(setting::CardsAnimate, animate.toStdString());
        state->settings.put(setting::CardsShadowed, "Y");
        const int card = topCard(tableau(6));
        int refusing = -1;
        for (int k = 0; k < 6 && refusing < 0; ++k)
            if (!mayDrop(*state, card, pileKey({Collection::Tableau, k}))) refusing = k;
        QVERIFY(refusing >= 0);
        drag(centreOfCard(card), centreOfCard(topCard(tableau(refusing))) + QPoint(0, 20));
        QCOMPARE(pileOf(*state, card), (std::optional<PileRef>{PileRef{Collection::Tableau, 6}}));
        QCOMPARE(host->played("card_down"), 1);
    }

    // A card turned from the stock flies face up; a redealt card flies face down onto the face-down stock.
    void glidingCardsShowTheFaceTheyLandWith() {
        state->settings.put(setting::CardsAnimate, "Y");
        state->settings.put(setting::RedealAnimation, "Y");
        const int turned = topCard(state->piles.stock());
        QTest::mouseClick(table(), Qt::LeftButton, {}, stockPoint());
        QCOMPARE(topCard(state->piles.waste()), turned);
        // The gliding picture of the turned card is its face-up picture.
        QCOMPARE(plain(table()->motion().image()), plain(table()->cardPicture(turned, true)));
        turnTheWholeStock();
        // The bottom of the waste, the first card turned, is the top of the stock after the
        // redeal, which counts as deal 2.
        const int last = bottomCard(state->piles.waste());
        QTest::mouseClick(table(), Qt::LeftButton, {}, stockPoint());
        QCOMPARE(state->catalogue.dealsMade(), 2);
        QCOMPARE(topCard(state->piles.stock()), last);
        // The redealt card glides face down.
        QCOMPARE(plain(table()->motion().image()), plain(table()->cardPicture(last, false)));
    }

    void aCancelledPressOnTheEmptyStockTakesItsRingAway() {
        turnTheWholeStock();
        table()->redrawTable();
        // The empty stock as drawn before the press.
        const QImage before = stockArea();
        QTest::mousePress(table(), Qt::LeftButton, {}, stockPoint());
        // A press on the empty stock marks it with a ring, which changes what is drawn.
        QVERIFY(window->pointerInput()->emptyStockMarked());
        QVERIFY(stockArea() != before);
        const QPoint away = centreOf(*state, {Collection::Tableau, 3}, 0);
        // Moving away takes the mark off again.
        QTest::mouseMove(table(), away);
        QVERIFY(!window->pointerInput()->emptyStockMarked());
        QTest::mouseRelease(table(), Qt::LeftButton, {}, away);
        // Released away from the stock, the press makes no redeal: still deal 1, stock empty,
        // nothing drawn differently.
        QCOMPARE(state->catalogue.dealsMade(), 1);
        QVERIFY(state->piles.stock().empty());
        QCOMPARE(stockArea(), before);
    }

    // Redeal kind 6 redeals the tableau on a press of the stock, cards in it or not.
    void redealKindSixFromTheStock() {
        // The running Klondike's rules are changed in place: no waste, redeal kind 6.
        state->rules.set(rule::HasWaste, 0);
        state->rules.set(rule::RedealKind, 6);
        state->rules.set(rule::Deals, -1);
        QVERIFY(!state->piles.stock().empty());
        std::vector<int> before;
        for (int k = 0; k < 7; ++k)
            for (int c : codesOf(tableau(k))) before.push_back(c);
        QTest::mouseClick(table(), Qt::LeftButton, {}, stockPoint());
        QCOMPARE(state->catalogue.dealsMade(), 2);
        std::vector<int> after;
        for (int k = 0; k < 7; ++k)
            for (int c : codesOf(tableau(k))) after.push_back(c);
        QVERIFY(after != before);
        // After sorting both lists are equal: the same cards, now in a different order.
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        QCOMPARE(after, before);
        // The redeal is one undo step.
        QCOMPARE(state->undoLog.stepCount(), 1);
    }

    // What may leave a pile by a double click is the engine's decision: two
    // cards never leave a foundation together, wherever the click lands.
    void aDoubleClickMovesOnlyWhatTheEngineLetsLeave() {
        state->settings.put(setting::DoubleClickToFoundations, "Y");
        state->settings.put(setting::DoubleClickToTableaus, "Y");
        // The foundation may give cards back, and the rules below open the empty tableau to them.
        state->rules.set(rule::FoundationTakeBack, 1);
        state->rules.set(rule::MovedSequenceBuilt, 0);
        state->rules.set(rule::TableauEmpty, -1);
        state->piles.foundations[0].clear();
        // Cards 1 and 2 are moved onto an emptied foundation 0.
        for (int c : {1, 2}) {
            const PileRef from = *pileOf(*state, c);
            findCardInPile(*state, from.collection, from.slot, c, FindAction::Remove);
            appendCardToSlot(*state, Collection::Foundations, 0, c, '1');
        }
        // Tableau 0 is emptied into the stock so there is an empty pile to move to.
        for (int c : codesOf(tableau(0))) appendCardToSlot(*state, Collection::StockGroup, kStock, c, '0');
        state->piles.tableau[0].clear();
        table()->redrawTable();
        // The forced hit points at the foundation's covered card, which the table alone would not
        // give.
        actions->forcedHit = Hit{PileRef{Collection::Foundations, 0}, 1, 0, pilePosition(*state, {Collection::Foundations, 0})};
        const QPoint at = centreOf(*state, {Collection::Foundations, 0}, 0);
        QTest::mousePress(table(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(table(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table(), Qt::LeftButton, {}, at);
        actions->forcedHit.reset();
        // Both cards stay on the foundation and the tableau stays empty.
        QCOMPARE(codesOf(state->piles.foundations[0]), (std::vector<int>{1, 2}));
        QVERIFY(tableau(0).empty());
    }

    void theClockStandsStillDuringTheDemo() {
        // 5000 ms shows as 0:00:05.
        ticks += 5000;
        window->clockTick();
        QCOMPARE(window->timeLabel()->text(), QStringLiteral("0:00:05"));
        state->settings.put(setting::ConfirmQuitGame, "N");
        window->demoPlayer().toggle();
        // The demo's minute is not counted: after it ends, 2 s more gives 0:00:07.
        ticks += 60000;
        window->clockTick();
        QCOMPARE(window->timeLabel()->text(), QStringLiteral("0:00:05"));
        window->demoPlayer().toggle();
        ticks += 2000;
        window->clockTick();
        QCOMPARE(window->timeLabel()->text(), QStringLiteral("0:00:07"));
    }

    void quitGameLeavesOnlyTheCommandsThatStartAGame() {
        const auto move = dealWithMove(1234567, "Fila");
        QVERIFY(move);
        // A move played so that undo is enabled before the quit.
        QVERIFY(playerMove(*state, move->card, move->key));
        window->commandsChanged();
        const MainMenu& m = window->menu();
        QVERIFY(m.mnuUndo->isEnabled());
        state->settings.put(setting::ConfirmQuitGame, "N");
        // Quit game leads to the game selection window; it is closed here without a choice.
        bool chooserShown = false;
        // Runs once Quit game has opened the game selection window, then cancels it.
        QTimer::singleShot(0, [&] {
            chooserShown = window->gameChoice().openGameWindow().isVisible();
            window->gameChoice().openGameWindow().reject();
        });
        window->menu().mnuQuitGame->trigger();
        QVERIFY(chooserShown);
        QVERIFY(!state->flags[Flag::InProgress]);
        // With no game, every command that works on a game is off.
        for (QAction* a : {m.mnuUndo, m.mnuRedo, m.mnuRestartGame, m.mnuPause, m.popPause, m.mnuQuitGame,
                           m.popQuitGame, m.mnuSave, m.mnuDemo, m.mnuSnapshotPosition, m.mnuUndoToSnapshot})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        // Hold and exit without a game in progress simply closes.
        QVERIFY(m.mnuHoldAndExit->isEnabled());
        for (ToolBarPanel* bar : {window->largeToolBar(), window->smallToolBar()})
            for (ToolButton b : {ToolButton::Restart, ToolButton::Undo, ToolButton::Redo, ToolButton::Save})
                QVERIFY(!bar->button(b)->isEnabled());
        QVERIFY(m.mnuNew->isEnabled());
        QVERIFY(m.mnuRandomGame->isEnabled());
        QVERIFY(window->largeToolBar()->button(ToolButton::New)->isEnabled());
        // A new deal brings them back.
        window->menu().mnuNew->trigger();
        QVERIFY(state->flags[Flag::InProgress]);
        for (QAction* a : {m.mnuUndo, m.mnuRestartGame, m.mnuPause, m.mnuQuitGame, m.mnuDemo})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(window->largeToolBar()->button(ToolButton::Restart)->isEnabled());
    }

    void closingDuringTheWinningAnimationWaits() {
        // A close during the winning animation is refused and ends the animation; the next close
        // goes through and writes the preferences.
        state->flags.set(Flag::WinningAnimation);
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QVERIFY(!state->flags[Flag::WinningAnimation]);
        QVERIFY(window->close());
        QCOMPARE(IniFile(configPath(state->settings)).readString("Preference", "AutoPlay", ""), std::string("N"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
