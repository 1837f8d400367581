// The main window's table: the engine's drawing hooks, the deal animation,
// the cards gliding on their own, the scroll bar and the screen's pixel ratio.
#include "ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QTimer>

#include "engine/CardPositions.h"
#include "engine/Dealing.h"
#include "engine/EndOfGame.h"
#include "engine/Scoring.h"
#include "engine/Selection.h"
#include "engine/SettingsFields.h"
#include "engine/Sounds.h"
#include "engine/Table.h"
#include "platform/IniFile.h"
#include "records/HiScores.h"
#include "platform/Numbers.h"
#include "table/Layout.h"
#include "table/LibraryPictures.h"
#include "table/MemoryEndWindow.h"
#include "table/ResourceLibrary.h"
#include "table/SpecialDisplays.h"
#include "table/TablePainter.h"
#include "table/WinningAnimation.h"
#include "ui/DemoBar.h"
#include "ui/DemoPlayer.h"
#include "ui/GameChoice.h"
#include "ui/HoldAndExitWindow.h"
#include "ui/RecordsCommands.h"
#include "ui/SavedGameCommands.h"
#include "ui/TableCommands.h"
#include "ui/GameActions.h"
#include "ui/Glyphs.h"
#include "ui/PauseScreen.h"
#include "ui/PointerInput.h"
#include "ui/Pointers.h"
#include "ui/TableWidget.h"
#include "ui/TopBand.h"
#include "ui/UiText.h"

