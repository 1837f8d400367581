// Card motion: the moving image that carries dragged and gliding cards over
// the table, the straight-line glide with its step and delay, and the deal.
#include "table/CardMotion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/CardPositions.h"
#include "engine/SettingsFields.h"
#include "engine/Table.h"

namespace tarvelle {

// E.g. distance 100: 100 / (1.28 + 4) + 0.5 = 19.44, step 19; slow gives 5. Distances of 1 or 2
// give a step of 0.
int glideStep(int distance, bool slow) {
    const double d = std::abs(distance);
    // 0.0128 = 1/50 x 100/6.25 x 4/100: long glides take longer steps, but not proportionally.
    int step = static_cast<int>(d / (d * 0.0128 + 4.0) + 0.5);
    // The step never goes past the whole distance.
    step = std::min(step, static_cast<int>(d));
    if (slow) step = static_cast<int>(0.3 * step);
    return step;
}

namespace {

// The glide's loop: every point it reaches, the end point last when it is reached.
std::vector<QPoint> glideLoop(QPoint start, QPoint end, bool slow, bool& reachedEnd) {
    // The axis with the longer distance advances by the step; the other follows by the rounded
    // share already covered.
    std::vector<QPoint> points;
    reachedEnd = false;
    const int dx = end.x() - start.x(), dy = end.y() - start.y();
    // On equal distances x leads.
    const bool xLeads = std::abs(dx) >= std::abs(dy);
    const int leadStart = xLeads ? start.x() : start.y();
    const int leadEnd = xLeads ? end.x() : end.y();
    const int otherStart = xLeads ? start.y() : start.x();
    const int otherEnd = xLeads ? end.y() : end.x();
    const int distance = std::abs(leadEnd - leadStart);
    int step = glideStep(distance, slow);
    // A step of zero stays zero here, so a zero-length or very short glide yields no points and
    // reachedEnd stays false.
    if (leadEnd < leadStart) step = -step;
    int lead = leadStart;
    while (step != 0) {
        lead += step;
        // An overshooting step is cut back, so the last point sits exactly on leadEnd.
        if ((step > 0 && lead > leadEnd) || (step < 0 && lead < leadEnd)) lead = leadEnd;
        // From (0,0) to (100,30): lead 19 gives 19 percent, other 30 * 19 / 100 = 5. distance is
        // at least 3 whenever the loop runs.
        const int percent = static_cast<int>(std::abs(lead - leadStart) * 100.0 / distance + 0.5);
        int other = otherStart + static_cast<int>(static_cast<double>(otherEnd - otherStart) * percent / 100);
        if ((otherEnd >= otherStart && other > otherEnd) || (otherEnd < otherStart && other < otherEnd))
            other = otherEnd;
        const QPoint p = xLeads ? QPoint(lead, other) : QPoint(other, lead);
        points.push_back(p);
        // At leadEnd the percentage is 100, so other equals otherEnd and the point equals end;
        // every non-zero step therefore ends here.
        if (p == end) {
            reachedEnd = true;
            break;
        }
    }
    return points;
}

}  // namespace

std::vector<QPoint> glidePoints(QPoint start, QPoint end, bool slow) {
    bool reached = false;
    std::vector<QPoint> points = glideLoop(start, end, slow, reached);
    // Only the points before the end are returned.
    if (reached) points.pop_back();
    return points;
}

CardMotion::CardMotion(EngineState& state, MotionCanvas& canvas, CardPictures pictures)
    : state_(state), canvas_(canvas), pictures_(std::move(pictures)) {}

// glideShadowOff_ is raised by moveCard and dropDragged around glides to suppress the shadow.
bool CardMotion::shadowsOn() const {
    return !glideShadowOff_ && state_.settings.get(setting::CardsShadowed) != "N";
}

int CardMotion::speedDelay() const {
    const auto d = state_.settings.getNumber(setting::SpeedMoveCard);
    // A missing, non-numeric or non-positive setting gives no delay.
    return d && *d > 0 ? static_cast<int>(*d) : 0;
}

void CardMotion::buildMovingImage(int code, const QRect& source) {
    const int w = state_.cardWidth, h = state_.cardHeight;
    std::vector<int> cards{code};
    // A source taller than a card with a positive code is a dragged run: the card and every card
    // after it in its pile, gaps skipped.
    if (source.height() > h && code > 0) {
        if (const auto pile = pileOf(state_, code)) {
            const std::string& text = *state_.piles.pile(pile->collection, pile->slot);
            const int at = findCode(text, code);
            cards.clear();
            for (int i = at; i >= 0 && i < positions(text); ++i)
                if (codeAt(text, i) != kGap) cards.push_back(codeAt(text, i));
        }
    }
    const int step = cards.size() > 1 ? state_.catalogue.value(TMainGame::FaceUpVerticalStep) : 0;
    // E.g. three cards 96 high with a step of 15 give 96 + 2 * 15 = 126.
    const int height = h + static_cast<int>(cards.size() - 1) * step;
    const QImage first = pictures_(cards.front(), code > 0 && !state_.cards.isFaceDown(cards.front()));
    // The first picture's pixel ratio keeps the moving image at screen resolution.
    const qreal ratio = first.isNull() ? 1.0 : first.devicePixelRatio();
    image_ = QImage(QSize(w, height) * ratio, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(ratio);
    // The transparent fill lets the table show through the rounded corners.
    image_.fill(Qt::transparent);
    QPainter p(&image_);
    int y = 0;
    for (int c : cards) {
        const bool faceUp = code > 0 && !state_.cards.isFaceDown(c);
        p.drawImage(QRect(0, y, w, h), pictures_(c, faceUp));
        y += step;
    }
    source_ = QRect(source.topLeft(), QSize(w, height));
    shadow_ = cards.size() > 1 ? MotionShadow::Dotted : MotionShadow::Strips;
    // Forces the next showAt to draw even at the previous point.
    hasLast_ = false;
}

QRect CardMotion::coveredArea() const {
    if (!visible_) return {};
    // The shadow margin is at least 9 pixels, plus one, on the right and below.
    const int s = shadowsOn() ? std::max(state_.shadowDepth, 9) : 0;
    return last_.adjusted(0, 0, s + 1, s + 1);
}

bool CardMotion::showAt(QPoint at, bool paintIntoTable, bool final) {
    // Positions are whole pixels, so this skips only an unchanged point and reports false.
    if (hasLast_ && std::abs(at.x() - last_.x()) < 1 && std::abs(at.y() - last_.y()) < 1) return false;
    (void)final;  // the image's transparent corners show the table at every step, the last included
    // Taken before last_ moves, so the repaint also clears the old spot and its shadow.
    const QRect before = coveredArea();
    last_ = QRect(at, image_.deviceIndependentSize().toSize());
    hasLast_ = true;
    if (paintIntoTable) {
        this->paintIntoTable(image_, last_);
        visible_ = false;
        canvas_.repaintNow(before.united(last_));
    } else {
        visible_ = true;
        canvas_.repaintNow(before.united(coveredArea()));
    }
    return true;
}

// windowRect is in window coordinates; tableOrigin shifts it into the table image.
void CardMotion::paintIntoTable(const QImage& picture, const QRect& windowRect) {
    QPainter p(&canvas_.tableImage());
    p.drawImage(windowRect.translated(canvas_.tableOrigin()), picture);
}

void CardMotion::hide() {
    if (!visible_) return;
    const QRect before = coveredArea();
    visible_ = false;
    canvas_.repaintNow(before);
}

void CardMotion::paintOverlay(QPainter& p) const {
    if (!visible_) return;
    const QRect r = last_;
    if (shadowsOn()) {
        const int s = state_.shadowDepth > 0 ? state_.shadowDepth : 9;
        if (shadow_ == MotionShadow::Strips) {
            const QColor shade(0, 0, 0, 90);
            // With s = 9 the right strip starts 7 below the top and the lower strip 8 right of the
            // left edge, both 9 deep, with two black pixels at the corner.
            p.fillRect(QRect(r.right() + 1, r.top() + s - 2, s, r.height() - s + 2), shade);
            p.fillRect(QRect(r.left() + s - 1, r.bottom() + 1, r.width() - s + 1, s), shade);
            p.fillRect(QRect(r.right() + 1, r.bottom() + 1, 2, 1), Qt::black);
        } else if (shadow_ == MotionShadow::Dotted) {
            // Black every second pixel, shifted by one on alternate lines.
            p.setPen(Qt::black);
            // The dotted shadow is always 7 pixels deep, whatever the shadow depth.
            for (int y = r.top() + 7; y <= r.bottom() + 7; ++y)
                for (int x = r.right() + 1 + (y & 1); x <= r.right() + 7; x += 2) p.drawPoint(x, y);
            for (int y = r.bottom() + 1; y <= r.bottom() + 7; ++y)
                for (int x = r.left() + 8 + (y & 1); x <= r.right(); x += 2) p.drawPoint(x, y);
        }
    }
    p.drawImage(r.topLeft(), image_);
}

void CardMotion::moveCard(int code, QPoint start, QPoint end, const Glide& how) {
    const int d = speedDelay();
    const int s = state_.shadowDepth;
    const QPoint landing = end;
    // The glide aims one shadow depth up and left of the landing, then drops onto it after a
    // pause.
    if (how.shadowLanding) end -= QPoint(s, s);
    // Targets hidden off the table glide three card sizes past the top-left edge instead.
    if (end.x() < kHiddenBelow) end.setX(-3 * state_.cardWidth);
    if (end.y() < kHiddenBelow) end.setY(-3 * state_.cardHeight);
    if (how.buildImage) buildMovingImage(code, QRect(start, QSize(state_.cardWidth, state_.cardHeight)));
    hasLast_ = false;

    // The shadow belongs to dragging; a gliding card shows none.
    const QRect shadowed = coveredArea();
    // Repainting the old covered area erases the drag shadow before the glide starts.
    glideShadowOff_ = true;
    if (visible_) canvas_.repaintNow(shadowed);
    bool reached = false;
    const std::vector<QPoint> points = glideLoop(start, end, how.slow, reached);
    for (const QPoint& p : points) {
        if (!how.slow) canvas_.wait(d);
        // glideLoop ends with end itself when it reaches it; that point is shown after the loop
        // instead.
        if (p == end) break;
        showAt(p, false, false);
    }
    glideShadowOff_ = false;

    QPoint final = end;
    if (how.shadowLanding) {
        // The shadow is on here, so the card shows lifted with its shadow before it drops.
        showAt(end, false, false);
        final = landing;
        if (landing.x() < kHiddenBelow) final.setX(-3 * state_.cardWidth);
        if (landing.y() < kHiddenBelow) final.setY(-3 * state_.cardHeight);
        canvas_.wait(2 * d);
    }
    glideShadowOff_ = true;
    // showAt declines an unchanged point, so the picture is painted into the table here directly.
    if (!showAt(final, how.paintAtEnd, true) && how.paintAtEnd) {
        paintIntoTable(image_, QRect(final, image_.deviceIndependentSize().toSize()));
        visible_ = false;
        canvas_.repaintNow(last_);
    }
    glideShadowOff_ = false;
}

void CardMotion::dropDragged(QPoint landing) {
    // E.g. a shadow depth of 9 lifts the card 7 pixels up and left before it glides to its
    // landing.
    const int lift = std::max(state_.shadowDepth - 2, 0);
    const QPoint from = last_.topLeft() - QPoint(lift, lift);
    const QRect shadowed = coveredArea();
    glideShadowOff_ = true;
    showAt(from, false, true);
    canvas_.repaintNow(shadowed);
    glideShadowOff_ = false;
    moveCard(0, from, landing, Glide{false, true, false, true});
}

void CardMotion::dealCard(const DealtCard& card, QPoint source) {
    const int w = state_.cardWidth, h = state_.cardHeight;
    const QRect sourceRect(source, QSize(w, h));
    canvas_.wait(2);
    paintIntoTable(pictures_(card.code, card.faceUp), sourceRect);
    canvas_.repaintNow(sourceRect);
    if (!card.flies) return;
    canvas_.wait(2);
    // The source is then repainted with the picture for code -1, face down.
    paintIntoTable(pictures_(-1, false), sourceRect);
    image_ = pictures_(card.code, card.faceUp);
    source_ = sourceRect;
    shadow_ = MotionShadow::None;
    hasLast_ = false;
    // The flying card starts a seventh of a card in, e.g. (10, 13) for a 71 x 96 card.
    showAt(source + QPoint(w / 7, h / 7), false, false);
    canvas_.wait(1);
    moveCard(card.code, source + QPoint(w / 7, h / 7), card.destination, Glide{false, false, true, true});
}

}  // namespace tarvelle
