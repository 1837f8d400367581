// The program's string table and the texts of its one language.
#include "engine/StringTable.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/SettingsFields.h"
#include "engine/SettingsRecord.h"

namespace tarvelle {

namespace {

// One text of a language, stored under its offset from the language base. Several offsets may
// carry the same words, as TimeMedium, DifficultyMedium and ChanceMedium do, but each offset
// appears only once.
struct Entry {
    // stringText's binary search compares this field. Offsets must be unique and ascending across
    // the array, which the static_assert checks at compile time.
    int offset;
    // Points at a string literal, so the view stays valid for the whole run and stringText can
    // return it without a copy.
    std::string_view text;
};

using namespace str;

// Kept in ascending order of offset: the lookup searches it by halves.
constexpr Entry kEnglish[] = {
    {Ok, "OK"},
    {Cancel, "Cancel"},
    {Close, "Close"},
    {HelpButton, "&?"},
    {Yes, "Yes"},
    {No, "No"},
    {Dash, "-"},
    {Unlimited, "Unlimited"},
    {Program, "Tarvelle"},
    {FileExists, "This file already exists.\nReplace existing file?"},

    {OpenAGame, "Open a game"},
    {FavoriteGames, "Favorite games"},
    {DoubleClickToCustomize, "(Double click to customize)"},
    {FoldersList, "Folders list"},
    {SelectedGames, "Selected games"},
    {CustomizedGames, "Customized games"},
    {HowToCustomize, "(How to customize a game)"},
    {GameType, "Game Type"},
    {GameGroups, "Game Groups"},
    {ByGameTime, "by Game Time"},
    {TimeQuick, "Quick"},
    {TimeMedium, "Medium"},
    {TimeLong, "Long"},
    {ByDifficulty, "by Difficulty Level"},
    {DifficultyEasy, "Easy"},
    {DifficultyMedium, "Medium"},
    {DifficultyHard, "Hard"},
    {BySkill, "by Skill or Chance"},
    {SkillChanceOnly, "Chance only"},
    {SkillMostlyChance, "Mostly chance"},
    {SkillModerate, "Moderate"},
    {SkillMostlySkill, "Mostly skill"},
    {SkillDifficult, "Difficult"},
    {ByChance, "by Chance of Winning"},
    {ChanceVeryLow, "Very low"},
    {ChanceLow, "Low"},
    {ChanceMedium, "Medium"},
    {ChanceHigh, "High"},
    {ChanceVeryHigh, "Very high"},
    {OtherGroups, "Others Groups"},
    {OriginalGames, "Original games"},
    {GamesForChildren, "Games for Children"},
    {NewGames, "New games"},
    {NewGamesVersion, " (vers."},
    {AllGames, "All games (alphabetically)"},
    {PreviewCheck, "&Preview"},
    {PlayerBox, "Pla&yer:"},
    {RulesButton, "Rules"},
    {StatisticsButton, "Statistics"},
    {OpenSavedGame, "Open a sa&ved game..."},
    {PopRules, "&Rules"},
    {PopStatistics, "Statistics..."},
    {PopFavoriteGames, "Favorite games..."},
    {PopDelete, "Delete"},
    {GameTimeLabel, "Game time:"},
    {DifficultyLabel, "Difficulty:"},
    {ChanceLabel, "Chance of winning:"},
    {SkillLabel, "Skill or chance:"},
    {DecksLabel, "Decks:"},
    {RedealsLabel, "Redeals:"},
    {CustomizedGame, "Customized game"},
    {AboutPrefix, " (about "},
    {AboutIn, " in "},
    {AboutSuffix, ")"},
    {HowToCustomizeText,
     "To customize a game:\rselect the game you want to customize,\rthen choose the \"Customize rules\" "
     "option from the Tools menu (or press Ctrl+R)."},
    {SelectAGame, "Select a game"},
    {SearchPlaceholder, "Type a part of a game's name"},
    {SearchLabel, "&Find:"},

    {TypeBakersDozen, "Baker's Dozen type"},
    {TypeCanfield, "Canfield type"},
    {TypeFan, "Fan games type"},
    {TypeFortyThieves, "Forty Thieves type"},
    {TypeFreeCell, "FreeCell type"},
    {TypeKlondike, "Klondike type"},
    {TypePairing, "Pairing games type"},
    {TypeRow, "Row games type"},
    {TypeSimple, "Simple games type"},
    {TypeSpider, "Spider type"},
    {TypeOneDeck, "One-Deck games type"},
    {TypeTwoDeck, "Two-Deck games type"},
    {TypePuzzle, "Puzzle games type"},
    {TypeAdding, "Adding games type"},
    {TypeMemory, "Memory games type"},
    {TypeBeleagueredCastle, "Beleaguered Castle type"},
    {TypeQueenOfItaly, "Queen of Italy type"},

    {FavoritesCaption, "Favorite games"},
    {GamesList, "&Games list:"},
    {FavoriteGamesList, "&Favorite games:"},
    {AddButton, ">"},
    {RemoveButton, "<"},
    {RemoveAllButton, "<<"},
    {FavoritesSubmenu, "Favorite games"},
    {RecentGames, "Recent games"},

    {SelectGameNumber, "Select a game number"},
    {SelectGamePage, "Select a &game"},
    {GameNumberBox, "Ga&me number:"},
    {GameBox, "G&ame:"},
    {PreviousGamesPage, "&Previous games"},
    {LostGamesPage, "&Lost games"},
    {ColumnGameNumber, "Game number"},
    {ColumnGame, "Game"},
    {ColumnWonLost, "W/L"},
    {ColumnDate, "Date"},
    {ColumnPlayer, "Player"},
    {SelectLostGame, "&Select a previous lost game:"},
    {SelectCorrectNumber, "Select a correct game number."},
    {NumbersOnly, "Numbers only are required."},
    {LogButton, "&Log..."},

    {GameInformation, "Game information"},
    {ChanceOfWinning, "Chance of winning:"},
    {TotalsForPlayer, "Totals for active player "},
    {GamesWon, "Games won:"},
    {GameLosses, "Game losses:"},
    {TotalPlayed, "Total played:"},
    {HiScoreGroup, "Hi-Score  "},
    {Points, "Points:"},
    {TimeLabel, "Time:"},
    {DateLabel, "Date:"},
    {PlayerLabel, "Player:"},
    {AboutLower, "about "},

    {HelpTitle, "Help ["},
    {ComesFrom, "This game comes from:"},
    {RulesSuffix, " rules"},
    {CardsDealt, "Cards dealt:"},
    {Redeals, "Redeals:"},
    {TableauSpaces, "Tableau spaces:"},
    {CustomizedNote, "Customized game."},
    {RulesAccess, "&Rules"},
    {ClickToView, "Click this button to view "},
    {KingOnly, "King only"},
    {AnyCard, "Any card"},
    {NoneValue, "None"},

    {HelpWindow, "Tarvelle Help"},
    {HelpContents, "&Contents"},
    {HelpIndex, "&Index"},
    {HelpBack, "&Back"},
    {HelpForward, "&Forward"},
    {HelpMissing, "Cannot find the help file:\r"},
    {HelpNoTopic, "The help file has no page for this topic."},
    {HelpIndexFilter, "Type the first letters of a word"},
    {HelpRulesOf, "Rules of "},
    {HelpHowToPlay, "How the game is played"},

    {mnuNew, "&New game"},
    {mnuOpen, "&Open a game"},
    {mnuRestartGame, "&Restart game"},
    {mnuSelect, "S&elect a game number..."},
    {mnuRandomGame, "R&andom game"},
    {mnuSave, "&Save..."},
    {mnuPlayers, "&Players..."},
    {mnuHoldAndExit, "&Hold and exit..."},
    {mnuEsci, "E&xit"},
    {mnuUndo, "&Undo"},
    {mnuRedo, "&Redo"},
    {mnuSnapshotPosition, "Snaps&hot position"},
    {mnuUndoToSnapshot, "Undo to s&napshot"},
    {mnuPause, "P&ause"},
    {mnuQuitGame, "&Quit game"},
    {mnuGameInformation, "Game &information..."},
    {mnuAutoPlay, "Au&toplay"},
    {mnuGameStatistics, "&Game statistics..."},
    {mnuPlayersStatistics, "&Players' statistics..."},
    {mnuAllGamesStatistics, "&All games statistics..."},
    {mnuLogStatistics, "&Log statistics..."},
    {mnuHiScores, "&Hi-Scores..."},
    {mnuOverallScore, "O&verall score..."},
    {mnuCustomize, "C&ustomize..."},
    {mnuCustomizeRules, "Customize &rules..."},
    {mnuFavoriteGames, "&Favorite games..."},
    {mnuCardCounter, "&Card counter..."},
    {mnuRules, "&Rules"},
    {Sommario1, "&Contents"},
    {mnuTips, "&Tip of the Day..."},
    {mnuAbout, "A&bout [Program]..."},
    {popGameInformation, "Game information..."},
    {popFavoriteGames, "Favorite games..."},
    {popChangeCardSet, "Change card set"},
    {popChangeDeck, "Change deck"},
    {popChangeBackground, "Change background"},
    {popPause, "Pause"},
    {popQuitGame, "Quit game"},
    {popCardCounter, "Card counter"},
    {popLargeIcons, "Large icons"},
    {popSmallIcons, "Small icons"},
    {popFlatButton, "Flat button"},
    {popNoFlatButton, "No flat button"},
    {popShowTime, "Show time"},
    {popShowScore, "Show score"},
    {popHideTime, "&Hide"},
    {popHideScore, "Hide"},
    {mnuFile, "&File"},
    {mnuGame, "&Game"},
    {mnuFavorites, "Fa&vorites"},
    {mnuStatistics, "&Statistics"},
    {mnuTools, "&Tools"},
    {mnuHelp, "&Help"},
    {mnuDemo, "&Demo"},

    {TimePanel, "Time:"},
    {ScorePanel, "Score:"},
    {QuitThisGame, "Quit this game?"},
    {SaveSnapshot, "Save snapshot position?"},
    {ExitProgram, "Exit Tarvelle?"},
    {AboutCaption, "About Tarvelle"},
    {AboutText, "A collection of patience card games."},

    {DemoFirstCaption, "|<"},
    {DemoFirst, "First"},
    {DemoPriorCaption, "<<"},
    {DemoPrior, "Previous 3 moves"},
    {DemoPlay, "Play"},
    {DemoStop, "Stop"},
    {DemoNextCaption, ">>"},
    {DemoNext, "Next 3 moves"},
    {DemoLastCaption, ">|"},
    {DemoLast, "Last"},
    {DemoClose, "Close"},
    {DemoMove, "Previous/Next move"},

    {HintNew, "New"},
    {HintOpen, "Open"},
    {HintRestart, "Restart"},
    {HintSave, "Save"},
    {HintUndo, "Undo"},
    {HintRedo, "Redo"},
    {HintAutoplay, "Autoplay"},
    {HintStatistics, "Statistics"},
    {HintRules, "Rules"},
    {HintExit, "Exit"},

    {HoldUnfinished, "The current game is unfinished."},
    {HoldQuestion, "Do you want to exit or \"hold\" this game to play later?"},
    {HoldNote, "Note"},
    {HoldNoteText, "If you \"hold\" this game, you can exit without affecting statistics."},
    {HoldExitButton, "&Exit and post a loss"},
    {HoldButton, " &Hold and exit"},

    {FewColoursAdvice,
     "At this time your video driver supports 256 colors or less. This program takes advantage of "
     "the 16 bit (65,536 colors) or the 24 bit (16.8 million colors) palettes or higher "
     "resolutions. \rIf your video driver allows High or True color mode settings (16 bit or 24 "
     "bit), modify your screen resolution using the Display Properties Settings in the Control "
     "Panel."},
    {SmallScreen640Notice,
     "Your video card's display is 640x480 pixels. For the best graphics display the screen resolution "
     "should be set to 800x600 pixels or higher. However, it's possible to play %1 using predefined card "
     "and deck sets."},
    {SmallScreen800Notice,
     "Your video card's display is 800x600 pixels. For the best graphics display of this game the screen "
     "resolution should be set to 1024x768 pixels or higher. However, it's possible to play %1 using "
     "predefined card and deck sets."},
    {CannotPlayOnScreen,
     "Your video card's display is 640x480 pixels.\rYou can't play: %1\rPlease set your screen resolution "
     "to 800x600 pixels or higher."},
    {NumberNotDealable,
     "The game number %1 cannot be dealt: a game number holds digits only.\rA new game number is dealt instead."},
    {NoMoreCustomGames,
     "No more customized games can be created: every game id from 8000 to 9999 is in use.\rDelete a "
     "customized game first."},
    {CannotWriteFile, "Cannot write file:\r%1"},
    {DeleteCurrentCustomGame,
     "You are now playing %1.\rAre you sure you want to delete this game?\rNote: the statistics for this "
     "game will also be deleted."},
    {DeleteCustomGame,
     "Are you sure you want to delete this customized game\r%1?\rNote: the statistics for this game will "
     "also be deleted."},
    {RulesUnreadable,
     "The rules of %1 cannot be read from GAMES.DAT: %2.\rThe game cannot be played; reinstall the "
     "program to repair the file."},
    {CannotFindFile,
     "Cannot find file:\r%1\rCopy the file into the directory that above is specified\ror reinstall the "
     "program."},
    {GameListDamaged, "The game list of GAMES.DAT is damaged; these games cannot be played:%1"},
    {SavedGameRefused, "The saved game %1 cannot be opened:\r%2."},
    {FileNotFound, "File not found: %1"},
    {TooManyHeldGames,
     "The game cannot be held: DATA holds 99 held games already (Stat_e01.dat to Stat_e99.dat).\rEach "
     "start of the program resumes one of them."},
    {CannotHold, "The game cannot be held:\r%1."},
    {SnapshotNoTemporaryFile, "The snapshot position cannot be saved: no temporary file can be made in %1."},
    {SnapshotCannotSave, "The snapshot position cannot be saved:\r%1."},
    {UndoToSnapshotQuestion, "Undo to snapshot?"},
    {SnapshotCannotTakeBack, "The snapshot position cannot be taken back:\r%1."},
    {GameIsLost, "The game is lost."},
    {DeckSizeError, "Error 01 - fnGameNumberCardsArray"},
    {FillGapsFirst, "Fill in any gaps in the tableau before dealing."},
    {RestartQuestion, "Restart this game?\rGame number: %1"},
    {CannotSaveGame, "The game cannot be saved:\r%1."},
    {CannotLoadLibrary, "Can't find/load %1"},

    {SaveGameTitle, "Save game"},
    {OpenGameTitle, "Open game"},
    {GameFilter, "Game"},

    {AddPlayer, "Add a player"},
    {EditPlayer, "Edit a player"},

    {SeriesWon, "Won"},
    {SeriesLost, "Lost"},
    {Current, "Current"},
    {StreakWonMany, "won"},
    {StreakLostMany, "lost"},
    {StreakWonOne, "won"},
    {StreakLostOne, "lost"},
    {ColumnStatGame, "Game"},
    {LogDate, "Date"},
    {LogStart, "Start"},
    {LogTime, "Time"},
    {LogGame, "Game"},
    {LogWonLost, "W/L"},
    {LogScore, "Score"},
    {LogPlayer, "Player"},

    {Won, "Won"},
    {Lost, "Lost"},
};

// Pairs a language base with its sorted table; stringText reaches the table through languageOf.
struct Language {
    // Matched exactly against the number that languageBase reads from the settings.
    int base;
    std::span<const Entry> entries;
};

// Holds a single language. Its place at the front matters, because languageOf falls back to
// element 0 for any base it does not find.
constexpr Language kLanguages[] = {{kDefaultLanguage, kEnglish}};

// True when every offset is strictly greater than the one before it, so a duplicate offset fails
// just as an out-of-place one does. An empty or single-entry span passes.
constexpr bool ascending(std::span<const Entry> entries) {
    // Starts at 1 so that each entry is compared with its predecessor.
    for (size_t i = 1; i < entries.size(); ++i)
        if (entries[i - 1].offset >= entries[i].offset) return false;
    return true;
}
// Runs at compile time, so an entry added to kEnglish out of place, or with an offset already
// used, stops the build instead of making lower_bound miss texts. Only kEnglish is checked here.
static_assert(ascending(kEnglish), "the string table must list its offsets in ascending order");

// A linear scan over the languages. Any base without a table, including 0 or a negative number,
// gets kLanguages[0], so a lookup never fails for want of a language. The returned reference
// points into a static array.
const Language& languageOf(int base) {
    for (const Language& l : kLanguages)
        if (l.base == base) return l;
    return kLanguages[0];
}

}  // namespace

// Does a binary search over the language's entries. Example: offset str::Yes (5) lands on {Yes,
// "Yes"} and returns "Yes". Offset 10 has no entry, so lower_bound stops at FileExists (31), the
// offsets differ, and an empty view comes back.
std::string_view stringText(int languageBase, int offset) {
    const auto entries = languageOf(languageBase).entries;
    // The comparator takes an Entry and the bare offset, so no Entry has to be built for the key.
    // It gives the first entry whose offset is not below the one asked for.
    const auto it = std::lower_bound(entries.begin(), entries.end(), offset,
                                     [](const Entry& e, int o) { return e.offset < o; });
    // Both tests are needed. end() means the offset lies above every entry, and a differing offset
    // means it falls in a gap, such as 10 to 30 or 2006.
    if (it == entries.end() || it->offset != offset) return {};
    return it->text;
}

// When getNumber gives no value, the default base is used. A number that names no carried language
// is still returned as it is, and languageOf later maps it to the default table.
int languageBase(const SettingsRecord& settings) {
    const auto base = settings.getNumber(setting::Language);
    return base ? static_cast<int>(*base) : kDefaultLanguage;
}

// Looks up the text once, then builds the result in a single pass that copies the text and
// substitutes the arguments. An offset without a text yields an empty string whatever the
// arguments are.
std::string textOf(const SettingsRecord& settings, int offset, std::initializer_list<std::string_view> args) {
    const std::string_view text = stringText(languageBase(settings), offset);
    std::string out;
    // Reserves only the template's length; arguments may make the result longer, and the string
    // grows to hold it.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // "%1" to "%9": an argument's own "%" is copied, never read as a placeholder.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            // The digit '1' gives index 0. With RestartQuestion and args {"42"}, "%1" becomes "42"
            // and the text reads "Restart this game?\rGame number: 42".
            const auto n = static_cast<size_t>(text[i + 1] - '1');
            // A placeholder numbered past the arguments keeps its "%" and its digit: the loop
            // falls through to copy the "%", and the next pass copies the digit.
            if (n < args.size()) {
                out += *(args.begin() + n);
                // Skips the digit, since the argument replaces it together with its "%".
                ++i;
                continue;
            }
        }
        // Copies every other character unchanged, including the "%" of an unmatched placeholder.
        out += text[i];
    }
    return out;
}

// Scans the caption once. An "&" followed by any character is dropped, and that following
// character is copied without being tested again. So "Pla&yer:" gives "Player:", "&&" gives "&",
// and "&?" gives "?".
std::string withoutAccessMark(std::string_view caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        // Advancing i here makes the copy below take the character after the mark, even when that
        // character is itself "&".
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        else if (caption[i] == '&') continue;
        out += caption[i];
    }
    return out;
}

}  // namespace tarvelle
