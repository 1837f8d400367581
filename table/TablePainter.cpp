// The table on screen: the table image and the background image, and every
// drawing operation the main window calls to keep them showing the game.
#include "table/TablePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/SettingsFields.h"
#include "engine/Selection.h"
#include "engine/Table.h"
#include "table/PileMarks.h"

namespace tarvelle {

namespace {

// The colour drawImage writes into the bottom-right corner pixels of a card when greyCorner is
// asked for, in place of the background's pixels.
constexpr QRgb kGreyCorner = 0xFFC0C0C0u;
// Room kept above and to the left of a stock-side pile for its thickness. It equals the largest
// value stockThickness returns, so the top card drawn at base - (d, d) stays inside the StockSide
// step's rectangle.
constexpr int kThicknessRoom = 15;

// In these games foundation 0 holds the selection: isShown hides it, and runStep never inverts
// cards drawn on it.
bool isSelectionGame(const RuleTable& r) { return keepsSelection(r); }

// Source-over of a premultiplied picture onto an opaque image.
inline QRgb over(QRgb src, QRgb dst) {
    // Because src is premultiplied, each channel is src + dst * (255 - a) / 255. For example, src
    // red 100 at alpha 128 over dst red 200 gives 100 + 200 * 127 / 255 = 100 + 99 = 199. The
    // result is opaque, since qRgb drops the alpha.
    const unsigned a = qAlpha(src);
    // Fully opaque and fully transparent pixels skip the arithmetic and its rounding.
    if (a == 255) return src;
    if (a == 0) return dst;
    const unsigned keep = 255 - a;
    return qRgb(static_cast<int>(qRed(src) + qRed(dst) * keep / 255),
                static_cast<int>(qGreen(src) + qGreen(dst) * keep / 255),
                static_cast<int>(qBlue(src) + qBlue(dst) * keep / 255));
}

// The pixels cut from the corners of a card of the given size: the corner and
// its two neighbours along the edges, or the corner alone for little cards.
struct Corners {
    // Three points per corner: the corner, then its neighbour along the horizontal edge, then its
    // neighbour along the vertical edge. corner(n) points at the triple for corner n.
    std::array<QPoint, 12> points;
    // With 1, callers read only the first point of each triple.
    int count = 0;  // per corner: 1 or 3
    // Corners 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    const QPoint* corner(int n) const { return points.data() + n * 3; }
};

// Uses QRect right() and bottom(), which are the last pixel inside. For (10, 20, 71x96) the
// top-right triple is (80,20), (79,20), (80,21).
Corners cornersOf(const QRect& r, bool little) {
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    Corners c;
    // All twelve points are always filled; count only limits how many of each triple the callers
    // read.
    c.count = little ? 1 : 3;
    c.points = {QPoint(l, t),      QPoint(l + 1, t),  QPoint(l, t + 1),  QPoint(rt, t),
                QPoint(rt - 1, t), QPoint(rt, t + 1), QPoint(l, b),      QPoint(l + 1, b),
                QPoint(l, b - 1),  QPoint(rt, b),     QPoint(rt - 1, b), QPoint(rt, b - 1)};
    return c;
}

// Neither helper checks bounds. Every caller here first tests the point against a rectangle
// already clipped to the image.
inline QRgb* pixel(QImage& image, QPoint p) {
    return reinterpret_cast<QRgb*>(image.scanLine(p.y())) + p.x();
}
inline QRgb pixelOf(const QImage& image, QPoint p) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(p.y()))[p.x()];
}

}  // namespace

// Worked values: 0 or 1 cards give 0, 2 give 1, 3 give 3/7+1 = 1, 7 give 2, 14 give 3, and 98 or
// more give 15, the cap.
int stockThickness(int cards) {
    if (cards <= 1) return 0;
    if (cards == 2) return 1;
    return std::min(cards / 7 + 1, 15);
}

TablePainter::TablePainter(EngineState& state, const PictureSource& pictures)
    : state_(state), pictures_(pictures), cards_(state, pictures) {
    // "-" never equals a string lookOf returns, because those are empty or begin with coordinates.
    // So every pile counts as changed on the next redrawChangedPiles.
    looks_.fill("-");
}

// --- Images -------------------------------------------------------------------

void TablePainter::setScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
    width_ = width + 30;
    height_ = height + 30;
    // makeImages keeps old pixels where it can; clearTableImage then paints the background over
    // the whole table image.
    makeImages();
    clearTableImage();
}

