// tarvelle-previews: the preview picture of every game, "GAME" + its id in
// four digits, drawn by the table painter from a deal of the game on a
// library made without previews; the pictures and their rcc list go into a folder.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "engine/Dealing.h"
#include "engine/EngineInit.h"
#include "engine/HeadlessHost.h"
#include "engine/SettingsFields.h"
#include "platform/Numbers.h"
#include "table/Layout.h"
#include "table/LibraryPictures.h"
#include "table/ResourceLibrary.h"
#include "table/TablePainter.h"
#include "tools/rgf/ResourceFolder.h"

using namespace tarvelle;

namespace {

// The window the previews are drawn in, and the width they are scaled to.
constexpr int kWindowWidth = 800, kWindowHeight = 600;
constexpr int kPreviewWidth = 280;
// Every preview shows the same deal of its game.
constexpr const char* kGameNumber = "1";

// A main window of 800 x 600 whose table hooks go to the painter; no messages.
class PreviewHost : public HeadlessHost {
public:
    PreviewHost() : metrics(metricsForWindow(kWindowWidth, kWindowHeight)) {
        screenInfo.width = kWindowWidth;
        screenInfo.height = kWindowHeight;
        screenInfo.bitsPerPixel = 32;
    }
    void layOutTable() override {
        if (state) tarvelle::layOutTable(*state, metrics);
    }
    void reloadCardImages() override {
        if (view) view->reloadCardImages();
    }
    void clearTableImage() override {
        if (view) view->clearTableImage();
    }
    void drawDealtTable(bool animate) override {
        if (view) view->drawDealtTable(animate);
    }
    WindowMetrics metrics;
    EngineState* state = nullptr;
    TablePainter* view = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: tarvelle-previews PROGRAM-FOLDER LIBRARY.rgf OUTPUT-FOLDER QRC-FILE\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::string programFolder = std::string(argv[1]) + "/";
    ResourceLibrary library;
    if (!library.load(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "tarvelle-previews: cannot load %s\n", argv[2]);
        return 1;
    }
    const LibraryPictures pictures(library);
    // The settings of a first start, whatever the player's own DATA holds.
    const QString dataFolder = QString::fromLocal8Bit(argv[3]) + QStringLiteral("/data/");
    QDir(dataFolder).removeRecursively();
    QDir().mkpath(dataFolder);

    PreviewHost host;
    EngineState state(host, programFolder, dataFolder.toStdString());
    TablePainter view(state, pictures);
    host.state = &state;
    host.view = &view;
    view.setScreenSize(kWindowWidth, kWindowHeight);
    if (!initialiseEngine(state)) {
        std::fprintf(stderr, "tarvelle-previews: cannot start the engine on %s\n", argv[1]);
        return 1;
    }
    state.autoplayChecked = false;

    rgf::ResourceFolder folder(QString::fromLocal8Bit(argv[3]) + QStringLiteral("/resources"));
    for (const GameListEntry& entry : state.catalogue.gameList()) {
        const int id = entry.id();
        state.settings.put(setting::GameId, formatFixed(id, 4));
        state.settings.put(setting::GameName, entry.name());
        state.settings.put(setting::GameNumber, kGameNumber);
        StartOptions options;
        options.animate = false;
        options.newNumber = false;
        if (!prepareGame(state) || !startGame(state, options)) {
            std::fprintf(stderr, "tarvelle-previews: cannot deal %s\n", entry.name().c_str());
            return 1;
        }
        const QImage table = view.tableImage().copy(0, view.scrollPosition(), kWindowWidth, host.metrics.bottom + 1);
        const QImage preview =
            table.scaledToWidth(kPreviewWidth, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        folder.addBitmap(QStringLiteral("GAME%1").arg(id, 4, 10, QLatin1Char('0')), preview);
    }
    if (!folder.write(QString::fromLocal8Bit(argv[4]))) return 1;
    std::printf("tarvelle-previews: %d previews\n", folder.count());
    return 0;
}
