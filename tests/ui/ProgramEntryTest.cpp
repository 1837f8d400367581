// The program's start without a usable resource library or GAMES.DAT: the message, then the end.
#include <QtTest>

#include <QMessageBox>

#include "engine/EngineState.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ShownWindow.h"
#include "ui/MainWindow.h"
#include "ui/ProgramEntry.h"

using namespace tarvelle;

class ProgramEntryTest : public QObject {
    Q_OBJECT

    // Starts the program in the folder and returns the text of the message it shows, closing it.
    QString startAndReadMessage(const std::string& programFolder, bool& started) {
        QString text;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                box->accept();
            }
        });
        closer.start();
        Program program(programFolder, programFolder);
        started = program.start(false);
        return text;
    }

private slots:
    // TAR.RGF missing, foreign, cut short or garbled: the message, then the end.
    void missingOrBrokenLibraryEndsTheProgram_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("library");
        QFile built(QStringLiteral(TARVELLE_PROGRAM_DIR "/TAR.RGF"));
        QVERIFY(built.open(QIODevice::ReadOnly));
        const QByteArray whole = built.readAll();
        QByteArray garbled = whole;
        garbled.replace(8, 4, "\x7f\xff\xff\xf0");  // the tree far past the end
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("not a library") << true << QByteArray("not a resource library");
        QTest::newRow("cut in half") << true << whole.left(whole.size() / 2);
        QTest::newRow("all but the last byte") << true << whole.left(whole.size() - 1);
        QTest::newRow("garbled") << true << garbled;
    }
    void missingOrBrokenLibraryEndsTheProgram() {
        QFETCH(bool, present);
        QFETCH(QByteArray, library);
        testing::TempFolder folder;
        const std::string program = folder.path() + "Program Files/Tarvelle/";
        folder.write("Program Files/Tarvelle/GAMES.DAT", testing::builtGamesDat());
        if (present) folder.write("Program Files/Tarvelle/TAR.RGF", library.toStdString());
        bool started = true;
        const QString message = startAndReadMessage(program, started);
        QVERIFY(!started);
        QCOMPARE(message, QStringLiteral("Can't find/load ") + QString::fromStdString(program + "TAR.RGF").toLower());
    }

    // GAMES.DAT cut inside a game's record: the message of a missing file, then the end.
    void damagedGamesFileEndsTheProgram() {
        testing::TempFolder folder;
        const std::string games = testing::builtGamesDat();
        folder.write("GAMES.DAT", games.substr(0, games.size() / 2));
        QVERIFY(QFile::copy(QStringLiteral(TARVELLE_PROGRAM_DIR "/TAR.RGF"), QString::fromStdString(folder.file("TAR.RGF"))));
        bool started = true;
        const QString message = startAndReadMessage(folder.path(), started);
        QVERIFY(!started);
        QVERIFY2(message.startsWith(QStringLiteral("Cannot find file:")), qPrintable(message));
        QVERIFY(message.endsWith(QStringLiteral("or reinstall the program.")));
    }

    // The caption is the game's own: the windowing system appends a display
    // name, when the program sets one, to every window title.
    void theTitleIsTheGamesOwn() {
        testing::TempFolder folder;
        folder.write("GAMES.DAT", testing::builtGamesDat());
        folder.write("DATA/CFG.DAT", "[Preference]\r\nDeal_Animation=N\r\nMainWindowState_Maximized=N\r\nGame=0\r\n");
        QVERIFY(QFile::copy(QStringLiteral(TARVELLE_PROGRAM_DIR "/TAR.RGF"), QString::fromStdString(folder.file("TAR.RGF"))));
        Program program(folder.path(), folder.path());
        // The start offers the game played last; OK deals it.
        testing::TakeTheOfferedGame answer;
        QVERIFY(program.start(false));
        QTRY_VERIFY(program.state().flags[Flag::InProgress]);
        QVERIFY(program.window()->windowTitle().startsWith(QStringLiteral("Tarvelle [")));
        QVERIFY(program.window()->windowTitle().endsWith(QStringLiteral("]")));
        const QString name = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("unnamed"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("unnamed"));
        QCoreApplication::setApplicationName(name);
        program.state().flags.clear(Flag::InProgress);
        program.window()->close();
    }

    // A replacement cut short by a crash left its temporary file, and the
    // hi-score file is of an older version: the start removes the one, and
    // the first activation brings the other up to date.
    void theStartTidiesTheRecords() {
        testing::TempFolder folder;
        folder.write("GAMES.DAT", testing::builtGamesDat());
        folder.write("DATA/CFG.DAT", "[Preference]\r\nDeal_Animation=N\r\nMainWindowState_Maximized=N\r\nGame=0\r\n");
        folder.write("DATA/rpl7F3A.tmp", "half a file");
        folder.write("DATA/STAT_SCR.DAT", "[Version]\r\nVersion=0200\r\n[0000]\r\n01-01=000120\r\n");
        QVERIFY(QFile::copy(QStringLiteral(TARVELLE_PROGRAM_DIR "/TAR.RGF"), QString::fromStdString(folder.file("TAR.RGF"))));
        Program program(folder.path(), folder.path());
        testing::TakeTheOfferedGame answer;
        QVERIFY(program.start(false));
        QVERIFY(!QFile::exists(QString::fromStdString(folder.file("DATA/rpl7F3A.tmp"))));
        QTRY_VERIFY(program.state().flags[Flag::InProgress]);
        QCOMPARE(QString::fromStdString(folder.read("DATA/STAT_SCR.DAT")),
                 QStringLiteral("[Version]\r\nVersion=0300\r\n\r\n[0000]\r\n01-01=000120") + QString(77, u' ') +
                     QStringLiteral(" x\r\n"));
        program.state().flags.clear(Flag::InProgress);
        program.window()->close();
    }
};

QTEST_MAIN(ProgramEntryTest)
#include "ProgramEntryTest.moc"