void TablePainter::setDevicePixelRatio(qreal ratio) {
    // A non-positive ratio, or the ratio already in use, changes nothing. Before the first
    // setScreenSize (width_ still 0) only the ratio is recorded, and the images follow at the next
    // setScreenSize.
    if (ratio <= 0 || ratio == ratio_) return;
    ratio_ = ratio;
    cards_.setDevicePixelRatio(ratio);
    if (width_ > 0) {
        makeImages();
        clearTableImage();
    }
}

void TablePainter::makeImages() {
    // Sizes are in device pixels, rounded up. For example, a width_ of 1311 at ratio 1.25 is
    // 1638.75, which becomes 1639.
    const QSize pixels(static_cast<int>(std::ceil(width_ * ratio_)),
                       static_cast<int>(std::ceil(height_ * ratio_)));
    QImage table(pixels, QImage::Format_RGB32);
    QImage background(pixels, QImage::Format_RGB32);
    table.fill(Qt::black);
    background.fill(Qt::black);
    // What the images held stays where it was; a repaint follows.
    const int rows = std::min(table.height(), table_.height());
    const size_t bytes = static_cast<size_t>(std::min(table.bytesPerLine(), table_.bytesPerLine()));
    for (int y = 0; y < rows && table_.size().width() == table.width(); ++y) {
        std::memcpy(table.scanLine(y), table_.constScanLine(y), bytes);
        std::memcpy(background.scanLine(y), background_.constScanLine(y), bytes);
    }
    // With the ratio set on the image, a QPainter on it (paintOverlay) and the widget drawing it
    // both work in table pixels.
    table.setDevicePixelRatio(ratio_);
    background.setDevicePixelRatio(ratio_);
    table_ = std::move(table);
    background_ = std::move(background);
}

void TablePainter::growImages(int rows) {
    // Rows of zero or fewer are ignored. The added rows start black until the caller repaints.
    if (rows <= 0) return;
    height_ += rows;
    makeImages();
}

QRect TablePainter::bounds() const {
    return QRect(0, 0, width_, height_);
}

// Left and top are floored and the right and bottom edges ceiled, so every device pixel the
// rectangle touches is inside. At ratio 1.5, (3, 3, 5x5) becomes left 4, right edge ceil(12) = 12,
// which is width 8.
QRect TablePainter::toPixels(const QRect& r) const {
    if (ratio_ == 1) return r;
    const int left = static_cast<int>(std::floor(r.left() * ratio_));
    const int top = static_cast<int>(std::floor(r.top() * ratio_));
    const int right = static_cast<int>(std::ceil((r.left() + r.width()) * ratio_));
    const int bottom = static_cast<int>(std::ceil((r.top() + r.height()) * ratio_));
    return QRect(left, top, right - left, bottom - top);
}

// Rounds to the nearest pixel, halves away from zero. At ratio 1.5, (3, 5) becomes (5, 8).
QPoint TablePainter::toPixels(QPoint p) const {
    if (ratio_ == 1) return p;
    return QPoint(static_cast<int>(std::lround(p.x() * ratio_)),
                  static_cast<int>(std::lround(p.y() * ratio_)));
}

int TablePainter::scrollPosition() const {
    return state_.catalogue.scrollOffset();
}

// Window coordinates to table image coordinates: window y 100 with scroll position 40 lies at
// table y 140.
QPoint TablePainter::toTable(Point p) const {
    return QPoint(p.x, p.y + scrollPosition());
}

QRect TablePainter::cardRect(Point p) const {
    return QRect(toTable(p), QSize(cards_.width(), cards_.height()));
}

void TablePainter::changed(const QRect& rect) {
    // The callback is optional, and empty rectangles are never reported.
    if (onChanged && !rect.isEmpty()) onChanged(rect);
}

void TablePainter::copyBackground(const QRect& area) {
    // Clips in table pixels to the images' bounds, converts to device pixels, then clips to both
    // images. The copy replaces whole rows of pixels, so anything drawn there before is gone.
    const QRect r = toPixels(area & bounds()) & table_.rect() & background_.rect();
    if (r.isEmpty()) return;
    const size_t bytes = static_cast<size_t>(r.width()) * sizeof(QRgb);
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(reinterpret_cast<QRgb*>(table_.scanLine(y)) + r.left(),
                    reinterpret_cast<const QRgb*>(background_.constScanLine(y)) + r.left(), bytes);
}

