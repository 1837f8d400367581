// The help window and the rules of built-in and customized games.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>

#include "engine/EngineInit.h"
#include "platform/Files.h"
#include "engine/SettingsFields.h"
#include "tests/support/TempFolder.h"
#include "ui/CustomRulesWindow.h"
#include "ui/HelpWindow.h"
#include "ui/QtHost.h"

using namespace tarvelle;

namespace {

// A customized record: id, name, base id, then the override line.
std::string customRecord(int id, const std::string& name, int base, const std::string& overrideText) {
    // The name is padded with spaces to 50 characters, so it must not be longer than 50, and the
    // base id is zero padded to 4 digits: base 1 gives "0001".
    std::string first = std::to_string(id) + name + std::string(50 - name.size(), ' ');
    first += std::string(4 - std::to_string(base).size(), '0') + std::to_string(base);
    std::string out = first + "\r\n" + overrideText + "\r\n";
    for (int i = 3; i <= 30; ++i) out += "\r\n";
    return out;
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempFolder> folder;
    std::unique_ptr<QtHost> host;
    std::unique_ptr<EngineState> state;

private slots:
    void init() {
        folder = std::make_unique<testing::TempFolder>();
        folder->write("GAMES.DAT", testing::builtGamesDat());
        folder->write("tarvelle.hlp", *files::readFile(TARVELLE_PROGRAM_DIR "/tarvelle.hlp"));
        // Three customized games: two on base 0 and one on base 1, each with its own override
        // line.
        folder->write("DATA/GAM_CUST.DAT", "[R-0301]\r\n" + customRecord(8000, "Easy Klondike", 0, "0030011") +
                                               customRecord(8001, "Endless Klondike", 0, "001-01") +
                                               customRecord(8002, "Open FreeCell", 1, "001001Z"));
        host = std::make_unique<QtHost>();
        state = std::make_unique<EngineState>(*host, folder->path(), folder->path());
        // Every test starts from a freshly read engine that includes the three customized games.
        QVERIFY(initialiseEngine(*state));
    }

    void theRulesOfABuiltInGameAreItsPage() {
        THelpWindow help(*state);
        help.showRules(12);
        // The rules topic is 3000 plus the game id: 12 gives 3012.
        QCOMPARE(help.currentTopic(), 3012);
        QVERIFY(help.page()->toPlainText().contains(QStringLiteral("Baker's Game")));
        QVERIFY(help.page()->toPlainText().contains(QStringLiteral("One deck of 52 cards.")));
        // -1 is the current game.
        state->settings.put(setting::GameId, "0007");
        // -1 reads the id from GameId, 7 here, so 3007.
        help.showRules(-1);
        QCOMPARE(help.currentTopic(), 3007);
    }

    void contentsAndIndexLeadToThePages() {
        THelpWindow help(*state);
        help.showContents();
        QCOMPARE(help.currentTopic(), 1);
        // The contents page links to the rules by topic number.
        QVERIFY(help.page()->toHtml().contains(QStringLiteral("topic:3001")));
        QTreeWidgetItem* golf = nullptr;
        for (QTreeWidgetItemIterator it(help.contents()); *it; ++it)
            if ((*it)->text(0) == QLatin1String("Golf")) golf = *it;
        QVERIFY(golf);
        QCOMPARE(golf->parent()->text(0), QStringLiteral("Simple games type"));
        // The filter "spider o" leaves a single entry, and Return opens its topic, 3016.
        help.indexFilter()->setText(QStringLiteral("spider o"));
        QCOMPARE(help.index()->count(), 1);
        QTest::keyClick(help.indexFilter(), Qt::Key_Return);
        QCOMPARE(help.currentTopic(), 3016);
    }

    void aCustomizedGameComparesItsRulesWithItsBase_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("custom");
        QTest::addColumn<QStringList>("base");
        QTest::newRow("three cards, one deal, king only")
            << 8000 << QStringList{"3", "0", "King only"} << QStringList{"1", "Unlimited", "King only"};
        QTest::newRow("unlimited deals, no fill choice")
            << 8001 << QStringList{"1", "Unlimited", "-"} << QStringList{"1", "Unlimited", "King only"};
        // FreeCell lets nobody customize its stock rules.
        QTest::newRow("a base without redeals to customize")
            << 8002 << QStringList{"-", "-", "-"} << QStringList{"-", "-", "Any card"};
    }
    void aCustomizedGameComparesItsRulesWithItsBase() {
        QFETCH(int, id);
        QFETCH(QStringList, custom);
        QFETCH(QStringList, base);
        // Index 0 of each column is the customized game, index 1 its base.
        const CustomRulesColumns c = customRulesColumns(*state, id, QStringLiteral("Chosen"));
        QCOMPARE((QStringList{c.cardsDealt[0], c.redeals[0], c.tableauSpaces[0]}), custom);
        QCOMPARE((QStringList{c.cardsDealt[1], c.redeals[1], c.tableauSpaces[1]}), base);
        TfrmCustomHelp window(*state, id, QStringLiteral("Chosen"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Help [Chosen]"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("pnlRedeals1"))->text(), custom[1]);
    }

    void theRulesButtonOpensTheBaseGamesPage() {
        THelpWindow help(*state);
        // The zero-delay timer runs once showRules has opened the custom help window modally, and
        // closes it from inside.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<TfrmCustomHelp*>(QApplication::activeModalWidget());
            QVERIFY(window);
            QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblGameFrom"))->text(), QStringLiteral("Klondike"));
            window->findChild<QPushButton*>(QStringLiteral("btnHelpStandard"))->click();
            window->accept();
        });
        // A customized game opens the comparison window first; its rules button leads to the page
        // of the base, Klondike, topic 3000.
        help.showRules(8000, QStringLiteral("Easy Klondike"));
        QCOMPARE(help.currentTopic(), 3000);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
