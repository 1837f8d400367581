// The program's string table: every text that a window or message shows is
// looked up as string number language base (settings position 68) + offset.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvelle {

class SettingsRecord;

// The base of the one language the program carries.
inline constexpr int kDefaultLanguage = 20000;

namespace str {
// Offsets into a language's strings, grouped by the window that shows them.
enum Text : int {
    // Words shared by many windows.
    Ok = 1,
    Cancel,
    Close,
    HelpButton,
    Yes,
    No,
    Dash,
    Unlimited,
    Program,
    FileExists = 31,

    // The Open a game window.
    OpenAGame = 100,
    FavoriteGames,
    DoubleClickToCustomize,
    FoldersList,
    SelectedGames,
    CustomizedGames,
    HowToCustomize,
    GameType,
    GameGroups,
    ByGameTime,
    TimeQuick,
    TimeMedium,
    TimeLong,
    ByDifficulty,
    DifficultyEasy,
    DifficultyMedium,
    DifficultyHard,
    BySkill,
    SkillChanceOnly,
    SkillMostlyChance,
    SkillModerate,
    SkillMostlySkill,
    SkillDifficult,
    ByChance,
    ChanceVeryLow,
    ChanceLow,
    ChanceMedium,
    ChanceHigh,
    ChanceVeryHigh,
    OtherGroups,
    OriginalGames,
    GamesForChildren,
    NewGames,
    NewGamesVersion,
    AllGames,
    PreviewCheck,
    PlayerBox,
    RulesButton,
    StatisticsButton,
    OpenSavedGame,
    PopRules,
    PopStatistics,
    PopFavoriteGames,
    PopDelete,
    GameTimeLabel,
    DifficultyLabel,
    ChanceLabel,
    SkillLabel,
    DecksLabel,
    RedealsLabel,
    CustomizedGame,
    AboutPrefix,
    AboutIn,
    AboutSuffix,
    HowToCustomizeText,
    SelectAGame,
    SearchPlaceholder,
    SearchLabel,

    // The seventeen game type categories, in the order of the tree.
    TypeBakersDozen = 200,
    TypeCanfield,
    TypeFan,
    TypeFortyThieves,
    TypeFreeCell,
    TypeKlondike,
    TypePairing,
    TypeRow,
    TypeSimple,
    TypeSpider,
    TypeOneDeck,
    TypeTwoDeck,
    TypePuzzle,
    TypeAdding,
    TypeMemory,
    TypeBeleagueredCastle,
    TypeQueenOfItaly,

    // The favourites dialog and submenu, and the recent games.
    FavoritesCaption = 300,
    GamesList,
    FavoriteGamesList,
    AddButton,
    RemoveButton,
    RemoveAllButton,
    FavoritesSubmenu,
    RecentGames,

    // The Select a game number dialog.
    SelectGameNumber = 400,
    SelectGamePage,
    GameNumberBox,
    GameBox,
    PreviousGamesPage,
    LostGamesPage,
    ColumnGameNumber,
    ColumnGame,
    ColumnWonLost,
    ColumnDate,
    ColumnPlayer,
    SelectLostGame,
    SelectCorrectNumber,
    NumbersOnly,
    LogButton,

    // The game information window.
    GameInformation = 500,
    ChanceOfWinning,
    TotalsForPlayer,
    GamesWon,
    GameLosses,
    TotalPlayed,
    HiScoreGroup,
    Points,
    TimeLabel,
    DateLabel,
    PlayerLabel,
    AboutLower,

    // The rules of a customized game.
    HelpTitle = 600,
    ComesFrom,
    RulesSuffix,
    CardsDealt,
    Redeals,
    TableauSpaces,
    CustomizedNote,
    RulesAccess,
    ClickToView,
    KingOnly,
    AnyCard,
    NoneValue,

    // The help window.
    HelpWindow = 700,
    HelpContents,
    HelpIndex,
    HelpBack,
    HelpForward,
    HelpMissing,
    HelpNoTopic,
    HelpIndexFilter,
    HelpRulesOf,
    HelpHowToPlay,

