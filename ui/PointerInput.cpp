// Pointer input on the table: press, move, release and double click turned
// into the engine's actions, the drag with its drop candidates, the peek,
// the empty-stock mark and the pile-size tip.
#include "ui/PointerInput.h"

#include <QCursor>
#include <QDateTime>
#include <QLabel>

#include "engine/SettingsFields.h"
#include "engine/Sounds.h"
#include "engine/Stock.h"
#include "engine/Table.h"
#include "table/TablePainter.h"
#include "ui/TableWidget.h"

namespace tarvelle {

namespace {

// Wall-clock milliseconds. They are used only to measure how long the pointer has rested before
// the pile-size tip appears.
qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// A setting counts as on only when it is exactly "Y"; any other or missing value is off.
bool isYes(const EngineState& s, Field f) { return s.settings.get(f) == "Y"; }

}  // namespace

PointerInput::PointerInput(EngineState& state, GameActions& actions, TableWidget& table, PointerWindow window)
    : state_(state), actions_(actions), table_(table), window_(std::move(window)) {
    // The tip is a child of the table and stays hidden until showPilesTip places it. It ignores
    // the mouse so that presses pass through to the table.
    tip_ = new QLabel(&table);
    tip_->setObjectName(QStringLiteral("pnlPilesSize"));
    tip_->setAutoFillBackground(true);
    tip_->setStyleSheet(QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid black; padding: 1px 4px; }"));
    tip_->setAttribute(Qt::WA_TransparentForMouseEvents);
    tip_->hide();
}

// Stored shapes 10 to 15 are used as they are; any other value, or no number, gives 10. move()
// adds 10 to this for the shape shown while dragging.
int PointerInput::pointerShape() const {
    const auto id = state_.settings.getNumber(setting::Cursor);
    return id && *id >= 10 && *id <= 15 ? static_cast<int>(*id) : 10;
}

void PointerInput::hidePilesTip() { tip_->hide(); }

void PointerInput::press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    // Any press cancels the rest that would bring up the tip.
    restTime_ = -1;
    hidePilesTip();
    // During a demo every press only beeps.
    if (state_.flags[Flag::Demo]) {
        state_.host.beep();
        return;
    }
    const bool right = button == Qt::RightButton;
    const bool ctrl = modifiers & Qt::ControlModifier;
    // With no game in progress, only Ctrl+right-click does anything, and it opens the table popup.
    if (!state_.flags[Flag::InProgress]) {
        if (right && ctrl && window_.openTablePopup) window_.openTablePopup(at);
        return;
    }
    // A second press while cards are lifted is ignored.
    if (dragging()) return;
    movedSincePress_ = false;
    // doubleClick() sets this flag after its automatic move. The next press is then dropped once
    // and the flag cleared.
    if (state_.flags[Flag::IgnoreNextPress]) {
        state_.flags.clear(Flag::IgnoreNextPress);
        return;
    }
    if (window_.refreshClock) window_.refreshClock();
    lastPress_ = at;
    const Hit hit = actions_.hitTest({at.x(), at.y()});
    const int kind = state_.rules[rule::GameKind];
    // A plain right-click makes an automatic move, unless the game kind is 32 or 33. Its targets
    // come from the two right-click settings.
    if (right && !ctrl && kind != 32 && kind != 33) {
        rightClickMove(hit, isYes(state_, setting::RightClickToFoundations), isYes(state_, setting::RightClickToTableaus));
        return;
    }
    // Ctrl+right-click on bare table opens the popup; on a pile it peeks at the card.
    if (right && ctrl) {
        if (!hit.pile) {
            if (window_.openTablePopup) window_.openTablePopup(at);
        } else {
            peek(hit);
        }
        return;
    }
    if (button != Qt::LeftButton && !right) return;
    // Under this rule, any press that gets this far moves the card automatically, with both kinds
    // of target allowed.
    if (state_.rules[rule::SingleClickMoves] == 1) {
        rightClickMove(hit, true, true);
        return;
    }
    if (!hit.pile) return;
    // A left press on a card the game selects on press goes to the game's own handling instead of
    // a drag.
    if (!right && hit.card != 0 && actions_.selectsOnPress(hit.card)) {
        ownPress(hit.card, false);
        return;
    }
    bool drag = false;
    if (hit.pile->collection == Collection::Tableau) {
        // The engine decides first how a tableau press works. Only the Generic result falls
        // through to pressOnTableau, and only for the left button.
        switch (actions_.specialPressRule(hit, right)) {
            case PressRule::Generic:
                if (!right) pressOnTableau(hit, drag);
                break;
            case PressRule::Nothing: return;
            case PressRule::Refused: state_.host.beep(); return;
            // The card is lifted as for a drag and goes on to the second waste pile.
            case PressRule::Taken:
            case PressRule::Drag: drag = true; break;
            case PressRule::Select:
            case PressRule::MemoryTurn:
            case PressRule::GapAutoMove: ownPress(hit.card, right); return;
        }
    } else if (!right) {
        pressOnPile(hit, drag);
    }
    if (drag) {
        // A reserve whose pick-up rule is -11 is dragged whole, starting from its bottom card.
        const bool wholeReserve = hit.pile->collection == Collection::Reserves && state_.rules[rule::ReservePickUp] == -11;
        startDrag(hit, wholeReserve);
    }
}

