// The options dialog through the main window: each page changes what it
// shows at once, writes its keys to CFG.DAT and the settings record, and the
// next start shows the same; Apply, Cancel, the preview, the advanced options
// and the keyboard's way through the dialog.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

#include "engine/Configuration.h"
#include "engine/SettingsFields.h"
#include "platform/IniFile.h"
#include "table/BitmapAnimated.h"
#include "table/LibraryPictures.h"
#include "table/ResourceLibrary.h"
#include "table/TablePainter.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/ShownWindow.h"
#include "ui/Customize.h"
#include "ui/EngineActions.h"
#include "ui/MainWindow.h"
#include "ui/OptionValues.h"
#include "ui/OptionsAdvanced.h"
#include "ui/OptionsCommands.h"
#include "ui/Pointers.h"
#include "ui/SoundPlayer.h"
#include "ui/TablePreview.h"
#include "ui/TableWidget.h"
#include "ui/ToolBars.h"

using namespace tarvelle;
using testing::whenShown;

namespace {

// Messages are noted and answered yes; the sounds asked for are noted too.
class NotingHost : public testing::NotingHost {
public:
    // Only the word is kept, in the order asked for; the mode is ignored, so the tests compare
    // just the sequence of words.
    void playSound(std::string_view word, SoundMode) override { sounds.emplace_back(word); }
    std::vector<std::string> sounds;
};

// One run of the program on the folder: engine, main window and the library.
struct Run {
    // Members are built in declaration order, so host exists before the engine that takes it, the
    // engine before the actions, and the window last because it needs all three; reordering the
    // fields would hand a constructor an unbuilt object.
    explicit Run(const testing::TempFolder& folder, const ResourceLibrary& library)
        : state(host, folder.path(), folder.path()), actions(state), window(state, host, actions, library) {}
    // Records the messages and sounds of this run; a restart builds a new host, so anything
    // recorded is lost with the old run.
    NotingHost host;
    EngineState state;
    EngineActions actions;
    TfrmMain window;
};

// Looks a control up by its object name anywhere under the parent. It returns null after a warning
// that names the control, so a renamed control shows up in the log.
template <typename Control>
Control* child(QWidget& parent, const char* name) {
    auto* c = parent.findChild<Control*>(QString::fromLatin1(name));
    if (!c) qWarning("no control %s", name);
    return c;
}

// Presses the dialog's own OK button rather than accepting the dialog directly, so whatever the
// button's handler stores is exercised.
void clickOk(QDialog& d) { child<QPushButton>(d, "btnOK")->click(); }

// Walks every item of the tree depth first, folders and their children alike, and returns the
// first whose first column matches exactly, or null when none does.
QTreeWidgetItem* itemNamed(QTreeWidget* tree, const QString& caption) {
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == caption) return *it;
    return nullptr;
}

// Forces the alpha byte to opaque so that images with and without an alpha channel compare on
// their colour alone.
QRgb pixelOf(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000u; }

// A picture file of one colour, as a player might choose for the background.
void writePicture(const std::string& path, QColor colour) {
    // A 40 x 30 picture in one colour, so any pixel of a table or sample painted with it can be
    // checked against that colour.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    // QVERIFY in a void helper ends only this helper on failure, but the failure is still recorded
    // against the running test.
    QVERIFY(picture.save(QString::fromStdString(path), "BMP"));
}

}  // namespace

// The resource library and its pictures are loaded once for the whole case, while the temporary
// folder and the running program are rebuilt for every test function by init and dropped by
// cleanup.
class OptionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::TempFolder> folder;
    // Read by each run's window and by the expected samples the tests compare against.
    std::unique_ptr<ResourceLibrary> library;
    std::unique_ptr<LibraryPictures> pictures;
    // Replaced on every start, so the engine and window of one test never reach into the next.
    std::unique_ptr<Run> run;

    // Opens CFG.DAT afresh on each call, so it sees what is on disk right now. "(none)" marks a
    // key that is absent, which is not the same as a key stored empty.
    std::string preference(const char* key) const {
        return IniFile(folder->file("DATA/CFG.DAT")).readString(kPreferenceSection, key, "(none)");
    }
    // Refers to the record of the current run, so after restart it is the newly loaded record.
    SettingsRecord& settings() { return run->state.settings; }
    // A reference to the painter's current image; a caller that wants the table as it was must
    // copy it before the dialog repaints it.
    const QImage& table() { return run->window.painter().tableImage(); }

    // Builds a fresh run over the same folder and shows its window at 1000 x 740. It then checks
    // that a game is in progress, so every test starts from a dealt game.
    void start() {
        run = std::make_unique<Run>(*folder, *library);
        QVERIFY(testing::showStartedWindow(run->window, run->state, QSize(1000, 740)));
        testing::firstActivation(run->window, run->state);
        QVERIFY(run->state.flags[Flag::InProgress]);
    }
    // The old run is destroyed before the new one is built, so two engines and windows never exist
    // together over the same folder.
    void restart() {
        run.reset();
        start();
    }
    // The dialog opened by the Customize command, `step` done on it.
    void customize(std::function<void(TfrmCustomize&)> step, QAction* command = nullptr) {
        // The step is registered before the command fires, so it is in place when the dialog
        // appears; by default the Customize menu command opens the dialog, and the other tests
        // pass a popup command to open it on another page.
        whenShown<TfrmCustomize>(std::move(step));
        (command ? command : run->window.menu().mnuCustomize)->trigger();
    }

