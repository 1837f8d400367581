// The information box that the player can silence.
#include "ui/AdviceBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/UiText.h"

namespace tarvelle {

namespace {

// Page 0: a screen showing a spread of colours.
QPixmap colourPicture() {
    // The 64 by 56 pixmap is cleared to transparent so that only the drawn screen shows; its frame
    // sits at 4,4 (56 by 40) and its stand fills the rows below 44.
    QPixmap picture(64, 56);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(QRectF(4, 4, 56, 40), 4, 4);
    // The gradient runs from x 8 to 56, the same span as the inner rectangle painted with it
    // below, so the first colour meets its left edge and the last its right.
    QLinearGradient spectrum(8, 0, 56, 0);
    const QColor colours[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta};
    // The six colours are spread evenly over the gradient, so colour i sits at i/5: red at 0,
    // green at 0.4 and magenta at 1.0.
    for (int i = 0; i < 6; ++i) spectrum.setColorAt(i / 5.0, colours[i]);
    p.setPen(Qt::NoPen);
    p.setBrush(spectrum);
    p.drawRect(QRectF(8, 8, 48, 32));
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(26, 44, 12, 6));
    p.drawRoundedRect(QRectF(18, 50, 28, 4), 2, 2);
    return picture;
}

// Page 1: a small screen with its size written on it.
QPixmap smallScreenPicture() {
    QPixmap picture(64, 56);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // This uses the same frame, stand and base as the colour picture, so the two pages look alike
    // except for the green screen and its text.
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(0, 110, 0));
    p.drawRoundedRect(QRectF(4, 4, 56, 40), 4, 4);
    p.setPen(Qt::white);
    QFont small = p.font();
    small.setPixelSize(10);
    small.setBold(true);
    p.setFont(small);
    // The text is centred in the screen rectangle in a 10-pixel bold face, small enough to fit
    // inside the 56-pixel-wide screen.
    p.drawText(QRectF(4, 4, 56, 40), Qt::AlignCenter, QStringLiteral("640x480"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(26, 44, 12, 6));
    p.drawRoundedRect(QRectF(18, 50, 28, 4), 2, 2);
    return picture;
}

}  // namespace

TfrmMsgAdvice::TfrmMsgAdvice(int s, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmMsgAdvice"));
    setWindowTitle(uiText(s, str::InformationCaption));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    Notebook1_ = new QStackedWidget(this);
    Notebook1_->setObjectName(QStringLiteral("Notebook1"));
    // The order of the pictures fixes the page numbers: index 0 is the colours and index 1 is the
    // small screen, which setMessage relies on.
    for (const QPixmap& picture : {colourPicture(), smallScreenPicture()}) {
        auto* page = new QLabel(Notebook1_);
        page->setPixmap(picture);
        page->setAlignment(Qt::AlignTop);
        Notebook1_->addWidget(page);
    }
    // The stack is held to the pixmaps' own 64 by 56 size, so the picture column never stretches.
    Notebook1_->setFixedSize(64, 56);
    row->addWidget(Notebook1_, 0, Qt::AlignTop);
    lblMessage_ = new QLabel(this);
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setWordWrap(true);
    lblMessage_->setMinimumWidth(360);
    // Stretch 1 gives the wrapped message all the row's spare width, and it keeps at least 360
    // pixels.
    row->addWidget(lblMessage_, 1);
    layout->addLayout(row);
    chkNotDisplay_ = new QCheckBox(uiText(s, str::DontShowAgain), this);
    chkNotDisplay_->setObjectName(QStringLiteral("chkNotDisplay"));
    layout->addWidget(chkNotDisplay_);
    auto* buttons = new QHBoxLayout;
    // Stretches on both sides centre the single OK button.
    buttons->addStretch();
    auto* ok = new QPushButton(uiText(s, str::Ok), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmMsgAdvice::setMessage(const QString& text, int page) {
    lblMessage_->setText(text);
    // Any page other than 1 shows the colours picture: 5 or -1 both give page 0.
    Notebook1_->setCurrentIndex(page == 1 ? 1 : 0);
}

// This reads the box as it stands, so the caller asks after exec() returns.
bool TfrmMsgAdvice::silenced() const { return chkNotDisplay_->isChecked(); }

int TfrmMsgAdvice::page() const { return Notebook1_->currentIndex(); }

}  // namespace tarvelle