// The game's own handling can finish the game, so the win check comes after the redraw.
void PointerInput::ownPress(int card, bool right) {
    actions_.pressCard(card, right);
    table_.redrawTable();
    if (actions_.isWon()) actions_.gameWon();
}

// `drag` is an out flag. It is set only when the press should lift cards, and is left untouched
// otherwise.
void PointerInput::pressOnTableau(const Hit& hit, bool& drag) {
    if (hit.card == 0) return;
    const int fan = state_.rules[rule::TableauFan];
    // With tableau fan 8 or 9, any pressed card is lifted at once, without the checks below.
    if (fan == 8 || fan == 9) {
        drag = true;
        return;
    }
    // In a grid layout, a column that is not free takes no press.
    if (state_.rules[rule::GridRows] > 0 && !actions_.columnFree(*hit.pile)) return;
    const std::string& pile = *state_.piles.pile(hit.pile->collection, hit.pile->slot);
    // A pressed top card is turned face up if it lies face down. Otherwise it is lifted if
    // mayPickUp allows it.
    if (hit.card == topCard(pile)) {
        if (state_.cards.isFaceDown(hit.card)) {
            actions_.turnFaceUp(hit.card);
            table_.redrawTable();
        } else if (actions_.mayPickUp(hit.card, true)) {
            drag = true;
        }
        return;
    }
    // A covered card lifts only when the run starting at it is movable and the engine lets it be
    // picked up.
    if (actions_.sequenceMovable(hit.card, *hit.pile) && actions_.mayPickUp(hit.card, false)) drag = true;
}

void PointerInput::pressOnPile(const Hit& hit, bool& drag) {
    const PileRef pile = *hit.pile;
    const std::string& text = *state_.piles.pile(pile.collection, pile.slot);
    switch (pile.collection) {
        case Collection::StockGroup:
            if (pile.slot == kStock) {
                actions_.stockClick(false);
                // A press that would redeal only marks the pile (the engine's pending redeal); the release redeals.
                if (state_.counters.redealPending) {
                    emptyStockMark_ = true;
                    // markedPile_ records which pile carries the ring. move() uses it to test
                    // whether the pointer has left that pile and to redraw it.
                    markedPile_ = emptyStockMarkerPile(state_);
                }
                table_.redrawTable();
                // The last card turned from the stock can end the game.
                if (actions_.isWon()) actions_.gameWon();
            } else if (pile.slot == kWaste) {
                // A waste card is dragged unless the waste kind is 2. A press on an empty spot
                // redeals through stockClick(true), but only when the redeal rule is above 0 and
                // both the stock and the waste are empty.
                if (hit.card != 0 && state_.rules[rule::WasteKind] != 2) {
                    drag = true;
                } else if (state_.rules[rule::RedealKind] > 0 && cardsIn(state_.piles.stock()) == 0 &&
                           cardsIn(state_.piles.waste()) == 0) {
                    actions_.stockClick(true);
                    table_.redrawTable();
                }
            }
            break;
        case Collection::Foundations: {
            if (hit.card == 0) break;
            const int takeBack = state_.rules[rule::FoundationTakeBack];
            // Take-back rule 1 always lets a foundation card be lifted. Rule 2 allows it only
            // while the foundation holds more than one card.
            drag = takeBack == 1 || (takeBack == 2 && cardsIn(text) > 1);
            break;
        }
        case Collection::Reserves:
            if (hit.card == 0) break;
            if (state_.rules[rule::ReservePickUp] == -11) drag = true;
            else drag = hit.card == topCard(text) && !state_.cards.isFaceDown(hit.card);
            break;
        case Collection::Tableau: break;
    }
}