private slots:
    // Runs once before all the tests; a library that fails to load stops the whole case here.
    void initTestCase() {
        library = std::make_unique<ResourceLibrary>();
        QVERIFY(library->load(QStringLiteral(TARVELLE_PROGRAM_DIR "/TAR.RGF")));
        pictures = std::make_unique<LibraryPictures>(*library);
    }

    // Each test gets an empty folder holding built game data and a CFG.DAT that turns off the deal
    // animation, autoplay and quit confirmation and sets the card delay to 0. That delay is why
    // the speed bar starts at its fifth position below.
    void init() {
        folder = std::make_unique<testing::TempFolder>();
        folder->write("GAMES.DAT", testing::builtGamesDat());
        folder->write("DATA/CFG.DAT",
                      "[Preference]\r\nDeal_Animation=N\r\nSpeed_Move_Card=0\r\nAutoPlay=N\r\nConfirmQuitGame=N\r\n"
                      "Game=0\r\nGame_Name=Klondike\r\nWinning_Animations_Time=1\r\n");
        start();
    }
    // Destroys the run before the next init replaces the folder it reads and writes.
    void cleanup() { run.reset(); }

    // Each check box of the dialog writes its key to the file and its field to
    // the record, and the dialog of the next start shows it so.
    void everyCheckBoxWritesItsKey_data() {
        // One row per check box: its object name, its key in CFG.DAT and the record position of
        // its field.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("position");  // 0: the key has no field
        // True for a box whose tick stores the reverse of its state, as the sound box does: ticked
        // means sounds off.
        QTest::addColumn<bool>("storesTheOpposite");
        // The row takes the box's name, which keeps every row name unique and lets a failure name
        // its box.
        const auto row = [](const char* box, const char* key, int position, bool opposite = false) {
            QTest::newRow(box) << QString::fromLatin1(box) << QString::fromLatin1(key) << position << opposite;
        };
        row("chkTBLargeIcons", "ToolBar_Large", 0);
        row("chkTBFlatBtn", "ToolBar_Flat", 0);
        row("chkShowTime", "Show_Time", 66);
        row("chkShowScore", "Show_Score", 136);
        row("chkShowToolTips", "Show_ToolTips", 244);
        row("chkVertScrollBar", "VertScrollBar", 243);
        row("chkPilesSize", "ShowPilesSize", 245);
        row("chkMainPopupMenu", "Show_Main_PopUp_Menu", 253);
        row("chkScaleToWindow", "Scale_To_Window", 254);
        row("chkRightFoundations", "RightClick_To_Foundations", 247);
        row("chkRightTableaus", "RightClick_To_Tableaus", 248);
        row("chkDoubleFoundations", "DoubleClick_To_Foundations", 249);
        row("chkDoubleTableaus", "DoubleClick_To_Tableaus", 251);
        row("chkRandomCard", "Random_Card", 187);
        row("chkRandomDeck", "Random_Deck", 188);
        row("chkFadeBackground", "Fade_Background", 135);
        row("chkRandomBackground", "Random_Background", 152);
        row("chkAutomaticFaceUp", "Automatic_FaceUp", 239);
        row("chkRedealAnimation", "Redeal_Animation", 242);
        row("chkDealAnimation", "Deal_Animation", 241);
        row("chkShadowed", "Cards_Shadowed", 178);
        row("chkIrregularPiles", "Piles_TT", 179);
        row("chkAnimated", "Cards_Animate", 67);
        row("chkSoundsEnabled", "Sounds_Enabled", 141, true);
    }
    // Each box is flipped from whatever it shows at first, so the test works whether the default
    // is ticked or not.
    void everyCheckBoxWritesItsKey() {
        QFETCH(QString, box);
        QFETCH(QString, key);
        QFETCH(int, position);
        QFETCH(bool, storesTheOpposite);
        bool ticked = false;
        customize([&](TfrmCustomize& d) {
            auto* check = d.findChild<QCheckBox*>(box);
            QVERIFY(check);
            ticked = !check->isChecked();
            check->setChecked(ticked);
            clickOk(d);
        });
        // Worked through for the sound box: ticking it gives ticked true against storesTheOpposite
        // true, so "N" is expected; every other box ticked expects "Y".
        const std::string stored = ticked != storesTheOpposite ? "Y" : "N";
        QCOMPARE(preference(key.toLatin1().constData()), stored);
        // Rows with position 0 write only the file, so the record is checked just for boxes that
        // own a field.
        if (position > 0) QCOMPARE(settings().get(position, 1), stored);

        // After the restart the record is loaded from the file, and the reopened dialog must show
        // the box as it was left.
        restart();
        if (position > 0) QCOMPARE(settings().get(position, 1), stored);
        customize([&](TfrmCustomize& d) { QCOMPARE(d.findChild<QCheckBox*>(box)->isChecked(), ticked); });
    }

    // The general page is in force as soon as OK closes the dialog.
    void theGeneralPageChangesTheWindowAtOnce() {
        // Built from the same library cursors as the window, so the cursor expected for a number
        // can be compared image to image.
        const PointerShapes shapes([this](std::string_view name) { return library->cursor(name); });
        customize([](TfrmCustomize& d) {
            child<QCheckBox>(d, "chkTBLargeIcons")->setChecked(true);
            child<QCheckBox>(d, "chkShowTime")->setChecked(false);
            child<QCheckBox>(d, "chkShowScore")->setChecked(false);
            // Registered inside the first step, before the pointers button is pressed, so it is in
            // place when that nested dialog appears.
            whenShown<TfrmPointers>([](TfrmPointers& p) {
                // Row 3 of the list is stored as cursor "13", as the checks below expect.
                p.findChild<QListWidget*>(QStringLiteral("lvCursors"))->setCurrentRow(3);
                p.accept();
            });
            // The pointer dialog closes with accept before OK is pressed here, so its choice
            // belongs to the same OK as the check boxes.
            child<QPushButton>(d, "btnPointers")->click();
            clickOk(d);
        });
        TfrmMain& w = run->window;
        // Large icons shows the large tool bar and hides the small one; both are checked so that
        // having both visible would also fail.
        QVERIFY(w.largeToolBar()->isVisible());
        QVERIFY(!w.smallToolBar()->isVisible());
        QVERIFY(!w.timePanel()->isVisible());
        QVERIFY(!w.scorePanel()->isVisible());
        QCOMPARE(preference("Cursor"), std::string("13"));
        QCOMPARE(settings().get(setting::Cursor), std::string("13"));
        // Pixmaps are compared as images, since two pixmaps of the same picture need not compare
        // equal.
        QCOMPARE(w.table()->cursor().pixmap().toImage(), shapes.shape(13).pixmap().toImage());

        restart();
        QVERIFY(run->window.largeToolBar()->isVisible());
        QVERIFY(!run->window.timePanel()->isVisible());
        QCOMPARE(run->window.table()->cursor().pixmap().toImage(), shapes.shape(13).pixmap().toImage());
    }

    // Cards: Apply shows the set on the table, Cancel puts the table back as
    // it was, OK keeps the set chosen.
    void theCardSetIsAppliedCancelledAndKept() {
        // Copied now, because table() refers to the painter's image that Apply is about to
        // repaint.
        const QImage before = table().copy();
        customize([this](TfrmCustomize& d) {
            // The card set command opens the dialog on the Cards page with the first sample
            // ticked, the set "001" of the starting file.
            QCOMPARE(d.pages()->currentIndex(), static_cast<int>(TfrmCustomize::Cards));
            QVERIFY(d.cardSample(0)->isChecked());
            d.cardSample(5)->click();
            child<QPushButton>(d, "btnApply")->click();
            // Apply is in force at once: sample 5 gives cards 59 wide, against 71 for the starting
            // set, and its faces are those of set "003".
            QCOMPARE(run->state.cardWidth, 59);
            QCOMPARE(run->window.painter().cardImages().face(0), sampleFace(*pictures, "003", 'M', 0));
            // Cancel after an Apply must restore the width, the record and every pixel of the
            // table, not just close the dialog.
            child<QPushButton>(d, "btnCancel")->click();
        }, run->window.menu().popChangeCardSet);
        QCOMPARE(run->state.cardWidth, 71);
        QCOMPARE(settings().get(setting::CardSet), std::string("001"));
        QCOMPARE(table(), before);

        customize([](TfrmCustomize& d) {
            d.cardSample(1)->click();
            clickOk(d);
        }, run->window.menu().popChangeCardSet);
        // The second sample stores both its set and its size letter; the record keeps only the
        // set.
        QCOMPARE(preference("Card"), std::string("002"));
        QCOMPARE(preference("Card_Size"), std::string("B"));
        QCOMPARE(settings().get(setting::CardSet), std::string("002"));
        // Face 11 is checked, not only face 0, so more than the first picture of the new set must
        // be loaded.
        QCOMPARE(run->window.painter().cardImages().face(11), sampleFace(*pictures, "002", 'B', 11));

        restart();
        // The restarted window loads the set from the file, so the same face must come back.
        QCOMPARE(run->window.painter().cardImages().face(11), sampleFace(*pictures, "002", 'B', 11));
        customize([](TfrmCustomize& d) { QVERIFY(d.cardSample(1)->isChecked()); });
    }

    // Decks: the chosen back names the sample and is the table's back.
    void theCardBackIsChosenFromTheTree() {
        // The deck command opens the dialog on the Decks page with "Plaiting 1" as the starting
        // back.
        customize([](TfrmCustomize& d) {
            QCOMPARE(d.pages()->currentIndex(), static_cast<int>(TfrmCustomize::Decks));
            QCOMPARE(d.backTree()->currentItem()->text(0), QStringLiteral("Plaiting 1"));
            d.backTree()->setCurrentItem(itemNamed(d.backTree(), QStringLiteral("Horse")));
            // The label under the tree follows the current item at once, before OK.
            QCOMPARE(child<QLabel>(d, "lblCardBack")->text(), QStringLiteral("Horse"));
            clickOk(d);
        }, run->window.menu().popChangeDeck);
        // The file stores the back without padding, "27", while the record holds it as three
        // digits, "027".
        QCOMPARE(preference("Back_Card"), std::string("27"));
        QCOMPARE(settings().get(setting::BackCard), std::string("027"));
        // The expected back is converted so that both images share one format before comparing.
        QCOMPARE(run->window.painter().cardImages().back(),
                 sampleBack(*pictures, 27, 'B').convertToFormat(QImage::Format_ARGB32_Premultiplied));
        restart();
        customize([](TfrmCustomize& d) { QCOMPARE(d.backTree()->currentItem()->text(0), QStringLiteral("Horse")); });
    }

    // Backgrounds: the keys each kind of node writes, and the table painted so.
    void theBackgroundNodesWriteTheirKeys_data() {
        // For each node: the values the four background keys must hold and the colour expected at
        // the table's top-left corner.
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("bitmap");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("isDefault");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<uint>("topLeft");  // the table's top-left pixel afterwards
        // The marble's own first pixel, forced opaque, is what a table painted with it must show
        // at its corner.
        const QRgb marble = pictures->picture("B273").pixel(0, 0) | 0xFF000000u;
        // The fixed green row expects the table's corner to be qRgb(0, 128, 0).
        QTest::newRow("Green") << "Green" << "0" << "32768" << "N" << "-2147483633" << uint(qRgb(0, 128, 0));
        QTest::newRow("White marble") << "White marble" << "273" << "0" << "N" << "-2147483633" << uint(marble);
        // The custom colour packs red low, then green, then blue: 40 + (50 << 8) + (200 << 16) =
        // 40 + 12800 + 13107200 = 13120040, since << binds tighter than |.
        QTest::newRow("custom colour") << "(Custom color)" << "0" << "0" << "N" << QString::number(40 | 50 << 8 | 200 << 16)
                                       << uint(qRgb(40, 50, 200));
        // Choosing a folder node rather than a background stores the default, and the table shows
        // the default green of (0, 0x60, 0).
        QTest::newRow("a folder: the default") << "Colors" << "0" << "0" << "Y" << "-2147483633" << uint(qRgb(0, 0x60, 0));
    }
    // Each row picks its node, then checks the dialog's sample, the four keys, the record and the
    // table before and after a restart.
    void theBackgroundNodesWriteTheirKeys() {
        QFETCH(QString, node);
        QFETCH(QString, bitmap);
        QFETCH(QString, fixed);
        QFETCH(QString, isDefault);
        QFETCH(QString, colour);
        QFETCH(uint, topLeft);
        customize([&](TfrmCustomize& d) {
            QCOMPARE(d.pages()->currentIndex(), static_cast<int>(TfrmCustomize::Backgrounds));
            // The first start shows the fixed green.
            QCOMPARE(d.backgroundTree()->currentItem()->text(0), QStringLiteral("Green"));
            // Replaces the colour dialog, so no window opens and the custom colour is always (40,
            // 50, 200).
            d.chooseColour = [](const QColor&) { return std::optional<QColor>(QColor(40, 50, 200)); };
            d.backgroundTree()->setCurrentItem(itemNamed(d.backgroundTree(), node));
            auto* colours = child<QPushButton>(d, "btnColors");
            // The colour button is usable only on the custom colour node; for every other row it
            // stays unpressed.
            QCOMPARE(colours->isEnabled(), node == QLatin1String("(Custom color)"));
            if (colours->isEnabled()) colours->click();
            // The sample shows what the table will show.
            QCOMPARE(pixelOf(d.backgroundPreview()->image(), 0, 0), QRgb(topLeft));
            clickOk(d);
        }, run->window.menu().popChangeBackground);
        // Every row writes all four keys, so a key left over from the previous choice would show
        // here.
        QCOMPARE(preference("Background_bmp"), bitmap.toStdString());
        QCOMPARE(preference("Background_Fixed_Col"), fixed.toStdString());
        QCOMPARE(preference("Background_Def"), isDefault.toStdString());
        QCOMPARE(preference("Background_Col"), colour.toStdString());
        QCOMPARE(settings().get(setting::BackgroundBitmap), bitmap.toStdString());
        QCOMPARE(settings().get(setting::BackgroundDefault), isDefault.toStdString());
        QCOMPARE(pixelOf(table(), 0, 0), QRgb(topLeft));
        // After the restart the table is painted from the file alone.
        restart();
        QCOMPARE(pixelOf(table(), 0, 0), QRgb(topLeft));
    }

    // The player's pictures: added, numbered, deleted with a question, chosen,
    // and a picture gone from the disk falls back to the default once.
    void thePlayersPicturesAreKeptInTheirSection() {
        // Both pictures sit in the test folder, so they vanish with it.
        const std::string first = folder->file("first.bmp"), second = folder->file("second.bmp");
        writePicture(first, QColor(200, 10, 10));
        writePicture(second, QColor(10, 10, 200));
        // Read through one IniFile while the dialog is open, to show that each add and delete
        // reaches the file before OK.
        const IniFile ini(folder->file("DATA/CFG.DAT"));
        customize([&](TfrmCustomize& d) {
            // Held through a shared pointer because the lambda is non-mutable and copied into the
            // dialog's function; through the pointer each call can still remove the name it hands
            // out, and every copy sees the same list.
            auto chosen = std::make_shared<std::vector<std::string>>(std::vector<std::string>{first, second});
            d.choosePicture = [chosen](const QString&) {
                const std::string next = chosen->front();
                chosen->erase(chosen->begin());
                return QString::fromStdString(next);
            };
            // The add button takes the first name, the folder's double click the second, so both
            // ways of adding are exercised.
            child<QPushButton>(d, "btnAddBackground")->click();
            // The second comes by the folder's double click.
            QTreeWidgetItem* customized = itemNamed(d.backgroundTree(), QStringLiteral("Customized"));
            emit d.backgroundTree()->itemDoubleClicked(customized, 0);
            QCOMPARE(customized->childCount(), 2);
            // Pictures are numbered from Background000 in the order added, each stored in its
            // caption form, and the last one added becomes the current item.
            QCOMPARE(ini.readString("Customized backgrounds", "Background000", ""), customizedCaption(first));
            QCOMPARE(ini.readString("Customized backgrounds", "Background001", ""), customizedCaption(second));
            QCOMPARE(d.backgroundTree()->currentItem()->text(0), QString::fromStdString(customizedCaption(second)));

            d.backgroundTree()->setCurrentItem(customized->child(0));
            d.backgroundTree()->setFocus();
            // Delete is sent as a key to the focused tree; the host answers its question yes, and
            // the message is checked word for word.
            QTest::keyClick(d.backgroundTree(), Qt::Key_Delete);
            QCOMPARE(run->host.messages, std::vector<std::string>{"Are you sure you want to delete this background?"});
            // After the first is deleted, the one left is renumbered to Background000, so the keys
            // stay numbered from zero without gaps.
            QCOMPARE(ini.readKeys("Customized backgrounds"), std::vector<std::string>{"Background000"});
            QCOMPARE(ini.readString("Customized backgrounds", "Background000", ""), customizedCaption(second));
            QCOMPARE(d.backgroundTree()->currentItem()->text(0), QString::fromStdString(customizedCaption(second)));
            // The current item moves to the remaining picture, and the sample shows its blue.
            QCOMPARE(pixelOf(d.backgroundPreview()->image(), 5, 5), qRgb(10, 10, 200));
            clickOk(d);
        }, run->window.menu().popChangeBackground);
        // The chosen picture is stored by its full path, not by its caption.
        QCOMPARE(preference("Customized_Background"), second);
        QCOMPARE(settings().get(setting::HasCustomizedBackground), std::string("Y"));
        QCOMPARE(pixelOf(table(), 0, 0), qRgb(10, 10, 200));

        // The chosen file is removed from the disk before the next start; messages are cleared
        // first so only those of the restart are counted.
        QVERIFY(std::remove(second.c_str()) == 0);
        run->host.messages.clear();
        restart();
        QCOMPARE(run->host.messages, std::vector<std::string>{"Customized background image not found: " + second});
        // The start that finds the file gone stores an empty name, which preference() returns as
        // an empty string rather than "(none)", and falls back to the default background.
        QCOMPARE(preference("Customized_Background"), std::string());
        QCOMPARE(preference("Background_Def"), std::string("Y"));
        QCOMPARE(pixelOf(table(), 0, 0), qRgb(0, 0x60, 0));
    }

    // Animations: the track bar's positions and their stored delays, the time
    // field, and the winning animation chosen.
    void theSpeedPositionsStoreTheirDelays_data() {
        // Positions 1 to 5 of the speed bar and the delay each stores: slow is 50, fast is 0.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("stored");
        QTest::newRow("slow") << 1 << "50";
        QTest::newRow("2") << 2 << "25";
        QTest::newRow("3") << 3 << "10";
        QTest::newRow("4") << 4 << "3";
        QTest::newRow("fast") << 5 << "0";
    }
    // Each row sets one position, presses OK and checks the file, the record and the position
    // shown after a restart.
    void theSpeedPositionsStoreTheirDelays() {
        QFETCH(int, position);
        QFETCH(QString, stored);
        customize([&](TfrmCustomize& d) {
            auto* speed = child<QSlider>(d, "trbSpeed");
            QCOMPARE(speed->value(), 5);  // the test's own delay is 0
            // The bar starts at 5, so for the fast row it is first moved to 1; otherwise setting 5
            // would change nothing and signal nothing.
            speed->setValue(position == 5 ? 1 : position);
            speed->setValue(position);
            clickOk(d);
        });
        QCOMPARE(preference("Speed_Move_Card"), stored.toStdString());
        QCOMPARE(settings().get(setting::SpeedMoveCard), stored.toStdString());
        restart();
        // The delay read back from the file must give the same position again.
        customize([&](TfrmCustomize& d) { QCOMPARE(child<QSlider>(d, "trbSpeed")->value(), position); });
    }

    // The list of winning animations, how "(None)" disables the preview and the time field, and
    // the time typed into the spin box.
    void theWinningAnimationIsChosenWithItsTime() {
        customize([](TfrmCustomize& d) {
            auto* animation = child<QComboBox>(d, "cboWinningAnim");
            auto* time = child<QSpinBox>(d, "edtWinningTime");
            auto* preview = child<QPushButton>(d, "btnPreview");
            QStringList names;
            // The whole list is compared in order, so an added, dropped or moved entry fails.
            for (int i = 0; i < animation->count(); ++i) names << animation->itemText(i);
            QCOMPARE(names, (QStringList{"(Random)", "Festoons", "Circles", "Lines", "Open order", "Left to right",
                                         "Up to down", "(None)"}));
            animation->setCurrentText(QStringLiteral("(None)"));
            QVERIFY(!preview->isEnabled());
            QVERIFY(!time->isEnabled());
            animation->setCurrentText(QStringLiteral("Circles"));
            QVERIFY(preview->isEnabled());
            QVERIFY(time->isEnabled());
            // Typing 0 gives ten seconds.
            auto* field = time->findChild<QLineEdit*>();
            // Text is typed into the spin box's line edit, so the value comes from typing rather
            // than from setValue.
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("0"));
            QCOMPARE(time->value(), 10);
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("45"));
            clickOk(d);
        });
        // The animation is stored by its name and the time by its number of seconds.
        QCOMPARE(preference("Winning_Animations"), std::string("Circles"));
        QCOMPARE(preference("Winning_Animations_Time"), std::string("45"));
        // winningAnimationChoice reads the record, so the name is also checked through what the
        // engine uses.
        QCOMPARE(winningAnimationChoice(settings()).name, std::string("Circles"));
        restart();
        customize([](TfrmCustomize& d) {
            QCOMPARE(child<QComboBox>(d, "cboWinningAnim")->currentText(), QStringLiteral("Circles"));
            QCOMPARE(child<QSpinBox>(d, "edtWinningTime")->value(), 45);
        });
    }

    // The preview hides the dialog, plays at the track bar's speed until a
    // key stops it, and shows the same dialog again with its choices.
    void thePreviewPlaysBetweenTwoShowings() {
        // Copied before the preview deals its cards, to prove afterwards that the table came back
        // unchanged.
        const QImage before = table().copy();
        bool ran = false;
        std::string speedDuring;
        int showings = 0;
        // Declared as a std::function so the lambda can register itself again for the second
        // showing; capturing step by reference works because the function object exists before it
        // is first called.
        std::function<void(TfrmCustomize&)> step = [&](TfrmCustomize& d) {
            ++showings;
            // The first showing sets the choices and starts the preview; the second checks what
            // came back.
            if (showings == 1) {
                d.pages()->setCurrentIndex(TfrmCustomize::Animations);
                child<QComboBox>(d, "cboWinningAnim")->setCurrentText(QStringLiteral("Open order"));
                // A time of 300 seconds keeps the preview running until the key stops it, not
                // until its time runs out.
                child<QSpinBox>(d, "edtWinningTime")->setValue(300);
                child<QSlider>(d, "trbSpeed")->setValue(2);
                // The timer fires while the preview runs, notes the flag and the delay then in
                // force, and sends Space to the table to stop it.
                QTimer::singleShot(200, [&] {
                    ran = run->state.flags[Flag::WinningAnimation];
                    speedDuring = settings().get(setting::SpeedMoveCard);
                    QTest::keyClick(run->window.table(), Qt::Key_Space);
                });
                // Registered before the preview button, so the same step runs again when the
                // dialog is shown once more.
                whenShown<TfrmCustomize>(step);
                child<QPushButton>(d, "btnPreview")->click();
                return;
            }
            // Shown again as it was left, nothing stored.
            QCOMPARE(d.pages()->currentIndex(), static_cast<int>(TfrmCustomize::Animations));
            QCOMPARE(child<QComboBox>(d, "cboWinningAnim")->currentText(), QStringLiteral("Open order"));
            QCOMPARE(preference("Winning_Animations"), std::string("(none)"));
            child<QPushButton>(d, "btnCancel")->click();
        };
        customize(step);
        QCOMPARE(showings, 2);
        QVERIFY(ran);
        // During the preview the delay of position 2, "25", is in force; afterwards the record
        // holds 0 again, since Cancel stored nothing.
        QCOMPARE(speedDuring, std::string("25"));
        QCOMPARE(settings().get(setting::SpeedMoveCard), std::string("0"));
        QVERIFY(!run->state.flags[Flag::WinningAnimation]);
        // The cards of the preview are gone with the dialog.
        QCOMPARE(table(), before);
    }

    // The preview of the three card effects follows the box entered or ticked.
    void theCardEffectsShowTheirPreview() {
        // Each check box swaps the picture shown beside it, and the animated box switches between
        // two playing animations.
        customize([](TfrmCustomize& d) {
            d.pages()->setCurrentIndex(TfrmCustomize::Animations);
            auto* shadowed = child<QCheckBox>(d, "chkShadowed");
            auto* irregular = child<QCheckBox>(d, "chkIrregularPiles");
            auto* animated = child<QCheckBox>(d, "chkAnimated");
            shadowed->setChecked(false);
            QCOMPARE(d.animationPicture()->property("picture").toString(), QStringLiteral("CARD_WITHOUT_SHADOW"));
            irregular->setChecked(true);
            QCOMPARE(d.animationPicture()->property("picture").toString(), QStringLiteral("CARD_IRR_PILES_YES"));
            // The animated-yes widget is hidden while the box is still ticked from the start,
            // until the box is next changed.
            QVERIFY(!d.animatedYes()->isVisibleTo(&d));
            animated->setChecked(false);
            // Unticking shows and plays the "no" animation while the "yes" one is hidden and
            // stopped; ticking again swaps them.
            QVERIFY(d.animatedNo()->isVisibleTo(&d) && d.animatedNo()->play());
            QVERIFY(!d.animatedYes()->isVisibleTo(&d) && !d.animatedYes()->play());
            animated->setChecked(true);
            QVERIFY(d.animatedYes()->isVisibleTo(&d) && d.animatedYes()->play());
            QVERIFY(!d.animatedNo()->play());
            // The dialog is made active so that setFocus delivers a focus event; the picture then
            // follows the box entered, not the last one ticked.
            QApplication::setActiveWindow(&d);
            QVERIFY(QTest::qWaitForWindowActive(&d));
            shadowed->setFocus();
            QCOMPARE(d.animationPicture()->property("picture").toString(), QStringLiteral("CARD_WITHOUT_SHADOW"));
        });
    }

    // Sounds: the master switch keeps the events' own switches; an event is
    // switched off by its button; the play and stop buttons ask for their words.
    void theSoundSwitchesAndTheirPreview() {
        // The sound tree, its on and off buttons, the play and stop buttons, and the master switch
        // ticked over an event already switched off.
        customize([this](TfrmCustomize& d) {
            d.pages()->setCurrentIndex(TfrmCustomize::Sounds);
            QTreeWidgetItem* undo = itemNamed(d.soundTree(), QStringLiteral("Undo"));
            d.soundTree()->setCurrentItem(undo);
            auto* enable = child<QPushButton>(d, "btnEnableSound");
            auto* disable = child<QPushButton>(d, "btnDisableSound");
            // For an event that is on only the off button is usable; after the click the two swap.
            QVERIFY(!enable->isEnabled() && disable->isEnabled());
            disable->click();
            QVERIFY(enable->isEnabled() && !disable->isEnabled());
            // Only the icon of the event switched off goes dark; icon 2 is still lit.
            QVERIFY(!d.soundIconOn(3));
            QVERIFY(d.soundIconOn(2));
            child<QPushButton>(d, "btnPlaySound")->click();
            child<QPushButton>(d, "btnStopSound")->click();
            // Play asks for the selected event's word and Stop for a word of its own; both are
            // checked in order.
            QCOMPARE(run->host.sounds, (std::vector<std::string>{"Undo", "_t1dz"}));

            auto* silent = child<QCheckBox>(d, "chkSoundsEnabled");
            // Ticking the master box silences all sounds: the tree, every icon and all four
            // buttons turn off.
            silent->setChecked(true);
            QVERIFY(!d.soundTree()->isEnabled());
            QVERIFY(!d.soundIconOn(2));
            for (const char* b : {"btnEnableSound", "btnDisableSound", "btnPlaySound", "btnStopSound"})
                QVERIFY(!child<QPushButton>(d, b)->isEnabled());
            clickOk(d);
        });
        // The ticked master box stores "N", while each event keeps its own switch, "N" for Undo
        // and "Y" for Restart.
        QCOMPARE(preference("Sounds_Enabled"), std::string("N"));
        QCOMPARE(preference("Sounds_Undo"), std::string("N"));
        QCOMPARE(preference("Sounds_Restart"), std::string("Y"));
        QCOMPARE(settings().get(setting::SoundsUndo), std::string("N"));
        QCOMPARE(settings().get(setting::SoundsRestart), std::string("Y"));
        restart();
        // After the restart, unticking the master box brings the icons back as they were: Undo
        // still off, the other on.
        customize([](TfrmCustomize& d) {
            child<QCheckBox>(d, "chkSoundsEnabled")->setChecked(false);
            QVERIFY(!d.soundIconOn(3));
            QVERIFY(d.soundIconOn(2));
        });
    }

    // The advanced options reach the file with the dialog's OK, and the undo
    // policy turns the commands off at once; their Cancel changes nothing.
    void theAdvancedOptionsAreStagedUntilOk() {
        // Two openings of the advanced dialog: OK stages its choices, a second opening shows them
        // and is cancelled.
        customize([this](TfrmCustomize& d) {
            whenShown<TfrmOptionsAdvanced>([](TfrmOptionsAdvanced& a) {
                child<QCheckBox>(a, "chkConfirmOnExit")->setChecked(true);
                child<QCheckBox>(a, "chkShowTipsOfTheDay")->setChecked(true);
                child<QRadioButton>(a, "rgUndoOptions2")->setChecked(true);
                auto* later = child<QComboBox>(a, "cboSaveAndExitNone");
                // The signal choice disables the later combo box and the none choice enables it;
                // index 1 is what ConfirmSaveAndExitType then stores.
                child<QRadioButton>(a, "rbSaveAndExitSignal")->setChecked(true);
                QVERIFY(!later->isEnabled());
                child<QRadioButton>(a, "rbSaveAndExitNone")->setChecked(true);
                QVERIFY(later->isEnabled());
                later->setCurrentIndex(1);
                clickOk(a);
            });
            child<QPushButton>(d, "btnAdvanced")->click();
            // After the advanced OK the file still lacks the key, so the choices wait for the main
            // dialog's OK.
            QCOMPARE(preference("ConfirmQuit"), std::string("(none)"));
            whenShown<TfrmOptionsAdvanced>([](TfrmOptionsAdvanced& a) {
                QVERIFY(child<QRadioButton>(a, "rgUndoOptions2")->isChecked());
                child<QCheckBox>(a, "chkConfirmQuitGame")->setChecked(true);
                // A change made before Cancel is dropped, so ConfirmQuitGame keeps the "N" of the
                // starting file.
                a.reject();
            });
            child<QPushButton>(d, "btnAdvanced")->click();
            clickOk(d);
        });
        QCOMPARE(preference("ConfirmQuit"), std::string("Y"));
        QCOMPARE(preference("Tips_StartUp"), std::string("Y"));
        // Undo option 2 is stored as "2", and the Undo command is disabled at once and again after
        // the restart.
        QCOMPARE(preference("Undo_Enabled"), std::string("2"));
        QCOMPARE(preference("ConfirmSaveAndExit"), std::string("N"));
        QCOMPARE(preference("ConfirmSaveAndExitType"), std::string("1"));
        QCOMPARE(preference("ConfirmQuitGame"), std::string("N"));
        QCOMPARE(settings().get(setting::UndoPolicy), std::string("2"));
        QVERIFY(!run->window.menu().mnuUndo->isEnabled());
        restart();
        QVERIFY(!run->window.menu().mnuUndo->isEnabled());
    }

    // Every control can be reached from the keyboard: the sound switch, the
    // card speed and the card sets by their access keys among them.
    void everyControlHasItsAccessKey() {
        // Checks access keys on buttons, tab captions and labelled controls, then drives some by
        // keyboard.
        customize([](TfrmCustomize& d) {
            for (QAbstractButton* b : d.findChildren<QAbstractButton*>()) {
                // OK, Cancel, the card samples, the tab bar's own scroll buttons and buttons
                // without text are left out of the check.
                if (b->objectName() == QLatin1String("btnOK") || b->objectName() == QLatin1String("btnCancel") ||
                    qobject_cast<CardSample*>(b) || b->parent() == d.pages()->tabBar() || b->text().isEmpty())
                    continue;
                QVERIFY2(b->text().contains(QLatin1Char('&')), qPrintable(b->text()));
            }
            for (int i = 0; i < d.pages()->count(); ++i) QVERIFY(d.pages()->tabText(i).contains(QLatin1Char('&')));
            // A control counts as reachable when some label with an access key names it as its
            // buddy.
            QSet<QWidget*> labelled;
            for (QLabel* l : d.findChildren<QLabel*>())
                if (l->buddy() && l->text().contains(QLatin1Char('&'))) labelled.insert(l->buddy());
            // Controls without captions of their own that must be reached through their labels,
            // the first card sample among them.
            for (QWidget* w : {static_cast<QWidget*>(child<QSlider>(d, "trbSpeed")), child<QWidget>(d, "cboWinningAnim"),
                               child<QWidget>(d, "edtWinningTime"), child<QWidget>(d, "trvCardBack"),
                               child<QWidget>(d, "trvBackGround"), child<QWidget>(d, "trvSounds"),
                               static_cast<QWidget*>(d.cardSample(0))})
                QVERIFY2(labelled.contains(w), qPrintable(w->objectName()));

            // Alt+D on the sounds page, Alt+P and the arrows on the animations page,
            // Alt+E and the arrows among the card sets.
            QApplication::setActiveWindow(&d);
            // The dialog must be active for Alt keys and focus to reach it.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            d.pages()->setCurrentIndex(TfrmCustomize::Sounds);
            // Alt+D ticks the master sound box, so "N" is stored for sounds.
            QTest::keyClick(&d, Qt::Key_D, Qt::AltModifier);
            // A button's access key clicks it the way a press of the mouse does, a moment later.
            QTRY_VERIFY(child<QCheckBox>(d, "chkSoundsEnabled")->isChecked());
            d.pages()->setCurrentIndex(TfrmCustomize::Animations);
            QTest::keyClick(&d, Qt::Key_P, Qt::AltModifier);
            auto* speed = child<QSlider>(d, "trbSpeed");
            // Alt+P moves the focus to the speed bar; Left takes it from 5 to 4, stored as a delay
            // of 3.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(speed));
            QTest::keyClick(speed, Qt::Key_Left);
            QCOMPARE(speed->value(), 4);
            d.pages()->setCurrentIndex(TfrmCustomize::Cards);
            // Alt+E reaches the first card sample, and Right ticks the next one, stored as set
            // "002".
            QTest::keyClick(&d, Qt::Key_E, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.cardSample(0)));
            QTest::keyClick(d.cardSample(0), Qt::Key_Right);
            QVERIFY(d.cardSample(1)->isChecked());
            clickOk(d);
        });
        QCOMPARE(preference("Sounds_Enabled"), std::string("N"));
        QCOMPARE(preference("Speed_Move_Card"), std::string("3"));
        QCOMPARE(preference("Card"), std::string("002"));
    }

    // Every page fits an 800 x 600 screen with room for the window's frame.
    void theDialogFitsASmallScreen() {
        // Each page is made current in turn, since the dialog's size hints depend on the page
        // shown.
        customize([](TfrmCustomize& d) {
            for (int i = 0; i < d.pages()->count(); ++i) {
                d.pages()->setCurrentIndex(i);
                // The larger of the minimum size hint and the size hint, so a page is measured by
                // what it asks for as well as what it needs.
                const QSize needed = d.minimumSizeHint().expandedTo(d.sizeHint());
                QVERIFY2(needed.width() <= 780 && needed.height() <= 560,
                         qPrintable(QStringLiteral("page %1: %2 x %3").arg(i).arg(needed.width()).arg(needed.height())));
            }
            // Rejected so that nothing is stored.
            d.reject();
        });
    }

    // The stored forms: the player's picture names, and the speeds of no position.
    void theStoredFormsReadBack() {
        // The caption round trip must give back every path, even where the folder or file name has
        // parentheses of its own, and for a file at the root.
        for (const char* path : {"/home/pat/sky.bmp", "/home/pat/My (old) pictures/sea (2).bmp", "/sky.bmp"})
            QCOMPARE(customizedPath(customizedCaption(path)), std::string(path));
        // The caption puts the file name first and its folder, with a trailing slash, in
        // parentheses.
        QCOMPARE(customizedCaption("/home/pat/sky.bmp"), std::string("sky.bmp (/home/pat/)"));
        // A delay that matches no position gives a position all the same: 6 gives 4, and 99 gives
        // 1.
        QCOMPARE(positionOfSpeed(6), 4);
        QCOMPARE(positionOfSpeed(99), 1);
        // A time that is no number writes 30.
        OptionValues v = readOptions(settings());
        v.winningTime = "soon";
        writeOptions(settings(), v);
        QCOMPARE(preference("Winning_Animations_Time"), std::string("30"));
    }
};

// Creates the application and runs each private slot, with init and cleanup around each; the moc
// file is included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(OptionsTest)
#include "OptionsTest.moc"
