// Drawing the table: card images and backs, marks, corners, stock thickness,
// backgrounds, redraws after changes, selection and scrolling.
#include <gtest/gtest.h>

#include <QPainter>
#include <map>
#include <set>

#include "engine/Configuration.h"
#include "engine/SettingsFields.h"
#include "engine/Table.h"
#include "platform/IniFile.h"
#include "table/TablePainter.h"
#include "tests/support/TempFolder.h"

namespace tarvelle {
namespace {

// Pictures of plain colours that tell which picture lies where.
class FakePictures : public PictureSource {
public:
    // Gives each face image its own colour. Index 0 to 52 yields red 20 to 228 and green 250 to
    // 42, e.g. index 11 gives (64, 206, 60).
    static QRgb faceColour(int index) { return qRgb(20 + 4 * index, 250 - 4 * index, 60); }
    // Mark colours come from a hash of the suffix. Their green of 10 never equals a face colour's
    // green, which is at least 42.
    static QRgb markColour(const std::string& suffix) {
        const unsigned h = static_cast<unsigned>(std::hash<std::string>{}(suffix));
        return qRgb(static_cast<int>(h & 0x7F) + 64, 10, static_cast<int>((h >> 8) & 0x7F) + 100);
    }
    // All three constants are opaque ARGB. kBigBack is used only for the big back DB005, so tests
    // can tell it from every other back.
    static constexpr QRgb kBack = 0xFF0000C8u;
    static constexpr QRgb kBigBack = 0xFF0000A0u;
    static constexpr QRgb kBorder = 0xFFFF8000u;

    // Records every name asked for. Names listed in missing return a null image.
    QImage picture(std::string_view view) const override {
        const std::string name(view);
        asked.insert(name);
        if (missing.count(name)) return {};
        // The second character is the size letter, defaulting to B, and it picks the card
        // dimensions used below.
        const char size = name.size() > 1 ? name[1] : 'B';
        const int W = size == 'M'   ? 59
                      : size == 'L' ? 25
                                    : 71,
                  H = size == 'M'   ? 80
                      : size == 'L' ? 32
                                    : 96;
        // Suit sheets are six-character names such as "CB001H". Rank r of suit s is filled with
        // faceColour(13 * s + r), e.g. the queen of spades is 13 * 3 + 11 = 50. The two unused
        // cells stay black.
        if (name[0] == 'C' && name.size() == 6) {
            const int suit = std::string("HDCS").find(name[5]);
            QImage sheet(5 * W, 3 * H, QImage::Format_RGB32);
            sheet.fill(Qt::black);
            QPainter painter(&sheet);
            for (int rank = 0; rank < 13; ++rank)
                painter.fillRect((rank % 5) * W, (rank / 5) * H, W, H,
                                 QColor::fromRgb(faceColour(13 * suit + rank)));
            return sheet;
        }
        if (name.rfind("JOKER_", 0) == 0) return plain(W, H, faceColour(52));
        // Only the big back DB005 gets kBigBack. Every other back at every size is kBack.
        if (name.rfind("DB", 0) == 0 && size == 'B')
            return plain(W, H, name == "DB005" ? kBigBack : kBack);
        if (name[0] == 'D') return plain(W, H, kBack);
        // Marks are coloured by the name after its first two characters, e.g. "WB010" uses
        // markColour("010").
        if (name[0] == 'W') return plain(W, H, markColour(name.substr(2)));
        if (name.rfind("3D_BORDER_", 0) == 0) {
            // Blue is the transparent colour of the border strips.
            QImage strip =
                name.back() == '1' ? plain(16, H + 16, kBorder) : plain(W + 16, 16, kBorder);
            strip.setPixel(strip.width() - 1, strip.height() - 1, qRgb(0, 0, 255));
            return strip;
        }
        if (name == "Y001") return plain(8, 8, qRgb(1, 2, 3));
        // Background tiles such as "B260" are 8 x 8 brown with one light pixel at (0, 0), so the
        // tiling shows every 8 pixels.
        if (name[0] == 'B' && name.size() == 4) {
            QImage tile(8, 8, QImage::Format_RGB32);
            tile.fill(qRgb(90, 60, 30));
            tile.setPixel(0, 0, qRgb(200, 200, 200));
            return tile;
        }
        return {};
    }
    // Ignores the set number and records each requested pixel size, so tests can see which sizes
    // were drawn.
    QImage cardFace(int, int imageIndex, QSize pixels) const override {
        drawnSizes.insert({pixels.width(), pixels.height()});
        return plain(pixels.width(), pixels.height(), faceColour(imageIndex));
    }
    QImage cardBack(int, QSize pixels) const override {
        return plain(pixels.width(), pixels.height(), kBack);
    }
    static QImage plain(int w, int h, QRgb colour) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    // These are mutable because they are filled from const overrides.
    mutable std::set<std::string> asked;
    mutable std::set<std::pair<int, int>> drawnSizes;
    std::set<std::string> missing;
};

struct Drawing : ::testing::Test {
    testing::TestEngine engine;
    FakePictures pictures;
    // view is declared after engine and pictures, so it is destroyed before the objects it was
    // built from.
    std::unique_ptr<TablePainter> view;
    EngineState* s = nullptr;
    WindowMetrics metrics = metricsForWindow(1024, 768);

