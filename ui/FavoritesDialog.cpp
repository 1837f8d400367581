// The favourites dialog: two sorted lists and the buttons, double clicks and drops between them.
#include "ui/FavoritesDialog.h"

#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/Numbers.h"
#include "ui/UiText.h"

namespace tarvelle {

namespace {

// A list that takes the names dragged from its partner and hands them over through `dropped`.
class NameList : public QListWidget {
public:
    explicit NameList(QWidget* parent) : QListWidget(parent) {
        // Several names can be selected at once, the list keeps itself sorted, and names can be
        // dragged either way as moves.
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        setSortingEnabled(true);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        setDefaultDropAction(Qt::MoveAction);
    }
    std::function<void(QObject* from)> dropped;

protected:
    // The drop is accepted with IgnoreAction, so Qt neither inserts nor removes items; the
    // dialog's add or remove moves the names instead. Drops from the same list are ignored, which
    // keeps a sorted list from being reordered.
    void dropEvent(QDropEvent* event) override {
        if (event->source() != this && dropped) dropped(event->source());
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
    }
};

// takeItem removes each item from its list and addItem places it in the other, where sorting puts
// it in order; with nothing selected nothing moves.
void moveSelected(QListWidget* from, QListWidget* to) {
    for (QListWidgetItem* item : from->selectedItems()) to->addItem(from->takeItem(from->row(item)));
}

}  // namespace

TfrmFavorite::TfrmFavorite(EngineState& state, QWidget* parent) : QDialog(parent), state_(state) {
    const SettingsRecord& s = state.settings;
    setObjectName(QStringLiteral("frmFavorite"));
    setWindowTitle(uiText(s, str::FavoritesCaption));
    auto* all = new NameList(this);
    auto* selected = new NameList(this);
    lbAll_ = all;
    lbSelected_ = selected;
    lbAll_->setObjectName(QStringLiteral("lbAll"));
    lbSelected_->setObjectName(QStringLiteral("lbSelected"));

    // Stored favourites are matched to catalogue names ignoring case and kept in the catalogue's
    // spelling; a favourite with no matching game is dropped.
    std::vector<std::string> names = state.catalogue.AllGameNames();
    std::vector<std::string> favourites;
    for (const std::string& f : state.catalogue.Favourites())
        for (const std::string& n : names)
            if (equalsNoCase(n, f)) {
                favourites.push_back(n);
                break;
            }
    // Each game name goes to exactly one of the two lists.
    for (const std::string& n : names) {
        const bool favourite = std::any_of(favourites.begin(), favourites.end(), [&](auto& f) { return f == n; });
        (favourite ? lbSelected_ : lbAll_)->addItem(QString::fromStdString(n));
    }

    auto* allLabel = new QLabel(uiText(s, str::GamesList), this);
    allLabel->setBuddy(lbAll_);
    auto* selectedLabel = new QLabel(uiText(s, str::FavoriteGamesList), this);
    selectedLabel->setBuddy(lbSelected_);
    auto* btnAdd = new QPushButton(uiText(s, str::AddButton), this);
    btnAdd->setObjectName(QStringLiteral("btnAdd"));
    auto* btnRemove = new QPushButton(uiText(s, str::RemoveButton), this);
    btnRemove->setObjectName(QStringLiteral("btnRemove"));
    auto* btnRemoveAll = new QPushButton(uiText(s, str::RemoveAllButton), this);
    btnRemoveAll->setObjectName(QStringLiteral("btnRemoveAll"));
    auto* ok = new QPushButton(uiText(s, str::Ok), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(uiText(s, str::Cancel), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(allLabel, 0, 0);
    grid->addWidget(selectedLabel, 0, 2);
    // The lists span rows 1 to 4 on either side, with the three move buttons in the middle column.
    grid->addWidget(lbAll_, 1, 0, 4, 1);
    grid->addWidget(btnAdd, 1, 1);
    grid->addWidget(btnRemove, 2, 1);
    grid->addWidget(btnRemoveAll, 3, 1);
    grid->addWidget(lbSelected_, 1, 2, 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 3);
    resize(520, 380);

    connect(btnAdd, &QPushButton::clicked, this, &TfrmFavorite::add);
    connect(btnRemove, &QPushButton::clicked, this, &TfrmFavorite::remove);
    connect(btnRemoveAll, &QPushButton::clicked, this, &TfrmFavorite::removeAll);
    connect(lbAll_, &QListWidget::itemDoubleClicked, this, &TfrmFavorite::add);
    connect(lbSelected_, &QListWidget::itemDoubleClicked, this, &TfrmFavorite::remove);
    // A drop onto the favourites from the other list adds that list's selected names; a drop onto
    // the full list removes the selected favourites.
    selected->dropped = [this](QObject* from) {
        if (from == lbAll_) add();
    };
    all->dropped = [this](QObject* from) {
        if (from == lbSelected_) remove();
    };
    connect(ok, &QPushButton::clicked, this, &TfrmFavorite::accept);
    connect(cancel, &QPushButton::clicked, this, &TfrmFavorite::reject);
}

void TfrmFavorite::add() { moveSelected(lbAll_, lbSelected_); }
void TfrmFavorite::remove() { moveSelected(lbSelected_, lbAll_); }
// Selects every favourite so that remove moves them all back.
void TfrmFavorite::removeAll() {
    lbSelected_->selectAll();
    remove();
}

// The names are written in list order, which is sorted; Cancel writes nothing.
void TfrmFavorite::accept() {
    std::vector<std::string> names;
    for (int i = 0; i < lbSelected_->count(); ++i) names.push_back(lbSelected_->item(i)->text().toStdString());
    state_.catalogue.WriteFavourites(names);
    QDialog::accept();
}

}  // namespace tarvelle