void PointerInput::startDrag(const Hit& hit, bool wholePile) {
    // The origin is recorded only when no cards are already lifted.
    if (!dragging()) dragOrigin_ = lastPress_;
    const std::string& text = *state_.piles.pile(hit.pile->collection, hit.pile->slot);
    int card = hit.card;
    Point top = hit.topLeft;
    // For a whole pile, the drag starts at the bottom card at position 0, and the grab offset is
    // measured from there.
    if (wholePile) {
        card = bottomCard(text);
        top = cardPositionAt(state_, *hit.pile, 0);
    }
    // A nonzero draggedCard is what dragging() reads. It stays set until release(), or the direct
    // discard below, clears it.
    state_.counters.draggedCard = card;
    // The offset keeps the pointer on the same spot of the card while it moves.
    grabOffset_ = lastPress_ - QPoint(top.x, top.y);

    const int h = state_.cardHeight;
    const int at = findCode(text, card);
    const Point last = cardPositionAt(state_, *hit.pile, positions(text) - 1);
    // When cards lie above the pressed one, the image reaches to the bottom of the pile's last
    // card. Example: top.y = 100, last card at y 160 and height 96 give 156. A card not found (-1)
    // gets a single card's height.
    const bool sequence = at >= 0 && at < positions(text) - 1;
    dragImageHeight_ = sequence ? last.y + h - top.y : h;
    CardMotion& motion = table_.motion();
    motion.buildMovingImage(card, QRect(top.x, top.y, state_.cardWidth, dragImageHeight_));
    table_.setLifted(card);

    if (state_.settings.get(setting::CardsShadowed) != "N") {
        // With shadows on, the cards show lifted up and left by shadowDepth - 2 pixels. The grab
        // offset grows by the same amount so that the first move keeps them there.
        const int lift = state_.shadowDepth - 2;
        motion.showAt(QPoint(top.x - lift, top.y - lift), false, false);
        grabOffset_ += QPoint(lift, lift);
        playSound(state_, "card_up", setting::SoundsCardUp);
    } else {
        // The lifted cards stay in sight at their place until the pointer moves.
        motion.showAt(QPoint(top.x, top.y), false, false);
    }

    const int kind = state_.rules[rule::GameKind];
    if (kind == 2 || kind == 12 || kind == 15) {
        // These games play a tableau card straight onto the discard pile: it glides there and moves at once.
        state_.counters.draggedCard = 0;
        const Point discard = cardPosition(state_, {Collection::StockGroup, kSecondWaste}, 0, true);
        // The glide runs only when card animation is not set to "N" and the discard pile's
        // position is not hidden.
        if (state_.settings.get(setting::CardsAnimate) != "N" && !isHidden(discard))
            motion.moveCard(card, motion.lastRect().topLeft(), QPoint(discard.x, discard.y),
                            CardMotion::Glide{false, false, false, false});
        const bool moved = actions_.moveToSecondWaste(card);
        motion.hide();
        table_.setLifted(0);
        if (moved && actions_.isWon()) actions_.gameWon();
    }
}