    // Turning off irregular piles and random backgrounds keeps card positions and background
    // pixels the same on every run.
    void SetUp() override {
        ASSERT_TRUE(engine.initialise());
        s = engine.state.get();
        s->settings.put(setting::IrregularPiles, "N");
        s->settings.put(setting::RandomBackground, "N");
        view = std::make_unique<TablePainter>(*s, pictures);
        view->setScreenSize(1024, 768);
        view->reloadCardImages();
    }
    // A fixed deal number gives the same layout each time. The table is repainted right after the
    // deal.
    void deal(int game, const char* number = "0000000004711") {
        ASSERT_TRUE(engine.deal(game, number));
        view->repaint(metrics);
    }
    QRgb at(int x, int y) const { return view->tableImage().pixel(x, y); }
    // The background image shows what the table looks like where no card is drawn, which the
    // corner and edge checks compare against.
    QRgb backgroundAt(int x, int y) const { return view->backgroundImage().pixel(x, y); }
    Point card(Collection c, int slot, int index) const {
        return cardPositionAt(*s, {c, slot}, index);
    }
    // A fresh view of the same state, drawn from scratch.
    QImage fullDraw(qreal ratio = 1) {
        TablePainter fresh(*s, pictures);
        fresh.setDevicePixelRatio(ratio);
        fresh.setScreenSize(1024, 768);
        fresh.reloadCardImages();
        fresh.repaint(metrics);
        return fresh.tableImage();
    }
};

constexpr int kKlondike = 0, kFreeCell = 1;

TEST(StockThickness, GrowsEverySevenCardsUpToFifteen) {
    // The cases fit cards / 7 + 1 from two cards upward, capped at 15: 0 and 1 give 0, 6 gives 1,
    // 14 gives 3, and 104 gives 15.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0},  {2, 1},    {3, 1},   {6, 1},
                                         {7, 2}, {14, 3}, {104, 15}, {200, 15}};
    for (auto [cards, thickness] : cases) EXPECT_EQ(stockThickness(cards), thickness) << cards;
}

TEST_F(Drawing, StockIsDrawnUpAndLeftByItsThicknessWithAGreyCorner) {
    deal(kKlondike);
    const Point stock = pilePosition(*s, {Collection::StockGroup, kStock});
    // Each card takes three characters of the pile string. The Klondike stock holds 24 cards, and
    // 24 / 7 + 1 = 4.
    const int d = stockThickness(positions(s->piles.stock()));  // 24 cards: 4
    ASSERT_EQ(d, 4);
    EXPECT_EQ(at(stock.x - d + 5, stock.y - d + 5), FakePictures::kBack);
    // Just left of the shifted stack the table shows only the background.
    EXPECT_EQ(at(stock.x - d - 1, stock.y + 5), backgroundAt(stock.x - d - 1, stock.y + 5));
    // The edges along the bottom and the right side come from the border strips.
    EXPECT_EQ(at(stock.x + 20, stock.y + 96 - 1), FakePictures::kBorder);
    EXPECT_EQ(at(stock.x + 71 - 1, stock.y + 20), FakePictures::kBorder);

    // A single card lies on the layout position, its bottom-right corner grey.
    s->piles.stock().resize(3);
    view->redrawChangedPiles();
    EXPECT_EQ(at(stock.x + 5, stock.y + 5), FakePictures::kBack);
    // The bottom-right corner pixels are light grey, while the bottom-left pixel and the area
    // above-left show the background.
    EXPECT_EQ(at(stock.x + 70, stock.y + 95), 0xFFC0C0C0u);
    EXPECT_EQ(at(stock.x + 69, stock.y + 95), 0xFFC0C0C0u);
    EXPECT_EQ(at(stock.x, stock.y + 95), backgroundAt(stock.x, stock.y + 95));
    EXPECT_EQ(at(stock.x - 2, stock.y - 2), backgroundAt(stock.x - 2, stock.y - 2));
}

TEST_F(Drawing, CornersShowTheCardBelowAtTheTopAndTheTableAtTheBottom) {
    deal(kKlondike);
    const Point p = card(Collection::Tableau, 6, 6);  // the face-up top card of the last pile
    const Point below = card(Collection::Tableau, 6, 5);
    // The fan step between face-down cards here is 4 pixels.
    ASSERT_EQ(p.y - below.y, 4);
    const int top = codeAt(s->piles.tableau[6], 6);
    const QRgb face = FakePictures::faceColour(imageIndex(top));
    // The top-left corner pixels (0,0) and (1,0) show the card below. The face starts at (2,0) and
    // (1,1).
    EXPECT_EQ(at(p.x, p.y), FakePictures::kBack);  // the face-down card below shows through
    EXPECT_EQ(at(p.x + 1, p.y), FakePictures::kBack);
    EXPECT_EQ(at(p.x + 2, p.y), face);
    EXPECT_EQ(at(p.x + 1, p.y + 1), face);
    // At the bottom right, (70,95) and (69,95) show the table, while (69,94) is already face.
    EXPECT_EQ(at(p.x + 70, p.y + 95), backgroundAt(p.x + 70, p.y + 95));
    EXPECT_EQ(at(p.x + 69, p.y + 95), backgroundAt(p.x + 69, p.y + 95));
    EXPECT_EQ(at(p.x + 69, p.y + 94), face);

    s->settings.put(setting::CardSize, "L");
    view->reloadCardImages();
    view->repaint(metrics);
    const Point little = card(Collection::Tableau, 6, 6);
    const QRgb littleFace = FakePictures::faceColour(imageIndex(top));
    // Little cards cut only one pixel per corner, so just (24,31) shows the background.
    EXPECT_EQ(at(little.x + 24, little.y + 31), backgroundAt(little.x + 24, little.y + 31));
    EXPECT_EQ(at(little.x + 23, little.y + 31), littleFace);
    EXPECT_EQ(at(little.x + 24, little.y + 30), littleFace);
}

TEST_F(Drawing, EmptyPilesShowTheirMarks) {
    deal(kFreeCell);
    const Point foundation = pilePosition(*s, {Collection::Foundations, 0});
    const Point reserve = pilePosition(*s, {Collection::Reserves, 0});
    // FreeCell's empty foundation shows the mark with suffix 010 and its empty reserve the mark
    // with suffix 001.
    EXPECT_EQ(at(foundation.x + 30, foundation.y + 40), FakePictures::markColour("010"));
    EXPECT_EQ(at(reserve.x + 30, reserve.y + 40), FakePictures::markColour("001"));
    // Clearing a tableau pile directly is enough for redrawChangedPiles to repaint it with mark
    // 004.
    s->piles.tableau[7].clear();
    view->redrawChangedPiles();
    const Point empty = pilePosition(*s, {Collection::Tableau, 7});
    EXPECT_EQ(at(empty.x + 30, empty.y + 40), FakePictures::markColour("004"));
}

TEST_F(Drawing, RedrawingWhatChangedMatchesAFullDraw) {
    // Little cards cut one pixel per corner; irregular piles shift the cards sideways.
    const std::pair<const char*, const char*> looks[] = {{"B", "N"}, {"L", "N"}, {"B", "Y"}};
    for (auto [size, irregular] : looks) {
        SCOPED_TRACE(std::string("size ") + size + ", irregular piles " + irregular);
        s->settings.put(setting::CardSize, size);
        s->settings.put(setting::IrregularPiles, irregular);
        view->reloadCardImages();
        deal(kKlondike);
        // Moves the source's top card, three characters, to the target pile, then requires the
        // incremental redraw to equal a full draw.
        auto move = [&](PileRef from, PileRef to, char face) {
            std::string& source = *s->piles.pile(from.collection, from.slot);
            const int code = topCard(source);
            source.resize(source.size() - 3);
            appendCardToSlot(*s, to.collection, to.slot, code, face);
            view->redrawChangedPiles();
            EXPECT_TRUE(view->tableImage() == fullDraw()) << pileKey(from) << " to " << pileKey(to);
        };
        const PileRef stock{Collection::StockGroup, kStock}, waste{Collection::StockGroup, kWaste};
        for (int i = 0; i < 8; ++i) move(stock, waste, '1');
        move(waste, {Collection::Foundations, 0}, '1');
        move({Collection::Tableau, 6}, {Collection::Tableau, 0}, '1');
        // Turning a card face up without moving any pile must also be picked up by
        // redrawChangedPiles.
        s->cards.setFaceFlag(topCard(s->piles.tableau[6]), '1');
        view->redrawChangedPiles();
        EXPECT_TRUE(view->tableImage() == fullDraw()) << "a card turned up";
        move({Collection::Tableau, 0}, {Collection::Tableau, 3}, '1');
        // Empties tableau 1 one card at a time, checking the redraw after each move.
        while (!s->piles.tableau[1].empty())
            move({Collection::Tableau, 1}, {Collection::Tableau, 2}, '1');
    }
}

TEST_F(Drawing, BeforeTheDealTheTableauShowsItsMarks) {
    deal(kKlondike);
    view->drawTableBeforeDeal();
    const Point pile = pilePosition(*s, {Collection::Tableau, 3});
    // Before the deal, Klondike's tableau shows mark 011 and the stock already shows a back.
    EXPECT_EQ(at(pile.x + 30, pile.y + 40), FakePictures::markColour("011"));
    const Point stock = pilePosition(*s, {Collection::StockGroup, kStock});
    EXPECT_EQ(at(stock.x, stock.y + 40), FakePictures::kBack);
    // Row by row across the piles: the bottom card of every pile first.
    const auto order = view->dealOrder();
    // The deal order has 7 + 6 + ... + 1 = 28 entries. Entries 0 to 6 are the bottom cards of
    // piles 0 to 6; entry 7 is card 1 of pile 1, because pile 0 holds only one card.
    ASSERT_EQ(order.size(), 28u);
    EXPECT_EQ(order[6].pile, (PileRef{Collection::Tableau, 6}));
    EXPECT_EQ(order[7].pile, (PileRef{Collection::Tableau, 1}));
    EXPECT_EQ(order[7].index, 1);
    view->redrawChangedPiles();
    EXPECT_TRUE(view->tableImage() == fullDraw());
}

TEST_F(Drawing, ARepaintWhilePausedDoesNothing) {
    deal(kKlondike);
    const QImage before = view->tableImage();
    view->setPaused(true);
    s->piles.tableau[0].clear();
    // While paused, neither a cleared pile nor different window metrics change the image.
    view->repaint(metricsForWindow(800, 600));
    EXPECT_TRUE(view->tableImage() == before);
    view->setPaused(false);
    view->repaint(metrics);
    EXPECT_FALSE(view->tableImage() == before);
}

TEST_F(Drawing, RedrawAfterRemovalShowsThePileWithoutItsLiftedCards) {
    deal(kKlondike);
    const std::string pile = s->piles.tableau[6];
    const Point top = card(Collection::Tableau, 6, 6);
    // The pile is drawn as if it held the given string without its top card, and the state is left
    // untouched. The card below ends at y - 4 + 95, so y + 94 shows the background.
    view->redrawAfterRemoval({Collection::Tableau, 6}, pile.substr(0, pile.size() - 3));
    EXPECT_EQ(at(top.x + 30, top.y + 94), backgroundAt(top.x + 30, top.y + 94));
    EXPECT_EQ(s->piles.tableau[6], pile);
    view->redrawChangedPiles();
    EXPECT_TRUE(view->tableImage() == fullDraw());
}

TEST_F(Drawing, BacksAndFaceSetsFollowTheSettings) {
    s->settings.put(setting::CardSize, "M");
    s->settings.put(setting::BackCard, "005");
    view->reloadCardImages();
    // For back 005 at size M, the big picture DB005 is fetched and scaled to 59 x 80. Its blue
    // stays within 1 of kBigBack.
    EXPECT_TRUE(pictures.asked.count("DB005"));
    EXPECT_EQ(view->cardImages().back().size(), QSize(59, 80));
    EXPECT_NEAR(qBlue(view->cardImages().back().pixel(30, 40)), qBlue(FakePictures::kBigBack), 1);
    pictures.asked.clear();
    s->settings.put(setting::BackCard, "011");
    // For back 011 only the medium picture DM011 is fetched.
    view->cardImages().loadBack();
    EXPECT_TRUE(pictures.asked.count("DM011"));

    // Face image 11 is the queen of hearts, 39 the ace of spades, 52 the joker.
    EXPECT_EQ(view->cardImages().face(11).pixel(5, 5), FakePictures::faceColour(11));
    EXPECT_EQ(view->cardImages().face(39).pixel(5, 5), FakePictures::faceColour(39));
    EXPECT_EQ(view->cardImages().face(imageIndex(107)).pixel(5, 5), FakePictures::faceColour(52));

    // Random face sets belong to the big cards only.
    s->settings.put(setting::RandomCard, "Y");
    s->settings.put(setting::CardSet, "003");
    for (int i = 0; i < 10; ++i) chooseRandomCardSets(*s, view->cardImages());
    EXPECT_EQ(s->settings.get(setting::CardSet), "003");
}

TEST_F(Drawing, SelectedCardsShowInverted) {
    deal(kFreeCell);
    s->rules.set(rule::SelectionGame, 1);
    const int code = topCard(s->piles.tableau[2]);
    const Point p = card(Collection::Tableau, 2, positions(s->piles.tableau[2]) - 1);
    // Placing the tableau's top card on a foundation marks it as the selection in a selection
    // game.
    appendCode(s->piles.foundations[0], code);
    view->highlightSelection();
    const QRgb face = FakePictures::faceColour(imageIndex(code));
    // The selected card is drawn with its RGB bits inverted and kept opaque. Its cut corner still
    // shows the table.
    EXPECT_EQ(at(p.x + 30, p.y + 40), (~face) | 0xFF000000u);
    EXPECT_EQ(at(p.x + 70, p.y), backgroundAt(p.x + 70, p.y));
    // Clearing the selection restores the face and empties the foundation again.
    view->clearSelection();
    EXPECT_EQ(at(p.x + 30, p.y + 40), face);
    EXPECT_TRUE(s->piles.foundations[0].empty());
}

TEST_F(Drawing, ScrollBarOnlyForTallVerticalFansWhenAllowed) {
    deal(kKlondike);
    // Twenty extra face-up cards make the first pile taller than 500 pixels.
    for (int code = 1; code <= 20; ++code) appendCardToSlot(*s, Collection::Tableau, 0, code, '1');
    view->repaint(metrics);
    const int extent = view->tableExtent();
    ASSERT_GT(extent, 500);
    const ScrollDecision grow = view->decideScroll(400, false);
    EXPECT_EQ(grow.action, ScrollDecision::Action::Grow);
    // The grow amount is two big card heights plus the overflow, e.g. an extent of 600 in a
    // 400-pixel window gives 192 + 200 = 392.
    EXPECT_EQ(grow.amount, 2 * 96 + extent - 400);
    // A tall enough window keeps a hidden bar hidden and hides a shown one. With the setting off,
    // a bar is never grown, only hidden.
    EXPECT_EQ(view->decideScroll(800, false).action, ScrollDecision::Action::Keep);
    EXPECT_EQ(view->decideScroll(800, true).action, ScrollDecision::Action::Hide);
    s->settings.put(setting::VertScrollBar, "N");
    EXPECT_EQ(view->decideScroll(400, false).action, ScrollDecision::Action::Keep);
    EXPECT_EQ(view->decideScroll(400, true).action, ScrollDecision::Action::Hide);
    s->settings.put(setting::VertScrollBar, "Y");
    // With TableauFan set to 2, no scroll bar is asked for even in the short window.
    s->rules.set(rule::TableauFan, 2);
    EXPECT_EQ(view->decideScroll(400, false).action, ScrollDecision::Action::Keep);

    // Scrolling shows the lower part of the same table image: nothing is redrawn.
    s->rules.set(rule::TableauFan, 1);
    view->growImages(grow.amount);
    view->repaint(metrics);
    const QImage before = view->tableImage();
    setScrollPosition(*s, 120);
    EXPECT_TRUE(view->tableImage() == before);
    // Scrolling by 120 moves pile positions up by 120 while the drawn image stays the same.
    EXPECT_EQ(pilePosition(*s, {Collection::Tableau, 0}).y + 120, s->catalogue.tableauY[0]);
}

TEST_F(Drawing, FinerScreensGetCardsDrawnAtTheirPixels) {
    view->setDevicePixelRatio(2);
    deal(kKlondike);
    // Each image is the screen plus 30 pixels, all doubled: 2 * (1024 + 30) = 2108 wide.
    EXPECT_EQ(view->tableImage().size(), QSize(2 * (1024 + 30), 2 * (768 + 30)));
    EXPECT_EQ(view->tableImage().devicePixelRatio(), 2.0);
    // At ratio 2 the faces are drawn at 142 x 192, the only size requested.
    EXPECT_EQ(pictures.drawnSizes, (std::set<std::pair<int, int>>{{142, 192}}));
    const Point p = card(Collection::Tableau, 0, 0);
    const QRgb face = FakePictures::faceColour(imageIndex(topCard(s->piles.tableau[0])));
    // (1,1) and (141,191) lie inside the doubled face, and x = 142 is already past its right edge.
    EXPECT_EQ(at(2 * p.x + 1, 2 * p.y + 1), face);
    EXPECT_EQ(at(2 * p.x + 141, 2 * p.y + 191), face);
    EXPECT_EQ(at(2 * p.x + 142, 2 * p.y + 100), backgroundAt(2 * p.x + 142, 2 * p.y + 100));

    std::string& from = s->piles.tableau[6];
    appendCode(s->piles.tableau[2], topCard(from));
    from.resize(from.size() - 3);
    view->redrawChangedPiles();
    EXPECT_TRUE(view->tableImage() == fullDraw(2));
}

// --- Backgrounds --------------------------------------------------------------

struct BackgroundPainting : Drawing {
    // A 40 x 300 target, tall enough to sample the top, middle and bottom of a fade.
    QImage image{40, 300, QImage::Format_RGB32};
};

TEST_F(BackgroundPainting, FadingRunsFromTheColourAtTheTopToBlackAtTheBottom) {
    s->settings.put(setting::FadeBackground, "Y");
    // The colour value keeps red in its low byte, so 0x00A08040 paints as rgb(0x40, 0x80, 0xA0).
    const Background colour{BackgroundKind::Colour, 0x00A08040, 0};
    paintBackground(*s, pictures, image, colour);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x40, 0x80, 0xA0));
    EXPECT_EQ(image.pixel(39, 299), qRgb(0, 0, 0));
    EXPECT_LT(qRed(image.pixel(0, 150)), 0x40);
    EXPECT_GT(qRed(image.pixel(0, 150)), 0);
    // Without enough colours a fixed colour is painted flat.
    engine.host.screenInfo.bitsPerPixel = 8;
    paintBackground(*s, pictures, image, colour);
    EXPECT_EQ(image.pixel(20, 299), qRgb(0x40, 0x80, 0xA0));
}

