// The end window of the memory games (TfrmMemoryEnd): won or lost, and how
// the score is made up of the matches, the misses and the start value.
#pragma once

#include <QDialog>
#include <QImage>

#include "engine/Host.h"

class QLabel;
class QTabWidget;

namespace tarvelle {

class TfrmMemoryEnd : public QDialog {
    Q_OBJECT
public:
    // `gameKind` picks the page of the family (36 to 39); `picture` is the
    // green or red result picture, null when the library has none.
    TfrmMemoryEnd(const MemoryGameResult& result, int gameKind, const QImage& picture, QWidget* parent = nullptr);

    // The page's caption and the texts of its lines, as the player reads them.
    QString pageCaption() const;
    QString groupCaption() const;
    QString line(const char* name) const;

    static QString pageTitle(int gameKind);

private:
    QTabWidget* pages_ = nullptr;
};

}  // namespace tarvelle
