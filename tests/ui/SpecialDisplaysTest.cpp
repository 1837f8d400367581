// The special families in the main window: the selection shown inverted, the
// poker hands scored one after the other, the labels over the piles, the card
// a joker stands for, and the memory games' end window.
#include <QLabel>
#include <QtTest>

#include "engine/CardPositions.h"
#include "engine/Dealing.h"
#include "engine/PlayerMoves.h"
#include "engine/SettingsFields.h"
#include "engine/Table.h"
#include "platform/Numbers.h"
#include "table/MemoryEndWindow.h"
#include "table/ResourceLibrary.h"
#include "table/SpecialDisplays.h"
#include "table/TablePainter.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ShownWindow.h"
#include "ui/EngineActions.h"
#include "ui/SoundPlayer.h"
#include "ui/TableWidget.h"

using namespace tarvelle;

namespace {

// Game ids passed to deal, which writes them zero-padded to four digits.
constexpr int kPyramid = 36, kPokerSquares = 56, kCalculation = 31, kClock = 59, kJokerKlondike = 60;
// Card codes run by suit: hearts 1–13, diamonds 14–26, clubs 27–39, spades 40–52. r is the rank
// from 1, and 13 is the king.
constexpr int hearts(int r) { return r; }
constexpr int clubs(int r) { return 26 + r; }
constexpr int diamonds(int r) { return 13 + r; }
constexpr int spades(int r) { return 39 + r; }
// Opaque white as a QRgb: the label boxes and the poker panel show it where no text is drawn.
constexpr QRgb kWhite = 0xFFFFFFFFu;

// Flips the three colour channels and forces alpha back to full, because the painted table is
// opaque. For example, opaque white becomes opaque black.
QRgb inverted(QRgb c) { return (~c) | 0xFF000000u; }

}  // namespace

class SpecialDisplaysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempFolder> folder;
    std::unique_ptr<QtHost> host;
    std::unique_ptr<EngineState> state;
    std::unique_ptr<EngineActions> actions;
    std::unique_ptr<ResourceLibrary> library;
    std::unique_ptr<SoundPlayer> sounds;
    std::unique_ptr<TfrmMain> window;

    // Pixels are read from the painter's table image, not grabbed from the screen. backgroundAt
    // reads the image of the bare table, to show that nothing was drawn at a point.
    QRgb at(Point p) const { return window->painter().tableImage().pixel(p.x, p.y); }
    QRgb backgroundAt(Point p) const { return window->painter().backgroundImage().pixel(p.x, p.y); }
    // A point on the card's face that the cards around it leave free.
    Point faceOf(PileRef pile, int index) const {
        const Point p = cardPositionAt(*state, pile, index);
        // Half the card's width across and 6 pixels below its top edge. For example, a card at
        // (100, 50) with width 71 gives (135, 56).
        return {p.x + state->cardWidth / 2, p.y + 6};
    }
    void deal(int game, long long number = 1234567) {
        state->settings.put(setting::GameId, formatFixed(game, 4));
        state->settings.put(setting::GameName, state->catalogue.GameName(game));
        // The game number is written zero-padded to 13 digits; the name comes from the catalogue
        // for the same id.
        state->settings.put(setting::GameNumber, formatFixed(number, 13));
        QVERIFY(prepareGame(*state));
        QVERIFY(startGame(*state, StartOptions{true, false, false, false}));
    }