TEST_F(BackgroundPainting, KindsOfBackground) {
    // The default background is (0, 0x60, 0) at 32 bits per pixel and (0, 0x80, 0) at 8 bits.
    paintBackground(*s, pictures, image, {});
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0x60, 0));
    engine.host.screenInfo.bitsPerPixel = 8;
    paintBackground(*s, pictures, image, {});
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0x80, 0));
    engine.host.screenInfo.bitsPerPixel = 32;
    paintBackground(*s, pictures, image, {BackgroundKind::Picture, 0, 260});
    // Tiles start at the top-left corner, so the light pixel of each 8 x 8 tile repeats at (8, 16)
    // and its neighbour is brown.
    EXPECT_EQ(image.pixel(8, 16), qRgb(200, 200, 200));  // tiled from the top-left corner
    EXPECT_EQ(image.pixel(9, 16), qRgb(90, 60, 30));
    s->flags.set(Flag::Demo);
    // In demo mode the picture Y001 is painted instead of the chosen one.
    paintBackground(*s, pictures, image, {BackgroundKind::Picture, 0, 260});
    EXPECT_EQ(image.pixel(8, 16), qRgb(1, 2, 3));
}

TEST_F(BackgroundPainting, AMissingCustomizedPictureFallsBackToTheDefaultOnce) {
    IniFile ini(configPath(s->settings));
    ini.writeString(kPreferenceSection, "Customized_Background", engine.folder.file("gone.bmp"));
    s->settings.put(setting::HasCustomizedBackground, "Y");
    s->settings.put(setting::BackgroundDefault, "N");
    paintBackground(*s, pictures, image, currentBackground(*s));
    // A missing custom picture gives one message naming the file, paints the default green, turns
    // BackgroundDefault on and clears the ini entry. A second paint adds no further message.
    ASSERT_EQ(engine.host.messages.size(), 1u);
    EXPECT_EQ(engine.host.messages[0].text,
              "Customized background image not found: " + engine.folder.file("gone.bmp"));
    EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0x60, 0));
    EXPECT_EQ(s->settings.get(setting::BackgroundDefault), "Y");
    EXPECT_EQ(ini.readString(kPreferenceSection, "Customized_Background", "?"), "");
    paintBackground(*s, pictures, image, currentBackground(*s));
    EXPECT_EQ(engine.host.messages.size(), 1u);

    QImage picture = FakePictures::plain(3, 3, qRgb(7, 8, 9));
    ASSERT_TRUE(picture.save(QString::fromStdString(engine.folder.file("mine.bmp")), "BMP"));
    ini.writeString(kPreferenceSection, "Customized_Background", engine.folder.file("mine.bmp"));
    s->settings.put(setting::HasCustomizedBackground, "Y");
    s->settings.put(setting::BackgroundDefault, "N");
    paintBackground(*s, pictures, image, currentBackground(*s));
    // A real 3 x 3 BMP of one colour is painted over the whole image, down to its last pixel.
    EXPECT_EQ(image.pixel(39, 299), qRgb(7, 8, 9));
}

