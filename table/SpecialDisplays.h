// The displays of the special game families, drawn over the table after the
// piles: the poker panel with its hands, the ranks the foundations need next,
// the turn counter, the card a joker stands for, the pile numbers of the
// clock and the card counts above the piles.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>

#include "engine/EngineState.h"
#include "table/PictureSource.h"
#include "table/TablePainter.h"

namespace tarvelle {

class SpecialDisplays {
public:
    SpecialDisplays(EngineState& state, TablePainter& painter, const PictureSource& pictures);

    // Draws every display the game has, as the table shows it now.
    void drawAll();
    // After an action: the poker grid scores the card just placed (0 for a
    // full redraw), the other displays are drawn anew.
    void refresh(int movedCard);
    // A new game or a new layout: nothing is remembered of the last one.
    void reset();

    // The poker panel's hands: the window shows the running total in its score
    // label, and pauses with the table shown (the hands stay inverted meanwhile).
    std::function<void(int total)> showScoreText;
    std::function<void(int milliseconds)> pause;

    // Where the poker panel lies (window coordinates); empty when the game has none.
    QRect pokerPanel() const;
    // The texts of the panel's three lines.
    QString panelLine(int line) const { return panelText_[line]; }

private:
    void pokerScoring(int placedCard);
    void drawPokerPanel();
    void nextRankLabels();
    void turnCounter();
    void jokerLabel();
    void pileNumbers();
    void cardCounts();
    void labelBox(const QRect& box, const QString& text, int textLeft, bool bold, bool centred);

    EngineState& state_;
    TablePainter& painter_;
    const PictureSource& pictures_;
    QString panelText_[3];
};

// The rank letter and suit a joker on a foundation stands for ("" when it
// stands for nothing yet: alone at the bottom); the suit is -1 then.
struct JokerStandIn {
    int foundation = -1;  // the first foundation that holds a joker, -1 for none
    std::string letter;
    int suit = -1;
};
JokerStandIn jokerStandIn(const EngineState& state);

// The rank letter the next-rank label of foundation slot s (0-3) shows, "" for none.
std::string nextRankLabel(const EngineState& state, int slot);

}  // namespace tarvelle