// --- New games ------------------------------------------------------------------

void TablePainter::chooseRandomLooks() {
    // Only the background image is repainted here. The table image keeps its old pixels until
    // clearTableImage or a copyBackground copies the new background across.
    if (state_.settings.isYes(setting::RandomBackground)) {
        chooseRandomBackground(state_, pictures_);
        paintBackground(state_, pictures_, background_, currentBackground(state_),
                        scrollBarShown_ ? 80 : 0);
    }
    if (state_.settings.isYes(setting::RandomCard) || state_.settings.isYes(setting::RandomDeck))
        chooseRandomCardSets(state_, cards_);
}

void TablePainter::clearTableImage() {
    paintBackground(state_, pictures_, background_, currentBackground(state_),
                    scrollBarShown_ ? 80 : 0);
    copyBackground(bounds());
    // Forgetting the extent, looks and extents after the table is wiped means the next
    // redrawChangedPiles redraws every pile without first clearing areas that are already bare.
    extent_ = 0;
    looks_.fill("-");
    extents_.fill(QRect());
    changed(bounds());
}

void TablePainter::repaint(const WindowMetrics& metrics) {
    if (paused_) return;
    // The layout comes first because every pile position drawSteps uses comes from it.
    layOutTable(state_, metrics);
    clearTableImage();
    drawTable();
}

// --- The piles and the order they are drawn in -------------------------------------

int TablePainter::pileIndex(PileRef pile) {
    // Flat index over all piles: stock slots, then foundations, then tableau, then reserves. The
    // loops over kPileCount pair pileAt(i) with looks_[i] and extents_[i], which this index fills,
    // so the two orders must agree.
    switch (pile.collection) {
        case Collection::StockGroup: return pile.slot;
        case Collection::Foundations: return kStockSlots + pile.slot;
        case Collection::Tableau: return kStockSlots + kFoundationSlots + pile.slot;
        case Collection::Reserves:
            return kStockSlots + kFoundationSlots + kTableauSlots + pile.slot;
    }
    // Fallback for a collection value outside the four cases.
    return 0;
}

PileRef TablePainter::pileAt(int index) {
    return snapshotSlot(index);
}

bool TablePainter::isShown(PileRef pile) const {
    const RuleTable& r = state_.rules;
    switch (pile.collection) {
        case Collection::StockGroup:
            // A stock-side pile is hidden by its copy's x alone; its position is then still
            // checked below.
            if (isHidden(Point{stockCopy(state_, pile.slot).x, 0})) return false;
            break;
        case Collection::Foundations:
            if (pile.slot >= r.foundations() || (pile.slot == 0 && isSelectionGame(r)))
                return false;
            break;
        case Collection::Tableau:
            if (pile.slot >= r.tableauPiles()) return false;
            break;
        case Collection::Reserves:
            if (pile.slot >= r.reserves()) return false;
            break;
    }
    const Point at = pilePosition(state_, pile);
    // Besides the hidden marker, a pile whose window y, after scrolling, falls above kHiddenBelow
    // is not drawn.
    return !isHidden(at) && at.y >= kHiddenBelow - scrollPosition();
}

void TablePainter::addPileSteps(std::vector<DrawStep>& steps, PileRef pile) const {
    const std::string& text = *state_.piles.pile(pile.collection, pile.slot);
    const QRect base = cardRect(pilePosition(state_, pile));
    // An empty pile gives one Mark step only when it has a mark; otherwise it adds nothing and
    // paints nothing.
    if (text.empty()) {
        if (markOf(state_, pile)) steps.push_back({DrawStep::Kind::Mark, pile, 0, base});
        return;
    }
    // positions counts places, gaps included; runStep leaves a gap's place empty.
    for (int i = 0; i < positions(text); ++i) {
        QRect rect = cardRect(cardPositionAt(state_, pile, i));
        // The first card's rectangle is widened to the pile's own place, so redrawing that card
        // also covers the place whose corners runStep restores.
        if (i == 0) rect |= base;
        steps.push_back({DrawStep::Kind::Card, pile, i, rect});
    }
}

bool TablePainter::gameOnTable() const {
    // The demo player steps through a game that is no longer in progress.
    return state_.flags[Flag::InProgress] || state_.flags[Flag::Demo];
}