TEST_F(BackgroundPainting, RandomBackgroundsFitTheDisplay) {
    s->settings.put(setting::FadeBackground, "N");
    for (int bits : {8, 32}) {
        engine.host.screenInfo.bitsPerPixel = bits;
        for (std::uint32_t seed = 0; seed < 200; ++seed) {
            // Seeds 0 to 199, times 7919, spread the draws. value_or(-1) makes a missing setting
            // fail both checks.
            s->random.setSeed(seed * 7919u);
            chooseRandomBackground(*s, pictures);
            const int picture =
                static_cast<int>(s->settings.getNumber(setting::BackgroundBitmap).value_or(-1));
            const int colour = static_cast<int>(
                s->settings.getNumber(setting::BackgroundFixedColour).value_or(-1));
            // At 8 bits a draw is either a picture from 101 to 106 with no colour, or a fixed
            // colour with no picture. At 32 bits it is always a picture from 257 to 324.
            if (bits == 8) {
                EXPECT_TRUE((picture >= 101 && picture <= 106 && colour == 0) ||
                            (picture == 0 && colour > 0))
                    << seed;
            } else {
                EXPECT_TRUE(picture >= 257 && picture <= 324 && colour == 0) << seed;
            }
        }
    }
}

}  // namespace
}  // namespace tarvelle
