// The program's string table: every text that a window or message shows is
// looked up as string number language base (settings position 68) + offset.
#pragma once

#include <string>
#include <string_view>

namespace tarvelle {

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

    // The words of the game records.
    Won = 2009,
    Lost = 2010,
};
}  // namespace str

// The text of string number languageBase + offset. A language the program does
// not carry reads the default language; an offset without a text gives "".
std::string_view stringText(int languageBase, int offset);

// The "&" that marks a caption's access letter, removed ("&&" stays one "&").
std::string withoutAccessMark(std::string_view caption);

}  // namespace tarvelle