void PointerInput::move(QPoint at, Qt::MouseButtons) {
    // Any movement cancels the running rest. A new rest starts below, and only when no drag,
    // empty-stock mark or game end stops it first.
    restTime_ = -1;
    if (dragging()) {
        movedSincePress_ = true;
        if (window_.setPointerShape) window_.setPointerShape(pointerShape() + 10);
        if (window_.scrollPosition && window_.scrollTo) {
            const int position = window_.scrollPosition();
            // While dragging, a pointer within 5 pixels of the top edge scrolls up by 50, never
            // below 0. Within 5 pixels of the bottom edge, and only while the scroll bar shows, it
            // scrolls down by 50, never past the maximum.
            if (position > 0 && at.y() < 5) {
                window_.scrollTo(std::max(0, position - 50));
            } else if (window_.scrollShown && window_.scrollShown() && at.y() > table_.height() - 5 &&
                       position < window_.scrollMaximum()) {
                window_.scrollTo(std::min(window_.scrollMaximum(), position + 50));
            }
        }
        table_.motion().showAt(at - grabOffset_, false, false);
        lastMovePoint_ = at;
        return;
    }
    // While the empty stock is marked, a move only checks whether the pointer has left that pile.
    if (emptyStockMark_) {
        const Point p = pilePosition(state_, markedPile_);
        if (!QRect(p.x, p.y, state_.cardWidth, state_.cardHeight).contains(at)) {
            // Leaving the pile cancels the redeal: its ring goes with it.
            emptyStockMark_ = false;
            table_.painter().redrawPile(markedPile_);
        }
        return;
    }
    if (!state_.flags[Flag::InProgress]) return;
    // restTime_ starts the 500 ms rest that clockTick waits for. restPoint_ is where the tip will
    // look up the pile.
    restTime_ = nowMs();
    // Any real movement, or a pointer outside the table, hides the tip.
    if (at != lastMovePoint_ || !inTableArea(table_.mapToGlobal(at))) hidePilesTip();
    // The tip also hides when the pointer lands on the tip itself.
    if (tip_->isVisible() && tip_->geometry().contains(at)) hidePilesTip();
    restPoint_ = at;
    lastMovePoint_ = at;
}

void PointerInput::release(QPoint, Qt::MouseButton) {
    Release r;
    // The mark is handed to the engine and cleared whatever the release does, so it never outlives
    // the button.
    r.emptyStockMarked = emptyStockMark_;
    emptyStockMark_ = false;
    r.autoplay = window_.autoplayEnabled && window_.autoplayEnabled();
    CardMotion& motion = table_.motion();
    if (dragging()) {
        r.card = state_.counters.draggedCard;
        r.moved = movedSincePress_;
        const QRect last = motion.lastRect();
        r.left = last.left();
        r.top = last.top();
        // right and bottom are computed as left + width and top + height.
        r.right = last.left() + last.width();
        r.bottom = last.top() + last.height();
        // Drop candidates are ranked only after the pointer has moved. A press and release on the
        // spot ranks none.
        if (r.moved) r.candidates = rankDropTargets(state_, r.left, r.top, r.right, r.bottom);
    }
    // The engine sees the release while a game is in progress or while cards are lifted. Otherwise
    // nothing is dropped.
    const bool dropped = state_.flags[Flag::InProgress] || r.card != 0 ? actions_.release(r) : false;
    if (r.card != 0) {
        // The window glides dropped cards onto their place when the move is drawn;
        // whatever is still lifted lands or goes back here.
        if (dropped && motion.visible()) {
            // The landing spot is the card's index in whichever pile now holds it.
            if (const auto pile = pileOf(state_, r.card)) {
                const int index = findCode(*state_.piles.pile(pile->collection, pile->slot), r.card);
                const Point landing = cardPositionAt(state_, *pile, index);
                motion.dropDragged(QPoint(landing.x, landing.y));
            }
        }
        // Clearing draggedCard ends dragging().
        state_.counters.draggedCard = 0;
        motion.hide();
        table_.setLifted(0);
        movedSincePress_ = false;
    }
    // The drop, a redeal, filling or autoplay may each have won the game.
    if (actions_.isWon()) actions_.gameWon();
    // A Ctrl+right-click peek also ends here, on its release.
    endPeek();
    table_.redrawTable();
    // This undoes the drag shape set in move().
    if (window_.setPointerShape) window_.setPointerShape(pointerShape());
}

void PointerInput::doubleClick(QPoint, Qt::MouseButton button) {
    if (button != Qt::LeftButton || state_.flags[Flag::Demo] || !state_.flags[Flag::InProgress]) return;
    // The hit is taken at lastPress_, not at the double click's own point.
    const Hit hit = actions_.hitTest({lastPress_.x(), lastPress_.y()});
    if (hit.pile && hit.pile->collection == Collection::StockGroup && hit.pile->slot == kStock) {
        // The press that comes with the double click turns the stock once more.
        state_.flags.clear(Flag::IgnoreNextPress);
        return;
    }
    const bool toFoundations = isYes(state_, setting::DoubleClickToFoundations);
    const bool toTableaus = isYes(state_, setting::DoubleClickToTableaus);
    if (!toFoundations && !toTableaus) return;
    rightClickMove(hit, toFoundations, toTableaus);
    // The flag makes press() drop the next press once.
    state_.flags.set(Flag::IgnoreNextPress);
}

