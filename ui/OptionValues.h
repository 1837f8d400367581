// The player's preferences as the options dialog stages them: read from the
// settings record and CFG.DAT when it opens, written to both by its OK.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SettingsRecord.h"

namespace tarvelle {

// One of the nineteen switches of the sound tree.
struct SoundEvent {
    int group;    // string table offset of its group
    int number;   // the event number; its caption is str::SoundEvent1 + number - 1
    Field field;
    std::string_view key;
    std::string_view previewWord;  // the sound the play button plays
};
// In the order of the tree.
extern const std::array<SoundEvent, 19> kSoundEvents;

// What the advanced options edit.
struct AdvancedOptions {
    bool confirmOnExit = false;          // ConfirmQuit
    bool confirmQuitGame = true;         // ConfirmQuitGame
    bool confirmEnterHiScores = true;    // ConfirmEnterHiScores
    bool tipsAtStartUp = false;          // Tips_StartUp
    int undoPolicy = 0;                  // Undo_Enabled: 0 unlimited, 1 one step, 2 disabled
    bool saveAndExitMessage = false;     // ConfirmSaveAndExit
    int saveAndExitType = 0;             // ConfirmSaveAndExitType: 0 abandon, 1 finish later
};

// A node of the background tree by the value it carries: -100 the folder of
// the player's pictures, -101 its hint, -102 one picture of the player
// (`caption` names it), 0 another folder, 1 the custom colour, 101-105 and
// 257-324 library pictures, above 1000 a fixed colour.
struct BackgroundNode {
    int value = 0;
    std::string caption;
};
inline constexpr int kNodeCustomizedFolder = -100;
inline constexpr int kNodeCustomizedHint = -101;
inline constexpr int kNodeCustomizedPicture = -102;
inline constexpr int kNodeCustomColour = 1;

// The background keys that a node stands for.
struct BackgroundValues {
    int bitmap = 0;                    // Background_bmp
    std::int32_t colour = 0;           // Background_Col: always the custom colour
    std::int32_t fixedColour = 0;      // Background_Fixed_Col
    bool isDefault = false;            // Background_Def
    bool customized = false;           // settings position 246
    std::string customizedPath;        // Customized_Background: the picture's full path, or empty
};
BackgroundValues backgroundValuesOf(const BackgroundNode& node, std::int32_t customColour);

// A picture of the player as the tree and CFG.DAT name it: file name + " (" +
// folder + ")", the folder ending with its separator; and back.
std::string customizedCaption(std::string_view path);
std::string customizedPath(std::string_view caption);

// The pictures of section "Customized backgrounds", in key order.
std::vector<std::string> customizedBackgrounds(const std::string& configFile);
// Appends a picture under the first free key.
void addCustomizedBackground(const std::string& configFile, std::string_view caption);
// Removes the picture and numbers the others again from "Background000" on.
void deleteCustomizedBackground(const std::string& configFile, std::string_view caption);

// The card speed: track bar positions 1 (slow) to 5 (fast) and the stored delays.
int speedOfPosition(int position);
// The position of a stored speed; a value of no position takes the nearest.
int positionOfSpeed(int speed);

// The look of the table that Apply changes and Cancel puts back: the fields of
// the record as they stand.
struct TableLooks {
    std::string cardSet, cardSize, fade, backCard, bitmap, colour, fixedColour, isDefault, customized,
        irregularPiles;
    static TableLooks of(const SettingsRecord& settings);
    void putInto(SettingsRecord& settings) const;
    bool operator==(const TableLooks&) const = default;
};

struct OptionValues {
    // General
    bool toolBarLarge = false, toolBarFlat = true, showTime = true, showScore = true, showToolTips = true,
         vertScrollBar = true, pilesSize = false, mainPopupMenu = true;
    bool scaleToWindow = true;  // the table fills the window
    bool rightToFoundations = true, rightToTableaus = true, doubleToFoundations = true,
         doubleToTableaus = false;
    int cursor = 10;
    // Cards: the set and its size letter ("003" and "M" for the medium cards)
    std::string cardSet = "001";
    std::string cardSize = "B";
    bool randomCard = false;
    // Decks
    int backCard = 11;
    bool randomDeck = false;
    // Backgrounds
    BackgroundNode background;
    std::int32_t customColour = 0;
    bool fade = true;
    bool randomBackground = false;
    // Animations
    int speed = 10;
    bool automaticFaceUp = true, redealAnimation = true, dealAnimation = true, shadowed = true,
         irregularPiles = false, animated = true;
    std::string winningAnimation = "(Random)";
    std::string winningTime = "30";  // as typed; what is no number writes 30
    // Sounds
    bool soundsEnabled = true;
    std::array<bool, 19> sounds{};  // by the order of kSoundEvents
    AdvancedOptions advanced;
};

// The values of the record and CFG.DAT; the node of the background is the one
// the record's background stands for (a folder for the default green).
OptionValues readOptions(const SettingsRecord& settings);

// The visual choices into the record only, as Apply and the closing of the
// dialog put them; the file is not written.
void putLooks(SettingsRecord& settings, const OptionValues& values);

// The OK of the dialog: every key to CFG.DAT and, where it has a place, to the record.
void writeOptions(SettingsRecord& settings, const OptionValues& values);

}  // namespace tarvelle