// Later steps paint over earlier ones, and redrawArea replays them in this same order. The order
// is stock side, foundations, reserves, then tableau, so tableau cards end up on top where they
// overlap.
std::vector<TablePainter::DrawStep> TablePainter::drawSteps() const {
    std::vector<DrawStep> steps;
    if (!gameOnTable()) return steps;
    const int W = cards_.width(), H = cards_.height();
    for (int slot = 0; slot < kStockSlots; ++slot) {
        const PileRef pile{Collection::StockGroup, slot};
        if (!isShown(pile)) continue;
        const StockCopy copy = stockCopy(state_, slot);
        // Reaches kThicknessRoom up and left of the copy's position, covering the top card shifted
        // by the thickness and the edges drawn below it.
        const QRect rect(copy.x - kThicknessRoom, copy.y - kThicknessRoom, W + kThicknessRoom,
                         H + kThicknessRoom);
        steps.push_back({DrawStep::Kind::StockSide, pile, 0, rect});
    }
    for (int slot = 0; slot < kFoundationSlots; ++slot)
        if (isShown({Collection::Foundations, slot}))
            addPileSteps(steps, {Collection::Foundations, slot});
    for (int slot = 0; slot < kReserveSlots; ++slot)
        if (isShown({Collection::Reserves, slot}))
            addPileSteps(steps, {Collection::Reserves, slot});

    // The tableau in deal order: pile after pile, or row by row across the piles.
    std::vector<std::vector<DrawStep>> piles;
    for (int slot = 0; slot < kTableauSlots; ++slot) {
        const PileRef pile{Collection::Tableau, slot};
        if (!isShown(pile)) continue;
        piles.emplace_back();
        addPileSteps(piles.back(), pile);
    }
    // Pile by pile gives all of pile 0, then pile 1, and so on. Otherwise it goes row by row:
    // piles of 3, 1 and 2 cards give p0c0, p1c0, p2c0, p0c1, p2c1, p0c2. dealOrder inherits this
    // order.
    if (state_.rules[rule::TableauPileByPile] != 0) {
        for (const auto& pile : piles) steps.insert(steps.end(), pile.begin(), pile.end());
    } else {
        size_t longest = 0;
        for (const auto& pile : piles) longest = std::max(longest, pile.size());
        for (size_t row = 0; row < longest; ++row)
            for (const auto& pile : piles)
                if (row < pile.size()) steps.push_back(pile[row]);
    }
    return steps;
}

// Builds a string that differs whenever what the pile shows differs: its place, its cards, the
// mark when empty, the stock-side face rule, and the selection flags. redrawChangedPiles compares
// it with looks_. Piles that are not drawn give an empty string.
std::string TablePainter::lookOf(PileRef pile) const {
    if (!gameOnTable() || !isShown(pile)) return {};
    const std::string& text = *state_.piles.pile(pile.collection, pile.slot);
    // In table image coordinates, which scrolling leaves as they are.
    const QPoint at = toTable(pilePosition(state_, pile));
    std::string look =
        std::to_string(at.x()) + "," + std::to_string(at.y()) + ":" + pileSnapshot(state_, text);
    if (text.empty()) look += ":" + markOf(state_, pile).value_or("");
    if (pile.collection == Collection::StockGroup) {
        // What the stock-side piles show depends on rules, not only on the faces.
        look += pile.slot == kStock ? std::to_string(state_.rules[rule::StockFaceState])
                                    : std::to_string(state_.rules[rule::WasteKind]);
    }
    if (!selected_.empty() || !highlighted_.empty()) {
        look += ":";
        // One flag per card code, '*' when selected or highlighted. Codes 5 and 9 with only 9
        // selected give ":.*".
        for (int code : codesOf(text)) look += selected_.count(code) || highlighted_.count(code) ? '*' : '.';
    }
    return look;
}

void TablePainter::remember(const std::vector<DrawStep>& steps) {
    // extents_ becomes the union of each pile's step rectangles, which is the area it painted. The
    // next redraw clears that area even if the pile has since shrunk or moved.
    extents_.fill(QRect());
    for (const DrawStep& step : steps)
        extents_[static_cast<size_t>(pileIndex(step.pile))] |= step.rect;
    for (int i = 0; i < kPileCount; ++i) looks_[static_cast<size_t>(i)] = lookOf(pileAt(i));
}

// --- Drawing ----------------------------------------------------------------------------

