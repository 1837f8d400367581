// The host on the screen: message boxes, beeps, waits, the screen's size,
// sounds, and the table hooks that the main window carries out.
#include "ui/QtHost.h"

#include "ui/SoundPlayer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QThread>

namespace tarvelle {

// Implements the engine's Host on Qt: modal message boxes parented to the window given by
// setWindow, a blocking wait, the primary screen's metrics, a millisecond tick count, and a
// counted override wait cursor. Each table hook forwards to the HostWindow given by setHostWindow
// and does nothing while none is set, so hooks called before the main window exists are dropped.
// Sounds go the same way through the SoundPlayer given by setSoundPlayer. Engine texts are turned
// into QStrings by displayText, which reads bytes as Latin-1 and turns each carriage return into a
// line break.
QString displayText(std::string_view text) {
    QString out = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    // Each \r becomes \n, so "a\rb" shows as two lines, while a \r\n pair would become two line
    // breaks and leave a blank line.
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

QtHost::QtHost() { clock_.start(); }

QtHost::~QtHost() = default;

MessageAnswer QtHost::showMessage(MessageKind kind, std::string_view title, std::string_view text,
                                  MessageButtons buttons) {
    // The box lives on the stack; because window_ is a QPointer, a destroyed window reads as
    // nullptr and the box then has no parent.
    QMessageBox box(window_);
    switch (kind) {
        case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
        case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageKind::Confirmation: box.setIcon(QMessageBox::Question); break;
        case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
    }
    // An empty title falls back to the program's fixed name.
    box.setWindowTitle(title.empty() ? QStringLiteral("Tarvelle") : displayText(title));
    box.setText(displayText(text));
    switch (buttons) {
        case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    }
    // exec blocks until the box closes; any result other than Cancel, Yes or No, Ok included, maps
    // to MessageAnswer::Ok.
    switch (box.exec()) {
        case QMessageBox::Cancel: return MessageAnswer::Cancel;
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        default: return MessageAnswer::Ok;
    }
}

// The page argument is unused; the result is the state of the checkbox at the moment the box
// closed.
bool QtHost::showAdviceBox(std::string_view text, int) {
    QMessageBox box(window_);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QStringLiteral("Tarvelle"));
    box.setText(displayText(text));
    // setCheckBox makes the box the owner of the checkbox, so there is no delete; the checkbox is
    // read before the box goes out of scope.
    auto* dontShow = new QCheckBox(QStringLiteral("&Don't show this message box again"));
    box.setCheckBox(dontShow);
    box.exec();
    return dontShow->isChecked();
}

void QtHost::beep() {
    // The counter grows on every call and is read back through beeps().
    ++beeps_;
    QApplication::beep();
}

void QtHost::wait(int milliseconds) {
    // No input is processed, so nothing interrupts the action that waits.
    if (milliseconds <= 0) return;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) QThread::usleep(300);
}

ScreenInfo QtHost::screen() const {
    // Without a primary screen the ScreenInfo keeps its default values.
    ScreenInfo info;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        info.width = s->geometry().width();
        info.height = s->geometry().height();
        // The offscreen platform reports no depth; such a screen still shows true colour.
        info.bitsPerPixel = s->depth() > 0 ? s->depth() : 32;
    }
    return info;
}

std::uint32_t QtHost::tickCount() const {
    // A source set by setTickSource takes precedence; otherwise the milliseconds since
    // construction, cut to 32 bits, so the count wraps after about 49.7 days.
    return tickSource_ ? tickSource_() : static_cast<std::uint32_t>(clock_.elapsed());
}