namespace tarvelle {

// --- Table hooks -------------------------------------------------------------

WindowMetrics TfrmMain::metrics() const {
    // The scroll bar's width is added back to the table's width only while the bar is shown, so
    // the layout is given the whole client width; with the bar hidden, `bar` is zero and the table
    // width goes in unchanged.
    const ScreenInfo screen = host_.screen();
    const int bar = scrBarMain_->isVisibleTo(client_) ? scrBarMain_->width() : 0;
    return metricsForTable(table_->width() + bar, table_->height(), 5, bar, screen.width, screen.height);
}

void TfrmMain::scrollBarToTop() {
    if (scrBarMain_->value() != 0) scrBarMain_->setValue(0);
}

void TfrmMain::layOutTable() { tarvelle::layOutTable(state_, metrics()); }

void TfrmMain::redrawChanged(DrawEffect effect) {
    // The dragged cards land on their new place before the piles are drawn anew.
    CardMotion& motion = table_->motion();
    const int card = state_.counters.draggedCard;
    // Only a redraw with an effect and a dragged card still on screen settles the drag; a code of
    // 0 means no card is dragged.
    if (effect != DrawEffect::Plain && card != 0 && motion.visible()) {
        if (const auto pile = pileOf(state_, card)) {
            // The dragged card's index in its pile's text gives the landing point, so the glide
            // ends where the redraw will paint it.
            const int index = findCode(*state_.piles.pile(pile->collection, pile->slot), card);
            const Point landing = cardPositionAt(state_, *pile, index);
            // With the animate setting at "N" the card does not glide, but it is still hidden and
            // unlifted below so the redraw paints it in its pile.
            if (state_.settings.get(setting::CardsAnimate) != "N") motion.dropDragged(QPoint(landing.x, landing.y));
        }
        motion.hide();
        table_->setLifted(0);
    }
    table_->redrawTable();
}

void TfrmMain::repaintWholeTable() {
    painter_->repaint(metrics());
    scrollBarToTop();
}

void TfrmMain::chooseRandomLooks() { painter_->chooseRandomLooks(); }

void TfrmMain::reloadCardImages() { painter_->reloadCardImages(); }

void TfrmMain::clearTableImage() { table_->clearTable(); }

// Special displays are reset first. The animation paints the pre-deal table into the same image,
// so the full dealt draw must follow it, and the scroll bar goes to the top before its extent is
// checked.
void TfrmMain::drawDealtTable(bool animate) {
    displays_->reset();
    if (animate && isVisible()) dealAnimation();
    painter_->drawDealtTable(false);
    scrollBarToTop();
    scrollBarHandling();
    // The dealt table shows at once: autoplay after the deal waits before it plays.
    if (isVisible()) table_->repaintNow(table_->rect());
}

void TfrmMain::followPixelRatio() {
    const qreal ratio = table_->devicePixelRatioF();
    // An unchanged ratio returns at once, so repeated calls do not reload every card picture.
    if (ratio == painter_->devicePixelRatio()) return;
    // The images take the new screen's pixels and the cards are drawn from the decks at that size.
    const ScreenInfo screen = host_.screen();
    painter_->setDevicePixelRatio(ratio);
    painter_->setScreenSize(screen.width, screen.height);
    painter_->reloadCardImages();
    // Only a game in play and not paused is repainted in full; otherwise the widget is just
    // updated with the images at the new ratio.
    if (state_.flags[Flag::InProgress] && !paused()) {
        repaintWholeTable();
        scrollBarHandling();
    }
    table_->update();
}

void TfrmMain::dealAnimation() {
    // `dealing_` stays true for the whole animation and is cleared on both ways out.
    dealing_ = true;
    // The table without its tableau and reserves: what lies there before the deal.
    painter_->drawTableBeforeDeal();
    table_->repaintNow(table_->rect());

    const Piles& dealt = state_.piles;
    const auto exists = [&](PileRef p) { return !tarvelle::isHidden(pilePosition(state_, p)); };
    const PileRef stock{Collection::StockGroup, kStock}, waste{Collection::StockGroup, kWaste};
    std::optional<PileRef> source;
    // The stock is the source unless it is empty while the waste holds cards; with 0 in the stock
    // and 24 in the waste, the cards fly from the waste. After that come the first reserve when it
    // holds at most one card, then the second waste, then the first foundation, then the first
    // tableau pile.
    if (exists(stock) && !(cardsIn(dealt.stock()) == 0 && cardsIn(dealt.waste()) > 0)) source = stock;
    else if (exists(waste)) source = waste;
    else if (exists({Collection::Reserves, 0}) && cardsIn(dealt.reserves[0]) <= 1) source = PileRef{Collection::Reserves, 0};
    else if (exists({Collection::StockGroup, kSecondWaste})) source = PileRef{Collection::StockGroup, kSecondWaste};
    else if (exists({Collection::Foundations, 0})) source = PileRef{Collection::Foundations, 0};
    else if (exists({Collection::Tableau, 0})) source = PileRef{Collection::Tableau, 0};
    // With none of those piles on the table, nothing flies and the plain dealt draw follows.
    if (!source) {
        dealing_ = false;
        return;
    }
    const Point at = pilePosition(state_, *source);
    const QPoint from(at.x, at.y);
    {
        // The picture is painted straight into the table image, shifted by the table origin, so it
        // shows on the source pile before the first card leaves.
        QPainter p(&table_->tableImage());
        p.drawImage(from + table_->tableOrigin(), table_->cardPicture(-1, false));
    }
    table_->repaintNow(table_->rect());
    host_.wait(100);
    // The shuffle sound loops while the cards fly and is stopped once the last one lands.
    playSound(state_, "Shuffle", setting::SoundsShuffle, SoundMode::Loop);

    CardMotion& motion = table_->motion();
    for (const TablePainter::DealtCard& dealtCard : painter_->dealOrder()) {
        const std::string& text = *state_.piles.pile(dealtCard.pile.collection, dealtCard.pile.slot);
        const int code = codeAt(text, dealtCard.index);
        // Gaps in a pile's text take no flight.
        if (code == kGap) continue;
        const Point dest = cardPositionAt(state_, dealtCard.pile, dealtCard.index);
        // Each card flies from the source point to its own place, face up unless the card is
        // marked face down, and carries whether its pile differs from the source pile.
        motion.dealCard({code, !state_.cards.isFaceDown(code), QPoint(dest.x, dest.y), dealtCard.pile != *source}, from);
    }
    stopSound(state_);
    motion.hide();
    // Presses made while the cards flew do nothing.
    table_->discardPendingInput();
    dealing_ = false;
}

void TfrmMain::scrollBarHandling() {
    const int fan = state_.rules[rule::TableauFan];
    const bool usable = state_.settings.get(setting::VertScrollBar) == "Y" && (fan == 1 || fan == 8);
    const bool shown = scrBarMain_->isVisibleTo(client_);
    const ScrollDecision decision = painter_->decideScroll(table_->height(), shown);
    // The bar is hidden when the painter asks for it, and also when it is shown but the setting or
    // the fan rule (only 1 or 8 allow it) no longer permit it. Its maximum goes back to 100, so a
    // later growth starts from there again.
    if (decision.action == ScrollDecision::Action::Hide || (shown && !usable)) {
        scrBarMain_->setValue(0);
        scrBarMain_->setMaximum(100);
        scrBarMain_->hide();
        painter_->setScrollBarShown(false);
        const ScreenInfo screen = host_.screen();
        painter_->setScreenSize(screen.width, screen.height);
        layOutTopBand();
        painter_->repaint(metrics());
    } else if (decision.action == ScrollDecision::Action::Grow && usable) {
        painter_->growImages(decision.amount);
        scrBarMain_->setValue(0);
        // Growth adds the amount less 30 to the maximum: from 100, an amount of 200 gives 270.
        // When the painter asks for neither, nothing changes.
        scrBarMain_->setMaximum(scrBarMain_->maximum() + decision.amount - 30);
        scrBarMain_->show();
        painter_->setScrollBarShown(true);
        layOutTopBand();
        painter_->repaint(metrics());
    }
}

// --- Hooks of the dispatcher ----------------------------------------------------

void TfrmMain::redrawTable() { table_->redrawTable(); }

void TfrmMain::glideCards(const std::vector<int>& cards, PileRef from, PileRef to) {
    if (cards.empty()) return;
    const std::string& source = *state_.piles.pile(from.collection, from.slot);
    // A first card that is not in the source pile leaves the motion untouched.
    const int index = findCode(source, cards.front());
    if (index < 0) return;
    const Point start = cardPositionAt(state_, from, index);
    const Point end = cardPosition(state_, to, 0, true);
    // The moving image covers the first card plus one face-up step for each card above it: three
    // cards, 96 high with a step of 20, give a rect 136 high.
    const QRect sourceRect(start.x, start.y, state_.cardWidth,
                           state_.cardHeight + static_cast<int>(cards.size() - 1) *
                                                   state_.catalogue.value(TMainGame::FaceUpVerticalStep));
    CardMotion& motion = table_->motion();
    motion.buildMovingImage(cards.front(), sourceRect);
    // The lifted card is left out of the table's own drawing while its image moves, and the lift
    // is cleared once the image is hidden.
    table_->setLifted(cards.front());
    if (state_.settings.get(setting::CardsAnimate) != "N")
        motion.moveCard(cards.front(), QPoint(start.x, start.y), QPoint(end.x, end.y),
                        CardMotion::Glide{false, false, false, false});
    motion.hide();
    table_->setLifted(0);
}

void TfrmMain::glideBack(int card, PileRef pile) {
    const std::string& text = *state_.piles.pile(pile.collection, pile.slot);
    const int index = findCode(text, card);
    CardMotion& motion = table_->motion();
    // The card glides back from where the motion last showed it, and only when it is found in the
    // pile and the motion is visible. The hide, unlift and redraw run either way.
    if (index >= 0 && motion.visible()) {
        const Point p = cardPositionAt(state_, pile, index);
        motion.moveCard(card, motion.lastRect().topLeft(), QPoint(p.x, p.y), CardMotion::Glide{false, false, false, false});
    }
    motion.hide();
    table_->setLifted(0);
    table_->redrawTable();
}

void TfrmMain::drawEmptyStockMarker(PileRef pile, int milliseconds) {
    const Point p = pilePosition(state_, pile);
    // A pile whose position is marked hidden gets no ring.
    if (tarvelle::isHidden(p)) return;
    {
        // A ring on the pressed pile until the release redeals.
        QPainter painter(&table_->tableImage());
        painter.translate(table_->tableOrigin());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(230, 230, 120), 3));
        // The ring is a circle half a card wide, a quarter of the width in and 30% of the height
        // down: a card 80 wide gets a ring 40 across, 20 from its left edge.
        const QRectF ring(p.x + state_.cardWidth * 0.25, p.y + state_.cardHeight * 0.3, state_.cardWidth * 0.5,
                          state_.cardWidth * 0.5);
        painter.drawEllipse(ring);
    }
    // Only the pile's card rect is repainted, which the ring lies inside.
    table_->repaintNow(QRect(p.x, p.y, state_.cardWidth, state_.cardHeight));
    // With a positive time the ring stays that long and the pile's redraw then erases it; zero or
    // less leaves it for a later draw.
    if (milliseconds > 0) {
        host_.wait(milliseconds);
        painter_->redrawPile(pile);
    }
}

