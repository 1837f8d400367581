// The end window of the memory games (TfrmMemoryEnd).
#include "table/MemoryEndWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvelle {

namespace {

// Every memory game starts 52 points down: one for each card to find.
constexpr int kStart = -52;

// Creates a right-aligned value label with an object name, so that line() can later find it
// through findChild; the parent passed in owns it.
QLabel* valueLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

// Any kind other than 36, 37 or 38, including 39 and values outside the family, gets the
// "Concentration" title.
QString TfrmMemoryEnd::pageTitle(int gameKind) {
    switch (gameKind) {
        case 36: return QStringLiteral("Ace-To-King");
        case 37: return QStringLiteral("Pairs");
        case 38: return QStringLiteral("Forget me not");
        default: return QStringLiteral("Concentration");
    }
}

// Builds one tab holding the score grid, with the result picture to its left and OK below. The
// object names given to the value labels are the keys that line() accepts.
TfrmMemoryEnd::TfrmMemoryEnd(const MemoryGameResult& r, int gameKind, const QImage& picture, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmMemoryEnd"));
    // The window title follows r.won alone; the total is never compared with the target here.
    setWindowTitle(r.won ? QStringLiteral("Game Won") : QStringLiteral("Game Lost"));
    setModal(true);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("imgResult"));
    // A null picture leaves the label empty, but it still takes its place in the top row.
    if (!picture.isNull()) image->setPixmap(QPixmap::fromImage(picture));
    image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // Only kind 37 with a non-empty grid caption replaces the "Score" group title.
    const QString caption = gameKind == 37 && !r.gridCaption.empty() ? QString::fromStdString(r.gridCaption)
                                                                      : QStringLiteral("Score");
    auto* page = new QWidget;
    auto* group = new QGroupBox(caption, page);
    group->setObjectName(QStringLiteral("grpScore"));
    auto* grid = new QGridLayout(group);
    int row = 0;
    // Each call fills one grid row and then advances it: the text in column 0, the count in column
    // 1 if it is not empty, and the named value in column 2. Start passes no count, so its column
    // 1 stays blank.
    auto addLine = [&](const QString& name, const QString& label, const QString& count, const QString& value) {
        grid->addWidget(new QLabel(label, group), row, 0);
        if (!count.isEmpty()) grid->addWidget(new QLabel(count, group), row, 1);
        grid->addWidget(valueLabel(name, value, group), row, 2);
        ++row;
    };
    // Kind 38 counts misses at no points, so its line reads "n x 0" and 0. Elsewhere, 5 misses at
    // 2 points show "5 x -2" and -10.
    const int perMiss = gameKind == 38 ? 0 : r.pointsPerMiss;
    addLine(QStringLiteral("lblStart"), QStringLiteral("Start"), {}, QString::number(kStart));
    addLine(QStringLiteral("lblMatches"), QStringLiteral("Matches"),
            QStringLiteral("%1 x %2").arg(r.matches).arg(r.pointsPerMatch), QString::number(r.matches * r.pointsPerMatch));
    addLine(QStringLiteral("lblMisses"), QStringLiteral("Misses"), QStringLiteral("%1 x %2").arg(r.misses).arg(-perMiss),
            QString::number(-r.misses * perMiss));
    auto* rule = new QFrame(group);
    rule->setFrameShape(QFrame::HLine);
    grid->addWidget(rule, row++, 0, 1, 3);
    auto* totalName = new QLabel(QStringLiteral("Total"), group);
    QFont bold = totalName->font();
    bold.setBold(true);
    totalName->setFont(bold);
    grid->addWidget(totalName, row, 0);
    // The total is shown as r.total gives it, not summed from the lines above.
    QLabel* total = valueLabel(QStringLiteral("lblTotal"), QString::number(r.total), group);
    total->setFont(bold);
    grid->addWidget(total, row++, 2);
    auto* target = new QLabel(QStringLiteral("(Score to win: %1)").arg(r.target), group);
    target->setObjectName(QStringLiteral("lblTarget"));
    grid->addWidget(target, row++, 0, 1, 3);
    grid->setColumnMinimumWidth(1, 60);
    grid->setColumnMinimumWidth(2, 50);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(group);

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pgcResult"));
    pages_->addTab(page, pageTitle(gameKind));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    // Accepting closes the modal dialog; OK is also the default button, so Enter triggers it.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(image);
    top->addWidget(pages_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* root = new QVBoxLayout(this);
    root->addLayout(top);
    root->addLayout(buttons);
}

// Only one tab is ever added, so tab 0 is the score page.
QString TfrmMemoryEnd::pageCaption() const { return pages_->tabText(0); }

QString TfrmMemoryEnd::groupCaption() const {
    const auto* group = findChild<QGroupBox*>(QStringLiteral("grpScore"));
    return group ? group->title() : QString();
}

// Looks a value label up by its object name, e.g. "lblTotal" or "lblTarget"; an unknown name gives
// an empty string. The text labels in column 0 have no names, so they cannot be read this way.
QString TfrmMemoryEnd::line(const char* name) const {
    const auto* label = findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

}  // namespace tarvelle
