// The pictures of the special game families: the panel of the poker hands and
// the pictures of a memory game won or lost.
#include "tools/rgf/FamilyPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "table/CardArt.h"
#include "tools/rgf/ResourceFolder.h"

namespace tarvelle::rgf {

namespace {

using cardart::Suit;

// "Panel_pk": a framed panel of 160 x 64 whose three white lines the table
// writes the hand, its points and the total on.
QImage pokerPanel() {
    QImage image(160, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(0.5, 0.5, 159, 63), 6, 6);
    QLinearGradient wood(0, 0, 0, 64);
    wood.setColorAt(0, QColor(120, 70, 30));
    wood.setColorAt(1, QColor(80, 45, 20));
    p.fillPath(frame, wood);
    p.strokePath(frame, QPen(QColor(40, 20, 8), 1));
    p.fillRect(QRect(4, 3, 152, 58), QColor(255, 255, 255));
    // A suit in each corner of the paper, as on a card table's score pad.
    const QColor red(190, 20, 30), black(20, 20, 20);
    const Suit suits[] = {Suit::Hearts, Suit::Spades, Suit::Diamonds, Suit::Clubs};
    const QPointF corners[] = {{145, 6}, {145, 46}, {145, 26}, {5, 46}};
    for (int i = 0; i < 3; ++i)
        p.fillPath(cardart::suitPath(suits[i], QRectF(corners[i], QSizeF(9, 9))),
                   suits[i] == Suit::Hearts || suits[i] == Suit::Diamonds ? red : black);
    return image;
}

// The result pictures of the memory games: a green tick or a red cross in a ring.
QImage resultPicture(bool won) {
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = won ? QColor(30, 150, 60) : QColor(200, 40, 40);
    p.setBrush(colour.lighter(170));
    p.setPen(QPen(colour, 3));
    p.drawEllipse(QRectF(3, 3, 42, 42));
    QPen mark(colour, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(mark);
    p.setBrush(Qt::NoBrush);
    if (won) {
        QPainterPath tick;
        tick.moveTo(14, 25);
        tick.lineTo(21, 32);
        tick.lineTo(34, 16);
        p.drawPath(tick);
    } else {
        p.drawLine(QPointF(16, 16), QPointF(32, 32));
        p.drawLine(QPointF(32, 16), QPointF(16, 32));
    }
    return image;
}

}  // namespace

void addFamilyPictures(ResourceFolder& folder) {
    folder.addBitmap(QStringLiteral("Panel_pk"), pokerPanel());
    folder.addBitmap(QStringLiteral("MEMORY_WON"), resultPicture(true));
    folder.addBitmap(QStringLiteral("MEMORY_LOST"), resultPicture(false));
}

}  // namespace tarvelle::rgf
