// The small windows beside the main window: the card counter following the
// table, its options and its place across a restart; the tip of the day and
// what it remembers; the information box that the player can silence.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "engine/Configuration.h"
#include "engine/SettingsFields.h"
#include "engine/Table.h"
#include "platform/IniFile.h"
#include "table/CardCounterWindow.h"
#include "table/ResourceLibrary.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ShownWindow.h"
#include "ui/AdviceBox.h"
#include "ui/EngineActions.h"
#include "ui/GameChoice.h"
#include "ui/MainWindow.h"
#include "ui/SoundPlayer.h"
#include "ui/TipsWindow.h"

using namespace tarvelle;
using testing::whenShown;

namespace {

const char* const kSettings =
    "[Preference]\r\nDeal_Animation=N\r\nSpeed_Move_Card=0\r\nAutoPlay=N\r\nConfirmQuitGame=N\r\n"
    "Game=0\r\nGame_Name=Klondike\r\n";

// Messages are answered at once, so that nothing waits for a person.
class AnsweringHost : public QtHost {
public:
    MessageAnswer showMessage(MessageKind, std::string_view, std::string_view, MessageButtons buttons) override {
        return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
};

struct Run {
    explicit Run(const testing::TempFolder& folder, const ResourceLibrary& library)
        : state(host, folder.path(), folder.path()), actions(state), sounds(nullptr),
          window(state, host, actions, library) {
        host.setSoundPlayer(&sounds);
    }
    ~Run() { host.setSoundPlayer(nullptr); }
    AnsweringHost host;
    EngineState state;
    EngineActions actions;
    SoundPlayer sounds;
    TfrmMain window;
};

}  // namespace

class SmallWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempFolder> folder;
    std::unique_ptr<ResourceLibrary> library;
    std::unique_ptr<Run> run;

    EngineState& state() { return run->state; }
    TfrmCardCounter& counter() { return run->window.cardCounter(); }
    std::string preference(const char* key) {
        return IniFile(folder->file("DATA/CFG.DAT")).readString(kPreferenceSection, key, "");
    }
    void start() {
        run = std::make_unique<Run>(*folder, *library);
        QVERIFY(testing::showStartedWindow(run->window, state(), QSize(1000, 740)));
        testing::firstActivation(run->window, state());
    }
    CounterCell cell(int code) { return counter().cells()[static_cast<size_t>(code - 1)]; }
    // The cell as drawn in the grid picture is the library's picture of its state.
    void checkDrawn(int code, const char* what) {
        const int rank = (code - 1) % 13 + 1, row = (code - 1) / 13;
        const std::string name = cell(code) == CounterCell::None ? std::string("Card_None")
                                 : "Card_" + std::to_string(rank) + (cell(code) == CounterCell::Up ? "_Up" : "_Down");
        const QImage picture = library->bitmap(name);
        QImage drawn = counter().grid().copy(14 * rank + 2, 3 + 18 * row, picture.width(), picture.height());
        QImage expected(drawn.size(), QImage::Format_RGB32);
        expected.fill(counter().palette().color(QPalette::Button));
        QPainter(&expected).drawImage(0, 0, picture);
        QVERIFY2(drawn == expected, what);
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
    }
    void cleanup() { run.reset(); }

    void theCardCounterFollowsTheTable() {
        start();
        QVERIFY(!counter().isVisible());
        run->window.menu().mnuCardCounter->trigger();
        QVERIFY(counter().isVisible());
        QVERIFY(run->window.menu().mnuCardCounter->isChecked());
        QCOMPARE(counter().rowsShown(), 4);
        const int tableauTop = topCard(state().piles.tableau[6]);
        const int covered = codeAt(state().piles.tableau[6], 0);
        const int stockTop = topCard(state().piles.stock());
        QCOMPARE(cell(tableauTop), CounterCell::Up);
        QCOMPARE(cell(covered), CounterCell::Down);
        QCOMPARE(cell(stockTop), CounterCell::Down);
        checkDrawn(tableauTop, "a face-up tableau card");
        checkDrawn(stockTop, "a stock card");

        // A press on the stock turns its top card onto the waste, face up.
        run->actions.stockClick(false);
        QCOMPARE(cell(stockTop), CounterCell::Up);
        checkDrawn(stockTop, "the card turned");

        // Stock only: the tableau's cells empty; stored at once.
        counter().mnuStock->trigger();
        QCOMPARE(cell(tableauTop), CounterCell::None);
        checkDrawn(tableauTop, "a card not watched");
        QCOMPARE(preference("CardCounter_Stock"), std::string("Y"));
        // Tableau only unticks Stock only.
        counter().mnuTableau->trigger();
        QVERIFY(!counter().mnuStock->isChecked());
        QCOMPARE(cell(stockTop), CounterCell::None);
        QCOMPARE(cell(tableauTop), CounterCell::Up);
        counter().mnuInverted->trigger();
        QCOMPARE(cell(tableauTop), CounterCell::Down);
        QCOMPARE(preference("CardCounter_Inverse"), std::string("Y"));
        counter().mnuInverted->trigger();
        counter().mnuTableau->trigger();

        // Undo puts the card back in the stock.
        QVERIFY(run->actions.undo());
        QCOMPARE(cell(stockTop), CounterCell::Down);

        // Two decks: eight rows show.
        QVERIFY(run->window.gameChoice().switcher().switchGames(11, "Double Klondike", "", true, DealMode::NewNumber));
        QCOMPARE(counter().rowsShown(), 8);
        QVERIFY(cell(104) != CounterCell::Blank);

        run->window.menu().mnuCardCounter->trigger();
        QVERIFY(!counter().isVisible());
        QVERIFY(!run->window.menu().mnuCardCounter->isChecked());
    }