void TfrmMain::runWinningAnimation() { runWinningAnimation(winningAnimationChoice(state_.settings)); }

void TfrmMain::runWinningAnimation(const WinningAnimationChoice& choice) {
    // The patterns start under the toolbar; the table begins there already.
    const bool toolBar = pnlTB_->isVisibleTo(client_) || pnlTB1_->isVisibleTo(client_);
    // The animation's top offset is 0 when either toolbar shows and 5 when neither does.
    WinningAnimation animation(state_, *painter_, *table_, toolBar ? 0 : 5);
    animation.run(choice);
}

void TfrmMain::showGameWon() { records_->showGameWon(); }

// --- The special families ------------------------------------------------------

void TfrmMain::showSelection() {
    // The selection is highlighted only under rules that keep a selection.
    if (keepsSelection(state_.rules)) painter_->highlightSelection();
}

void TfrmMain::highlightCards(const std::vector<int>& cards) { painter_->setHighlighted(cards); }

void TfrmMain::refreshSpecialDisplays(int movedCard) { displays_->refresh(movedCard); }

void TfrmMain::showMemoryGameResult(const MemoryGameResult& result) {
    TfrmMemoryEnd window(result, state_.rules[rule::GameKind],
                         library_.bitmap(result.won ? "MEMORY_WON" : "MEMORY_LOST"), this);
    window.adjustSize();
    // The result window is centred on the main window's screen; with no screen it keeps its own
    // place. `exec` blocks until it closes.
    if (const QScreen* screen = this->screen())
        window.move(screen->geometry().center() - QPoint(window.width() / 2, window.height() / 2));
    window.exec();
    // A game that ended leaves the table to be drawn anew under the window.
    if (!state_.flags[Flag::InProgress]) repaintWholeTable();
}

}  // namespace tarvelle
