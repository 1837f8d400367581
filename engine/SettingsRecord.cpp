// The settings record: the shared fixed-width text record of preferences and run-time state.
#include "engine/SettingsRecord.h"

#include "engine/SettingsFields.h"
#include "platform/Numbers.h"

namespace tarvelle {

namespace {
// The width each block starts with; put lengthens a block when a field runs past it.
constexpr size_t kBlockSize = 250;
}

SettingsRecord::SettingsRecord(std::string_view dataFolder) {
    for (auto& block : blocks_) block.assign(kBlockSize, ' ');
    put(setting::DataFolder, dataFolder);
    // Relative to the data folder: configPath joins the two.
    put(setting::ConfigFileName, "DATA\\CFG.DAT");
}

int SettingsRecord::blockOf(int position) {
    // Block 0 holds 1 to 249, block 1 holds 251 to 499 and block 2 holds 501 to 999, so 250 and
    // 500 map to -1; e.g. 254 is offset 3 of block 1.
    if (position >= 1 && position < 250) return 0;
    if (position > 250 && position < 500) return 1;
    if (position > 500 && position < 1000) return 2;
    return -1;
}

int SettingsRecord::offsetOf(int position) {
    switch (blockOf(position)) {
        case 0: return position - 1;
        case 1: return position - 251;
        case 2: return position - 501;
        default: return -1;
    }
}

void SettingsRecord::put(int position, int width, std::string_view value) {
    const int block = blockOf(position);
    if (block < 0 || width <= 0) return;
    // Blanks are dropped before the cut, so "  42" put into a width of 2 stores "42", not blanks.
    value = trimLeft(value);
    std::string field(value.substr(0, static_cast<size_t>(width)));
    field.resize(static_cast<size_t>(width), ' ');
    std::string& text = blocks_[static_cast<size_t>(block)];
    const size_t offset = static_cast<size_t>(offsetOf(position));
    if (text.size() < offset + field.size()) text.resize(offset + field.size(), ' ');
    text.replace(offset, field.size(), field);
}

std::string SettingsRecord::get(int position, int width) const {
    const int block = blockOf(position);
    if (block < 0 || width <= 0) return {};
    const std::string& text = blocks_[static_cast<size_t>(block)];
    const size_t offset = static_cast<size_t>(offsetOf(position));
    // A field that starts past the end of a short block reads as empty; substr stops at the
    // block's end for a field that overruns it.
    if (offset >= text.size()) return {};
    return std::string(trimRight(std::string_view(text).substr(offset, static_cast<size_t>(width))));
}

std::optional<long long> SettingsRecord::getNumber(Field field) const {
    auto value = parseInteger(get(field));
    if (!value) return std::nullopt;
    return *value;
}

std::string configPath(const SettingsRecord& settings) {
    // No separator is inserted between the two parts.
    return settings.get(setting::DataFolder) + settings.get(setting::ConfigFileName);
}

}  // namespace tarvelle
