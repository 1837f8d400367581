// The card pictures in memory at the current card size: faces, joker, back,
// empty-pile and rank marks, shadow and 3D border strips.
#include "table/CardImages.h"

#include <QPainter>
#include <cmath>

#include "engine/CardPositions.h"
#include "engine/Configuration.h"
#include "engine/SettingsFields.h"
#include "platform/Numbers.h"
#include "table/CardArt.h"

namespace tarvelle {

// The settings accept every face set and back the library draws, and no other.
static_assert(kFaceSets == cardart::kFaceSets && kCardBacks == cardart::kBacks);

namespace {

// The colour key of the shadow strips: loadKeyed turns every pixel of this colour, whatever its
// alpha, fully transparent.
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlue = 0xFF0000FFu;  // 0xFF0000 in the library's colour order

// The marks loaded with the card pictures; "004" serves the empty foundation
// and the empty tableau pile with a fill rule alike.
constexpr const char* kMarks[] = {"_WASTE", "_TABLEAU", "001", "003", "004", "005", "006",
                                  "008",    "009",      "010", "011", "012", "013", "014",
                                  "015",    "016",      "017", "018", "019", "020", "022"};

// The suit order of the face sheets: suit s holds faces_ indices 13 * s to 13 * s + 12.
constexpr const char* kSuitLetters[] = {"H", "D", "C", "S"};

// A null picture passes through unconverted, so a missing picture stays null through every later
// step.
QImage premultiplied(QImage image) {
    if (image.isNull()) return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// Only the references are stored; nothing is loaded until setCardSize runs, and both objects must
// outlive this one.
CardImages::CardImages(EngineState& state, const PictureSource& pictures)
    : state_(state), pictures_(pictures) {}

// A missing picture gives a null image, since premultiplied and toPixels both pass null through.
QImage CardImages::load(const std::string& name) const {
    return toPixels(premultiplied(pictures_.picture(name)));
}

// Each side is rounded on its own, e.g. 71 x 96 at ratio 1.5 gives lround(106.5) = 107 by 144.
QSize CardImages::pixels() const {
    return QSize(static_cast<int>(std::lround(width_ * ratio_)),
                 static_cast<int>(std::lround(height_ * ratio_)));
}

// A stored picture at the pixels of the screen.
QImage CardImages::toPixels(QImage image) const {
    // At ratio 1 the stored picture is returned untouched, without a rescale.
    if (image.isNull() || ratio_ == 1) return image;
    const QSize size(static_cast<int>(std::lround(image.width() * ratio_)),
                     static_cast<int>(std::lround(image.height() * ratio_)));
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void CardImages::setDevicePixelRatio(qreal ratio) {
    // A non-positive or unchanged ratio is ignored, so repeated calls cause no reload.
    if (ratio <= 0 || ratio == ratio_) return;
    ratio_ = ratio;
    setCardSize();
}

QImage CardImages::loadKeyed(const std::string& name, QRgb transparent) const {
    QImage image = pictures_.picture(name);
    if (image.isNull()) return image;
    // ARGB32 lets each scan line be read as one QRgb per pixel before premultiplying.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The key is matched before premultiplying and scaling, so the smooth scale blends the
        // cleared pixels into the edges.
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000u) == transparent) line[x] = 0;
    }
    return toPixels(premultiplied(image));
}

void CardImages::setCardSize() {
    const std::string size = state_.settings.get(setting::CardSize);
    // Any other size leaves the previous width, height and letter in place, yet they are still
    // copied to the state and reloaded.
    if (size == "B" || size == "M" || size == "L") {
        const Point wh = cardSizeOf(size[0]);
        width_ = wh.x;
        height_ = wh.y;
        letter_ = size[0];
    }
    state_.cardWidth = width_;
    state_.cardHeight = height_;
    loadCardImages(false);
    // The copy of the first face, or a blank image of the card's pixel size when that face is
    // missing.
    working_ = faces_[0].isNull() ? QImage(pixels(), QImage::Format_ARGB32_Premultiplied)
                                  : faces_[0].copy();
}

void CardImages::loadCardImages(bool facesOnly) {
    const std::string size(1, letter_);
    if (!facesOnly) {
        // Clearing also drops marks that mark() loaded on demand at the old size.
        marks_.clear();
        for (const char* suffix : kMarks) marks_[suffix] = load("W" + size + suffix);
        loadBack();
        shadows_[0] = loadKeyed("SHADOW_" + size + "1", kWhite);
        shadows_[1] = loadKeyed("SHADOW_" + size + "2", kWhite);
        borders_[0] = loadKeyed("3D_BORDER_" + size + "1", kBlue);
        borders_[1] = loadKeyed("3D_BORDER_" + size + "2", kBlue);
    }
    const std::string set = state_.settings.get(setting::CardSet);
    // A set that does not read as a number gives 0.
    const int setNumber = static_cast<int>(state_.settings.getNumber(setting::CardSet).value_or(0));
    for (int suit = 0; suit < 4; ++suit) {
        const QImage sheet =
            premultiplied(pictures_.picture("C" + size + set + kSuitLetters[suit]));
        for (int rankIndex = 0; rankIndex < 13; ++rankIndex) {
            const int index = 13 * suit + rankIndex;
            QImage& face = faces_[static_cast<size_t>(index)];
            // At a scaled ratio the library draws the face at device pixels; only when it gives
            // nothing does the sheet cut below serve.
            if (ratio_ != 1) {
                face = premultiplied(pictures_.cardFace(setNumber, index, pixels()));
                if (!face.isNull()) continue;
            }
            // The sheet holds five cards a row at unscaled size: rank index 7 lies in column 2,
            // row 1, at (2 * width_, height_).
            const QRect cell((rankIndex % 5) * width_, (rankIndex / 5) * height_, width_, height_);
            // A cell outside the sheet gives a null face rather than a partial one.
            face = sheet.isNull() || !sheet.rect().contains(cell) ? QImage()
                                                                  : toPixels(sheet.copy(cell));
        }
    }
    // Index 52 is the joker, taken from the library only at a scaled ratio, otherwise from its own
    // picture.
    faces_[52] =
        ratio_ != 1 ? premultiplied(pictures_.cardFace(setNumber, 52, pixels())) : QImage();
    if (faces_[52].isNull()) faces_[52] = load("JOKER_" + size);
}

void CardImages::loadBack() {
    const std::string number = state_.settings.get(setting::BackCard);
    if (ratio_ != 1) {
        back_ = premultiplied(pictures_.cardBack(
            static_cast<int>(state_.settings.getNumber(setting::BackCard).value_or(0)), pixels()));
        if (!back_.isNull()) return;
    }
    // At medium size every back but "011" comes from the "DB" picture scaled to the card's pixels.
    if (letter_ == 'M' && number != "011") {
        const QImage big = load("DB" + number);
        back_ = big.isNull()
                    ? big
                    : big.scaled(pixels(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        back_ = load(std::string("D") + letter_ + number);
    }
}

const QImage& CardImages::face(int imageIndex) const {
    static const QImage none;
    // Out-of-range indices get a shared null image, so the returned reference stays valid.
    if (imageIndex < 0 || imageIndex > 52) return none;
    return faces_[static_cast<size_t>(imageIndex)];
}

const QImage& CardImages::mark(const std::string& suffix) const {
    auto at = marks_.find(suffix);
    // Suffixes outside kMarks are loaded and cached on first request.
    if (at == marks_.end())
        at = marks_.emplace(suffix, load(std::string("W") + letter_ + suffix)).first;
    return at->second;
}

void chooseRandomCardSets(EngineState& state, CardImages& images) {
    SettingsRecord& st = state.settings;
    if (st.isYes(setting::RandomCard) && st.get(setting::CardSize) == "B") {
        const int set = 1 + static_cast<int>(state.random.below(5));
        // An empty or different stored number both count as a change.
        if (st.getNumber(setting::CardSet) != set) {
            st.put(setting::CardSet, formatFixed(set, 3));
            // The faces depend on the set, so everything reloads; a new back needs only loadBack.
            images.setCardSize();
        }
    }
    if (st.isYes(setting::RandomDeck)) {
        const int back = 1 + static_cast<int>(state.random.below(27));
        if (st.getNumber(setting::BackCard) != back) {
            st.put(setting::BackCard, formatFixed(back, 3));
            images.loadBack();
        }
    }
}

}  // namespace tarvelle
