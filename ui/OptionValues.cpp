// The player's preferences as the options dialog stages them: read from the
// settings record and CFG.DAT when it opens, written to both by its OK.
#include "ui/OptionValues.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <utility>

#include "engine/Configuration.h"
#include "engine/SettingsFields.h"
#include "engine/StringTable.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"

namespace tarvelle {

// Each entry pairs a record field with its CFG.DAT key. The array index, not `number`, is what
// indexes OptionValues::sounds, so event 19 sits between 14 and 10 and its switch is sounds[13].
// Reordering entries moves which stored switch each tree item shows.
const std::array<SoundEvent, 19> kSoundEvents = {{
    {str::SoundActions, 1, setting::SoundsNewGame, "Sounds_NewGame", "New"},
    {str::SoundActions, 2, setting::SoundsRedo, "Sounds_Redo", "Redo"},
    {str::SoundActions, 3, setting::SoundsRestart, "Sounds_Restart", "Restart"},
    {str::SoundActions, 4, setting::SoundsUndo, "Sounds_Undo", "Undo"},
    {str::SoundCards, 5, setting::SoundsShuffle, "Sounds_Shuffle", "Shuffle"},
    {str::SoundCards, 6, setting::SoundsAutoplay, "Sounds_Autoplay", "Autoplay"},
    {str::SoundCards, 7, setting::SoundsCardDown, "Sounds_CardDown", "Card_down"},
    {str::SoundCards, 8, setting::SoundsCardUp, "Sounds_CardUp", "Card_up"},
    {str::SoundCards, 9, setting::SoundsStock, "Sounds_Stock", "Stock"},
    {str::SoundCards, 11, setting::SoundsPairing, "Sounds_Pairing", "Pairing"},
    {str::SoundCards, 12, setting::SoundsFoundation, "Sounds_Foundation", "Foundation"},
    {str::SoundCards, 13, setting::SoundsTableau, "Sounds_Tableau", "Tableau"},
    {str::SoundCards, 14, setting::SoundsRedeal, "Sounds_Redeal", "Redeal"},
    {str::SoundCards, 19, setting::SoundsRedealWithoutAnimation, "Sounds_Redeal_Without_Animation", "red_no_a"},
    {str::SoundCards, 10, setting::SoundsFaceUp, "Sounds_FaceUp", "Face_up"},
    {str::SoundDialogBox, 15, setting::SoundsAbout, "Sounds_About", "About"},
    {str::SoundDialogBox, 16, setting::SoundsHiScores, "Sounds_HiScores", "Hi-Scor"},
    {str::SoundSystem, 17, setting::SoundsNewHiScores, "Sounds_NewHiScores", "Scores"},
    {str::SoundSystem, 18, setting::SoundsGameWon, "Sounds_GameWon", "Won"},
}};

namespace {

// The section listing every picture the player has added, one per "BackgroundNNN" key; the chosen
// picture's path is stored apart, under kCustomizedKey in the preference section.
constexpr std::string_view kCustomizedSection = "Customized backgrounds";
constexpr std::string_view kCustomizedKey = "Customized_Background";
// Used as the custom colour when the record's BackgroundColour does not parse as a 32-bit integer.
constexpr std::int32_t kButtonFaceColour = static_cast<std::int32_t>(0x8000000Fu);
// The stored delay for each track bar position 1 to 5; the values shrink, so position 1 is the
// slowest and position 5 stores 0.
constexpr std::array<int, 5> kSpeeds = {50, 25, 10, 3, 0};
// The fixed colours the tree lists; readOptions shows a stored fixed colour outside this list as
// the custom colour instead.
constexpr std::array<std::int32_t, 6> kFixedColours = {16711680, 32768, 8388608, 32896, 8421376, 16777215};

// Booleans are written as "Y" or "N" to both the record and CFG.DAT.
const char* yesNo(bool on) { return on ? "Y" : "N"; }

// A switch of the record: on unless "N" for those that are on by default, else only when "Y".
bool isOn(const SettingsRecord& settings, Field field, bool onByDefault) {
    // An empty or missing value counts as neither "Y" nor "N", so it takes the default.
    const std::string value = settings.get(field);
    return onByDefault ? value != "N" : value == "Y";
}

std::string lowerCase(std::string text) {
    // The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative
    // values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// For example, index 7 gives "Background007"; the fixed width makes string order match number
// order up to 999.
std::string backgroundKey(int index) { return "Background" + formatFixed(index, 3); }

// The keys of the section that name a picture, in their order.
std::vector<std::pair<std::string, std::string>> customizedEntries(const IniFile& ini) {
    // Keys with an empty value are skipped, so a blanked entry is not listed.
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& key : ini.readKeys(kCustomizedSection)) {
        const std::string value = ini.readString(kCustomizedSection, key, "");
        if (!value.empty()) entries.emplace_back(key, value);
    }
    // Pairs sort by key, then by value, with case-sensitive string comparison.
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace

BackgroundValues backgroundValuesOf(const BackgroundNode& node, std::int32_t customColour) {
    BackgroundValues v;
    // The custom colour is carried whatever the node is, so Background_Col always keeps the
    // player's colour.
    v.colour = customColour;
    if (node.value == kNodeCustomizedPicture) {
        v.customized = true;
        // The caption reads "file (folder)", so it is turned back into the full path that CFG.DAT
        // stores.
        v.customizedPath = customizedPath(node.caption);
    } else if (node.value == kNodeCustomColour) {
    } else if (node.value >= 2 && node.value <= 1000) {
        // The custom colour node (1) is tested before this, so this branch only sees bitmaps 2 to
        // 1000.
        v.bitmap = node.value;
    } else if (node.value > 1000) {
        // The node value is the colour itself; every entry of kFixedColours is above 1000, so it
        // lands here.
        v.fixedColour = node.value;
    } else {
        // Reached by 0 and by every negative value except kNodeCustomizedPicture, including the
        // folder (-100) and hint (-101) nodes.
        v.isDefault = true;
    }
    return v;
}

std::string customizedCaption(std::string_view path) {
    const size_t slash = path.rfind('/');
    const std::string_view folder = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return std::string(file) + " (" + std::string(folder) + ")";
}

// Inverse of customizedCaption: "sea.jpg (/pics/)" gives "/pics/sea.jpg".
std::string customizedPath(std::string_view caption) {
    // A file name holds no separator, so the folder starts at the first " (/".
    size_t open = caption.find(" (/");
    // Covers a caption whose folder is empty, such as "sea.jpg ()", which has no " (/".
    if (open == std::string_view::npos) open = caption.rfind(" (");
    // Text not in the "name (folder)" form is returned unchanged.
    if (open == std::string_view::npos || caption.back() != ')') return std::string(caption);
    // Skips the two characters of " (" and drops the closing ')': in "a (/d/)", open is 1, so the
    // folder is the 3 characters from index 3, "/d/".
    const std::string_view folder = caption.substr(open + 2, caption.size() - open - 3);
    return std::string(folder) + std::string(caption.substr(0, open));
}

std::vector<std::string> customizedBackgrounds(const std::string& configFile) {
    std::vector<std::string> pictures;
    // Only the values are returned; the keys are dropped.
    for (auto& [key, value] : customizedEntries(IniFile(configFile))) pictures.push_back(value);
    return pictures;
}

void addCustomizedBackground(const std::string& configFile, std::string_view caption) {
    IniFile ini(configFile);
    std::set<std::string> used;
    for (const std::string& key : ini.readKeys(kCustomizedSection)) used.insert(lowerCase(key));
    int index = 0;
    while (used.count(lowerCase(backgroundKey(index))) != 0) ++index;
    ini.writeString(kCustomizedSection, backgroundKey(index), caption);
}

void deleteCustomizedBackground(const std::string& configFile, std::string_view caption) {
    IniFile ini(configFile);
    const auto entries = customizedEntries(ini);
    std::vector<std::pair<std::string, std::string>> kept;
    bool removed = false;
    for (const auto& [key, value] : entries) {
        // Only the first entry whose value matches exactly, case included, is removed; a duplicate
        // further on is kept.
        if (!removed && value == caption) {
            removed = true;
            continue;
        }
        // The survivors are numbered again from 000: deleting B from 000=A, 001=B, 005=C leaves
        // 000=A, 001=C, and key 005 is then deleted.
        kept.emplace_back(backgroundKey(static_cast<int>(kept.size())), value);
    }
    // When no entry matches, the file is left untouched.
    if (!removed) return;
    // The numbered pictures are written first and the keys left over removed
    // after, so that an interruption leaves a picture twice, never none.
    if (!kept.empty()) ini.writeStrings(kCustomizedSection, kept);
    for (const std::string& key : ini.readKeys(kCustomizedSection)) {
        const bool stays = std::any_of(kept.begin(), kept.end(),
                                       [&](const auto& entry) { return lowerCase(entry.first) == lowerCase(key); });
        // Keys match case-insensitively, so an old key that differs from a kept key only in case
        // is kept.
        if (!stays) ini.deleteKey(kCustomizedSection, key);
    }
}

// Out-of-range positions are clamped: 0 acts as 1 (delay 50), and 9 acts as 5 (delay 0).
int speedOfPosition(int position) { return kSpeeds[static_cast<size_t>(std::clamp(position, 1, 5) - 1)]; }

int positionOfSpeed(int speed) {
    int best = 1;
    for (int position = 1; position <= 5; ++position)
        if (std::abs(speedOfPosition(position) - speed) < std::abs(speedOfPosition(best) - speed)) best = position;
    return best;
}

TableLooks TableLooks::of(const SettingsRecord& s) {
    // The fields are kept as raw strings, unparsed, so putInto can later restore them exactly as
    // they stood.
    return {s.get(setting::CardSet),         s.get(setting::CardSize),
            s.get(setting::FadeBackground),  s.get(setting::BackCard),
            s.get(setting::BackgroundBitmap), s.get(setting::BackgroundColour),
            s.get(setting::BackgroundFixedColour), s.get(setting::BackgroundDefault),
            s.get(setting::HasCustomizedBackground), s.get(setting::IrregularPiles)};
}

void TableLooks::putInto(SettingsRecord& s) const {
    s.put(setting::CardSet, cardSet);
    s.put(setting::CardSize, cardSize);
    s.put(setting::FadeBackground, fade);
    s.put(setting::BackCard, backCard);
    s.put(setting::BackgroundBitmap, bitmap);
    s.put(setting::BackgroundColour, colour);
    s.put(setting::BackgroundFixedColour, fixedColour);
    s.put(setting::BackgroundDefault, isDefault);
    s.put(setting::HasCustomizedBackground, customized);
    s.put(setting::IrregularPiles, irregularPiles);
}

OptionValues readOptions(const SettingsRecord& s) {
    // CFG.DAT is found through the record, and only the preference section is read from it.
    const IniFile ini(configPath(s));
    const auto fileYes = [&](std::string_view key, std::string_view fallback) {
        // Only an exact "Y" counts as on; any other text, such as "y", reads as off.
        return ini.readString(kPreferenceSection, key, fallback) == "Y";
    };
    OptionValues v;
    // The toolbar, ConfirmQuit, Tips_StartUp and save-and-exit keys live only in the file; the
    // other switches come from the record.
    v.toolBarLarge = fileYes("ToolBar_Large", "N");
    v.toolBarFlat = fileYes("ToolBar_Flat", "Y");
    v.showTime = isOn(s, setting::ShowTime, true);
    v.showScore = isOn(s, setting::ShowScore, true);
    v.showToolTips = isOn(s, setting::ShowToolTips, true);
    v.vertScrollBar = isOn(s, setting::VertScrollBar, true);
    v.pilesSize = isOn(s, setting::ShowPilesSize, false);
    v.mainPopupMenu = isOn(s, setting::ShowMainPopupMenu, true);
    v.scaleToWindow = isOn(s, setting::ScaleToWindow, true);
    v.rightToFoundations = isOn(s, setting::RightClickToFoundations, true);
    v.rightToTableaus = isOn(s, setting::RightClickToTableaus, true);
    v.doubleToFoundations = isOn(s, setting::DoubleClickToFoundations, true);
    v.doubleToTableaus = isOn(s, setting::DoubleClickToTableaus, false);
    v.cursor = static_cast<int>(s.getNumber(setting::Cursor).value_or(10));

    // A stored set of 3 becomes "003"; with no number, the field keeps its default "001".
    if (const auto set = s.getNumber(setting::CardSet)) v.cardSet = formatFixed(*set, 3);
    if (const std::string size = s.get(setting::CardSize); !size.empty()) v.cardSize = size;
    v.randomCard = isOn(s, setting::RandomCard, false);
    v.backCard = static_cast<int>(s.getNumber(setting::BackCard).value_or(11));
    v.randomDeck = isOn(s, setting::RandomDeck, false);

    v.customColour = parseInteger32(s.get(setting::BackgroundColour)).value_or(kButtonFaceColour);
    const int bitmap = static_cast<int>(s.getNumber(setting::BackgroundBitmap).value_or(0));
    const std::int32_t fixed = parseInteger32(s.get(setting::BackgroundFixedColour)).value_or(0);
    // The checks run in this order, and the first one that holds picks the node; the default flag
    // beats a stored bitmap or colour.
    if (s.isYes(setting::BackgroundDefault)) {
        v.background = {0, ""};
    } else if (s.isYes(setting::HasCustomizedBackground)) {
        // The tree shows the stored full path as its caption form; an empty path gives " ()".
        v.background = {kNodeCustomizedPicture,
                        customizedCaption(ini.readString(kPreferenceSection, kCustomizedKey, ""))};
    } else if (bitmap != 0) {
        v.background = {bitmap, ""};
    } else if (std::find(kFixedColours.begin(), kFixedColours.end(), fixed) != kFixedColours.end()) {
        // The node value is the colour itself, which backgroundValuesOf reads back as a fixed
        // colour because it is above 1000.
        v.background = {fixed, ""};
    } else {
        // A colour of the player's own, or one the tree does not list: the custom colour shows it.
        if (fixed > 0) v.customColour = fixed;
        // For example, a stored fixed colour of 12345 is not in kFixedColours, so it becomes the
        // custom colour and the custom colour node is chosen; a fixed colour of 0 keeps the
        // record's custom colour.
        v.background = {kNodeCustomColour, ""};
    }
    v.fade = isOn(s, setting::FadeBackground, true);
    v.randomBackground = isOn(s, setting::RandomBackground, false);

    v.speed = static_cast<int>(s.getNumber(setting::SpeedMoveCard).value_or(10));
    v.automaticFaceUp = isOn(s, setting::AutomaticFaceUp, true);
    v.redealAnimation = isOn(s, setting::RedealAnimation, true);
    v.dealAnimation = isOn(s, setting::DealAnimation, true);
    v.shadowed = isOn(s, setting::CardsShadowed, true);
    v.irregularPiles = isOn(s, setting::IrregularPiles, false);
    v.animated = isOn(s, setting::CardsAnimate, true);
    v.winningAnimation = ini.readString(kPreferenceSection, "Winning_Animations", "(Random)");
    // The seconds are read as an integer, so text that was no number in the file comes back as 30.
    v.winningTime = std::to_string(ini.readInteger(kPreferenceSection, "Winning_Animations_Time", 30));

    v.soundsEnabled = isOn(s, setting::SoundsEnabled, true);
    // The index i of kSoundEvents is the index into sounds, and writeOptions loops the same way.
    for (size_t i = 0; i < kSoundEvents.size(); ++i) v.sounds[i] = isOn(s, kSoundEvents[i].field, true);

    AdvancedOptions& a = v.advanced;
    a.confirmOnExit = fileYes("ConfirmQuit", "N");
    a.confirmQuitGame = isOn(s, setting::ConfirmQuitGame, true);
    a.confirmEnterHiScores = isOn(s, setting::ConfirmEnterHiScores, true);
    a.tipsAtStartUp = fileYes("Tips_StartUp", "N");
    // A stored undo policy outside 0 to 2 is clamped, so 7 reads as 2 (undo disabled).
    a.undoPolicy = std::clamp(static_cast<int>(s.getNumber(setting::UndoPolicy).value_or(0)), 0, 2);
    a.saveAndExitMessage = fileYes("ConfirmSaveAndExit", "N");
    // Any stored type other than 1 reads as 0.
    a.saveAndExitType = ini.readInteger(kPreferenceSection, "ConfirmSaveAndExitType", 0) == 1 ? 1 : 0;
    return v;
}

void putLooks(SettingsRecord& s, const OptionValues& v) {
    s.put(setting::CardSet, v.cardSet);
    s.put(setting::CardSize, v.cardSize);
    s.put(setting::FadeBackground, yesNo(v.fade));
    // The record holds the back card padded to three digits; 11 becomes "011".
    s.put(setting::BackCard, formatFixed(v.backCard, 3));
    // The BackgroundValues fields that the node does not use stay 0 or "N", which overwrites
    // whatever the record held before.
    const BackgroundValues b = backgroundValuesOf(v.background, v.customColour);
    s.put(setting::BackgroundBitmap, std::to_string(b.bitmap));
    s.put(setting::BackgroundColour, std::to_string(b.colour));
    s.put(setting::BackgroundFixedColour, std::to_string(b.fixedColour));
    s.put(setting::BackgroundDefault, yesNo(b.isDefault));
    s.put(setting::HasCustomizedBackground, yesNo(b.customized));
}

void writeOptions(SettingsRecord& s, const OptionValues& v) {
    // The file keys are gathered here and written in one call at the end, while record fields are
    // put as each key is added.
    std::vector<std::pair<std::string, std::string>> keys;
    // To the file and, where the key has a field, to the record.
    const auto text = [&](std::string_view key, std::string value, const Field* field = nullptr) {
        if (field) s.put(*field, value);
        keys.emplace_back(std::string(key), std::move(value));
    };
    // The field is taken by value, and its address is used only inside the call to text, so the
    // pointer never outlives it.
    const auto flag = [&](std::string_view key, bool on, Field field) { text(key, yesNo(on), &field); };
    const auto fileFlag = [&](std::string_view key, bool on) { text(key, yesNo(on)); };

    // The random choices and the cards.
    flag("Random_Background", v.randomBackground, setting::RandomBackground);
    flag("Random_Card", v.randomCard, setting::RandomCard);
    flag("Random_Deck", v.randomDeck, setting::RandomDeck);
    text("Card", v.cardSet, &setting::CardSet);
    text("Card_Size", v.cardSize, &setting::CardSize);
    // This line bypasses text because the file stores the plain number ("11") while the record
    // stores "011".
    keys.emplace_back("Back_Card", std::to_string(v.backCard));
    s.put(setting::BackCard, formatFixed(v.backCard, 3));

    // The advanced options and the winning animation.
    const AdvancedOptions& a = v.advanced;
    fileFlag("ConfirmQuit", a.confirmOnExit);
    flag("ConfirmQuitGame", a.confirmQuitGame, setting::ConfirmQuitGame);
    flag("ConfirmEnterHiScores", a.confirmEnterHiScores, setting::ConfirmEnterHiScores);
    fileFlag("Tips_StartUp", a.tipsAtStartUp);
    text("Undo_Enabled", std::to_string(std::clamp(a.undoPolicy, 0, 2)), &setting::UndoPolicy);
    fileFlag("ConfirmSaveAndExit", a.saveAndExitMessage);
    text("ConfirmSaveAndExitType", a.saveAndExitType == 1 ? "1" : "0");
    text("Winning_Animations", v.winningAnimation);
    const auto seconds = parseInteger(v.winningTime);
    // Text that is no number, such as "abc" or "", is written as 30.
    text("Winning_Animations_Time", std::to_string(seconds ? *seconds : 30));

    // The background as its node says.
    const BackgroundValues b = backgroundValuesOf(v.background, v.customColour);
    text("Background_bmp", std::to_string(b.bitmap), &setting::BackgroundBitmap);
    text("Background_Col", std::to_string(b.colour), &setting::BackgroundColour);
    text("Background_Fixed_Col", std::to_string(b.fixedColour), &setting::BackgroundFixedColour);
    flag("Background_Def", b.isDefault, setting::BackgroundDefault);
    flag("Fade_Background", v.fade, setting::FadeBackground);
    // The path is empty unless the node is a player's picture, which clears the key in the file.
    text(kCustomizedKey, b.customizedPath);
    // There is no file key for this flag, so it goes to the record only.
    s.put(setting::HasCustomizedBackground, yesNo(b.customized));
    text("Speed_Move_Card", std::to_string(v.speed), &setting::SpeedMoveCard);
    text("Cursor", std::to_string(v.cursor), &setting::Cursor);

    // Everything else the dialog shows.
    fileFlag("ToolBar_Large", v.toolBarLarge);
    fileFlag("ToolBar_Flat", v.toolBarFlat);
    flag("Show_Time", v.showTime, setting::ShowTime);
    flag("Show_Score", v.showScore, setting::ShowScore);
    flag("Show_ToolTips", v.showToolTips, setting::ShowToolTips);
    flag("VertScrollBar", v.vertScrollBar, setting::VertScrollBar);
    flag("ShowPilesSize", v.pilesSize, setting::ShowPilesSize);
    flag("Show_Main_PopUp_Menu", v.mainPopupMenu, setting::ShowMainPopupMenu);
    flag("Scale_To_Window", v.scaleToWindow, setting::ScaleToWindow);
    flag("RightClick_To_Foundations", v.rightToFoundations, setting::RightClickToFoundations);
    flag("RightClick_To_Tableaus", v.rightToTableaus, setting::RightClickToTableaus);
    flag("DoubleClick_To_Foundations", v.doubleToFoundations, setting::DoubleClickToFoundations);
    flag("DoubleClick_To_Tableaus", v.doubleToTableaus, setting::DoubleClickToTableaus);
    flag("Automatic_FaceUp", v.automaticFaceUp, setting::AutomaticFaceUp);
    flag("Redeal_Animation", v.redealAnimation, setting::RedealAnimation);
    flag("Deal_Animation", v.dealAnimation, setting::DealAnimation);
    flag("Cards_Shadowed", v.shadowed, setting::CardsShadowed);
    flag("Piles_TT", v.irregularPiles, setting::IrregularPiles);
    flag("Cards_Animate", v.animated, setting::CardsAnimate);
    flag("Sounds_Enabled", v.soundsEnabled, setting::SoundsEnabled);
    for (size_t i = 0; i < kSoundEvents.size(); ++i) flag(kSoundEvents[i].key, v.sounds[i], kSoundEvents[i].field);

    // A single write of the preference section, made after every record field has been put.
    IniFile(configPath(s)).writeStrings(kPreferenceSection, keys);
}

}  // namespace tarvelle
