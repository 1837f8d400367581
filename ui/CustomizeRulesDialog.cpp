// The customize-rules dialog: loading the current game's three rules, the
// deals label, the OK button that follows the changes, and storing the game.
#include "ui/CustomizeRulesDialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/RuleLoading.h"
#include "engine/SettingsFields.h"
#include "platform/Numbers.h"
#include "ui/CustomizeNameDialog.h"
#include "ui/UiText.h"

namespace tarvelle {

namespace {

// Same topic number as the name dialog's Help button.
constexpr int kHelpTopic = 1010;

// A number from the field: digits only, not blank.
std::optional<int> fieldNumber(const QLineEdit* field) {
    const std::string text = field->text().trimmed().toStdString();
    // Blank, non-digit or longer than six digits gives no number; " 12 " gives 12 after trimming,
    // "1234567" gives none.
    if (text.empty() || !isDigits(text) || text.size() > 6) return std::nullopt;
    return static_cast<int>(*parseInteger(text));
}

// The up and down buttons beside a number field, stepping it within its range.
QWidget* spinButtons(QLineEdit* field, int fewest, int most, const char* name, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const int step : {1, -1}) {
        auto* button = new QToolButton(box);
        button->setObjectName(QString::fromLatin1(name) + (step > 0 ? QStringLiteral("Up") : QStringLiteral("Down")));
        button->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
        // Holding a button down keeps stepping the field.
        button->setAutoRepeat(true);
        button->setFixedSize(18, 12);
        // The arrows never take focus, so the caret stays in the number field.
        button->setFocusPolicy(Qt::NoFocus);
        // The field is the context object, so the connection ends when the field is destroyed.
        QObject::connect(button, &QToolButton::clicked, field, [field, step, fewest, most] {
            // An unreadable field starts at the range's edge: Up gives fewest-1+1 = fewest, Down
            // gives most+1-1 = most. A readable value moves by one and is clamped, so 0 with
            // fewest 1 goes Up to 1 and Down to -1, clamped to 1.
            const int value = fieldNumber(field).value_or(step > 0 ? fewest - 1 : most + 1) + step;
            field->setText(QString::number(std::clamp(value, fewest, most)));
        });
        layout->addWidget(button);
    }
    return box;
}

// The label beside "King only", which chooses it too.
class ChoosingLabel : public QLabel {
public:
    // Only points at the radio button; the button's parent owns it.
    ChoosingLabel(const QString& text, QRadioButton* choice, QWidget* parent) : QLabel(text, parent), choice_(choice) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Checks the radio button only while it is enabled, so a disabled fill group cannot be set
        // through its label. Checking it goes through the button group and so reaches changed().
        if (choice_->isEnabled()) choice_->setChecked(true);
        QLabel::mouseReleaseEvent(event);
    }

private:
    QRadioButton* choice_;
};

}  // namespace