void TablePainter::drawTable() {
    if (!gameOnTable()) return;
    // The scroll position returns to 0 through Layout, and extent_ starts again, so tableExtent
    // counts only this draw. Clearing highlighted_ ends any special display.
    setScrollPosition(state_, 0);
    extent_ = 0;
    highlighted_.clear();
    copyBackground(bounds());
    const auto steps = drawSteps();
    for (const DrawStep& step : steps) runStep(step, bounds());
    remember(steps);
    // highlightSelection rebuilds selected_ from foundation 0 and redraws only the piles whose
    // looks then differ.
    if (isSelectionGame(state_.rules) && !state_.piles.foundations[0].empty()) highlightSelection();
    if (onPilesDrawn) onPilesDrawn();
    changed(bounds());
}

void TablePainter::drawTableBeforeDeal() {
    if (!gameOnTable()) return;
    setScrollPosition(state_, 0);
    extent_ = 0;
    copyBackground(bounds());
    // TableauFan 4 gets no marks for the dealt piles.
    const bool marks = state_.rules[rule::TableauFan] != 4;
    auto dealt = [](const DrawStep& step) {
        return step.pile.collection == Collection::Tableau ||
               step.pile.collection == Collection::Reserves;
    };
    const auto steps = drawSteps();
    for (const DrawStep& step : steps) {
        if (!dealt(step)) {
            runStep(step, bounds());
        } else if (marks && step.index == 0) {
            if (const auto mark = markOf(state_, step.pile))
                drawImage(cards_.mark(*mark), cardRect(pilePosition(state_, step.pile)).topLeft(),
                          bounds(), false, false);
        }
    }
    remember(steps);
    // extents_ already holds the full dealt piles. Setting the looks of the dealt piles to "-"
    // makes the next redrawChangedPiles clear the marks over those whole areas.
    for (const DrawStep& step : steps)
        if (dealt(step)) looks_[static_cast<size_t>(pileIndex(step.pile))] = "-";
    changed(bounds());
}

std::vector<TablePainter::DealtCard> TablePainter::dealOrder() const {
    std::vector<DealtCard> order;
    // Only Card steps of reserves and tableau are taken, reserves first, then tableau in the order
    // drawSteps deals it.
    for (const DrawStep& step : drawSteps())
        if (step.kind == DrawStep::Kind::Card && (step.pile.collection == Collection::Tableau ||
                                                  step.pile.collection == Collection::Reserves))
            order.push_back({step.pile, step.index});
    return order;
}

void TablePainter::redrawChangedPiles() {
    const auto steps = drawSteps();
    std::array<QRect, kPileCount> now{};
    // Where each pile paints now, to join with where it painted last time.
    for (const DrawStep& step : steps) now[static_cast<size_t>(pileIndex(step.pile))] |= step.rect;
    std::vector<QRect> areas;
    for (int i = 0; i < kPileCount; ++i) {
        const auto k = static_cast<size_t>(i);
        if (lookOf(pileAt(i)) == looks_[k]) continue;
        // Old and new areas together. A card moved from pile A to pile B changes both looks: A's
        // area still covers the card it lost, and B's area covers the card it gained.
        const QRect area = extents_[k] | now[k];
        if (!area.isEmpty()) areas.push_back(area);
    }
    // Each area is redrawn with every step that touches it, so overlapping cards of unchanged
    // piles are repainted too, in their usual order. The looks are only remembered afterwards, so
    // every comparison was against the last draw.
    for (const QRect& area : areas) redrawArea(area, steps);
    remember(steps);
    if (!areas.empty() && onPilesDrawn) onPilesDrawn();
}

void TablePainter::redrawPile(PileRef pile) {
    const auto steps = drawSteps();
    // The area covered last time plus the area covered now, so a shrunken pile leaves nothing
    // stale behind.
    QRect area = extents_[static_cast<size_t>(pileIndex(pile))];
    for (const DrawStep& step : steps)
        if (step.pile == pile) area |= step.rect;
    redrawArea(area, steps);
    remember(steps);
    if (onPilesDrawn) onPilesDrawn();
}

