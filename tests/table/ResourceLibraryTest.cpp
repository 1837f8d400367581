// The resource library: loading TAR.RGF, looking names up, and every resource the program asks for in the built file.
#include <QCryptographicHash>
#include <QProcess>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include "table/ResourceLibrary.h"

using tarvelle::ResourceLibrary;

namespace {

// Pairs each card-size letter used in resource names with that card's pixel width and height.
// Every per-size test below loops over these three entries.
struct Size {
    const char* letter;
    int width;
    int height;
};
constexpr Size kSizes[] = {{"B", 71, 96}, {"M", 59, 80}, {"L", 25, 32}};

// Zero-pads to three digits, as resource names need, e.g. 7 gives "007" and 324 stays "324". A
// number with more digits is not cut short.
QString three(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

// The library's lookups are called here with std::string names, so QString names built by the
// tests are converted first.
std::string text(const QString& s) { return s.toStdString(); }

// Writes a resource file of the given files with Qt's compiler.
QString compileLibrary(const QTemporaryDir& dir, const QMap<QString, QByteArray>& files,
                       const QStringList& options = {}) {
    // The prefix "/" puts each file at its own relative path under the root of the resource tree,
    // e.g. "sound/WON.wav".
    QByteArray qrc = "<RCC><qresource prefix=\"/\">";
    for (auto it = files.begin(); it != files.end(); ++it) {
        // Creates the parent folders of keys such as "bitmap/X.png" before writing the file
        // itself.
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(it.key())).path());
        QFile out(dir.filePath(it.key()));
        // Every failure returns an empty QString, which callers check with isEmpty before using
        // the result.
        if (!out.open(QIODevice::WriteOnly)) return {};
        out.write(it.value());
        qrc += "<file>" + it.key().toUtf8() + "</file>";
    }
    qrc += "</qresource></RCC>";
    QFile list(dir.filePath(QStringLiteral("list.qrc")));
    if (!list.open(QIODevice::WriteOnly)) return {};
    list.write(qrc);
    list.close();
    const QString output = dir.filePath(QStringLiteral("out.rgf"));
    QProcess rcc;
    rcc.setWorkingDirectory(dir.path());
    // "--binary" makes rcc write a standalone resource file rather than C++ source. The caller's
    // options, such as compression settings, are appended after the output path.
    rcc.start(QStringLiteral(TARVELLE_RCC),
              QStringList{QStringLiteral("--binary"), list.fileName(), QStringLiteral("-o"), output} + options);
    // A run longer than 60 seconds or a nonzero exit code yields an empty path, the same as a
    // write failure.
    if (!rcc.waitForFinished(60000) || rcc.exitCode() != 0) return {};
    return output;
}

// How much neighbouring columns (or rows) a and b of a picture differ.
double step(const QImage& image, int a, int b, bool columns) {
    // The length is the number of pixels compared along the line: comparing columns walks the
    // image's height, comparing rows walks its width.
    const int length = columns ? image.height() : image.width();
    double sum = 0;
    for (int i = 0; i < length; ++i) {
        const QRgb p = columns ? image.pixel(a, i) : image.pixel(i, a);
        const QRgb q = columns ? image.pixel(b, i) : image.pixel(i, b);
        sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
               std::abs(qBlue(p) - qBlue(q));
    }
    // Returns the mean, per pixel, of the summed absolute red, green and blue differences, in the
    // range 0 to 765. Alpha is ignored.
    return sum / length;
}

