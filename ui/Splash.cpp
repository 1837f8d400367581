// The splash window shown while the program starts (TfrmSplash): a frame with
// a band of card suits across the top, a white area with the product's
// picture (a fan of cards and the name) and a black band at the bottom.
#include "ui/Splash.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

#include "table/CardArt.h"

namespace tarvelle {

namespace {

constexpr int kWidth = 440;
constexpr int kHeight = 280;
constexpr int kTopBand = 44;
constexpr int kBottomBand = 34;

using cardart::Suit;

QColor suitColour(Suit suit) { return suit == Suit::Hearts || suit == Suit::Diamonds ? QColor(200, 20, 30) : Qt::black; }

// One card of the fan: white with a thin border, its rank and suit in the corner and a large suit.
void drawCard(QPainter& p, const QRectF& card, int rank, Suit suit) {
    QPainterPath outline;
    outline.addRoundedRect(card, 5, 5);
    p.fillPath(outline, Qt::white);
    p.strokePath(outline, QPen(QColor(90, 90, 90), 1.2));
    cardart::drawFittedText(p, cardart::rankText(rank), QRectF(card.left() + 4, card.top() + 4, 12, 14),
                            suitColour(suit), true, true);
    p.fillPath(cardart::suitPath(suit, QRectF(card.left() + 5, card.top() + 20, 10, 10)), suitColour(suit));
    p.fillPath(cardart::suitPath(suit, card.adjusted(14, 28, -14, -22)), suitColour(suit));
}

}  // namespace

TfrmSplash::TfrmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(kWidth, kHeight);
    if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

void TfrmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);

    // The band across the top: the table's green with the four suits.
    const QRect top(0, 0, width(), kTopBand);
    QLinearGradient felt(0, 0, 0, kTopBand);
    felt.setColorAt(0, QColor(0, 120, 40));
    felt.setColorAt(1, QColor(0, 70, 20));
    p.fillRect(top, felt);
    for (int i = 0; i < 12; ++i) {
        const auto suit = static_cast<Suit>(i % 4);
        const QColor colour = suit == Suit::Hearts || suit == Suit::Diamonds ? QColor(255, 210, 120) : QColor(230, 240, 230);
        p.fillPath(cardart::suitPath(suit, QRectF(14 + i * 36, 12, 20, 20)), colour);
    }

    // The product's picture: a fan of five cards beside the name.
    const QPointF pivot(110, 210);
    const int ranks[] = {1, 13, 12, 11, 10};
    const Suit suits[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds, Suit::Spades};
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(pivot);
        p.rotate(-30 + 15 * i);
        drawCard(p, QRectF(-30, -130, 60, 84), ranks[i], suits[i]);
        p.restore();
    }
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0, 90, 30));
    p.drawText(QRect(190, kTopBand + 40, width() - 200, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tarvelle"));
    QFont line(QStringLiteral("DejaVu Sans"));
    line.setPixelSize(15);
    p.setFont(line);
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRect(194, kTopBand + 100, width() - 200, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Patience card games"));

    // The band at the bottom.
    const QRect bottom(0, height() - kBottomBand, width(), kBottomBand);
    p.fillRect(bottom, Qt::black);
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(Qt::white);
    p.drawText(bottom.adjusted(12, 0, -12, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Version 4.50"));

    // The frame round it all.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(64, 64, 64), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

}  // namespace tarvelle