LocalTime QtHost::localTime() const {
    const QDateTime now = QDateTime::currentDateTime();
    // Milliseconds are dropped; the fields are local time, not UTC.
    return {now.date().year(), now.date().month(), now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

// Qt stacks override cursors, so waitCursors_ counts the pushes and an off call with none
// outstanding restores nothing.
void QtHost::setWaitCursor(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++waitCursors_;
    } else if (waitCursors_ > 0) {
        QApplication::restoreOverrideCursor();
        --waitCursors_;
    }
}

// From here on each hook reaches the main window only when one is set; before setHostWindow every
// call is a no-op.
void QtHost::layOutTable() {
    if (hostWindow_) hostWindow_->layOutTable();
}
void QtHost::reloadCardImages() {
    if (hostWindow_) hostWindow_->reloadCardImages();
}
void QtHost::chooseRandomLooks() {
    if (hostWindow_) hostWindow_->chooseRandomLooks();
}
void QtHost::clearTableImage() {
    if (hostWindow_) hostWindow_->clearTableImage();
}
void QtHost::drawDealtTable(bool animate) {
    if (hostWindow_) hostWindow_->drawDealtTable(animate);
}
void QtHost::commandsChanged() {
    if (hostWindow_) hostWindow_->commandsChanged();
}
void QtHost::showScore() {
    if (hostWindow_) hostWindow_->showScore();
}
void QtHost::showClock() {
    if (hostWindow_) hostWindow_->showClock();
}
void QtHost::showTitle() {
    if (hostWindow_) hostWindow_->showTitle();
}
void QtHost::refreshCardCounter() {
    if (hostWindow_) hostWindow_->refreshCardCounter();
}

// Sounds go to the SoundPlayer, not to the host window, and are skipped while none is set.
void QtHost::playSound(std::string_view word, SoundMode mode) {
    if (sounds_) sounds_->play(word, mode);
}

// Neither pile set is passed on; only the effect reaches the window.
void QtHost::redrawChangedPiles(const Piles&, const Piles&, DrawEffect effect) {
    if (hostWindow_) hostWindow_->redrawChanged(effect);
}
// The pile and effect are ignored: a single pile's redraw becomes a redraw of the whole table, the
// same call refreshTableImage makes.
void QtHost::redrawPile(PileRef, DrawEffect) {
    if (hostWindow_) hostWindow_->redrawTable();
}
void QtHost::glideCards(const std::vector<int>& cards, PileRef from, PileRef to) {
    if (hostWindow_) hostWindow_->glideCards(cards, from, to);
}
void QtHost::glideBack(int card, PileRef pile) {
    if (hostWindow_) hostWindow_->glideBack(card, pile);
}
void QtHost::drawEmptyStockMarker(PileRef pile, int milliseconds) {
    if (hostWindow_) hostWindow_->drawEmptyStockMarker(pile, milliseconds);
}
// Maps to repaintWholeTable, not to redrawTable as refreshTableImage does.
void QtHost::repaintTable() {
    if (hostWindow_) hostWindow_->repaintWholeTable();
}
void QtHost::refreshTableImage() {
    if (hostWindow_) hostWindow_->redrawTable();
}
void QtHost::updateScrollExtent() {
    if (hostWindow_) hostWindow_->updateScrollExtent();
}
void QtHost::hidePileSizeTip() {
    if (hostWindow_) hostWindow_->hidePileSizeTip();
}
void QtHost::closeMainWindow() {
    if (hostWindow_) hostWindow_->closeMainWindow();
}

void QtHost::runWinningAnimation() {
    if (hostWindow_) hostWindow_->runWinningAnimation();
}

void QtHost::showGameWon() {
    if (hostWindow_) hostWindow_->showGameWon();
}

void QtHost::showSelection() {
    if (hostWindow_) hostWindow_->showSelection();
}
void QtHost::highlightCards(const std::vector<int>& cards) {
    if (hostWindow_) hostWindow_->highlightCards(cards);
}
void QtHost::refreshSpecialDisplays(int movedCard) {
    if (hostWindow_) hostWindow_->refreshSpecialDisplays(movedCard);
}
void QtHost::showMemoryGameResult(const MemoryGameResult& result) {
    if (hostWindow_) hostWindow_->showMemoryGameResult(result);
}

}  // namespace tarvelle