void TablePainter::redrawAfterRemoval(PileRef pile, std::string_view shownPile) {
    std::string* text = state_.piles.pile(pile.collection, pile.slot);
    if (!text) return;
    // A copy of the real text, written back once the steps are drawn, so the model ends as it
    // began.
    const std::string real = *text;
    const std::string shown(shownPile);
    const QRect before = extents_[static_cast<size_t>(pileIndex(pile))];
    *text = shown;
    const auto steps = drawSteps();
    QRect area = before;
    for (const DrawStep& step : steps)
        if (step.pile == pile) area |= step.rect;
    redrawArea(area, steps);
    *text = real;
    // What shows is the pile without its lifted cards; the next redraw of
    // changed piles brings the rest back.
    looks_[static_cast<size_t>(pileIndex(pile))] = "-";
    // The full area stays in the extent, so the next redraw clears everything drawn here,
    // including what the shown pile no longer covers.
    extents_[static_cast<size_t>(pileIndex(pile))] = area;
}

void TablePainter::redrawArea(const QRect& area, const std::vector<DrawStep>& steps) {
    const QRect clip = area & bounds();
    // Steps are clipped to the area, so pixels of a step outside it stay as they are.
    if (clip.isEmpty()) return;
    copyBackground(clip);
    for (const DrawStep& step : steps)
        if (step.rect.intersects(clip)) runStep(step, clip);
    changed(clip);
}

void TablePainter::runStep(const DrawStep& step, const QRect& clip) {
    switch (step.kind) {
        case DrawStep::Kind::StockSide: drawStockSide(step.pile, clip); return;
        case DrawStep::Kind::Mark: {
            const auto mark = markOf(state_, step.pile);
            if (mark) drawImage(cards_.mark(*mark), step.rect.topLeft(), clip, false, false);
            return;
        }
        case DrawStep::Kind::Card: {
            const std::string& text = *state_.piles.pile(step.pile.collection, step.pile.slot);
            // Corner pixels left at the pile's place by an earlier card go back to the background
            // before the first card is drawn.
            if (step.index == 0) restoreCornersAt(cardRect(pilePosition(state_, step.pile)), clip);
            const int code = codeAt(text, step.index);
            if (code == kGap) return;
            const QRect rect = cardRect(cardPositionAt(state_, step.pile, step.index));
            drawFace(code, state_.cards.isFaceDown(code), rect.topLeft(), clip, false);
            // Selected or highlighted cards are inverted, except on foundation 0, which holds the
            // selection itself.
            if ((selected_.count(code) || highlighted_.count(code)) && !(step.pile == PileRef{Collection::Foundations, 0}))
                invert(rect, clip);
            return;
        }
    }
}

void TablePainter::drawStockSide(PileRef pile, const QRect& clip) {
    // Empty piles show only their mark. Otherwise the thickness room is cleared first, because the
    // top card moves by d as the pile shrinks.
    const std::string& text = *state_.piles.pile(pile.collection, pile.slot);
    const StockCopy copy = stockCopy(state_, pile.slot);
    const int W = cards_.width(), H = cards_.height();
    const QPoint base(copy.x, copy.y);
    if (text.empty()) {
        if (const auto mark = markOf(state_, pile))
            drawImage(cards_.mark(*mark), base, clip, false, false);
        return;
    }
    const int d = stockThickness(positions(text));
    copyBackground(QRect(base.x() - kThicknessRoom, base.y() - kThicknessRoom, W + kThicknessRoom,
                         H + kThicknessRoom) &
                   clip);
    bool faceDown = false;
    // The stock is drawn face down when StockFaceState is nonzero; the waste only when WasteKind
    // is 2.
    if (pile.slot == kStock)
        faceDown = state_.rules[rule::StockFaceState] != 0;
    else if (pile.slot == kWaste)
        faceDown = state_.rules[rule::WasteKind] == 2;
    const QPoint at = base - QPoint(d, d);
    drawFace(topCard(text), faceDown, at, clip, true);
    if (d == 0) return;

    // The edges of the cards below: along the bottom and along the right side.
    const QRect bottom(at.x(), base.y() + H - d - 1, W + d, d + 1);
    // With W = 71, H = 96, d = 3 and base (100, 50), the card sits at (97, 47) and ends at row
    // 142. The bottom strip covers rows 142 to 145 and the right strip columns 167 to 170,
    // overlapping the card's last row and column.
    const QRect right(base.x() + W - d - 1, at.y(), d + 1, H + d);
    auto strip = [&](const QImage& picture, const QRect& where, QPoint from, bool horizontal) {
        if (!picture.isNull()) {
            const QImage part = picture.copy(toPixels(QRect(from, where.size())));
            drawImage(part, where.topLeft(), clip, false, false);
            return;
        }
        // Without the library's border pictures, the edges are drawn plainly.
        const QRect pixels = toPixels(where);
        const QRect r = toPixels(where & clip) & table_.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                // Colours alternate per table pixel: by row for the bottom strip and by column for
                // the right one. At ratio 2, device rows 0 and 1 share offset 0, and rows 2 and 3
                // offset 1.
                const int offset =
                    static_cast<int>((horizontal ? y - pixels.top() : x - pixels.left()) / ratio_);
                *pixel(table_, {x, y}) = offset % 2 == 0 ? 0xFF808080u : 0xFFE8E8E8u;
            }
    };
    // The source slice starts kThicknessRoom - d into the border picture, so with d = 3 the bottom
    // strip is taken from 12 rows down.
    strip(cards_.border(2), bottom, QPoint(0, kThicknessRoom - d), true);
    strip(cards_.border(1), right, QPoint(kThicknessRoom - d, 0), false);
}

