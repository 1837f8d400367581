// A folder of its own for the fuzz targets whose readers take a path: made at
// the first input of a run, removed at its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace tarvelle::fuzz {

class FuzzFolder {
public:
    FuzzFolder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tarvelle-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern + "/";
        std::filesystem::create_directories(path_ + "DATA");
    }
    ~FuzzFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    // The folder, with its trailing separator: the program folder and the one that holds DATA.
    const std::string& path() const { return path_; }

    // Makes the file (a path inside the folder) hold exactly the bytes; returns its full path.
    std::string write(const std::string& name, const std::uint8_t* data, std::size_t size) const {
        const std::string file = path_ + name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return file;
    }
    void remove(const std::string& name) const {
        std::error_code ec;
        std::filesystem::remove(path_ + name, ec);
    }

private:
    std::string path_;
};

inline const FuzzFolder& fuzzFolder() {
    static const FuzzFolder folder;
    return folder;
}

}  // namespace tarvelle::fuzz
