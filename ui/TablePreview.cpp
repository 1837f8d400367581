// The samples of the options dialog: a piece of table with the chosen
// background and cards, drawn from the same pictures as the table itself, and
// the card set buttons of the cards page.
#include "ui/TablePreview.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "engine/CardPositions.h"
#include "platform/Numbers.h"

namespace tarvelle {

namespace {
// Indexed by imageIndex / 13: indexes 0-12 take H, 13-25 take D, 26-38 take C and 39-51 take S.
constexpr const char* kSuitLetters[] = {"H", "D", "C", "S"};
constexpr int kFrame = 5;  // the frame around the chosen sample
}  // namespace

QImage sampleFace(const PictureSource& pictures, const std::string& set, char size, int imageIndex) {
    // Index 52 is the joker, a picture of its own per size letter. Indexes outside 0-52 give a
    // null image.
    if (imageIndex == 52) return pictures.picture(std::string("JOKER_") + size);
    if (imageIndex < 0 || imageIndex > 51) return {};
    const Point wh = cardSizeOf(size);
    const QImage sheet = pictures.picture(std::string("C") + size + set + kSuitLetters[imageIndex / 13]);
    const int rank = imageIndex % 13;
    // Each suit sheet holds its thirteen ranks five to a row. Index 20, for example, gives the "D"
    // sheet and rank 7, so column 2 and row 1: the cell starts at (2·w, 1·h).
    const QRect cell((rank % 5) * wh.x, (rank / 5) * wh.y, wh.x, wh.y);
    // A missing sheet, or one too small to hold the cell, gives a null image rather than a partial
    // card.
    if (sheet.isNull() || !sheet.rect().contains(cell)) return {};
    return sheet.copy(cell).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage sampleBack(const PictureSource& pictures, int back, char size) {
    const std::string number = formatFixed(back, 3);
    // For size 'M', every back but "011" is the "DB" picture stretched to the M card size,
    // ignoring aspect ratio. A null picture is returned unscaled.
    if (size == 'M' && number != "011") {
        const QImage big = pictures.picture("DB" + number);
        const Point wh = cardSizeOf('M');
        return big.isNull() ? big : big.scaled(wh.x, wh.y, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return pictures.picture(std::string("D") + size + number);
}

TablePreview::TablePreview(QSize size, QWidget* parent) : QWidget(parent), size_(size) {
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The image covers the whole widget and is opaque, which the opaque-paint attribute above
    // relies on.
    background_ = QImage(size, QImage::Format_RGB32);
    background_.fill(Qt::black);
}

void TablePreview::setBackground(const PictureSource& pictures, const Background& background, bool fade,
                                 bool manyColours, const QImage& customized) {
    // Clearing to black first means any area the background painter leaves untouched shows black,
    // not the previous background.
    background_.fill(Qt::black);
    paintBackgroundPreview(pictures, background_, background, fade, manyColours, customized);
    update();
}

void TablePreview::setCards(std::vector<QImage> cards) {
    cards_ = std::move(cards);
    update();
}

QImage TablePreview::image() const {
    // Cards are drawn on a copy, so background_ never collects them across calls.
    QImage shown = background_.copy();
    QPainter p(&shown);
    if (cards_.size() == 1) {
        const QImage& card = cards_.front();
        p.drawImage((size_.width() - card.width()) / 2, (size_.height() - card.height()) / 2, card);
    } else {
        // With 71-pixel cards the left edges fall at 12, 65 and 118, each step being 71·3/4 = 53.
        // Cards beyond the right edge are cut off by the image.
        int x = 12;
        for (const QImage& card : cards_) {
            p.drawImage(x, (size_.height() - card.height()) / 2, card);
            x += card.width() * 3 / 4;
        }
    }
    return shown;
}

void TablePreview::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image());
    p.setPen(palette().color(QPalette::Dark));
    // The -1 keeps a one-pixel pen's border inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

CardSample::CardSample(const QImage& card, QWidget* parent) : QAbstractButton(parent), card_(card) {
    setCheckable(true);
    // Auto-exclusive: checking one sample unchecks its siblings under the same parent.
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
}

QSize CardSample::sizeHint() const {
    // The hint is fixed at an 85 × 110 pixel box, a 71 × 96 card plus the frame and a 2-pixel
    // margin on each side. It does not follow the size of card_.
    return QSize(71, 96) + QSize(2 * kFrame + 4, 2 * kFrame + 4);
}

void CardSample::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    const QRect inner = rect().adjusted(kFrame + 2, kFrame + 2, -kFrame - 2, -kFrame - 2);
    // Smaller cards sit at the bottom, as they lie on the table beside the big ones.
    const QPoint at(inner.left() + (inner.width() - card_.width()) / 2, inner.bottom() + 1 - card_.height());
    p.drawImage(at, card_);
    if (isChecked()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The highlight frame lies kFrame pixels outside the card, within the margin the size hint
        // leaves.
        p.drawRect(QRect(at, card_.size()).adjusted(-kFrame, -kFrame, kFrame, kFrame));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect();
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace tarvelle