void TablePainter::drawFace(int code, bool faceDown, QPoint at, const QRect& clip,
                            bool greyCorner) {
    const QImage& image = faceDown ? cards_.back() : cards_.face(imageIndex(code));
    // A face-down card draws the back whatever its code; a face-up code outside 1 to kCardCodes
    // draws nothing.
    if (!faceDown && (code < 1 || code > kCardCodes)) return;
    drawImage(image, at, clip, true, greyCorner);
}

void TablePainter::drawImage(const QImage& image, QPoint at, const QRect& clip, bool corners,
                             bool greyCorner) {
    if (image.isNull() || at.x() < kHiddenBelow || at.y() < kHiddenBelow) return;
    // extent_ grows even when the clip leaves nothing to paint. Drawing at y 300 an image 144
    // pixels high at ratio 1.5 gives 300 + 96 = 396.
    extent_ = std::max(extent_, at.y() + static_cast<int>(std::ceil(image.height() / ratio_)));
    const QPoint origin = toPixels(at);
    const QRect whole(origin, image.size());
    const QRect r = whole & toPixels(clip) & table_.rect();
    if (r.isEmpty()) return;
    // The corners are cut pixel by pixel on a table of screen pixels; on finer
    // pixels the pictures' own rounded outline shows what lies below.
    corners = corners && ratio_ == 1;
    // A card width of 25 counts as little, so only the corner pixel itself is cut.
    const Corners cut = cornersOf(whole, cards_.width() == 25);
    std::array<QRgb, 12> under{};
    // The table pixels under the top corners are saved before painting and put back after, so a
    // card overlapping one above it shows that card there. Bottom corners take the background, or
    // grey.
    if (corners)
        for (int n = 0; n < 2; ++n)
            for (int i = 0; i < cut.count; ++i)
                if (const QPoint p = cut.corner(n)[i]; r.contains(p))
                    under[n * 3 + i] = pixelOf(table_, p);
    const QImage src = image.format() == QImage::Format_ARGB32_Premultiplied
                           ? image
                           : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(y - origin.y())) +
                           (r.left() - origin.x());
        QRgb* to = reinterpret_cast<QRgb*>(table_.scanLine(y)) + r.left();
        for (int x = 0; x < r.width(); ++x) to[x] = over(from[x], to[x]);
    }
    if (!corners) return;
    for (int n = 0; n < 4; ++n)
        for (int i = 0; i < cut.count; ++i) {
            const QPoint p = cut.corner(n)[i];
            if (!r.contains(p)) continue;
            if (n < 2)
                *pixel(table_, p) = under[n * 3 + i];
            else if (n == 3 && greyCorner)
                *pixel(table_, p) = kGreyCorner;
            else
                *pixel(table_, p) = pixelOf(background_, p);
        }
}

void TablePainter::restoreCornersAt(const QRect& rect, const QRect& clip) {
    // Only at ratio 1, matching drawImage, which cuts corners only there.
    if (ratio_ != 1) return;
    const QRect r = clip & table_.rect() & background_.rect();
    const Corners cut = cornersOf(rect, cards_.width() == 25);
    for (int n = 0; n < 4; ++n)
        for (int i = 0; i < cut.count; ++i)
            if (const QPoint p = cut.corner(n)[i]; r.contains(p))
                *pixel(table_, p) = pixelOf(background_, p);
}

