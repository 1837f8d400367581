// The rules window of a customized game.
#include "ui/CustomRulesWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "engine/RuleLoading.h"
#include "platform/Numbers.h"
#include "engine/SettingsFields.h"
#include "ui/UiText.h"

namespace tarvelle {

namespace {

QString redealsText(const SettingsRecord& s, int deals) {
    // A count of -1 shows as Unlimited; any other count becomes redeals, one fewer than deals, so
    // 3 deals shows "2" and 0 stays "0".
    if (deals == -1) return uiText(s, str::Unlimited);
    return QString::number(deals == 0 ? 0 : deals - 1);
}

// Each value sits in a sunken panel at least 90 pixels wide, named so tests can find it.
QLabel* panel(const QString& text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(90);
    return l;
}

}  // namespace

CustomRulesColumns customRulesColumns(EngineState& state, int id, const QString& name) {
    const SettingsRecord& s = state.settings;
    CustomRulesColumns c;
    // The override describes the customized game: the id of its base game and its override text.
    const CustomGameOverride info = state.catalogue.CustomGameInfo(id);
    c.baseId = info.baseId;
    c.baseName = QString::fromStdString(state.catalogue.GameName(info.baseId));
    // An empty name falls back to the current game's name from the settings.
    c.gameName = name.isEmpty() ? QString::fromStdString(s.get(setting::GameName)) : name;
    // 21 cards turned, 13 deals, 112 the empty-tableau fill; 364-366 which of them may be customized.
    const auto v = readParametersOfGame(state, info.baseId,
                                        {rule::StockTurnCount, rule::Deals, rule::TableauEmpty, rule::CustomTurnCount,
                                         rule::CustomDeals, rule::CustomEmptyFill, rule::SelectionGame,
                                         rule::TableauBuilding, rule::HasStock});
    // v holds the parameters in the order asked for. A rule is customizable when its flag is 1, or
    // when it is 2 and the base game has a stock (v[8] is 1).
    auto customizable = [&](int value) { return value == 1 || (value == 2 && v[8] == 1); };
    const bool turnOk = customizable(v[3]), dealsOk = customizable(v[4]);
    // The tableau fill is shown when its flag is 1, or when the selection-game value is 0 and the
    // building value is not 4.
    const bool fillOk = v[5] == 1 || (v[6] == 0 && v[7] != 4);
    // Seven spaces are appended so the three fields can be cut even from an empty or short
    // override text. Example: "  3 -12" gives 3 dealt, -1 deals and fill '2'.
    const std::string text = info.overrideText + std::string(7, ' ');
    const auto dealt = parseInteger(trim(text.substr(0, 3)));
    const auto deals = parseInteger(trim(text.substr(3, 3)));
    const char fill = text[6];
    const QString dash = uiText(s, str::Dash);
    // Every cell starts as the dash; only rows that pass their customizable test are overwritten
    // below.
    for (auto* pair : {c.cardsDealt, c.redeals, c.tableauSpaces}) pair[0] = pair[1] = dash;
    if (turnOk) {
        // Column 0 holds the customized value and column 1 the base game's value; a blank or
        // unreadable field shows the dash.
        c.cardsDealt[0] = dealt ? QString::number(*dealt) : dash;
        c.cardsDealt[1] = QString::number(v[0]);
    }
    if (dealsOk) {
        c.redeals[0] = deals ? redealsText(s, static_cast<int>(*deals)) : dash;
        c.redeals[1] = redealsText(s, v[1]);
    }
    if (fillOk) {
        // Only the characters '1', '2' and '3' mean a fill; any other character, including the
        // padding space, shows the dash.
        c.tableauSpaces[0] = fill == '1' ? uiText(s, str::KingOnly)
                             : fill == '2' ? uiText(s, str::AnyCard)
                             : fill == '3' ? uiText(s, str::NoneValue)
                                           : dash;
        const int base = v[2];
        // The base game's value is mapped separately: 13 or 91 read as King only, -1 as any card,
        // 0 as none, and anything else as the dash.
        c.tableauSpaces[1] = base == 13 || base == 91 ? uiText(s, str::KingOnly)
                             : base == -1            ? uiText(s, str::AnyCard)
                             : base == 0             ? uiText(s, str::NoneValue)
                                                     : dash;
    }
    return c;
}

TfrmCustomHelp::TfrmCustomHelp(EngineState& state, int id, const QString& name, QWidget* parent)
    : QDialog(parent) {
    // The wait cursor covers the parameter reading and building below and is turned off at the end
    // of the constructor.
    state.host.setWaitCursor(true);
    const SettingsRecord& s = state.settings;
    columns_ = customRulesColumns(state, id, name);
    setObjectName(QStringLiteral("frmCustomHelp"));
    setWindowTitle(uiText(s, str::HelpTitle) + columns_.gameName + QStringLiteral("]"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(uiText(s, str::ComesFrom), this), 0, 0);
    auto* from = new QLabel(columns_.baseName, this);
    from->setObjectName(QStringLiteral("lblGameFrom"));
    QFont bold = from->font();
    bold.setBold(true);
    from->setFont(bold);
    grid->addWidget(from, 0, 1, 1, 2);
    auto* name1 = new QLabel(columns_.gameName, this);
    name1->setObjectName(QStringLiteral("lblName1"));
    auto* name2 = new QLabel(columns_.baseName, this);
    name2->setObjectName(QStringLiteral("lblName2"));
    grid->addWidget(name1, 1, 1);
    grid->addWidget(name2, 1, 2);
    // Each row pairs its caption with the two-element array in columns_, element 0 customized and
    // element 1 base.
    const std::pair<int, QString*> rows[] = {
        {str::CardsDealt, columns_.cardsDealt}, {str::Redeals, columns_.redeals}, {str::TableauSpaces, columns_.tableauSpaces}};
    const char* names[3][2] = {{"pnlCardShuffeled1", "pnlCardShuffeled2"},
                               {"pnlRedeals1", "pnlRedeals2"},
                               {"pnlTableauFirstCard1", "pnlTableauFirstCard2"}};
    for (int r = 0; r < 3; ++r) {
        // Rule rows start at grid row 2, below the origin line and the two name headers.
        grid->addWidget(new QLabel(uiText(s, rows[r].first), this), r + 2, 0);
        grid->addWidget(panel(rows[r].second[0], names[r][0], this), r + 2, 1);
        grid->addWidget(panel(rows[r].second[1], names[r][1], this), r + 2, 2);
    }
    grid->addWidget(new QLabel(uiText(s, str::CustomizedNote), this), 5, 0, 1, 3);
    auto* view = new QLabel(uiText(s, str::ClickToView) + columns_.baseName + uiText(s, str::RulesSuffix), this);
    view->setObjectName(QStringLiteral("lblGameFrom2"));
    grid->addWidget(view, 6, 0, 1, 2);
    auto* rules = new QPushButton(uiText(s, str::RulesAccess), this);
    rules->setObjectName(QStringLiteral("btnHelpStandard"));
    grid->addWidget(rules, 6, 2);
    auto* ok = new QPushButton(uiText(s, str::Ok), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    grid->addWidget(ok, 7, 2);
    const int baseId = columns_.baseId;
    // The base id is copied into the lambda, and the click only emits the signal; the receiver
    // opens the rules page.
    connect(rules, &QPushButton::clicked, this, [this, baseId] { emit baseRulesWanted(baseId); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    state.host.setWaitCursor(false);
}

}  // namespace tarvelle
