// The texts of the windows, looked up in the string table in the player's language.
#pragma once

#include <QString>

#include "engine/StringTable.h"
#include "engine/SettingsFields.h"
#include "engine/SettingsRecord.h"

namespace tarvelle {

// A text of the string table for the screen: the program's "\r" line breaks become new lines.
inline QString uiText(int base, int offset) {
    QString text = QString::fromUtf8(stringText(base, offset));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
inline QString uiText(const SettingsRecord& settings, int offset) { return uiText(languageBase(settings), offset); }

// The same text for a message of the engine's Host, which keeps "\r".
inline std::string messageText(const SettingsRecord& settings, int offset) {
    return std::string(stringText(languageBase(settings), offset));
}

}  // namespace tarvelle
