// tarvelle.hlp: the topics of the help file, and the text made from them read again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/HelpFile.h"

using namespace tarvelle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto file = parseHelpFile(text, &error);
    if (!file) return 0;
    (void)file->find(kContentsTopic);
    (void)parseHelpFile(formatHelpFile(*file));
    return 0;
}
