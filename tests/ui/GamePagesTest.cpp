// Every built-in game of the collection has its rules page in the help file
// and its preview picture in the resource library.
#include <QtTest>

#include "engine/EngineInit.h"
#include "engine/HeadlessHost.h"
#include "platform/HelpFile.h"
#include "table/ResourceLibrary.h"

using namespace tarvelle;

// Loads the real program folder, the help file and the resource library, and checks them against
// every game in the catalogue.
class GamePagesTest : public QObject {
    Q_OBJECT
private slots:
    void everyGameHasARulesPageAndAPreview() {
        const std::string folder = TARVELLE_PROGRAM_DIR "/";
        HeadlessHost host;
        // The program folder is used read-only; the second path points to the system temp folder.
        EngineState state(host, folder, QDir::tempPath().toStdString() + "/");
        QVERIFY(initialiseEngine(state));
        QVERIFY(!state.catalogue.gameList().empty());
        const auto help = readHelpFile(folder + "tarvelle.hlp");
        QVERIFY(help);
        ResourceLibrary library;
        QVERIFY(library.load(QString::fromStdString(folder + "TAR.RGF")));
        for (const GameListEntry& game : state.catalogue.gameList()) {
            // Rules topics are numbered from kRulesTopicBase plus the game id.
            const HelpTopic* page = help->find(kRulesTopicBase + game.id());
            QVERIFY2(page, game.name().c_str());
            QCOMPARE(page->title, game.name());
            // The preview name is GAME plus the id padded to 4 digits: id 7 gives "GAME0007".
            const QImage preview = library.bitmap(QStringLiteral("GAME%1").arg(game.id(), 4, 10, QLatin1Char('0')).toStdString());
            QVERIFY2(!preview.isNull(), game.name().c_str());
            // A preview smaller than 200 by 100 counts as missing.
            QVERIFY(preview.width() >= 200 && preview.height() >= 100);
        }
    }
};

QTEST_MAIN(GamePagesTest)
#include "GamePagesTest.moc"
