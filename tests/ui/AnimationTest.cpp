// The winning animation's six patterns, what stops them and how they wait;
// and the animated picture control of the options dialog.
#include <QtTest>

#include <cmath>
#include <set>

#include "engine/SettingsFields.h"
#include "table/BitmapAnimated.h"
#include "table/LibraryPictures.h"
#include "table/ResourceLibrary.h"
#include "table/TablePainter.h"
#include "table/WinningAnimation.h"
#include "tests/support/TempFolder.h"
#include "ui/QtHost.h"

using namespace tarvelle;

namespace {

// A clock that moves only when the animation waits, so nothing takes real time.
class ClockHost : public QtHost {
public:
    ClockHost() {
        setTickSource([this] { return now; });
    }
    void wait(int milliseconds) override {
        waits.push_back(milliseconds);
        now += static_cast<std::uint32_t>(milliseconds);
    }
    std::uint32_t now = 1000;
    std::vector<int> waits;
};

// The table the animation draws on; it notes the presses that reach it.
class Table : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void keyPressEvent(QKeyEvent*) override { ++presses; }
};

struct Drawn {
    int code;
    Point at;
};

}  // namespace

class AnimationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempFolder> folder;
    std::unique_ptr<ResourceLibrary> library;
    std::unique_ptr<LibraryPictures> pictures;
    std::unique_ptr<ClockHost> host;
    std::unique_ptr<EngineState> state;
    std::unique_ptr<TablePainter> painter;
    std::unique_ptr<Table> table;
    std::vector<Drawn> drawn;

    // Runs the animation once; `speed` is the card speed's delay.
    std::string play(const std::string& name, int seconds, int speed = 10) {
        state->settings.put(setting::SpeedMoveCard, std::to_string(speed));
        WinningAnimation animation(*state, *painter, *table, 5);
        animation.drew = [this](int code, Point at) { drawn.push_back({code, at}); };
        animation.run({name, seconds});
        return animation.pattern();
    }

