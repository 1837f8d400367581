// The game information window.
#include "ui/GameInfoWindow.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/RuleLoading.h"
#include "engine/SettingsFields.h"
#include "ui/UiText.h"

namespace tarvelle {

namespace {

// Scans the system locale's short time format and returns its first character that is neither a
// letter nor a space. For example, "HH:mm" gives ':' and "h.mm AP" gives '.'. A format with no
// such character falls back to ':'.
QChar timeSeparator() {
    for (QChar c : QLocale::system().timeFormat(QLocale::ShortFormat))
        if (!c.isLetter() && !c.isSpace()) return c;
    return QLatin1Char(':');
}

// Creates a label under `parent` with a fixed object name, so each value label of the window can
// be found by that name.
QLabel* value(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

}  // namespace

// Starts from the generic caption and "0" for won, lost, played and points. A missing or negative
// GameId setting returns those values unchanged, and the chance, time, date and player fields stay
// empty.
GameInformation gameInformation(EngineState& state, const RecordsReader& records) {
    const SettingsRecord& s = state.settings;
    GameInformation info;
    info.caption = uiText(s, str::GameInformation);
    info.won = info.lost = info.played = info.points = QStringLiteral("0");
    const auto id = s.getNumber(setting::GameId);
    if (!id || *id < 0) return info;
    const int game = static_cast<int>(*id);
    info.caption = QString::fromStdString(state.catalogue.GameName(game));
    // The totals are per game and per current player. "Played" is derived rather than read: 7 won
    // and 5 lost give "12".
    const GameTotals totals = records.totals(game, s.get(setting::Player));
    info.won = QString::number(totals.won);
    info.lost = QString::number(totals.lost);
    info.played = QString::number(totals.won + totals.lost);
    // The best score is looked up by the settings' ScoringCode. When no score is present, points
    // stays "0" and time, date and player stay empty.
    const BestScore best = records.bestScore(game, s.get(setting::ScoringCode));
    if (best.present) {
        info.points = QString::number(best.points);
        const QChar sep = timeSeparator();
        // Hours are not padded, while minutes and seconds are padded to two digits. For example,
        // 3725 seconds with ':' gives "1:02:05".
        info.time = QStringLiteral("%1%2%3%4%5")
                        .arg(best.seconds / 3600)
                        .arg(sep)
                        .arg(best.seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                        .arg(sep)
                        .arg(best.seconds % 60, 2, 10, QLatin1Char('0'));
        // The date is stored as yyyyMMdd and shown in the locale's short format. An unparsable
        // date leaves the field empty instead of showing the raw text.
        const QDate date = QDate::fromString(QString::fromStdString(best.date), QStringLiteral("yyyyMMdd"));
        if (date.isValid()) info.date = QLocale::system().toString(date, QLocale::ShortFormat);
        info.player = QString::fromStdString(best.player);
    }
    // A customized game has no column of its own: its base game's chance is shown.
    const int column = game >= kFirstCustomGameId ? state.catalogue.CustomGameInfo(game).baseId : game;
    // v[0] and v[1] are the ChanceWins and ChanceOutOf values for `column`. The chance text is
    // built only when both are positive: 1 and 4 give the About text, "1", the In text and "4".
    const auto v = readParametersOfGame(state, column, {rule::ChanceWins, rule::ChanceOutOf, -1, -1, -1, -1, -1, -1, -1});
    if (v[0] > 0 && v[1] > 0)
        info.chance = uiText(s, str::AboutLower) + QString::number(v[0]) + uiText(s, str::AboutIn) + QString::number(v[1]);
    return info;
}

// The information is computed once, here. The labels are not refreshed if the records or settings
// change while the dialog exists.
TfrmAboutGame::TfrmAboutGame(EngineState& state, const RecordsReader& records, QWidget* parent) : QDialog(parent) {
    const SettingsRecord& s = state.settings;
    info_ = gameInformation(state, records);
    setObjectName(QStringLiteral("frmAboutGame"));
    setWindowTitle(info_.caption);
    auto* layout = new QVBoxLayout(this);
    auto* chance = new QGridLayout;
    chance->addWidget(new QLabel(uiText(s, str::ChanceOfWinning), this), 0, 0);
    chance->addWidget(value(info_.chance, "lblChanceWin", this), 0, 1);
    layout->addLayout(chance);
    auto* totals = new QGroupBox(uiText(s, str::TotalsForPlayer), this);
    auto* t = new QGridLayout(totals);
    t->addWidget(new QLabel(uiText(s, str::GamesWon), totals), 0, 0);
    t->addWidget(value(info_.won, "lblGamesWon", totals), 0, 1);
    t->addWidget(new QLabel(uiText(s, str::GameLosses), totals), 1, 0);
    t->addWidget(value(info_.lost, "lblGamesLosses", totals), 1, 1);
    t->addWidget(new QLabel(uiText(s, str::TotalPlayed), totals), 2, 0);
    t->addWidget(value(info_.played, "lblTotalPlayed", totals), 2, 1);
    layout->addWidget(totals);
    auto* hi = new QGroupBox(uiText(s, str::HiScoreGroup), this);
    auto* h = new QGridLayout(hi);
    // Each row pairs a label text id with its value and object name. The loop below lays these out
    // in grid rows 0 to 3.
    const std::pair<int, std::pair<QString, const char*>> rows[] = {{str::Points, {info_.points, "lblPoints"}},
                                                                    {str::TimeLabel, {info_.time, "lblTime"}},
                                                                    {str::DateLabel, {info_.date, "lblDate"}},
                                                                    {str::PlayerLabel, {info_.player, "lblPlayer"}}};
    for (int r = 0; r < 4; ++r) {
        h->addWidget(new QLabel(uiText(s, rows[r].first), hi), r, 0);
        h->addWidget(value(rows[r].second.first, rows[r].second.second, hi), r, 1);
    }
    layout->addWidget(hi);
    auto* close = new QPushButton(uiText(s, str::Close), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setDefault(true);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumWidth(300);
}

}  // namespace tarvelle