void TablePainter::invert(const QRect& rect, const QRect& clip) {
    const QRect r = toPixels(rect & clip) & table_.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(table_.scanLine(y));
        // Flips the colour channels and keeps the pixel opaque: 0xFF102030 becomes 0xFFEFDFCF. The
        // corners are then restored, since inverting flipped them too.
        for (int x = r.left(); x <= r.right(); ++x) line[x] = ~line[x] | 0xFF000000u;
    }
    restoreCornersAt(rect, clip);
}

// --- Single drawings --------------------------------------------------------------------

void TablePainter::drawCard(int code, Point at, bool greyCorner) {
    const QRect rect = cardRect(at);
    drawFace(code, false, rect.topLeft(), bounds(), greyCorner);
    changed(rect);
}

void TablePainter::drawBack(Point at, bool greyCorner) {
    const QRect rect = cardRect(at);
    drawImage(cards_.back(), rect.topLeft(), bounds(), true, greyCorner);
    changed(rect);
}

void TablePainter::drawMark(PileRef pile, std::optional<std::string> suffix) {
    // Without a suffix the empty pile's own mark is used; a pile that is not shown, or has no
    // mark, draws nothing.
    if (!suffix) suffix = markOf(state_, pile);
    if (!isShown(pile) || !suffix) return;
    const QRect rect = cardRect(pilePosition(state_, pile));
    drawImage(cards_.mark(*suffix), rect.topLeft(), bounds(), false, false);
    // Marks the pile as changed, so the next redrawChangedPiles puts back what it really shows.
    looks_[static_cast<size_t>(pileIndex(pile))] = "-";
    changed(rect);
}

QImage TablePainter::cardPicture(int code, bool faceUp) const {
    if (code == -1 || !faceUp) return cards_.back();
    if (code < 1 || code > kCardCodes) return {};
    return cards_.face(imageIndex(code));
}

void TablePainter::restoreCorners(const QRect& windowRect) {
    const QRect rect = windowRect.translated(0, scrollPosition());
    restoreCornersAt(rect, bounds());
    changed(rect);
}

// --- Selection --------------------------------------------------------------------------

void TablePainter::highlightSelection() {
    selected_.clear();
    // Gaps in foundation 0 are skipped; the remaining codes are the cards to invert.
    for (int code : codesOf(state_.piles.foundations[0]))
        if (code != kGap) selected_.insert(code);
    redrawChangedPiles();
}

void TablePainter::clearSelection() {
    selected_.clear();
    // Emptying foundation 0 in the model too removes the selection flags from every look, so those
    // piles are redrawn plainly.
    state_.piles.foundations[0].clear();
    redrawChangedPiles();
}

// --- The special displays -------------------------------------------------------------

void TablePainter::setHighlighted(const std::vector<int>& cards) {
    // Replaces the earlier set. Only piles whose flag strings change are redrawn.
    highlighted_ = std::set<int>(cards.begin(), cards.end());
    redrawChangedPiles();
}

void TablePainter::paintOverlay(const QRect& windowRect, const std::function<void(QPainter&)>& paint) {
    if (table_.isNull()) return;
    {
        // The painter is translated by the scroll position and clipped in those coordinates, so
        // the callback draws in window coordinates. It is ended before the change is reported.
        QPainter p(&table_);
        p.translate(0, scrollPosition());
        p.setClipRect(windowRect);
        paint(p);
    }
    changed(windowRect.translated(0, scrollPosition()));
}

void TablePainter::restoreBackground(const QRect& windowRect) {
    const QRect r = windowRect.translated(0, scrollPosition());
    copyBackground(r);
    changed(r);
}

// --- Scrolling --------------------------------------------------------------------------

ScrollDecision TablePainter::decideScroll(int clientHeight, bool barShown) const {
    const int kind = state_.rules[rule::TableauFan];
    // Growing is allowed only when the VertScrollBar setting is on and TableauFan is 1 or 8.
    const bool allowed = state_.settings.isYes(setting::VertScrollBar) && (kind == 1 || kind == 8);
    const int H = cards_.height();
    const bool moreRoom =
        (!barShown && clientHeight < extent_) || (barShown && height_ - 2 * H < extent_);
    if (barShown && (clientHeight >= extent_ || !allowed)) return {ScrollDecision::Action::Hide, 0};
    if (moreRoom && allowed)
        return {ScrollDecision::Action::Grow, 2 * H + (extent_ - clientHeight)};
    return {};
}

}  // namespace tarvelle