private slots:
    void initTestCase() {
        library = std::make_unique<ResourceLibrary>();
        QVERIFY(library->load(QStringLiteral(TARVELLE_PROGRAM_DIR "/TAR.RGF")));
        pictures = std::make_unique<LibraryPictures>(*library);
    }

    void init() {
        folder = std::make_unique<testing::TempFolder>();
        host = std::make_unique<ClockHost>();
        state = std::make_unique<EngineState>(*host, folder->path(), folder->path());
        state->settings.put(setting::CardSet, "001");
        state->settings.put(setting::CardSize, "B");
        state->random.setSeed(77);
        painter = std::make_unique<TablePainter>(*state, *pictures);
        painter->setScreenSize(800, 600);
        painter->reloadCardImages();
        table = std::make_unique<Table>();
        table->resize(800, 560);
        table->show();
        QVERIFY(QTest::qWaitForWindowExposed(table.get()));
        drawn.clear();
    }
    void cleanup() {
        painter.reset();
        state.reset();
        table.reset();
    }

    // With no time at all each pattern still draws its first piece: one card,
    // one line, one circle, one fall; and no pattern draws the king of spades.
    void aPatternOfNoTimeDrawsItsFirstPiece_data() {
        QTest::addColumn<QString>("name");
        for (std::string_view name : kWinningPatterns) QTest::newRow(name.data()) << QString::fromLatin1(name.data());
    }
    void aPatternOfNoTimeDrawsItsFirstPiece() {
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(play(name.toStdString(), 0)), name);
        QVERIFY(!drawn.empty());
        QVERIFY(!state->flags[Flag::WinningAnimation]);
        for (const Drawn& d : drawn) QVERIFY(d.code >= 1 && d.code <= 51);
        const int w = state->cardWidth, h = state->cardHeight;
        if (name == QLatin1String("Open order") || name == QLatin1String("Left to right") ||
            name == QLatin1String("Up to down")) {
            QCOMPARE(drawn.size(), size_t(1));
        } else if (name == QLatin1String("Lines")) {
            // One card in a straight line from the top edge to an edge of the table.
            QVERIFY(drawn.size() > 1);
            QCOMPARE(drawn.front().at.y, 5);
            const int dx = drawn[1].at.x - drawn[0].at.x, dy = drawn[1].at.y - drawn[0].at.y;
            QVERIFY(std::abs(dx) >= 4 && std::abs(dx) <= 11 && std::abs(dy) == std::abs(dx));
            for (size_t i = 1; i < drawn.size(); ++i) {
                QCOMPARE(drawn[i].code, drawn[0].code);
                QCOMPARE(drawn[i].at.x - drawn[i - 1].at.x, dx);
                QCOMPARE(drawn[i].at.y - drawn[i - 1].at.y, dy);
            }
            const Point last{drawn.back().at.x + dx, drawn.back().at.y + dy};
            QVERIFY(last.x <= 0 || last.x + w >= 800 || last.y <= 5 || last.y + h >= 560);
        } else if (name == QLatin1String("Circles")) {
            // The cards of one circle of radius 150 around one centre.
            QVERIFY(drawn.size() > 20 && drawn.size() <= 300);
            int minX = drawn[0].at.x, maxX = minX, minY = drawn[0].at.y, maxY = minY;
            for (const Drawn& d : drawn) {
                minX = std::min(minX, d.at.x), maxX = std::max(maxX, d.at.x);
                minY = std::min(minY, d.at.y), maxY = std::max(maxY, d.at.y);
            }
            QVERIFY(maxX - minX <= 300 && maxY - minY <= 300);
            QVERIFY(maxX - minX >= 150 || maxY - minY >= 150);
        } else {
            // Festoons: one card falling faster and faster until it reaches the bottom.
            for (size_t i = 1; i < drawn.size(); ++i) {
                QCOMPARE(drawn[i].code, drawn[0].code);
                QVERIFY(drawn[i].at.y >= drawn[i - 1].at.y);
            }
            // It stops at the bottom: the next step would have taken it there.
            for (const Drawn& d : drawn) QVERIFY(d.at.y + h < 560);
            QVERIFY(drawn.back().at.y + h >= 560 - 19);
            QVERIFY(drawn.front().at.y >= 5 - 50 && drawn.front().at.y < 5 - 10);
        }
    }

    // "(Random)" draws among all six, and a name it does not know plays like it;
    // "(None)" plays nothing.
    void randomPicksEveryPatternAndNonePicksNone() {
        std::set<std::string> patterns;
        for (int i = 0; i < 60; ++i) patterns.insert(play("(Random)", 0));
        QCOMPARE(patterns.size(), size_t(6));
        QVERIFY(!play("Sparkles", 0).empty());
        drawn.clear();
        QVERIFY(play("(None)", 30).empty());
        QVERIFY(drawn.empty());
    }

    // A press stops the animation at once and never reaches the table.
    void aPressStopsItAndIsSwallowed() {
        painter.reset();
        state.reset();
        auto realHost = std::make_unique<QtHost>();
        state = std::make_unique<EngineState>(*realHost, folder->path(), folder->path());
        state->settings.put(setting::CardSet, "001");
        painter = std::make_unique<TablePainter>(*state, *pictures);
        painter->setScreenSize(800, 600);
        painter->reloadCardImages();
        bool runningWhenPressed = false;
        QTimer::singleShot(150, [&] {
            runningWhenPressed = state->flags[Flag::WinningAnimation];
            QTest::mouseClick(table.get(), Qt::LeftButton, {}, QPoint(100, 100));
        });
        QElapsedTimer took;
        took.start();
        play("Festoons", 60);
        QVERIFY(runningWhenPressed);
        QVERIFY(took.elapsed() < 5000);
        QCOMPARE(table->presses, 0);
        QVERIFY(!state->flags[Flag::WinningAnimation]);
        painter.reset();
        state.reset();
    }

    // At the fastest speed the patterns draw without their waits per card; the
    // row pauses of "Left to right" and the 5 ms of "Lines" remain.
    void theFastestSpeedKeepsOnlyTheFixedPauses() {
        play("Left to right", 2, 0);
        QVERIFY(!host->waits.empty());
        int paused = 0;
        for (int w : host->waits) {
            QCOMPARE(w, 5);
            paused += w;
        }
        QVERIFY(paused >= 1400);  // two rows of 700 ms
        host->waits.clear();
        play("Lines", 0, 0);
        QVERIFY(!host->waits.empty());
        for (int w : host->waits) QCOMPARE(w, 5);

        host->waits.clear();
        play("Lines", 0, 50);
        QVERIFY(std::count(host->waits.begin(), host->waits.end(), 50) > 0);
        host->waits.clear();
        play("Open order", 0, 50);
        play("Circles", 0, 50);
        QVERIFY(std::count(host->waits.begin(), host->waits.end(), 25) > 0);
    }

    // --- The animated picture control ---------------------------------------------

    void framesWrapAndAnnounceTheirChange() {
        C_TBitmapAnimated control;
        QCOMPARE(control.size(), QSize(30, 30));
        control.setFrameCount(4);
        int changes = 0;
        control.onChangeFrame = [&](C_TBitmapAnimated&) { ++changes; };
        control.setFrame(-1);
        QCOMPARE(control.frame(), 3);
        control.setFrame(4);
        QCOMPARE(control.frame(), 0);
        control.setFrame(0);
        QCOMPARE(changes, 2);
        control.setFrame(6);
        QCOMPARE(control.frame(), 2);
    }

    void withoutLoopingItStopsAtTheEnd() {
        C_TBitmapAnimated control;
        control.setFrameCount(3);
        control.setInterval(1000);
        control.setLoop(false);
        control.setFrame(2);
        control.setPlay(true);
        std::vector<int> frames;
        while (control.play() && frames.size() < 10) {
            control.step();
            frames.push_back(control.frame());
        }
        QCOMPARE(frames, (std::vector<int>{0, 1, 2}));
        QVERIFY(!control.stepping());

        control.setReverse(true);
        control.setFrame(0);
        control.setPlay(true);
        frames.clear();
        while (control.play() && frames.size() < 10) {
            control.step();
            frames.push_back(control.frame());
        }
        QCOMPARE(frames, (std::vector<int>{2, 1, 0}));
    }

    void aTimerRunsOnlyWithAnInterval() {
        C_TBitmapAnimated control;
        control.setFrameCount(2);
        control.setPlay(true);
        QVERIFY(!control.stepping());
        control.setInterval(20);
        QVERIFY(control.stepping());
        QTRY_COMPARE(control.frame(), 1);
        control.setPlay(false);
        QVERIFY(!control.stepping());
    }

    // The strip's frame fills the control; its transparent colour shows the control's own.
    void theFrameIsPaintedWithTheControlsColour() {
        QWidget window;
        auto* control = new C_TBitmapAnimated(&window);
        QCOMPARE(control->grab().toImage().pixel(5, 5), qRgb(255, 255, 255));
        QImage strip(40, 10, QImage::Format_RGB32);
        strip.fill(Qt::red);
        strip.setPixel(25, 5, qRgb(0, 0, 255));
        control->resize(20, 99);
        control->setBitMap(strip);
        QCOMPARE(control->height(), 10);
        control->setFrameCount(2);
        control->setFrame(1);
        QCOMPARE(control->grab().toImage().pixel(5, 5), qRgb(0, 0, 255));
        QCOMPARE(control->grab().toImage().pixel(0, 0), qRgb(255, 0, 0));
        QPalette own = control->palette();
        own.setColor(control->backgroundRole(), QColor(10, 200, 30));
        control->setPalette(own);
        control->setTransparentColor(QColor(255, 0, 0));
        QCOMPARE(control->grab().toImage().pixel(0, 0), qRgb(10, 200, 30));
        QCOMPARE(control->grab().toImage().pixel(5, 5), qRgb(0, 0, 255));
        control->setBitMap(QImage());
        QCOMPARE(control->height(), 30);
    }
};

QTEST_MAIN(AnimationTest)
#include "AnimationTest.moc"
