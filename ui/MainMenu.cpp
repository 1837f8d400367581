// The main menu of the main window with every item, caption and shortcut,
// and the pop-up menus of the table, the toolbars and the two panels.
#include "ui/MainMenu.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QWidget>

#include "ui/UiText.h"

namespace tarvelle {

namespace {

// Creates the menu bar's five menus and four pop-up menus as actions stored in MainMenu's fields.
// Every item gets an object name, a caption looked up by string-table offset for the given
// language base, and an optional shortcut, all through item(). build() must run before any field
// is read. nameProduct() works on the captions it leaves. The top-level items of the five bar
// menus that contain "[Program]" get the product name. Pop-up items that repeat a main-menu
// shortcut use widget context, so the key press reaches only the main-menu action.
QAction* item(QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys = {}) {
    auto* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    // An empty sequence, the default argument, leaves the item without a shortcut.
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        // The shortcuts work wherever the focus is in the main window.
        a->setShortcutContext(Qt::WindowShortcut);
    }
    return a;
}

}  // namespace

void MainMenu::build(QMenuBar* bar, QWidget* window, int languageBase) {
    // Every caption below goes through this: an offset from the string table, resolved for
    // languageBase.
    const auto t = [languageBase](int offset) { return uiText(languageBase, offset); };
    mnuFile = bar->addMenu(t(str::mnuFile));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuNew = item(mnuFile, "mnuNew", t(str::mnuNew), QKeySequence(Qt::Key_F2));
    mnuOpen = item(mnuFile, "mnuOpen", t(str::mnuOpen), QKeySequence(Qt::CTRL | Qt::Key_F12));
    mnuRestartGame = item(mnuFile, "mnuRestartGame", t(str::mnuRestartGame), QKeySequence(Qt::CTRL | Qt::Key_F2));
    mnuSelect = item(mnuFile, "mnuSelect", t(str::mnuSelect), QKeySequence(Qt::Key_F3));
    mnuRandomGame = item(mnuFile, "mnuRandomGame", t(str::mnuRandomGame));
    mnuFile->addSeparator();
    mnuSave = item(mnuFile, "mnuSave", t(str::mnuSave), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
    mnuFile->addSeparator();
    mnuPlayers = item(mnuFile, "mnuPlayers", t(str::mnuPlayers), QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuFile->addSeparator();
    mnuHoldAndExit = item(mnuFile, "mnuHoldAndExit", t(str::mnuHoldAndExit));
    mnuEsci = item(mnuFile, "mnuEsci", t(str::mnuEsci));

    mnuGame = bar->addMenu(t(str::mnuGame));
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    mnuUndo = item(mnuGame, "mnuUndo", t(str::mnuUndo), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuRedo = item(mnuGame, "mnuRedo", t(str::mnuRedo), QKeySequence(Qt::CTRL | Qt::Key_Y));
    mnuGame->addSeparator();
    mnuSnapshotPosition = item(mnuGame, "mnuSnapshotPosition", t(str::mnuSnapshotPosition), QKeySequence(Qt::CTRL | Qt::Key_H));
    mnuUndoToSnapshot = item(mnuGame, "mnuUndoToSnapshot", t(str::mnuUndoToSnapshot), QKeySequence(Qt::CTRL | Qt::Key_T));
    mnuGame->addSeparator();
    mnuPause = item(mnuGame, "mnuPause", t(str::mnuPause), QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuPause->setCheckable(true);
    mnuQuitGame = item(mnuGame, "mnuQuitGame", t(str::mnuQuitGame), QKeySequence(Qt::CTRL | Qt::Key_Q));
    mnuGame->addSeparator();
    mnuGameInformation = item(mnuGame, "mnuGameInformation", t(str::mnuGameInformation));
    mnuAutoPlay = item(mnuGame, "mnuAutoPlay", t(str::mnuAutoPlay), QKeySequence(Qt::Key_F7));
    mnuAutoPlay->setCheckable(true);
    // The window is this action's parent, so it lives as long as the window. It is reachable only
    // through window->addAction and never through mnuGame.
    mnuDemo = new QAction(t(str::mnuDemo), window);
    mnuDemo->setObjectName(QStringLiteral("mnuDemo"));
    mnuDemo->setCheckable(true);
    mnuDemo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    mnuDemo->setShortcutContext(Qt::WindowShortcut);
    window->addAction(mnuDemo);
    mnuGame->addSeparator();
    mnuFavorites = mnuGame->addMenu(t(str::mnuFavorites));
    mnuFavorites->setObjectName(QStringLiteral("mnuFavorites"));
    // The submenu's own menu action carries its visibility, so the favourites entry stays out of
    // the Game menu until it is made visible.
    mnuFavorites->menuAction()->setVisible(false);

    mnuStatistics = bar->addMenu(t(str::mnuStatistics));
    mnuStatistics->setObjectName(QStringLiteral("mnuStatistics"));
    mnuGameStatistics = item(mnuStatistics, "mnuGameStatistics", t(str::mnuGameStatistics), QKeySequence(Qt::Key_F4));
    mnuPlayersStatistics = item(mnuStatistics, "mnuPlayersStatistics", t(str::mnuPlayersStatistics));
    mnuAllGamesStatistics = item(mnuStatistics, "mnuAllGamesStatistics", t(str::mnuAllGamesStatistics));
    mnuLogStatistics = item(mnuStatistics, "mnuLogStatistics", t(str::mnuLogStatistics));
    mnuStatistics->addSeparator();
    mnuHiScores = item(mnuStatistics, "mnuHiScores", t(str::mnuHiScores), QKeySequence(Qt::Key_F9));
    mnuOverallScore = item(mnuStatistics, "mnuOverallScore", t(str::mnuOverallScore));

    mnuTools = bar->addMenu(t(str::mnuTools));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuCustomize = item(mnuTools, "mnuCustomize", t(str::mnuCustomize), QKeySequence(Qt::CTRL | Qt::Key_U));
    mnuCustomizeRules = item(mnuTools, "mnuCustomizeRules", t(str::mnuCustomizeRules), QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuFavoriteGames = item(mnuTools, "mnuFavoriteGames", t(str::mnuFavoriteGames), QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuCardCounter = item(mnuTools, "mnuCardCounter", t(str::mnuCardCounter), QKeySequence(Qt::Key_F8));
    mnuCardCounter->setCheckable(true);

    mnuHelp = bar->addMenu(t(str::mnuHelp));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuRules = item(mnuHelp, "mnuRules", t(str::mnuRules), QKeySequence(Qt::Key_F1));
    Sommario1 = item(mnuHelp, "Sommario1", t(str::Sommario1));
    mnuTips = item(mnuHelp, "mnuTips", t(str::mnuTips));
    mnuHelp->addSeparator();
    mnuAbout = item(mnuHelp, "mnuAbout", t(str::mnuAbout));

    // The pop-up menus have the window as parent and are not attached to the bar. Callers open
    // them with popup() at a global point.
    popMain = new QMenu(window);
    popMain->setObjectName(QStringLiteral("popMain"));
    popGameInformation = item(popMain, "popGameInformation", t(str::popGameInformation));
    popFavoriteGames = item(popMain, "popFavoriteGames", t(str::popFavoriteGames));
    popMain->addSeparator();
    popChangeCardSet = item(popMain, "popChangeCardSet", t(str::popChangeCardSet));
    popChangeDeck = item(popMain, "popChangeDeck", t(str::popChangeDeck));
    popChangeBackground = item(popMain, "popChangeBackground", t(str::popChangeBackground));
    popMain->addSeparator();
    popPause = item(popMain, "popPause", t(str::popPause));
    popPause->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    popPause->setShortcutContext(Qt::WidgetShortcut);  // the menu item's shortcut shows; the main menu's acts
    popQuitGame = item(popMain, "popQuitGame", t(str::popQuitGame));
    // Like popPause: two window-wide actions with the same key sequence would make Qt treat the
    // shortcut as ambiguous.
    popQuitGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    popQuitGame->setShortcutContext(Qt::WidgetShortcut);
    popMain->addSeparator();
    popCardCounter = item(popMain, "popCardCounter", t(str::popCardCounter));
    // F8 is also mnuCardCounter's shortcut, so the same widget context keeps only the main-menu
    // item acting on it.
    popCardCounter->setShortcut(QKeySequence(Qt::Key_F8));
    popCardCounter->setShortcutContext(Qt::WidgetShortcut);

    popTB = new QMenu(window);
    popTB->setObjectName(QStringLiteral("popTB"));
    popLargeIcons = item(popTB, "popLargeIcons", t(str::popLargeIcons));
    popSmallIcons = item(popTB, "popSmallIcons", t(str::popSmallIcons));
    popTB->addSeparator();
    popFlatButton = item(popTB, "popFlatButton", t(str::popFlatButton));
    popNoFlatButton = item(popTB, "popNoFlatButton", t(str::popNoFlatButton));
    popTB->addSeparator();
    popShowTime = item(popTB, "popShowTime", t(str::popShowTime));
    popShowScore = item(popTB, "popShowScore", t(str::popShowScore));
    // These four must be checkable for the action groups to show which choice is current.
    for (QAction* a : {popLargeIcons, popSmallIcons, popFlatButton, popNoFlatButton}) a->setCheckable(true);
    // A QActionGroup is exclusive by default: checking large unchecks small, and checking flat
    // unchecks not flat.
    auto* sizes = new QActionGroup(popTB);
    sizes->addAction(popLargeIcons);
    sizes->addAction(popSmallIcons);
    auto* looks = new QActionGroup(popTB);
    looks->addAction(popFlatButton);
    looks->addAction(popNoFlatButton);
    // These are only starting states. The main window's setToolBarLarge and setToolBarFlat set
    // both groups again from the preferences.
    popLargeIcons->setChecked(true);
    popFlatButton->setChecked(true);

    // The time and score panels each have a one-item pop-up menu that hides the panel.
    popTime = new QMenu(window);
    popTime->setObjectName(QStringLiteral("popTime"));
    popHideTime = item(popTime, "popHideTime", t(str::popHideTime));
    popScore = new QMenu(window);
    popScore->setObjectName(QStringLiteral("popScore"));
    popHideScore = item(popScore, "popHideScore", t(str::popHideScore));
}

void MainMenu::nameProduct(const QString& product) {
    // Only the direct actions of these five menus are looked at. Entries added later to
    // mnuFavorites and the pop-up items are not renamed. replace() changes every occurrence in a
    // caption, e.g. "About [Program]" becomes "About " followed by the product name.
    for (QMenu* menu : {mnuFile, mnuGame, mnuStatistics, mnuTools, mnuHelp})
        for (QAction* a : menu->actions())
            if (a->text().contains(QStringLiteral("[Program]")))
                a->setText(a->text().replace(QStringLiteral("[Program]"), product));
}

}  // namespace tarvelle
