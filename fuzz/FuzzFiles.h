// What the records' fuzz targets share: a scratch program folder per run, and
// the input cut into a few texts.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace tarvelle::fuzz {

// A program folder with an empty DATA folder, made once for the process.
inline const std::string& scratchFolder() {
    static const std::string folder = [] {
        std::string pattern = files::tempFolder() + "tarvelle-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        std::filesystem::create_directories(pattern + "/DATA");
        return pattern + "/";
    }();
    return folder;
}

// Written plainly: a fuzz run has no use for a flush to the disk.
inline void writeData(const std::string& name, std::string_view content) {
    std::ofstream out(scratchFolder() + "DATA/" + name, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) std::abort();
}

// A file of the program folder itself (GAMES.DAT), written the same way.
inline void writeProgramFile(const std::string& name, std::string_view content) {
    std::ofstream out(scratchFolder() + name, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) std::abort();
}

// The input as text, and its first byte as a small choice.
inline std::string_view text(const std::uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tarvelle::fuzz