TfrmCustomizeRules::TfrmCustomizeRules(EngineState& state, QWidget* parent) : QDialog(parent), state_(state) {
    const SettingsRecord& s = state.settings;
    setObjectName(QStringLiteral("frmCustomizeRules"));
    // The game name is placed between the caption text and a closing bracket.
    setWindowTitle(uiText(s, str::CustomizeRulesCaption) + QString::fromStdString(s.get(setting::GameName)) +
                   QStringLiteral("]"));
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // The stock page must stay first: checkNumber() turns to index 0 because both number fields
    // live there.
    pages_->addTab(buildStockPage(), uiText(s, str::StockPage));
    pages_->addTab(buildTableauPage(), uiText(s, str::TableauPage));
    layout->addWidget(pages_);

    auto* buttons = new QHBoxLayout;
    btnDelete_ = new QPushButton(uiText(s, str::DeleteButton), this);
    btnDelete_->setObjectName(QStringLiteral("btnDelete"));
    buttons->addWidget(btnDelete_);
    buttons->addStretch();
    btnOK_ = new QPushButton(uiText(s, str::Ok), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setDefault(true);
    auto* cancel = new QPushButton(uiText(s, str::Cancel), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* help = new QPushButton(uiText(s, str::HelpButton), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    for (QPushButton* b : {btnOK_, cancel, help}) buttons->addWidget(b);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // OK goes to the override, which checks the numbers and asks for a name before storing.
    connect(btnOK_, &QPushButton::clicked, this, &TfrmCustomizeRules::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        if (showHelp) showHelp(kHelpTopic);
    });
    connect(btnDelete_, &QPushButton::clicked, this, &TfrmCustomizeRules::deleteClicked);
    // Runs after every widget and connection exists, because it fills the widgets and calls
    // changed(), which reads them and sets btnOK_.
    load();
}

QWidget* TfrmCustomizeRules::buildStockPage() {
    const SettingsRecord& s = state_.settings;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* cardsRow = new QHBoxLayout;
    edtCardsShuffeled_ = new QLineEdit(page);
    edtCardsShuffeled_->setObjectName(QStringLiteral("edtCardsShuffeled"));
    edtCardsShuffeled_->setMaxLength(3);
    edtCardsShuffeled_->setFixedWidth(48);
    lblCards_ = new QLabel(uiText(s, str::CardsByClick), page);
    lblCards_->setBuddy(edtCardsShuffeled_);
    // The arrows step the cards field within the same range that accept() checks.
    spnCardsShuffeled_ = spinButtons(edtCardsShuffeled_, kFewestCardsPerClick, kMostCardsPerClick,
                                     "spnCardsShuffeled", page);
    cardsRow->addWidget(lblCards_);
    cardsRow->addWidget(edtCardsShuffeled_);
    cardsRow->addWidget(spnCardsShuffeled_);
    cardsRow->addStretch();
    layout->addLayout(cardsRow);

    grpRedeals_ = new QGroupBox(uiText(s, str::RedealsGroup), page);
    grpRedeals_->setObjectName(QStringLiteral("grpRedeals"));
    auto* redeals = new QGridLayout(grpRedeals_);
    rbtRedealsUnlimited_ = new QRadioButton(uiText(s, str::RedealsUnlimited), grpRedeals_);
    rbtRedealsUnlimited_->setObjectName(QStringLiteral("rbtRedealsUnlimited"));
    rbtRedealsSpecified_ = new QRadioButton(uiText(s, str::RedealsSpecified), grpRedeals_);
    rbtRedealsSpecified_->setObjectName(QStringLiteral("rbtRedealsSpecified"));
    rbtRedealsNone_ = new QRadioButton(uiText(s, str::RedealsNone), grpRedeals_);
    rbtRedealsNone_->setObjectName(QStringLiteral("rbtRedealsNone"));
    edtRedealsNumber_ = new QLineEdit(grpRedeals_);
    edtRedealsNumber_->setObjectName(QStringLiteral("edtRedealsNumber"));
    edtRedealsNumber_->setMaxLength(3);
    edtRedealsNumber_->setFixedWidth(48);
    spnRedealsNumber_ = spinButtons(edtRedealsNumber_, kFewestRedeals, kMostRedeals, "spnRedealsNumber", grpRedeals_);
    lblTotDeals_ = new QLabel(grpRedeals_);
    lblTotDeals_->setObjectName(QStringLiteral("lblTotDeals"));
    // Room for the longest count, kept while the label is hidden, so the dialog never changes its size.
    lblTotDeals_->setMinimumWidth(lblTotDeals_->fontMetrics().horizontalAdvance(
        uiText(s, str::DealsInAllOpen) + QString::number(kMostDeals) + uiText(s, str::DealsInAllClose)));
    // Together with the minimum width, the hidden label keeps its space in the grid.
    QSizePolicy keepRoom = lblTotDeals_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    lblTotDeals_->setSizePolicy(keepRoom);
    // The first and last choices span all four columns; the middle row holds the number field, its
    // arrows and the total label, and column 3 takes the extra width.
    redeals->addWidget(rbtRedealsUnlimited_, 0, 0, 1, 4);
    redeals->addWidget(rbtRedealsSpecified_, 1, 0);
    redeals->addWidget(edtRedealsNumber_, 1, 1);
    redeals->addWidget(spnRedealsNumber_, 1, 2);
    redeals->addWidget(lblTotDeals_, 1, 3);
    redeals->addWidget(rbtRedealsNone_, 2, 0, 1, 4);
    redeals->setColumnStretch(3, 1);
    layout->addWidget(grpRedeals_);
    layout->addStretch();

    // Every edit and every toggle goes through changed(). A switch of radio button toggles two
    // buttons, so changed() runs twice.
    connect(edtCardsShuffeled_, &QLineEdit::textChanged, this, &TfrmCustomizeRules::changed);
    connect(edtRedealsNumber_, &QLineEdit::textChanged, this, &TfrmCustomizeRules::changed);
    for (QRadioButton* b : {rbtRedealsUnlimited_, rbtRedealsSpecified_, rbtRedealsNone_})
        connect(b, &QRadioButton::toggled, this, &TfrmCustomizeRules::changed);
    return page;
}

QWidget* TfrmCustomizeRules::buildTableauPage() {
    const SettingsRecord& s = state_.settings;
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    grpFill_ = new QGroupBox(uiText(s, str::FillGroup), page);
    grpFill_->setObjectName(QStringLiteral("grpFill"));
    auto* fill = new QVBoxLayout(grpFill_);
    rbKingOnly_ = new QRadioButton(uiText(s, str::FillKingOnly), grpFill_);
    rbKingOnly_->setObjectName(QStringLiteral("rbKingOnly"));
    auto* below = new ChoosingLabel(uiText(s, str::FillBelowBase), rbKingOnly_, grpFill_);
    below->setObjectName(QStringLiteral("lblKingOnly"));
    below->setContentsMargins(22, 0, 0, 0);
    rbAnyCard_ = new QRadioButton(uiText(s, str::FillAnyCard), grpFill_);
    rbAnyCard_->setObjectName(QStringLiteral("rbAnyCard"));
    rbNone_ = new QRadioButton(uiText(s, str::FillNone), grpFill_);
    rbNone_->setObjectName(QStringLiteral("rbNone"));
    // Button ids are the FillChoice values. currentValues() counts only ids above zero as a
    // choice, and checkedId() is -1 when no button is checked.
    fillGroup_ = new QButtonGroup(this);
    fillGroup_->addButton(rbKingOnly_, static_cast<int>(FillChoice::KingOnly));
    fillGroup_->addButton(rbAnyCard_, static_cast<int>(FillChoice::AnyCard));
    fillGroup_->addButton(rbNone_, static_cast<int>(FillChoice::None));
    fill->addWidget(rbKingOnly_);
    fill->addWidget(below);
    fill->addWidget(rbAnyCard_);
    fill->addWidget(rbNone_);
    layout->addWidget(grpFill_);
    layout->addStretch();
    // Also fires for both the button turned off and the one turned on.
    connect(fillGroup_, &QButtonGroup::idToggled, this, &TfrmCustomizeRules::changed);
    return page;
}

QRadioButton* TfrmCustomizeRules::redealChoice(RedealChoice choice) const {
    switch (choice) {
        case RedealChoice::Unlimited: return rbtRedealsUnlimited_;
        case RedealChoice::Specified: return rbtRedealsSpecified_;
        case RedealChoice::None: return rbtRedealsNone_;
    }
    // Reached only for a value outside the three cases.
    return nullptr;
}

QRadioButton* TfrmCustomizeRules::fillChoice(FillChoice choice) const {
    // Null when no button in the group has that id.
    auto* b = qobject_cast<QRadioButton*>(fillGroup_->button(static_cast<int>(choice)));
    return b;
}

void TfrmCustomizeRules::load() {
    const RuleTable& r = state_.rules;
    // -1 when the setting is missing.
    gameId_ = static_cast<int>(state_.settings.getNumber(setting::GameId).value_or(-1));
    const bool customized = gameId_ >= kFirstCustomGameId;
    const CustomGameOverride info = customized ? state_.catalogue.CustomGameInfo(gameId_) : CustomGameOverride{};
    // A customized game's rules are allowed by its base game; any other game is its own base.
    const int baseId = customized ? info.baseId : gameId_;
    btnDelete_->setEnabled(customized);
    allowed_ = customizableRules(state_, baseId);

    // An out-of-range stock count, for example one above kMostCardsPerClick, is kept as 1.
    ownCardsPerClick_ = r[rule::StockTurnCount] >= kFewestCardsPerClick && r[rule::StockTurnCount] <= kMostCardsPerClick
                            ? r[rule::StockTurnCount]
                            : 1;
    const int deals = r[rule::Deals];
    // -1 and 1 to kMostDeals are kept as they are; 0, or anything else, becomes 1.
    ownDeals_ = deals == -1 || (deals >= 1 && deals <= kMostDeals) ? deals : 1;
    // The field shows the raw rule value, even where ownCardsPerClick_ has replaced it with 1.
    edtCardsShuffeled_->setText(QString::number(r[rule::StockTurnCount]));
    const RedealsShown shown = redealsShown(deals);
    redealChoice(shown.choice)->setChecked(true);
    // Only the Specified choice writes a number; otherwise the field keeps its text.
    if (shown.choice == RedealChoice::Specified) edtRedealsNumber_->setText(QString::number(shown.redeals));

    // A customized game's stored fill says what it plays: dealing turns "king
    // or one below the base" into the rank itself.
    std::optional<char> storedFill;
    // The seventh character of the override text; shorter text leaves no stored fill.
    if (customized && info.overrideText.size() >= 7) storedFill = info.overrideText[6];
    // Only the first entry of the result is used: the base game's fill.
    const int baseFill = readParametersOfGame(state_, baseId, {rule::TableauEmpty, -1, -1, -1, -1, -1, -1, -1, -1})[0];
    fillChoice(fillShown(r[rule::TableauEmpty], baseFill, storedFill))->setChecked(true);

    for (QWidget* w : {static_cast<QWidget*>(lblCards_), static_cast<QWidget*>(edtCardsShuffeled_), spnCardsShuffeled_})
        w->setEnabled(allowed_.cardsPerClick);
    // The redeals number field and its arrows are not here; changed() enables them from the chosen
    // redeal button.
    for (QWidget* w : {static_cast<QWidget*>(rbtRedealsUnlimited_), static_cast<QWidget*>(rbtRedealsSpecified_),
                       static_cast<QWidget*>(rbtRedealsNone_), static_cast<QWidget*>(lblTotDeals_)})
        w->setEnabled(allowed_.deals);
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // while all three are cleared. checkedId() then gives -1 and the fill stays Unchanged.
    if (!allowed_.emptyFill) {
        grpFill_->setEnabled(false);
        fillGroup_->setExclusive(false);
        for (QAbstractButton* b : fillGroup_->buttons()) b->setChecked(false);
        fillGroup_->setExclusive(true);
    }
    // Taken after every widget is filled and before changed(), so OK starts disabled until
    // something differs.
    initial_ = currentValues();
    changed();
}

CustomRuleValues TfrmCustomizeRules::currentValues() const {
    CustomRuleValues v;
    // Where the base game lets a rule change the field's number is stored;
    // elsewhere the game's own value, so the new game plays that rule as its base does.
    v.cardsPerClick = allowed_.cardsPerClick ? fieldNumber(edtCardsShuffeled_).value_or(1) : ownCardsPerClick_;
    // Worked cases: Specified with "2" gives dealsInAll(Specified, 2); Specified with a blank
    // field gives 1 deal.
    if (!allowed_.deals) v.deals = ownDeals_;
    else if (rbtRedealsUnlimited_->isChecked()) v.deals = dealsInAll(RedealChoice::Unlimited, 0);
    else if (rbtRedealsNone_->isChecked()) v.deals = dealsInAll(RedealChoice::None, 0);
    else if (const auto n = fieldNumber(edtRedealsNumber_)) v.deals = dealsInAll(RedealChoice::Specified, *n);
    else v.deals = 1;
    v.fill = allowed_.emptyFill && fillGroup_->checkedId() > 0 ? static_cast<FillChoice>(fillGroup_->checkedId())
                                                              : FillChoice::Unchanged;
    return v;
}

void TfrmCustomizeRules::changed() {
    // The number field is open only when Specified is chosen and the base game allows deals to
    // change.
    const bool specified = rbtRedealsSpecified_->isChecked() && allowed_.deals;
    edtRedealsNumber_->setEnabled(specified);
    spnRedealsNumber_->setEnabled(specified);
    updateDealsLabel();
    // OK follows the difference, not the edit: typing a value back to what it was disables OK
    // again.
    btnOK_->setEnabled(currentValues() != initial_);
}

// The total is redeals plus the first deal: 2 redeals show 3 deals in all. Unlimited, or an
// unreadable number, hides the label.
void TfrmCustomizeRules::updateDealsLabel() {
    const SettingsRecord& s = state_.settings;
    if (rbtRedealsNone_->isChecked()) {
        lblTotDeals_->setText(uiText(s, str::OneDealInAll));
        lblTotDeals_->show();
    } else if (const auto n = fieldNumber(edtRedealsNumber_); rbtRedealsSpecified_->isChecked() && n) {
        lblTotDeals_->setText(uiText(s, str::DealsInAllOpen) + QString::number(*n + 1) + uiText(s, str::DealsInAllClose));
        lblTotDeals_->show();
    } else {
        lblTotDeals_->hide();
    }
}

// Empty or non-digit text gives NumbersRequired; digits that are too long or outside fewest to
// most give rangeMessage.
bool TfrmCustomizeRules::checkNumber(QLineEdit* field, int fewest, int most, int rangeMessage) {
    const std::string text = field->text().trimmed().toStdString();
    std::optional<int> refusal;
    if (text.empty() || !isDigits(text)) refusal = str::NumbersRequired;
    else if (const auto n = fieldNumber(field); !n || *n < fewest || *n > most) refusal = rangeMessage;
    if (!refusal) return true;
    showInformation(state_.host, messageText(state_.settings, *refusal));
    // Both number fields are on the first page, so it is brought forward before focusing the
    // field.
    pages_->setCurrentIndex(0);
    field->setFocus();
    field->selectAll();
    return false;
}

void TfrmCustomizeRules::accept() {
    // accept() is public, so an unchanged dialog can reach here without the button; it stores
    // nothing.
    if (!btnOK_->isEnabled()) return;
    // Only rules the base game lets change are checked; the others come from the game's own
    // values.
    if (allowed_.cardsPerClick &&
        !checkNumber(edtCardsShuffeled_, kFewestCardsPerClick, kMostCardsPerClick, str::CardsOutOfRange))
        return;
    if (allowed_.deals && rbtRedealsSpecified_->isChecked() &&
        !checkNumber(edtRedealsNumber_, kFewestRedeals, kMostRedeals, str::RedealsOutOfRange))
        return;
    const QString gameName = QString::fromStdString(state_.settings.get(setting::GameName));
    // The name dialog takes this dialog's title as its caption and the current game's name as the
    // starting text.
    TfrmCustomizeRules2 names(state_, windowTitle(), gameName, this);
    names.showHelp = showHelp;
    // Without runNameDialog the name dialog runs modally.
    const int answer = runNameDialog ? runNameDialog(names) : names.exec();
    // Cancel leaves the rules dialog open.
    if (answer != QDialog::Accepted) return;
    const CustomRuleValues v = currentValues();
    const auto id = state_.catalogue.WriteCustomGame(names.name().toStdString(), v.cardsPerClick, v.deals,
                                                     static_cast<int>(v.fill));
    // With no id from the catalogue nothing is recorded and the rules dialog stays open.
    if (!id) return;
    createdId_ = id;
    createdName_ = names.name();
    // Calls the base accept so the override's checks and the name dialog do not run again.
    QDialog::accept();
}

void TfrmCustomizeRules::deleteClicked() {
    // Only customized games can be deleted.
    if (gameId_ < kFirstCustomGameId) return;
    if (!state_.catalogue.DeleteCustomGame(gameId_, state_.catalogue.GameName(gameId_), true)) return;
    deleted_ = true;
    // Closes as accepted, so the caller has to tell a deletion from a new game by
    // deletedCurrentGame().
    QDialog::accept();
}

}  // namespace tarvelle