// A tile repeats without a seam when the step from its last column to its
// first is no larger than the largest step between its own columns (and the
// same for rows).
bool tilesSeamlessly(const QImage& tile) {
    // The first pass checks the wrap from right edge to left edge, the second the wrap from bottom
    // to top.
    for (const bool columns : {true, false}) {
        const int size = columns ? tile.width() : tile.height();
        double largest = 0;
        // The largest step between neighbouring columns (or rows) inside the tile is the yardstick
        // for the wrap step.
        for (int i = 0; i + 1 < size; ++i) largest = std::max(largest, step(tile, i, i + 1, columns));
        // The wrap may exceed the largest inner step by 10% plus 1. For example, a largest inner
        // step of 20 allows a wrap step of up to 23. A uniform tile has every step 0 and passes.
        if (step(tile, size - 1, 0, columns) > largest * 1.1 + 1) return false;
    }
    return true;
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty one look
// the same to callers.
QByteArray readFile(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

}  // namespace

class ResourceLibraryTest : public QObject {
    Q_OBJECT

private:
    // Loaded once in initTestCase from the real built TAR.RGF and shared by all the slots that
    // follow, which only read from it.
    ResourceLibrary built_;

    // A width of 0 skips the size check. The shadow strips use this because their size is not
    // fixed here.
    void requireBitmap(const QString& name, int width, int height) {
        const QImage image = built_.bitmap(text(name));
        // A failed QVERIFY2 returns from this helper only, so the calling test goes on running but
        // is already marked as failed.
        QVERIFY2(!image.isNull(), qPrintable(name));
        if (width > 0) {
            QCOMPARE(image.size(), QSize(width, height));
        }
    }

private slots:
    // Qt Test runs this before every other slot. If loading fails, the whole test case stops and
    // errorString gives the reason.
    void initTestCase() {
        QVERIFY2(built_.load(QStringLiteral(TARVELLE_TAR_RGF)), qPrintable(built_.errorString()));
    }

    // A failed load must return false, leave a message in errorString, and leave the library not
    // loaded.
    void loadFailuresAreReported() {
        ResourceLibrary library;
        QVERIFY(!library.load(QStringLiteral("/nonexistent/TAR.RGF")));
        QVERIFY(!library.errorString().isEmpty());
        QVERIFY(!library.isLoaded());

        // A file that is no resource file at all.
        QTemporaryDir dir;
        QFile junk(dir.filePath(QStringLiteral("junk.rgf")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // 4096 'x' bytes do not begin with the "qres" magic of an rcc binary file.
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        QVERIFY(!library.load(junk.fileName()));
        // After a failed load, lookups answer with a null image rather than stale content.
        QVERIFY(library.bitmap("JOKER_B").isNull());

        // A resource file, but not ours: it lacks the library's marker.
        const QString foreign = compileLibrary(
            dir, {{QStringLiteral("bitmap/X.png"), QByteArray("not a picture")}});
        QVERIFY(!foreign.isEmpty());
        QVERIFY(!library.load(foreign));
        QVERIFY(library.errorString().contains(QStringLiteral("Tarvelle")));

        // Empty file.
        QFile empty(dir.filePath(QStringLiteral("empty.rgf")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QVERIFY(!library.load(empty.fileName()));
    }

    // The built library cut short or with a number of its layout overwritten:
    // each is refused before Qt reads anything through it.
    void damagedLibrariesAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = readFile(QStringLiteral(TARVELLE_TAR_RGF));
        QVERIFY(whole.startsWith("qres"));
        // Reads a big-endian 32-bit field of the unmodified file. The header holds the tree offset
        // at 8, the data offset at 12 and the names offset at 16.
        auto at = [&](int offset) { return qFromBigEndian<quint32>(whole.constData() + offset); };
        const int tree = static_cast<int>(at(8));
        const int data = static_cast<int>(at(12));
        // Each tree node here takes 22 bytes. Its flags sit at +4, where bit 2 marks a folder. A
        // file node holds its data offset at +10; a folder node holds its child count at +6 and
        // its first child's index at +10.
        const int nodeSize = 22;
        // lastNode is valid only because the tree is the last section. The next check confirms
        // that the tree's length is a whole number of nodes.
        const int lastNode = whole.size() - nodeSize;  // the tree ends the file
        QVERIFY((whole.size() - tree) % nodeSize == 0);
        // The last node must be a file, so that its +10 field is a data offset, which the rows
        // below overwrite.
        QVERIFY((qFromBigEndian<quint16>(whole.constData() + lastNode + 4) & 2) == 0);  // a file
        // Each call copies the whole file, so every row damages exactly one field. This lambda
        // writes a 32-bit value and withFlags a 16-bit one.
        auto with = [&](int offset, quint32 value) {
            QByteArray bytes = whole;
            qToBigEndian(value, bytes.data() + offset);
            return bytes;
        };
        auto withFlags = [&](int offset, quint16 value) {
            QByteArray bytes = whole;
            qToBigEndian(value, bytes.data() + offset);
            return bytes;
        };
        // The absolute offset of the last file's data record, which starts with its 4-byte size.
        const int lastData = data + static_cast<int>(at(lastNode + 10));
        QTest::newRow("no bytes") << QByteArray();
        QTest::newRow("a few bytes") << whole.left(6);
        QTest::newRow("the header only") << whole.left(24);
        QTest::newRow("half") << whole.left(whole.size() / 2);
        QTest::newRow("all but the last byte") << whole.left(whole.size() - 1);
        QTest::newRow("an unknown version") << with(4, 9);
        // 0x7ffffff0 is far past any real file yet still positive as an int, so it tests bounds
        // rather than sign handling.
        QTest::newRow("the tree past the end") << with(8, 0x7ffffff0);
        // A names offset equal to the file size points just one byte past the end.
        QTest::newRow("the names past the end") << with(16, static_cast<quint32>(whole.size()));
        QTest::newRow("a name past the end") << with(lastNode, 0x7ffffff0);
        QTest::newRow("a file's data past the end") << with(lastNode + 10, 0x7ffffff0);
        QTest::newRow("a file's size past the end") << with(lastData, static_cast<quint32>(whole.size()));
        // A root claiming 0x10000 = 65536 children runs its child list far past the tree.
        QTest::newRow("a folder's children past the end") << with(tree + 6, 0x10000);
        // A first-child index of 0 makes the root list itself as a child, a loop the loader must
        // refuse.
        QTest::newRow("a folder that holds itself") << with(tree + 10, 0);
        QTest::newRow("a root that is no folder") << withFlags(tree + 4, 0);
        // The name record of the root's first child begins with a 16-bit length, then a 4-byte
        // hash, then UTF-16 characters starting at +6.
        const int firstName = static_cast<int>(at(16)) + static_cast<int>(at(tree + nodeSize));
        QTest::newRow("a folder without a name") << withFlags(firstName, 0);
        QByteArray dot = withFlags(firstName, 1);
        qToBigEndian(quint16{'.'}, dot.data() + firstName + 6);
        QTest::newRow("a folder named .") << dot;
        // Flag value 4 marks the last file as zstd-compressed, which must be refused.
        QTest::newRow("zstd data") << withFlags(lastNode + 4, 4);
        // Flag 1 marks zlib data, whose first 4 bytes after the size give the uncompressed length.
        // Writing 0xfffffff0 there claims about 4 GB.
        QByteArray huge = with(lastData + 4, 0xfffffff0);
        qToBigEndian(quint16{1}, huge.data() + lastNode + 4);
        QTest::newRow("compressed data that claims 4 GB") << huge;
    }

    // Each damaged row is written to a temporary TAR.RGF. The load must fail, leave nothing
    // loaded, and answer an empty sound.
    void damagedLibrariesAreRefused() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        QFile out(dir.filePath(QStringLiteral("TAR.RGF")));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        ResourceLibrary library;
        QVERIFY(!library.load(out.fileName()));
        QVERIFY(!library.isLoaded());
        QVERIFY(library.sound("Won").isEmpty());
    }

    // The library is built with zlib: a compressed resource reads as it was.
    void compressedResourcesAreRead() {
        QTemporaryDir dir;
        // 4000 repeated bytes compress well, so a smaller output file proves the data was actually
        // stored compressed.
        const QByteArray sound = "RIFF" + QByteArray(4000, 'w');
        // The "--threshold 0" option makes rcc compress every file regardless of its size. The
        // marker file TAR.RGF with its one line of text makes the library accept the result.
        const QString path = compileLibrary(
            dir, {{QStringLiteral("TAR.RGF"), QByteArray("Tarvelle resource library 1\n")},
                  {QStringLiteral("sound/WON.wav"), sound}},
            {QStringLiteral("--compress-algo"), QStringLiteral("zlib"), QStringLiteral("--threshold"), QStringLiteral("0")});
        QVERIFY(!path.isEmpty());
        QVERIFY(readFile(path).size() < sound.size());
        ResourceLibrary library;
        QVERIFY2(library.load(path), qPrintable(library.errorString()));
        // The sound named "Won" is stored as sound/WON.wav, and it must come back byte for byte
        // after decompression.
        QCOMPARE(library.sound("Won"), sound);
    }

    void librariesAreIndependent() {
        QTemporaryDir dir;
        // A small library whose "Won" sound is just the bytes "first", easy to tell from the real
        // RIFF sound.
        const QString first = compileLibrary(
            dir, {{QStringLiteral("TAR.RGF"), QByteArray("Tarvelle resource library 1\n")},
                  {QStringLiteral("sound/WON.wav"), QByteArray("first")}});
        QVERIFY(!first.isEmpty());
        ResourceLibrary a;
        ResourceLibrary b;
        QVERIFY(a.load(first));
        QVERIFY(b.load(QStringLiteral(TARVELLE_TAR_RGF)));
        QCOMPARE(a.sound("Won"), QByteArray("first"));
        QVERIFY(b.sound("Won").startsWith("RIFF"));
        // Releasing one leaves the other whole; a released library answers nothing.
        a.unload();
        QVERIFY(a.sound("Won").isEmpty());
        QVERIFY(b.sound("Won").startsWith("RIFF"));
        // Loading again replaces what was loaded.
        QVERIFY(a.load(first));
        // A failed load after a successful one also drops what was loaded before, so the library
        // answers nothing.
        QVERIFY(!a.load(QStringLiteral("/nonexistent")));
        QVERIFY(a.sound("Won").isEmpty());
    }

    void lookupIgnoresCaseAndRefusesOtherNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        // Only a bare resource name matches, in any case. Folder paths, "..", file suffixes,
        // spaces and the empty name all miss.
        QTest::newRow("as stored") << "JOKER_B" << true;
        QTest::newRow("lower case") << "joker_b" << true;
        QTest::newRow("mixed case") << "Card_None" << true;
        QTest::newRow("missing") << "JOKER_X" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("path") << "../bitmap/JOKER_B" << false;
        QTest::newRow("folder") << "bitmap/JOKER_B" << false;
        QTest::newRow("with suffix") << "JOKER_B.png" << false;
        QTest::newRow("space") << "JOKER B" << false;
    }
    void lookupIgnoresCaseAndRefusesOtherNames() {
        QFETCH(QString, name);
        QFETCH(bool, found);
        // bitmap and hasBitmap must agree for every name.
        QCOMPARE(!built_.bitmap(text(name)).isNull(), found);
        QCOMPARE(built_.hasBitmap(text(name)), found);
    }

    void missingResourcesAreEmpty() {
        // Valid face sets are 1 to 5, face images 0 to 52 and backs 1 to 27. The numbers just
        // outside these ranges must give empty or null results, as must a library that was never
        // loaded.
        QVERIFY(!built_.cursor("CUR_NONE").has_value());
        QVERIFY(built_.sound("_tmp_stop_").isEmpty());
        QVERIFY(built_.sound("_t1dz").isEmpty());
        QVERIFY(built_.deck(0).isEmpty());
        QVERIFY(built_.deck(6).isEmpty());
        QVERIFY(built_.cardFace(6, 0, QSize(71, 96)).isNull());
        QVERIFY(built_.cardFace(1, 53, QSize(71, 96)).isNull());
        QVERIFY(built_.cardBack(28, QSize(71, 96)).isNull());
        QVERIFY(built_.cardBack(0, QSize(71, 96)).isNull());
        ResourceLibrary none;
        QVERIFY(none.bitmap("JOKER_B").isNull());
        QVERIFY(none.cardFace(1, 0, QSize(25, 32)).isNull());
    }

    // Faces: four sheets of 5 x 3 cards per set and size, ranks in rows of
    // five, the last two cells empty; a joker of each size.
    void suitSheets() {
        // Sheet names read C, then the size letter, the three-digit set and the suit letter, e.g.
        // "CB001H".
        for (const Size& size : kSizes) {
            for (int set = 1; set <= 5; ++set) {
                QImage previous;
                for (const char* suit : {"H", "D", "C", "S"}) {
                    const QString name = QStringLiteral("C") + QLatin1String(size.letter) +
                                         three(set) + QLatin1String(suit);
                    const QImage sheet = built_.bitmap(text(name));
                    QVERIFY2(!sheet.isNull(), qPrintable(name));
                    QCOMPARE(sheet.size(), QSize(5 * size.width, 3 * size.height));
                    for (int cell = 0; cell < 15; ++cell) {
                        // Samples each cell's centre. For a medium card, cell 7 sits at column 2
                        // and row 1, giving (2*59+29, 1*80+40) = (147, 120).
                        const QPoint middle((cell % 5) * size.width + size.width / 2,
                                            (cell / 5) * size.height + size.height / 2);
                        const int alpha = qAlpha(sheet.pixel(middle));
                        // Cells 0 to 12 hold the thirteen ranks and must be opaque at their
                        // centre. Cells 13 and 14 must be fully transparent there.
                        QVERIFY2(cell < 13 ? alpha == 255 : alpha == 0,
                                 qPrintable(name + QStringLiteral(" cell %1").arg(cell)));
                    }
                    // Each suit's sheet must differ from the one before it in the same set. The
                    // first suit is compared with a null image.
                    QVERIFY2(sheet != previous, qPrintable(name));
                    previous = sheet;
                }
            }
            requireBitmap(QStringLiteral("JOKER_") + QLatin1String(size.letter), size.width,
                          size.height);
        }
    }

    void faceSetsLookDifferent() {
        QSet<QByteArray> seen;
        for (int set = 1; set <= 5; ++set) {
            const QImage sheet = built_.bitmap(text(QStringLiteral("CB") + three(set) + "S"));
            // Hashes the raw pixel bytes of each big set's spade sheet. Five distinct hashes mean
            // no two sets share a sheet.
            seen.insert(QCryptographicHash::hash(
                QByteArray(reinterpret_cast<const char*>(sheet.constBits()), sheet.sizeInBytes()),
                QCryptographicHash::Sha1));
        }
        QCOMPARE(seen.size(), 5);
    }

    void backsAtEverySizeAllDistinct() {
        for (const Size& size : kSizes) {
            QSet<QByteArray> seen;
            for (int back = 1; back <= 27; ++back) {
                // Back names read D, then the size letter and a three-digit number, e.g. "DM011".
                // Each size has 27 backs, each card-sized, opaque at its centre and distinct from
                // the others at that size.
                const QString name = QStringLiteral("D") + QLatin1String(size.letter) + three(back);
                const QImage image = built_.bitmap(text(name));
                QVERIFY2(!image.isNull(), qPrintable(name));
                QCOMPARE(image.size(), QSize(size.width, size.height));
                QCOMPARE(qAlpha(image.pixel(size.width / 2, size.height / 2)), 255);
                seen.insert(QCryptographicHash::hash(
                    QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
                    QCryptographicHash::Sha1));
            }
            QCOMPARE(seen.size(), 27);
        }
    }

    void marksShadowsAndBorders() {
        // Mark names are W, the size letter and one of these suffixes, e.g. "WB_WASTE". Every one
        // must be card-sized.
        const char* suffixes[] = {"_WASTE", "_TABLEAU", "001", "003", "004", "005", "006", "008",
                                  "009", "010", "011", "012", "013", "014", "015", "016",
                                  "017", "018", "019", "020", "021", "022"};
        for (const Size& size : kSizes) {
            const QString letter = QLatin1String(size.letter);
            for (const char* suffix : suffixes) {
                requireBitmap(QStringLiteral("W") + letter + QLatin1String(suffix), size.width,
                              size.height);
            }
            for (const char* strip : {"1", "2"}) {
                requireBitmap(QStringLiteral("SHADOW_") + letter + QLatin1String(strip), 0, 0);
            }
            // The thickness strips are 15 pixels deep past the card's edge, and
            // blue is their transparent colour.
            const QImage right = built_.bitmap(text(QStringLiteral("3D_BORDER_") + letter + "1"));
            const QImage bottom = built_.bitmap(text(QStringLiteral("3D_BORDER_") + letter + "2"));
            // The right strip is 16 pixels wide and its card's height plus 15 tall; the bottom
            // strip is the reverse.
            QCOMPARE(right.size(), QSize(16, size.height + 15));
            QCOMPARE(bottom.size(), QSize(size.width + 15, 16));
            // The pixel at 15 along the strip's short side is blue at the strip's near end and
            // some other colour 15 pixels further along.
            QCOMPARE(right.pixel(15, 0), qRgb(0, 0, 255));
            QVERIFY(right.pixel(15, 15) != qRgb(0, 0, 255));
            QCOMPARE(bottom.pixel(0, 15), qRgb(0, 0, 255));
            QVERIFY(bottom.pixel(15, 15) != qRgb(0, 0, 255));
        }
        // Shadow strips: black dots on white, which the table leaves out.
        const QImage shadow = built_.bitmap("SHADOW_B1");
        QSet<QRgb> colours;
        for (int y = 0; y < shadow.height(); ++y) {
            for (int x = 0; x < shadow.width(); ++x) colours.insert(shadow.pixel(x, y));
        }
        // Every pixel of the shadow strip is exactly black or exactly white.
        QCOMPARE(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    }

    // The random background counts down from its draw to the first picture
    // that exists: every number it can draw must lead to one.
    void backgrounds() {
        // Y001 and the pictures B101 to B111 and B257 to B324 must each exist, have no alpha
        // channel, and tile without a seam.
        QStringList names = {QStringLiteral("Y001")};
        for (int n = 101; n <= 111; ++n) names << QStringLiteral("B") + three(n);
        for (int n = 257; n <= 324; ++n) names << QStringLiteral("B") + three(n);
        for (const QString& name : names) {
            const QImage tile = built_.bitmap(text(name));
            QVERIFY2(!tile.isNull(), qPrintable(name));
            QVERIFY(!tile.hasAlphaChannel());
            QVERIFY2(tilesSeamlessly(tile), qPrintable(name));
        }
        // B100 and B256, just below each range, must be absent, so each range starts exactly where
        // listed.
        QVERIFY(built_.bitmap("B100").isNull());
        QVERIFY(built_.bitmap("B256").isNull());
    }

    void windowPictures_data() {
        QTest::addColumn<QString>("name");
        const QStringList names = {
            "BMP_PAUSE_1", "BMP_PAUSE_2", "SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_CLUBS",
            "SUIT_SPADES", "CARD_WITH_SHADOW", "CARD_WITHOUT_SHADOW", "CARD_IRR_PILES_YES",
            "CARD_IRR_PILES_NO", "SOUND_ENABLED", "SOUND_DISABLED", "TB_AUTOPLAY",
            "TB_AUTOPLAY_DIS", "TB_UNDO", "TB_UNDO_DIS", "TB_REDO", "TB_REDO_DIS", "TB_CANC_UP",
            "TB_CANC_DOWN", "card_hearts", "card_diamonds", "card_clubs", "card_spades",
            "Card_None", "PROG_TIME_LONG", "PROG_TIME_MEDIUM", "PROG_TIME_QUICK",
            "PROG_DIFF_EASY", "PROG_DIFF_MEDIUM", "PROG_DIFF_HARD", "PROG_CHAN_VERYHIGH",
            "PROG_CHAN_HIGH", "PROG_CHAN_MEDIUM", "PROG_CHAN_LOW", "PROG_CHAN_VERYLOW",
            "PROG_SKILL_DIFFICULT", "PROG_SKILL_MOSTLYSKILL", "PROG_SKILL_MODERATE",
            "PROG_SKILL_MOSTLYCHANCE", "PROG_SKILL_CHANCEONLY", "PROG_DISABLED", "TREE1", "TREE2",
            "S_TREE1", "S_TREE2", "D_TREE1", "D_TREE2", "F_TREE1", "F_TREE2", "C_TREE1",
            "C_TREE2", "I_TREE1", "I_TREE2", "T_TREE1", "T_TREE2", "N_TREE3", "N_TREE4",
            "N_TREE5", "TREE5_1DECK_TYPE", "TREE5_2DECK_TYPE", "TREE5_ADDITION_TYPE",
            "TREE5_BAKERSDOZEN_TYPE", "TREE5_BELEAGUEREDCASTLE_TYPE", "TREE5_CANFIELD_TYPE",
            "TREE5_CUSTOMIZED_GAMES", "TREE5_FAN_TYPE", "TREE5_FORTYTHIEVES_TYPE",
            "TREE5_FREECELL_TYPE", "TREE5_KLONDIKE_TYPE", "TREE5_MEMORY_TYPE",
            "TREE5_ORIGINAL_TYPE", "TREE5_PAIRING_TYPE", "TREE5_PUZZLE_TYPE",
            "TREE5_QUEENOFITALY_TYPE", "TREE5_ROW_TYPE", "TREE5_SIMPLEGAMES_TYPE",
            "TREE5_SPIDER_TYPE"};
        for (const QString& name : names) QTest::newRow(qPrintable(name)) << name;
        // Adds the 26 counter cells Card_1_Up through Card_13_Down to the fixed list of names.
        for (int rank = 1; rank <= 13; ++rank) {
            for (const char* face : {"Up", "Down"}) {
                const QString name = QStringLiteral("Card_%1_%2").arg(rank).arg(QLatin1String(face));
                QTest::newRow(qPrintable(name)) << name;
            }
        }
    }
    void windowPictures() {
        QFETCH(QString, name);
        QVERIFY2(built_.hasBitmap(text(name)), qPrintable(name));
    }

    void pictureSizesTheWindowsRelyOn() {
        // Card counter cells and row heads fill its grid of 14 x 18.
        QCOMPARE(built_.bitmap("Card_7_Up").size(), QSize(14, 18));
        QCOMPARE(built_.bitmap("card_spades").height(), 18);
        // The animated previews hold their frames of 160 x 80 side by side.
        QCOMPARE(built_.bitmap("ANIMATED_YES").size(), QSize(12 * 160, 80));
        QCOMPARE(built_.bitmap("ANIMATED_NO").size(), QSize(2 * 160, 80));
        // Pictures drawn with a transparent colour carry that colour exactly.
        QCOMPARE(built_.bitmap("TREE1").pixel(0, 15), qRgb(128, 0, 0));
        QCOMPARE(built_.bitmap("SOUND_ENABLED").pixel(15, 15), qRgb(0, 128, 0));
        QCOMPARE(built_.bitmap("BMP_PAUSE_1").pixel(0, 0), qRgb(0, 128, 0));
        QCOMPARE(built_.bitmap("ANIMATED_YES").pixel(0, 0), qRgb(255, 0, 0));
    }

    void cursors() {
        for (const char* shape : {"ARROW1", "ARROW2", "RIGHT_HAND1", "RIGHT_HAND2", "LEFT_HAND1",
                                  "LEFT_HAND2"}) {
            for (const char* state : {"A", "B"}) {
                // Cursor names read CUR_, then the shape and state A or B, e.g. "CUR_ARROW1A",
                // giving 12 cursors.
                const std::string name = std::string("CUR_") + shape + state;
                const QImage image = built_.cursorImage(name);
                QVERIFY2(!image.isNull(), name.c_str());
                // The hot spot is stored as the image's "HotSpot" text entry in the form "x,y".
                const QStringList hot = image.text(QStringLiteral("HotSpot")).split(QLatin1Char(','));
                QCOMPARE(hot.size(), 2);
                const QPoint spot(hot[0].toInt(), hot[1].toInt());
                QVERIFY(image.rect().contains(spot));
                // The hot spot lies on the shape, not on empty pixels around it.
                int alpha = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint p = spot + QPoint(dx, dy);
                        if (image.rect().contains(p)) alpha = std::max(alpha, qAlpha(image.pixel(p)));
                    }
                }
                QVERIFY2(alpha > 0, name.c_str());
                const auto cursor = built_.cursor(name);
                QVERIFY(cursor.has_value());
                // The QCursor built from the same resource must carry the same hot spot.
                QCOMPARE(cursor->hotSpot(), spot);
            }
        }
    }

    // Every word the engine and the options dialog play, in the spellings they use.
    void sounds_data() {
        QTest::addColumn<QString>("word");
        // Pairs such as "card_up" and "Card_up" differ only in case and must both be found.
        for (const char* word :
             {"Splash", "New", "Shuffle", "Stock", "Tableau", "Foundation", "Autoplay", "Eddy",
              "Face_up", "card_up", "card_down", "Card_up", "Card_down", "Pairing", "Redeal",
              "Red_no_a", "red_no_a", "Won", "Undo", "Redo", "Restart", "Hi-Scor", "Scores",
              "About", "Reorder"}) {
            QTest::newRow(word) << QString::fromLatin1(word);
        }
    }
    void sounds() {
        QFETCH(QString, word);
        const QByteArray wave = built_.sound(text(word));
        // Checks the canonical 44-byte WAV header: "RIFF" at 0, "WAVEfmt " at 8, format tag 1 at
        // 20, sample rate at 24, and the data size at 40.
        QVERIFY(wave.size() > 44);
        QCOMPARE(wave.left(4), QByteArray("RIFF"));
        QCOMPARE(wave.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint16>(wave.constData() + 20), quint16(1));  // PCM
        const quint32 rate = qFromLittleEndian<quint32>(wave.constData() + 24);
        const quint32 data = qFromLittleEndian<quint32>(wave.constData() + 40);
        // The data chunk must run exactly to the end of the file, with nothing after it.
        QCOMPARE(qsizetype(data) + 44, wave.size());
        // Short: even the won game's applause is over within three seconds.
        QVERIFY(data > 0 && data / 2 <= rate * 3);
    }

    void soundsAreDistinct() {
        QSet<QByteArray> seen;
        // Only one spelling of each word is listed, because case variants return the same sound
        // and would collapse in the set.
        const char* words[] = {"Splash", "New", "Shuffle", "Stock", "Tableau", "Foundation",
                               "Autoplay", "Eddy", "Face_up", "card_up", "card_down", "Pairing",
                               "Redeal", "Red_no_a", "Won", "Undo", "Redo", "Restart",
                               "Hi-Scor", "Scores", "About", "Reorder"};
        for (const char* word : words) seen.insert(built_.sound(word));
        QCOMPARE(seen.size(), int(std::size(words)));
    }

    // The decks render any card at any pixel size, for fine screens.
    void decksDrawAtAnySize() {
        for (int set = 1; set <= 5; ++set) {
            // deck(set) yields SVG data that must parse and contain a queen_heart element.
            QSvgRenderer deck(built_.deck(set));
            QVERIFY(deck.isValid());
            QVERIFY(deck.elementExists(QStringLiteral("queen_heart")));
            // 142 x 192 is twice the big card size, and 89 x 120 falls between two stored sizes.
            // Every face must come out at exactly the requested size and be opaque at its centre.
            for (const QSize pixels : {QSize(142, 192), QSize(89, 120), QSize(25, 32)}) {
                for (int image : {0, 11, 39, 51, 52}) {
                    const QImage face = built_.cardFace(set, image, pixels);
                    QCOMPARE(face.size(), pixels);
                    QCOMPARE(qAlpha(face.pixel(pixels.width() / 2, pixels.height() / 2)), 255);
                }
            }
        }
        for (int back = 1; back <= 27; ++back) {
            QCOMPARE(built_.cardBack(back, QSize(142, 192)).size(), QSize(142, 192));
        }
    }

    // The faces drawn at run time are the faces of the stored sheets.
    void sheetsMatchTheRunTimeFaces() {
        // CM003S is the medium spade sheet of set 3. The queen is rank 11, so her cell sits at
        // column 11 % 5 = 1 and row 11 / 5 = 2, i.e. at (59, 160).
        const QImage sheet = built_.bitmap("CM003S");
        const QImage queen = sheet.copy(59, 2 * 80, 59, 80).convertToFormat(QImage::Format_ARGB32);
        // Image index 39 + 11 = 50 is the queen within the spades, whose images start at 39. Both
        // images are converted to ARGB32 so that the pixel format does not affect the comparison.
        QCOMPARE(built_.cardFace(3, 39 + 11, QSize(59, 80)).convertToFormat(QImage::Format_ARGB32),
                 queen);
    }

    // The same tool and inputs give the same library, byte for byte (before the
    // previews of the games, which the table painter draws on it, are added).
    void buildIsReproducible() {
        QTemporaryDir dir;
        const QString qrc = dir.filePath(QStringLiteral("TAR.qrc"));
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the tool draw without a display. QT_RCC_SOURCE_DATE_OVERRIDE
        // fixes the timestamps that rcc stores in each tree node, so two builds can match byte for
        // byte.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_RCC_SOURCE_DATE_OVERRIDE"), QStringLiteral("1"));
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(TARVELLE_RGF_TOOL),
                   {dir.filePath(QStringLiteral("resources")), qrc,
                    QStringLiteral(TARVELLE_CARD_DECKS), QStringLiteral(TARVELLE_FONTS)});
        // The tool writes the resource folder and TAR.qrc, and may take up to five minutes.
        QVERIFY(tool.waitForFinished(300000));
        QCOMPARE(tool.exitCode(), 0);
        QProcess rcc;
        rcc.setProcessEnvironment(environment);
        const QString output = dir.filePath(QStringLiteral("TAR.RGF"));
        rcc.start(QStringLiteral(TARVELLE_RCC), {QStringLiteral("--binary"),
                                                 QStringLiteral("--compress-algo"),
                                                 QStringLiteral("zlib"), qrc,
                                                 QStringLiteral("-o"), output});
        QVERIFY(rcc.waitForFinished(120000));
        QCOMPARE(rcc.exitCode(), 0);
        const QByteArray again = readFile(output);
        QVERIFY(!again.isEmpty());
        // The fresh build must equal, byte for byte, the library written before the game previews
        // were added.
        QVERIFY(again == readFile(QStringLiteral(TARVELLE_RGF_WITHOUT_PREVIEWS)));
    }
};

// QTEST_MAIN supplies main(), and including the .moc file is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(ResourceLibraryTest)
#include "ResourceLibraryTest.moc"