private slots:
    void init() {
        folder = std::make_unique<testing::TempFolder>();
        folder->write("GAMES.DAT", testing::builtGamesDat());
        // Turning off deal animation, move speed and autoplay keeps the cards still, so the pixels
        // a test reads belong to the table the test set up.
        folder->write("DATA/CFG.DAT", "[Preference]\r\nDeal_Animation=N\r\nSpeed_Move_Card=0\r\nAutoPlay=N\r\n");
        host = std::make_unique<QtHost>();
        state = std::make_unique<EngineState>(*host, folder->path(), folder->path());
        actions = std::make_unique<EngineActions>(*state);
        sounds = std::make_unique<SoundPlayer>(nullptr);
        // Registered with the host here and taken back in cleanup before the host is destroyed.
        host->setSoundPlayer(sounds.get());
        library = std::make_unique<ResourceLibrary>();
        QVERIFY(library->load(QStringLiteral(TARVELLE_PROGRAM_DIR "/TAR.RGF")));
        window = std::make_unique<TfrmMain>(*state, *host, *actions, *library);
        QVERIFY(testing::showStartedWindow(*window, *state, QSize(1000, 760)));
    }

    void cleanup() {
        state->flags.clear(Flag::InProgress);
        window->close();
        // The window is destroyed first because it holds references to state, host, actions and
        // library, which are reset after it.
        window.reset();
        host->setSoundPlayer(nullptr);
        actions.reset();
        library.reset();
        state.reset();
        host.reset();
        folder.reset();
    }

    // A press on a card of the pyramid selects it, and the window shows it inverted at once.
    void aPressedCardShowsSelected() {
        deal(kPyramid);
        std::optional<int> card;
        for (int c : legalSelects(*state))
            if (rank(c) != 13) card = c;
        QVERIFY(card);
        const auto pile = pileOf(*state, *card);
        // findCode gives the card's index inside its pile, so the press lands on that card's free
        // face strip.
        const Point face = faceOf(*pile, findCode(*state->piles.pile(pile->collection, pile->slot), *card));
        const QRgb before = at(face);
        QTest::mouseClick(window->table(), Qt::LeftButton, {}, QPoint(face.x, face.y));
        // A selection is kept as the card's code text in foundations[0], and a second press on the
        // same card empties it again.
        QCOMPARE(state->piles.foundations[0], codeText(*card));
        QCOMPARE(at(face), inverted(before));
        QTest::mouseClick(window->table(), Qt::LeftButton, {}, QPoint(face.x, face.y));
        QVERIFY(state->piles.foundations[0].empty());
        QCOMPARE(at(face), before);
    }

    // The king that completes the first row (four aces) and the first column
    // (four twos) shows both hands in turn, each with its five cards inverted.
    void pokerHandsScoreOneAfterTheOther() {
        deal(kPokerSquares);
        for (std::string& pile : state->piles.tableau) pile.clear();
        const int aces[] = {hearts(1), clubs(1), spades(1), diamonds(1)};
        const int twos[] = {hearts(2), clubs(2), spades(2), diamonds(2)};
        for (int i = 0; i < 4; ++i) {
            // Piles 1–4 form the first row and piles 5, 10, 15 and 20 the first column. For
            // example, i = 3 puts an ace in pile 4 and a two in pile 20.
            state->piles.tableau[static_cast<size_t>(1 + i)] = codeText(aces[i]);
            state->piles.tableau[static_cast<size_t>(5 * (1 + i))] = codeText(twos[i]);
        }
        // The king in pile 0 completes both lines at once.
        state->piles.tableau[0] = codeText(spades(13));
        // Needed because the piles were written directly: without the repaint, the table image
        // would still show the deal.
        window->repaintWholeTable();
        const Point inRow = faceOf({Collection::Tableau, 1}, 0), inColumn = faceOf({Collection::Tableau, 5}, 0);
        const QRgb rowFace = at(inRow), columnFace = at(inColumn);

        struct Shown {
            QString name, points, total;
            bool rowInverted, columnInverted;
        };
        std::vector<Shown> shown;
        SpecialDisplays& displays = window->displays();
        // Replaces the pause between hands. Each call records the panel's three lines and whether
        // each hand is drawn inverted at that moment.
        displays.pause = [&](int) {
            shown.push_back({displays.panelLine(0), displays.panelLine(1), displays.panelLine(2),
                             at(inRow) == inverted(rowFace), at(inColumn) == inverted(columnFace)});
        };
        // Scores the table as if the king of spades had just been played.
        host->refreshSpecialDisplays(spades(13));
        QCOMPARE(shown.size(), size_t(2));
        QCOMPARE(shown[0].name, QStringLiteral("Four of a Kind"));
        QCOMPARE(shown[0].points, QStringLiteral("50 points"));
        QCOMPARE(shown[0].total, QStringLiteral(": 50 points"));
        QVERIFY(shown[0].rowInverted && !shown[0].columnInverted);
        // The column's four twos also score 50, so the running total reaches 100.
        QCOMPARE(shown[1].total, QStringLiteral(": 100 points"));
        QVERIFY(!shown[1].rowInverted && shown[1].columnInverted);
        // After both hands, the row is drawn normally again.
        QCOMPARE(at(inRow), rowFace);
        QCOMPARE(displays.panelLine(2), QStringLiteral(": 100 points"));
        QCOMPARE(window->scoreLabel()->text(), QStringLiteral("100"));
        // The panel lies over the waste's column, in the grid's middle row.
        const QRect panel = displays.pokerPanel();
        QVERIFY(!panel.isEmpty());
        // A point 8 pixels in and 6 down from the panel's corner is plain white.
        QCOMPARE(at({panel.left() + 8, panel.top() + 6}), kWhite);
    }

    // The label boxes lie above their piles: next ranks over Calculation's
    // foundations, pile numbers over the clock's piles, nothing over Joker
    // Klondike's foundations until a joker lies there.
    void labelsLieAboveTheirPiles_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("collection");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("label");
        // dx and dy place the label box's corner relative to the pile. The Joker Klondike row
        // looks 19 pixels further left, where its label would lie.
        QTest::newRow("next rank") << kCalculation << int(Collection::Foundations) << 0 << -18 << true;
        QTest::newRow("pile number") << kClock << int(Collection::Tableau) << 0 << -18 << true;
        QTest::newRow("no joker yet") << kJokerKlondike << int(Collection::Foundations) << -19 << -18 << false;
    }
    void labelsLieAboveTheirPiles() {
        QFETCH(int, game);
        QFETCH(int, collection);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(bool, label);
        deal(game);
        const Point pile = pilePosition(*state, {Collection(collection), 0});
        // Foundation labels are centred over the card (half its width minus 10), while tableau
        // labels start at the pile's left edge.
        const int centre = collection == int(Collection::Foundations) ? state->cardWidth / 2 - 10 : 0;
        // One pixel inside the box's corner, so the check does not land on its border.
        const Point corner{pile.x + centre + dx + 1, pile.y + dy + 1};
        if (label) QCOMPARE(at(corner), kWhite);
        else QCOMPARE(at(corner), backgroundAt(corner));
    }

    void aJokerOnAFoundationShowsWhatItStandsFor() {
        deal(kJokerKlondike);
        // Ace and two of hearts, then the joker code 105 on top; the joker therefore stands for
        // the three of hearts, suit 0.
        state->piles.foundations[0] = codeText(hearts(1)) + codeText(hearts(2)) + codeText(105);
        window->repaintWholeTable();
        const Point f = pilePosition(*state, {Collection::Foundations, 0});
        // That label box, 28 pixels left of the foundation's centre and 17 above it, is drawn
        // white.
        QCOMPARE(at({f.x + state->cardWidth / 2 - 28, f.y - 17}), kWhite);
        const JokerStandIn joker = jokerStandIn(*state);
        QCOMPARE(joker.letter, std::string("3"));
        QCOMPARE(joker.suit, 0);
    }

    // What the labels say, from the foundations as they lie.
    void labelTexts() {
        deal(kCalculation);
        auto& f = state->piles.foundations;
        f[2] = codeText(clubs(3)) + codeText(hearts(12));
        QCOMPARE(nextRankLabel(*state, 2), std::string("2"));  // 12 + 2 + 1 = 15, so a two
        f[1].clear();
        // An empty foundation gives no label.
        QCOMPARE(nextRankLabel(*state, 1), std::string());
        f[0].clear();
        // Fills foundation 0 up to its limit, with ranks cycling through 1..13. For example, r =
        // 14 gives (13 % 13) + 1 = 1, an ace again.
        for (int r = 1; r <= state->rules[rule::FoundationMost]; ++r) f[0] += codeText(hearts((r - 1) % 13 + 1));
        QCOMPARE(nextRankLabel(*state, 0), std::string());  // complete

        deal(kJokerKlondike);
        struct Case {
            std::vector<int> pile;
            std::string letter;
            int suit;
        };
        const std::vector<Case> cases = {
            {{105}, "", -1},                                                                // alone: nothing yet
            {{105, spades(5)}, "4", 3},                                                      // under a five of spades
            {{hearts(9), hearts(10), hearts(11), hearts(12), hearts(13), 106}, "A", 0},      // on a king: the ace
            {{clubs(9), 107, clubs(11)}, "10", 2},                                           // in the middle
        };
        for (const Case& c : cases) {
            f[0].clear();
            for (int code : c.pile) f[0] += codeText(code);
            const JokerStandIn joker = jokerStandIn(*state);
            // The search finds the joker in foundation 0, the only pile written here.
            QCOMPARE(joker.foundation, 0);
            QCOMPARE(joker.letter, c.letter);
            QCOMPARE(joker.suit, c.suit);
        }
    }

    void memoryEndWindowShowsTheScoreParts() {
        MemoryGameResult r;
        r.won = false;
        r.matches = 5;
        r.misses = 3;
        r.pointsPerMatch = 10;
        r.pointsPerMiss = 2;
        // The total is shown as given (-8), not worked out from the parts (50 - 6 = 44).
        r.total = -8;
        r.target = 40;
        r.gridCaption = "Grid: 6 x 4";
        // The second argument picks the page caption: 37 gives "Pairs" and 38 gives "Forget me
        // not".
        TfrmMemoryEnd pairs(r, 37, QImage());
        QCOMPARE(pairs.windowTitle(), QStringLiteral("Game Lost"));
        QCOMPARE(pairs.pageCaption(), QStringLiteral("Pairs"));
        QCOMPARE(pairs.groupCaption(), QStringLiteral("Grid: 6 x 4"));
        QCOMPARE(pairs.line("lblMatches"), QStringLiteral("50"));
        // Misses are shown as a negative product: 3 × 2 gives -6.
        QCOMPARE(pairs.line("lblMisses"), QStringLiteral("-6"));
        QCOMPARE(pairs.line("lblTotal"), QStringLiteral("-8"));
        QCOMPARE(pairs.line("lblTarget"), QStringLiteral("(Score to win: 40)"));
        // Forget me not counts nothing for a miss; a won game says so.
        r.won = true;
        TfrmMemoryEnd forget(r, 38, QImage());
        QCOMPARE(forget.windowTitle(), QStringLiteral("Game Won"));
        QCOMPARE(forget.pageCaption(), QStringLiteral("Forget me not"));
        // Same misses and pointsPerMiss as before, yet this page shows 0.
        QCOMPARE(forget.line("lblMisses"), QStringLiteral("0"));
    }
};

QTEST_MAIN(SpecialDisplaysTest)
#include "SpecialDisplaysTest.moc"