bool PointerInput::rightClickMove(const Hit& hit, bool toFoundations, bool toTableaus) {
    // The single-click rule forces both targets, whatever the caller asked for.
    if (state_.rules[rule::SingleClickMoves] == 1) toFoundations = toTableaus = true;
    if (!toFoundations && !toTableaus) return false;
    // Whether the card may leave its pile is the engine's decision, made by the automatic move itself.
    if (!hit.pile || hit.card == 0) return false;
    const bool moved = actions_.automaticMove(hit.card, toTableaus, toFoundations);
    table_.redrawTable();
    if (moved && actions_.isWon()) actions_.gameWon();
    return moved;
}

void PointerInput::peek(const Hit& hit) {
    const PileRef pile = *hit.pile;
    const std::string& text = *state_.piles.pile(pile.collection, pile.slot);
    // A peek is allowed only on a face-up card that is not the top of its pile.
    const bool covered = hit.card != 0 && hit.card != topCard(text) && !state_.cards.isFaceDown(hit.card);
    const int reserveFan = state_.rules[rule::ReserveFan];
    const bool mayPeek = covered && (pile.collection == Collection::Tableau ||
                                     (pile.collection == Collection::Reserves && (reserveFan == 1 || reserveFan == 2)));
    if (!mayPeek) {
        state_.host.beep();
        return;
    }
    // The whole card shows at its place until the button comes up.
    CardMotion& motion = table_.motion();
    motion.buildMovingImage(hit.card, QRect(hit.topLeft.x, hit.topLeft.y, state_.cardWidth, state_.cardHeight));
    // Shadows are switched off just while the peek image is shown, so the card sits flat at its
    // place. The player's setting is then put back.
    const QString saved = state_.settings.get(setting::CardsShadowed).c_str();
    state_.settings.put(setting::CardsShadowed, "N");
    motion.showAt(QPoint(hit.topLeft.x, hit.topLeft.y), false, true);
    state_.settings.put(setting::CardsShadowed, saved.toStdString());
    peekCorner_ = QPoint(hit.topLeft.x, hit.topLeft.y);
    peeking_ = true;
}

void PointerInput::endPeek() {
    if (!peeking_) return;
    peeking_ = false;
    peekCorner_ = {};
    table_.motion().hide();
}

bool PointerInput::inTableArea(QPoint global) const { return table_.rect().contains(table_.mapFromGlobal(global)); }

void PointerInput::clockTick() {
    if (state_.settings.get(setting::ShowPilesSize) != "Y" || restTime_ < 0) return;
    // The tip waits for 500 ms of rest with the setting at "Y". Clearing restTime_ gives only one
    // tip per rest.
    if (nowMs() - restTime_ < 500 || tip_->isVisible()) return;
    restTime_ = -1;
    showPilesTip();
}

void PointerInput::showPilesTip() {
    const Hit hit = actions_.hitTest({restPoint_.x(), restPoint_.y()});
    if (!hit.pile) return;
    const int count = positions(*state_.piles.pile(hit.pile->collection, hit.pile->slot));
    const QPoint cursor = table_.mapFromGlobal(QCursor::pos());
    // The tip shows only if the cursor is still at the rest point, over the table, and the pile
    // holds at least one position.
    if (cursor != restPoint_ || count <= 0 || !inTableArea(QCursor::pos())) return;
    tip_->setText(QString::number(count) + (count == 1 ? QStringLiteral(" card") : QStringLiteral(" cards")));
    tip_->adjustSize();
    // The tip's bottom sits 57 pixels below the pointer. Near the right or bottom edge it flips to
    // the left of or above the pointer, with a 2-pixel gap. Example: width 800, tip 60 wide and x
    // 700 give 760 > 743, so x becomes 638.
    int x = restPoint_.x(), y = restPoint_.y() + 57 - tip_->height();
    if (x + tip_->width() > table_.width() - 57) x = restPoint_.x() - tip_->width() - 2;
    if (y + tip_->height() > table_.height() - 57) y = restPoint_.y() - tip_->height() - 2;
    tip_->move(x, y);
    tip_->show();
    tip_->raise();
}

}  // namespace tarvelle