    // The main menu and the pop-up menus of the main window, by the name of each item.
    mnuNew = 800,
    mnuOpen,
    mnuRestartGame,
    mnuSelect,
    mnuRandomGame,
    mnuSave,
    mnuPlayers,
    mnuHoldAndExit,
    mnuEsci,
    mnuUndo,
    mnuRedo,
    mnuSnapshotPosition,
    mnuUndoToSnapshot,
    mnuPause,
    mnuQuitGame,
    mnuGameInformation,
    mnuAutoPlay,
    mnuGameStatistics,
    mnuPlayersStatistics,
    mnuAllGamesStatistics,
    mnuLogStatistics,
    mnuHiScores,
    mnuOverallScore,
    mnuCustomize,
    mnuCustomizeRules,
    mnuFavoriteGames,
    mnuCardCounter,
    mnuRules,
    Sommario1,
    mnuTips,
    mnuAbout,
    popGameInformation,
    popFavoriteGames,
    popChangeCardSet,
    popChangeDeck,
    popChangeBackground,
    popPause,
    popQuitGame,
    popCardCounter,
    popLargeIcons,
    popSmallIcons,
    popFlatButton,
    popNoFlatButton,
    popShowTime,
    popShowScore,
    popHideTime,
    popHideScore,
    mnuFile,
    mnuGame,
    mnuFavorites,
    mnuStatistics,
    mnuTools,
    mnuHelp,
    mnuDemo,

    // The main window's panels and questions.
    TimePanel = 900,
    ScorePanel,
    QuitThisGame,
    SaveSnapshot,
    ExitProgram,
    AboutCaption,
    AboutText,

    // The demo bar: the buttons' captions and hints, the move slider's hint.
    DemoFirstCaption = 920,
    DemoFirst,
    DemoPriorCaption,
    DemoPrior,
    DemoPlay,
    DemoStop,
    DemoNextCaption,
    DemoNext,
    DemoLastCaption,
    DemoLast,
    DemoClose,
    DemoMove,

    // The hints of the toolbar buttons, in the order of the buttons.
    HintNew = 940,
    HintOpen,
    HintRestart,
    HintSave,
    HintUndo,
    HintRedo,
    HintAutoplay,
    HintStatistics,
    HintRules,
    HintExit,

    // The hold-and-exit window.
    HoldUnfinished = 1000,
    HoldQuestion,
    HoldNote,
    HoldNoteText,
    HoldExitButton,
    HoldButton,

    // The engine's messages; "%1", "%2" stand for the names and numbers filled in.
    FewColoursAdvice = 1100,
    SmallScreen640Notice,
    SmallScreen800Notice,
    CannotPlayOnScreen,
    NumberNotDealable,
    NoMoreCustomGames,
    CannotWriteFile,
    DeleteCurrentCustomGame,
    DeleteCustomGame,
    RulesUnreadable,
    CannotFindFile,
    GameListDamaged,
    SavedGameRefused,
    FileNotFound,
    TooManyHeldGames,
    CannotHold,
    SnapshotNoTemporaryFile,
    SnapshotCannotSave,
    UndoToSnapshotQuestion,
    SnapshotCannotTakeBack,
    GameIsLost,
    DeckSizeError,
    FillGapsFirst,
    RestartQuestion,
    CannotSaveGame,
    CannotLoadLibrary,

    // The file dialogs of saved games.
    SaveGameTitle = 1601,
    OpenGameTitle,
    GameFilter,

    // The players dialog.
    AddPlayer = 1803,
    EditPlayer,

    // The statistics windows.
    SeriesWon = 1905,
    SeriesLost,
    Current = 1909,
    StreakWonMany = 1915,
    StreakLostMany,
    StreakWonOne,
    StreakLostOne,
    ColumnStatGame,
    LogDate = 2001,
    LogStart,
    LogTime,
    LogGame,
    LogWonLost,
    LogScore = 2007,
    LogPlayer,

    // The words of the game records.
    Won = 2009,
    Lost = 2010,
};
}  // namespace str

// The text of string number languageBase + offset. A language the program does
// not carry reads the default language; an offset without a text gives "".
std::string_view stringText(int languageBase, int offset);

// The language base of the settings (position 68), the default one when it is not a number.
int languageBase(const SettingsRecord& settings);

// The text in the player's language with "%1", "%2"... replaced by the
// arguments in order; a placeholder without an argument stays as it is.
std::string textOf(const SettingsRecord& settings, int offset, std::initializer_list<std::string_view> args = {});

// The "&" that marks a caption's access letter, removed ("&&" stays one "&").
std::string withoutAccessMark(std::string_view caption);

}  // namespace tarvelle