    // The options, the place and the showing come back at the next start.
    void theCardCounterComesBackAsItWasLeft() {
        start();
        run->window.menu().mnuCardCounter->trigger();
        counter().mnuStock->trigger();
        counter().move(312, 208);
        const QPoint place = counter().pos();
        run->window.close();
        QCOMPARE(preference("CardCounter_Visible"), std::string("Y"));
        QCOMPARE(preference("CardCounter_Left"), std::to_string(place.x()));
        QCOMPARE(preference("CardCounter_Top"), std::to_string(place.y()));
        run.reset();
        start();
        QVERIFY(counter().isVisible());
        QVERIFY(run->window.menu().mnuCardCounter->isChecked());
        QVERIFY(counter().mnuStock->isChecked());
        QCOMPARE(counter().pos(), place);
        // The stock's cards show, the tableau's do not.
        QCOMPARE(cell(topCard(state().piles.stock())), CounterCell::Down);
        QCOMPARE(cell(topCard(state().piles.tableau[0])), CounterCell::None);

        // Both sides saved as watched alone: the stock wins; a place of 0 or below is ignored.
        IniFile(folder->file("DATA/CFG.DAT"))
            .writeStrings(kPreferenceSection, {{"CardCounter_Stock", "Y"}, {"CardCounter_Tableau", "Y"},
                                               {"CardCounter_Left", "0"}, {"CardCounter_Visible", "N"}});
        counter().mnuStock->setChecked(false);
        counter().LoadState();
        QVERIFY(counter().mnuStock->isChecked());
        QVERIFY(!counter().mnuTableau->isChecked());
        QCOMPARE(counter().pos(), place);
    }

    void theTipOfTheDayTurnsAndRemembers() {
        start();
        IniFile(folder->file("DATA/CFG.DAT")).writeStrings(kPreferenceSection, {{"Tips_Num", "26"}, {"Tips_StartUp", "y"}});
        whenShown<TfrmTips>([](TfrmTips& tips) {
            // After the last tip comes the first.
            QCOMPARE(tips.tipShown(), 0);
            QVERIFY(tips.findChild<QLabel*>(QStringLiteral("lblTip0"))->text().startsWith("You can open one of the last games"));
            // Only "Y" ticks the box, though "y" shows the tips at start-up.
            QVERIFY(!tips.startupBox()->isChecked());
            tips.findChild<QPushButton*>(QStringLiteral("btnPrevious"))->click();
            QCOMPARE(tips.tipShown(), 26);
            tips.findChild<QPushButton*>(QStringLiteral("btnNext"))->click();
            tips.findChild<QPushButton*>(QStringLiteral("btnNext"))->click();
            QCOMPARE(tips.tipShown(), 1);
            QTest::keyClick(&tips, Qt::Key_Escape);
        });
        QVERIFY(tipsAtStartUp(state()));
        run->window.menu().mnuTips->trigger();
        QCOMPARE(preference("Tips_Num"), std::string("1"));
        QCOMPARE(preference("Tips_StartUp"), std::string("N"));

        // Ticked, the tip shows at the next start, on the tip after the last one shown.
        whenShown<TfrmTips>([](TfrmTips& tips) {
            tips.startupBox()->setChecked(true);
            QTest::keyClick(&tips, Qt::Key_Return);
        });
        run->window.menu().mnuTips->trigger();
        QCOMPARE(preference("Tips_StartUp"), std::string("Y"));
        run.reset();
        bool shownAtStart = false;
        whenShown<TfrmTips>([&shownAtStart](TfrmTips& tips) {
            shownAtStart = tips.tipShown() == 3;
            tips.reject();
        });
        start();
        QVERIFY(shownAtStart);
    }

    void theInformationBoxCanBeSilenced() {
        start();
        const std::string text = "At this time your video driver supports 256 colors or less.";
        whenShown<TfrmMsgAdvice>([&text](TfrmMsgAdvice& box) {
            QCOMPARE(box.windowTitle(), QStringLiteral("Information"));
            QCOMPARE(box.message()->text(), QString::fromStdString(text));
            QCOMPARE(box.page(), 1);
            box.silenceBox()->setChecked(true);
            box.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        showAdvice(state().settings, run->host, text, "Screen_Under_256_Colors", 1);
        QCOMPARE(IniFile(folder->file("DATA/CFG.DAT")).readString("Show_Messages", "Screen_Under_256_Colors", ""),
                 std::string("N"));
        // Silenced, it no longer shows: a box would wait here for a press that never comes.
        bool shown = false;
        QTimer::singleShot(200, [&shown] {
            if (auto* box = qobject_cast<TfrmMsgAdvice*>(QApplication::activeModalWidget())) {
                shown = true;
                box->reject();
            }
        });
        showAdvice(state().settings, run->host, text, "Screen_Under_256_Colors", 1);
        QTest::qWait(300);
        QVERIFY(!shown);
    }
};

QTEST_MAIN(SmallWindowsTest)
#include "SmallWindowsTest.moc"
