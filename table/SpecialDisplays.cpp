// The displays of the special game families, drawn over the table after the piles.
#include "table/SpecialDisplays.h"

#include <QFont>
#include <QPainter>

#include "engine/CardPositions.h"
#include "engine/Poker.h"
#include "engine/Removals.h"
#include "engine/SettingsFields.h"
#include "engine/Sounds.h"
#include "engine/Table.h"

namespace tarvelle {

namespace {

// Indexed by the suit that jokerStandIn reports, so jokerLabel only reads it when that suit is 0
// to 3.
const char* const kSuitPictures[] = {"SUIT_HEARTS", "SUIT_DIAMONDS", "SUIT_CLUBS", "SUIT_SPADES"};

// A fixed 10-pixel size, independent of screen resolution, keeps the text inside the 14- and
// 15-pixel boxes below.
QFont labelFont(bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(bold);
    return font;
}

// Only these two foundation-building kinds get the joker label drawn by drawAll.
bool hasJokerFoundations(const RuleTable& r) {
    const int kind = r[rule::FoundationBuilding];
    return kind == 72 || kind == 75;
}

}  // namespace

// An empty foundation, or one that already holds FoundationMost cards, shows nothing. Otherwise
// slot s builds in steps of s + 1 and wraps past King. For example, slot 2 with a Queen (12) on
// top gives 15, which wraps to 2.
std::string nextRankLabel(const EngineState& s, int slot) {
    const std::string& pile = s.piles.foundations[static_cast<size_t>(slot)];
    const int cards = cardsIn(pile);
    if (cards == 0 || cards >= s.rules[rule::FoundationMost]) return {};
    int next = rank(topCard(pile)) + slot + 1;
    if (next > 13) next -= 13;
    return rankLetter(next);
}

// Stops at the first foundation holding a joker and, within it, at the lowest joker; foundation is
// set even when no letter is found.
JokerStandIn jokerStandIn(const EngineState& s) {
    JokerStandIn out;
    for (int f = 0; f < s.rules.foundations() && out.foundation < 0; ++f) {
        const std::string& pile = s.piles.foundations[static_cast<size_t>(f)];
        const int n = positions(pile);
        for (int at = 0; at < n; ++at) {
            if (!isJoker(codeAt(pile, at))) continue;
            out.foundation = f;
            // A joker alone at the bottom returns with an empty letter and suit -1. A joker under
            // other cards stands for the rank before the card above it, wrapping, in that card's
            // suit.
            if (at == 0) {
                if (n == 1) return out;
                const int above = codeAt(pile, 1);
                out.letter = rankLetter(previousRankWrapping(rank(above)));
                out.suit = suitIndex(above);
            } else {
                // A joker above a card stands for the rank one higher. Past King it wraps to Ace
                // while the pile has fewer than 14 cards, otherwise it stays King. Its suit is the
                // pile's bottom card's suit.
                const int below = codeAt(pile, at - 1);
                int r = rank(below) + 1;
                if (r > 13) r = cardsIn(pile) < 14 ? 1 : 13;
                out.letter = rankLetter(r);
                out.suit = suitIndex(bottomCard(pile));
            }
            return out;
        }
    }
    return out;
}

// Only references are kept: the state, painter and picture source must outlive this object.
SpecialDisplays::SpecialDisplays(EngineState& state, TablePainter& painter, const PictureSource& pictures)
    : state_(state), painter_(painter), pictures_(pictures) {}

void SpecialDisplays::reset() {
    for (QString& line : panelText_) line.clear();
}

// Paints a white box with a dark line along its bottom and right edges. Centred text uses the box
// minus the edge lines; left-aligned text starts textLeft pixels in.
void SpecialDisplays::labelBox(const QRect& box, const QString& text, int textLeft, bool bold, bool centred) {
    painter_.paintOverlay(box, [&](QPainter& p) {
        p.fillRect(box, Qt::white);
        p.setPen(Qt::black);
        p.drawLine(box.left() + 1, box.bottom(), box.right(), box.bottom());
        p.drawLine(box.right(), box.top(), box.right(), box.bottom());
        p.setFont(labelFont(bold));
        const QRect inside(box.left() + textLeft, box.top(), box.width() - textLeft - 1, box.height() - 1);
        p.drawText(centred ? box.adjusted(0, 0, -2, -1) : inside,
                   (centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    });
}

// Nothing is drawn unless a game is in progress or has ended. The joker label comes in addition to
// any family display.
void SpecialDisplays::drawAll() {
    if (!state_.flags[Flag::InProgress] && !state_.flags[Flag::Ended]) return;
    const int kind = state_.rules[rule::GameKind];
    switch (kind) {
        case 9: drawPokerPanel(); break;
        case 10: nextRankLabels(); break;
        case 23: turnCounter(); break;
        case 40: pileNumbers(); break;
        case 42: cardCounts(); break;
        default: break;
    }
    if (hasJokerFoundations(state_.rules)) jokerLabel();
}

// For kind 9 only the poker panel is redrawn, by pokerScoring; the other displays of the game are
// not redrawn then.
void SpecialDisplays::refresh(int movedCard) {
    if (state_.rules[rule::GameKind] == 9) pokerScoring(movedCard);
    else drawAll();
}

// --- Poker ------------------------------------------------------------------------------

QRect SpecialDisplays::pokerPanel() const {
    // The panel sits beside tableau pile 10, so the game needs at least 11 piles. Without a
    // picture it falls back to 160 by 64.
    if (state_.rules[rule::GameKind] != 9 || state_.rules.tableauPiles() <= 10) return {};
    const QImage panel = pictures_.picture("Panel_pk");
    const QSize size = panel.isNull() ? QSize(160, 64) : panel.deviceIndependentSize().toSize();
    const Point waste = pilePosition(state_, {Collection::StockGroup, kWaste});
    const Point slot10 = pilePosition(state_, {Collection::Tableau, 10});
    if (isHidden(waste) || isHidden(slot10)) return {};
    // The panel is centred on the waste's column and on pile 10's row.
    const int cx = waste.x + state_.cardWidth / 2, cy = slot10.y + state_.cardHeight / 2;
    return QRect(cx - size.width() / 2, cy - size.height() / 2, size.width(), size.height());
}

void SpecialDisplays::drawPokerPanel() {
    const QRect panel = pokerPanel();
    if (panel.isEmpty()) return;
    const QImage picture = pictures_.picture("Panel_pk");
    painter_.paintOverlay(panel, [&](QPainter& p) {
        if (picture.isNull()) {
            p.fillRect(panel, QColor(250, 250, 240));
            p.setPen(Qt::black);
            p.drawRect(panel.adjusted(0, 0, -1, -1));
        } else {
            p.drawImage(panel.topLeft(), picture);
        }
        // Three white 14-pixel strips at offsets 5, 21 and 41: the hand name in bold, its points,
        // then "Total" in bold. The total's text, which starts with ": ", follows at the width of
        // that bold word.
        const int left = panel.left() + 7, right = panel.right() - 10;
        const int tops[] = {panel.top() + 5, panel.top() + 21, panel.top() + 41};
        for (int line = 0; line < 3; ++line) {
            const QRect box(left, tops[line], right - left, 14);
            p.fillRect(box, Qt::white);
            p.setPen(Qt::black);
            if (line < 2) {
                p.setFont(labelFont(line == 0));
                p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, panelText_[line]);
                continue;
            }
            p.setFont(labelFont(true));
            const QString total = QStringLiteral("Total");
            p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, total);
            const int shift = p.fontMetrics().horizontalAdvance(total);
            p.setFont(labelFont(false));
            p.drawText(box.adjusted(shift, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, panelText_[2]);
        }
    });
}

// Replays the hands made by the placed card. The running total starts at the grand total minus
// their points, so it ends equal to it. For example, a total of 30 with new hands of 5 and 10
// starts at 15, then shows 20 and 30.
void SpecialDisplays::pokerScoring(int placedCard) {
    const PokerScore score = scorePokerGrid(state_, placedCard);
    int placedPoints = 0;
    for (const GridHand& h : score.placed) placedPoints += h.hand.points;
    int running = score.total - placedPoints;
    for (const GridHand& h : score.placed) {
        running += h.hand.points;
        panelText_[0] = QString::fromStdString(h.hand.name);
        panelText_[1] = QString::number(h.hand.points) + QStringLiteral(" points");
        panelText_[2] = QStringLiteral(": ") + QString::number(running) + QStringLiteral(" points");
        drawPokerPanel();
        if (showScoreText) showScoreText(running);
        std::vector<int> cards;
        // Each slot's bottom card is highlighted for the pause; if pause is unset, the highlight
        // is cleared at once.
        for (int slot : h.places) cards.push_back(bottomCard(state_.piles.tableau[static_cast<size_t>(slot)]));
        painter_.setHighlighted(cards);
        playSound(state_, "Pairing", setting::SoundsPairing);
        if (pause) pause(500);
        painter_.setHighlighted({});
    }
    // With no points at all, the hand lines are blanked; otherwise the last hand stays shown.
    if (score.total == 0) {
        panelText_[0].clear();
        panelText_[1].clear();
    }
    panelText_[2] = QStringLiteral(": ") + QString::number(score.total) + QStringLiteral(" points");
    drawPokerPanel();
    if (showScoreText) showScoreText(score.total);
}

// --- Labels ------------------------------------------------------------------------------

void SpecialDisplays::nextRankLabels() {
    // All labels share the first foundation's row, 18 pixels above it. An empty letter restores
    // the background, so a stale letter disappears.
    const Point first = pilePosition(state_, {Collection::Foundations, 0});
    if (isHidden(first)) return;
    for (int slot = 0; slot < 4 && slot < state_.rules.foundations(); ++slot) {
        const Point at = pilePosition(state_, {Collection::Foundations, slot});
        const QRect box(at.x + state_.cardWidth / 2 - 10, first.y - 18, 21, 14);
        const std::string letter = nextRankLabel(state_, slot);
        if (letter.empty()) painter_.restoreBackground(box);
        else labelBox(box, QString::fromStdString(letter), 0, false, true);
    }
}

void SpecialDisplays::turnCounter() {
    const Point waste = pilePosition(state_, {Collection::StockGroup, kWaste});
    if (isHidden(waste)) return;
    const QRect box(waste.x + state_.cardWidth / 2 - 20, waste.y + state_.cardHeight + 10, 40, 14);
    labelBox(box, QString::number(kind23TurnCount(state_)) + QStringLiteral("/20"), 0, false, true);
}

// Every foundation without the joker is wiped, so the label of a joker that has moved leaves no
// trace. A one-character letter gets spaces around "=", so the wider text and the suit picture at
// x + 48 still fit the 59-pixel box.
void SpecialDisplays::jokerLabel() {
    const Point first = pilePosition(state_, {Collection::Foundations, 0});
    if (isHidden(first)) return;
    const JokerStandIn joker = jokerStandIn(state_);
    for (int f = 0; f < state_.rules.foundations(); ++f) {
        const Point at = pilePosition(state_, {Collection::Foundations, f});
        const QRect box(at.x + state_.cardWidth / 2 - 29, first.y - 18, 59, 14);
        if (f != joker.foundation || joker.letter.empty()) {
            painter_.restoreBackground(box);
            continue;
        }
        const QString letter = QString::fromStdString(joker.letter);
        labelBox(box, (letter.size() == 1 ? QStringLiteral("Joker = ") : QStringLiteral("Joker=")) + letter, 2, false,
                 false);
        if (joker.suit >= 0) {
            const QImage suit = pictures_.picture(kSuitPictures[joker.suit]);
            painter_.paintOverlay(box, [&](QPainter& p) { p.drawImage(QPoint(box.left() + 48, box.top() + 2), suit); });
        }
    }
}

void SpecialDisplays::pileNumbers() {
    for (int k = 0; k < state_.rules.tableauPiles(); ++k) {
        const Point at = pilePosition(state_, {Collection::Tableau, k});
        if (isHidden(at)) continue;
        // Pile numbers are 1-based; two-digit numbers start 2 pixels in instead of 5, so they fit
        // the 18-pixel box.
        labelBox(QRect(at.x, at.y - 18, 18, 14), QString::number(k + 1), k + 1 >= 10 ? 2 : 5, false, false);
    }
}

void SpecialDisplays::cardCounts() {
    for (int k = 0; k < state_.rules.tableauPiles(); ++k) {
        const Point at = pilePosition(state_, {Collection::Tableau, k});
        if (isHidden(at)) continue;
        const int n = cardsIn(state_.piles.tableau[static_cast<size_t>(k)]);
        if (n == 13) {
            labelBox(QRect(at.x, at.y - 19, 65, 15), QStringLiteral("Completed"), 2, true, false);
            continue;
        }
        // The 17-pixel strip at x + 49 is covered only by the wider "Completed" box, so it is
        // wiped first when a pile drops below 13 cards.
        painter_.restoreBackground(QRect(at.x + 49, at.y - 19, 17, 15));
        labelBox(QRect(at.x, at.y - 19, 50, 15),
                 QString::number(n) + (n == 1 ? QStringLiteral(" card") : QStringLiteral(" cards")), 2, false, false);
    }
}

}  // namespace tarvelle
