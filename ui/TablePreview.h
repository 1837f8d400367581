// The samples of the options dialog: a piece of table with the chosen
// background and cards, drawn from the same pictures as the table itself, and
// the card set buttons of the cards page.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "table/Backgrounds.h"
#include "table/PictureSource.h"

namespace tarvelle {

// A face (image index 0-52) of a set at a size letter, cut from the set's suit
// sheet as the table cuts it; null when the library has no such picture.
QImage sampleFace(const PictureSource& pictures, const std::string& set, char size, int imageIndex);
// A back at a size letter as the table loads it ("M" backs are the big ones
// scaled down, but for "011").
QImage sampleBack(const PictureSource& pictures, int back, char size);

class TablePreview : public QWidget {
    Q_OBJECT
public:
    explicit TablePreview(QSize size, QWidget* parent = nullptr);

    // The background as the table paints it; the player's picture is passed in.
    void setBackground(const PictureSource& pictures, const Background& background, bool fade,
                       bool manyColours, const QImage& customized = {});
    // Cards laid from the left, each overlapping the last; a single picture is centred.
    void setCards(std::vector<QImage> cards);

    // What the sample shows, at its own size.
    QImage image() const;

    QSize sizeHint() const override { return size_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize size_;
    QImage background_;
    std::vector<QImage> cards_;
};

// One of the six card set samples: a card of the set, framed when chosen.
// They are exclusive like radio buttons, so the arrow keys move among them.
class CardSample : public QAbstractButton {
    Q_OBJECT
public:
    CardSample(const QImage& card, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage card_;
};

}  // namespace tarvelle
