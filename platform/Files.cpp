// Files of the program: whole-file reads, replacing writes, temporary files and folders.
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace tarvelle::files {

namespace fs = std::filesystem;

// Only backslashes change, so "DATA\CFG.DAT" becomes "DATA/CFG.DAT"; case and every other
// character stay as given.
std::string nativePath(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

bool exists(const std::string& path) {
    // Errors go into ec, so a failing query gives false instead of throwing.
    std::error_code ec;
    return fs::exists(nativePath(path), ec);
}

bool isDirectory(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(nativePath(path), ec);
}

bool makeDirectory(const std::string& path) {
    std::error_code ec;
    // The result of create_directories is ignored; success is judged by a directory being there
    // afterwards, so a folder that already exists counts as made.
    fs::create_directories(nativePath(path), ec);
    return isDirectory(path);
}

bool removeFile(const std::string& path) {
    std::error_code ec;
    // False both when nothing was there and when removal failed.
    return fs::remove(nativePath(path), ec);
}

bool renameFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(nativePath(from), nativePath(to), ec);
    return !ec;
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(nativePath(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // Only a read error counts as failure; an empty file gives an empty string, not nullopt.
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A final line end adds no empty line: "a\r\nb\n" gives {"a","b"}, "a\n\n" gives {"a",""}, and
    // empty text gives no lines.
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // At most one CR is taken off, the one just before the LF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = next;
    }
    return lines;
}

std::optional<std::vector<std::string>> readLines(const std::string& path) {
    auto text = readFile(path);
    if (!text) return std::nullopt;
    return splitLines(*text);
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    size_t size = 0;
    // Each line takes two more characters for its CR LF.
    for (const auto& line : lines) size += line.size() + 2;
    out.reserve(size);
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

bool replaceFile(const std::string& path, std::string_view content) {
    const std::string target = nativePath(path);
    const fs::path folder = fs::path(target).parent_path();
    // The temporary file lies in the target's own folder under a hidden name, so the final rename
    // stays in one file system; "DATA\STAT.DAT" gives "DATA/.STAT.DAT.XXXXXX", whose six X mkstemp
    // replaces.
    std::string pattern = (folder.empty() ? std::string(".") : folder.string()) + "/." +
                          fs::path(target).filename().string() + ".XXXXXX";
    int fd = mkstemp(pattern.data());
    if (fd < 0) return false;
    const char* data = content.data();
    size_t left = content.size();
    bool ok = true;
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped; an
    // interrupted call is simply repeated.
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    // The data reaches the disk before the rename makes the name point at it.
    if (ok && ::fsync(fd) != 0) ok = false;
    // A file made by mkstemp is private to its owner; the data files are ordinary ones.
    if (ok) ::fchmod(fd, 0644);
    // A failing close also fails the whole write.
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(pattern.c_str(), target.c_str()) != 0) ok = false;
    // On any failure the temporary file goes and the target is left as it was.
    if (!ok) std::remove(pattern.c_str());
    return ok;
}

bool replaceLines(const std::string& path, const std::vector<std::string>& lines) {
    return replaceFile(path, joinLines(lines));
}

std::string uniqueTempFile(const std::string& folder, std::string_view prefix) {
    std::string base = nativePath(folder);
    if (!base.empty() && base.back() != '/') base += '/';
    std::random_device device;
    std::mt19937 pick(device());
    // Up to 1000 random names; "%04X" gives four upper-case hex digits, so with prefix "SC" the
    // value 0x3A7 names "SC03A7.tmp". O_EXCL makes the open fail on an existing name, and only
    // that case leads to another try.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(pick() & 0xFFFF));
        std::string candidate = base + std::string(prefix) + digits + ".tmp";
        int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            ::close(fd);
            return candidate;
        }
        if (errno != EEXIST) return {};
    }
    return {};
}

std::string tempFolder() {
    std::error_code ec;
    std::string folder = fs::temp_directory_path(ec).string();
    // An error or an empty answer falls back to "/tmp".
    if (ec || folder.empty()) folder = "/tmp";
    if (folder.back() != '/') folder += '/';
    return folder;
}

bool isWritableDirectory(const std::string& path) {
    // Creating entries needs both write and search permission on the folder.
    return isDirectory(path) && ::access(nativePath(path).c_str(), W_OK | X_OK) == 0;
}

}  // namespace tarvelle::files
