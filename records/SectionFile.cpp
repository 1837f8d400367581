// Section files on disk: the statistics, game log, hi-score and overall-score
// files, read in blocks and changed only by a whole replacement beside them.
#include "records/SectionFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/Host.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace tarvelle {

namespace {

constexpr size_t kBlock = 8192;
constexpr std::string_view kTempPrefix = "rpl";

// pread reads from an absolute offset without moving a file position, which lets the const reads
// share one descriptor. A read cut by a signal is retried; any other error returns -1, and 0 means
// the end of the file.
ssize_t readAt(int fd, char* buffer, size_t size, std::uint64_t offset) {
    while (true) {
        const ssize_t n = ::pread(fd, buffer, size, static_cast<off_t>(offset));
        if (n >= 0 || errno != EINTR) return n;
    }
}

// write may take only part of the content, so the loop carries on from where it stopped. It
// retries after EINTR and gives false on any other error.
bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A bare file name has no parent folder, so files::tempFolder is used instead. Otherwise the
// result is the parent folder with a trailing "/".
std::string folderOf(const std::string& nativeTarget) {
    const std::filesystem::path folder = std::filesystem::path(nativeTarget).parent_path();
    return folder.empty() ? files::tempFolder() : folder.string() + "/";
}

// The rename is on the disk only once the folder's entry is.
void syncFolder(const std::string& folder) {
    // A folder that cannot be opened is skipped, and the fsync result is not checked.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Without a host nothing is shown, but the caller still gets the failure code.
void tell(Host* host, const std::string& text) {
    if (host) showInformation(*host, text);
}

}  // namespace

// --- Block reads ------------------------------------------------------------------

SectionReader::SectionReader(const std::string& path) {
    fd_ = ::open(files::nativePath(path).c_str(), O_RDONLY);
}

SectionReader::~SectionReader() {
    if (fd_ >= 0) ::close(fd_);
}

// Reads 256-byte pieces from the offset until a newline or the end of the file, then drops one
// carriage return at the end. For example, "[Game]\r\n" gives "[Game]". A read error ends the line
// where it stood.
std::string SectionReader::lineAt(std::uint64_t offset) const {
    std::string line;
    char buffer[256];
    while (true) {
        const ssize_t n = readAt(fd_, buffer, sizeof buffer, offset);
        if (n <= 0) break;
        const std::string_view chunk(buffer, static_cast<size_t>(n));
        const size_t newline = chunk.find('\n');
        line.append(chunk.substr(0, newline));
        if (newline != std::string_view::npos) break;
        offset += static_cast<std::uint64_t>(n);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// Each 8192-byte block is searched for the header text. A hit counts only at the start of the file
// or right after a newline, and only when the whole line, trimmed right, equals the header; so
// "x[Game]" and "[Game] x" are both passed over.
std::optional<std::uint64_t> SectionReader::findSection(std::string_view section) const {
    if (fd_ < 0) return std::nullopt;
    const std::string header = "[" + std::string(section) + "]";
    std::string block(kBlock, '\0');
    std::uint64_t position = 0;
    while (true) {
        const ssize_t n = readAt(fd_, block.data(), kBlock, position);
        if (n <= 0) return std::nullopt;
        const std::string_view text(block.data(), static_cast<size_t>(n));
        for (size_t i = text.find(header); i != std::string_view::npos; i = text.find(header, i + 1)) {
            const std::uint64_t at = position + i;
            const bool lineStart = at == 0 || (i > 0 && text[i - 1] == '\n');
            if (lineStart && trimRight(lineAt(at)) == header) return at;
        }
        // A short read means the end of the file lay inside this block.
        if (static_cast<size_t>(n) < kBlock) return std::nullopt;
        // Step back so that a header cut by the end of this block, with the
        // line end before it, lies whole in the next one.
        const size_t overlap = header.size() + 1;
        // Example: for header "[Game]" the overlap is 7, so after a full block at 0 the next block
        // starts at 8185. The fallback step of 1 keeps the loop moving when a header is as long as
        // a block.
        position += overlap < kBlock ? kBlock - overlap : 1;
    }
}

// Returns none for a missing section or an unopened file. Otherwise it returns the lines between
// the header and the next line starting with "[", or the end of the file.
std::optional<std::vector<std::string>> SectionReader::bodyLines(std::string_view section) const {
    const auto header = findSection(section);
    if (!header) return std::nullopt;
    const std::string headerLine = lineAt(*header);
    std::uint64_t position = *header + headerLine.size();
    // The header line's own end, CR LF or LF.
    char end[2] = {0, 0};
    // lineAt dropped the carriage return, so the header's line end starts right after the header
    // text. "\r\n" advances the position by 2, while "\n" or a lone "\r" advances it by 1.
    const ssize_t got = readAt(fd_, end, 2, position);
    if (got >= 1 && end[0] == '\r') ++position;
    if (got >= 1 && (end[0] == '\n' || (got == 2 && end[0] == '\r' && end[1] == '\n'))) ++position;

    std::string body;
    std::string block(kBlock, '\0');
    size_t searched = 0;
    while (true) {
        const ssize_t n = readAt(fd_, block.data(), kBlock, position);
        if (n <= 0) break;
        body.append(block.data(), static_cast<size_t>(n));
        position += static_cast<std::uint64_t>(n);
        // The body ends where a line begins with "[".
        if (!body.empty() && body.front() == '[') {
            body.clear();
            break;
        }
        // The search starts one byte before the previous end, so a "\n[" split across two blocks
        // is still found.
        const size_t next = body.find("\n[", searched == 0 ? 0 : searched - 1);
        if (next != std::string::npos) {
            // The newline is kept so the last body line ends like the others.
            body.resize(next + 1);
            break;
        }
        searched = body.size();
    }
    return files::splitLines(body);
}

std::optional<std::string> SectionReader::readKey(std::string_view section, std::string_view key) const {
    return readKeys(section, {std::string(key)}).front();
}

std::vector<std::optional<std::string>> SectionReader::readKeys(std::string_view section,
                                                                const std::vector<std::string>& keys) const {
    // A key not found, or a missing section, leaves that key's entry empty.
    std::vector<std::optional<std::string>> values(keys.size());
    const auto lines = bodyLines(section);
    if (!lines) return values;
    size_t found = 0;
    for (const std::string& line : *lines) {
        for (size_t k = 0; k < keys.size(); ++k) {
            // Only the first line for each key counts, matched as "key=" at the start of the line,
            // so key "A" does not match "AB=1". The value is trimmed on the right.
            if (values[k] || !line.starts_with(keys[k] + "=")) continue;
            values[k] = std::string(trimRight(std::string_view(line).substr(keys[k].size() + 1)));
            ++found;
        }
        // Reading stops once every key has a value.
        if (found == keys.size()) break;
    }
    return values;
}

// --- Replacement --------------------------------------------------------------------

ReplaceFailure replaceThroughTemp(const std::string& path, std::string_view content, Host* host) {
    const std::string target = files::nativePath(path);
    const std::string folder = folderOf(target);
    const std::string temp = files::uniqueTempFile(folder, kTempPrefix);
    if (temp.empty()) {
        tell(host, "Error creating temp file.");
        return ReplaceFailure::TempFile;
    }
    // The open carries no O_CREAT, so it fails unless the file named by uniqueTempFile is already
    // there.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_TRUNC);
    // The content is flushed with fsync before the rename, so the renamed file never points at
    // data that is not yet on the disk.
    bool written = fd >= 0 && writeAll(fd, content) && ::fsync(fd) == 0;
    if (fd >= 0 && ::close(fd) != 0) written = false;
    if (!written) {
        // The unfinished temp file is removed, and the target is left untouched.
        std::remove(temp.c_str());
        tell(host, "Write error on file");
        return ReplaceFailure::Write;
    }
    // rename replaces the target in one step, because the temp file sits in the same folder.
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        tell(host, "Error in renaming the file: " + temp + "\r" + "to:" + " " + target);
        return ReplaceFailure::Rename;
    }
    // A failure of the folder sync is not reported, since the rename has already succeeded.
    syncFolder(folder);
    return ReplaceFailure::None;
}

void removeLeftoverTempFiles(const std::string& folder) {
    std::error_code ec;
    // Errors go to ec, so a missing folder or an unreadable entry is skipped rather than thrown.
    for (const auto& entry : std::filesystem::directory_iterator(files::nativePath(folder), ec)) {
        const std::string name = entry.path().filename().string();
        // Only regular files whose names start with "rpl" and end with ".tmp" are removed.
        if (name.starts_with(kTempPrefix) && name.ends_with(".tmp") && entry.is_regular_file(ec))
            std::filesystem::remove(entry.path(), ec);
    }
}

// --- The file -------------------------------------------------------------------------

bool SectionFile::exists() const { return files::exists(path_); }

// Each read opens its own SectionReader and closes it on return. For many reads of one file, a
// single SectionReader can serve them all.
std::optional<std::uint64_t> SectionFile::findSection(std::string_view section) const {
    return SectionReader(path_).findSection(section);
}

std::optional<std::string> SectionFile::readKey(std::string_view section, std::string_view key) const {
    return SectionReader(path_).readKey(section, key);
}

std::vector<std::optional<std::string>> SectionFile::readKeys(std::string_view section,
                                                              const std::vector<std::string>& keys) const {
    return SectionReader(path_).readKeys(section, keys);
}

// A missing file loads as empty text.
SectionText SectionFile::load() const { return SectionText(files::readFile(path_).value_or("")); }

std::vector<std::string> SectionFile::listSections() const { return load().listSections(); }

std::vector<std::string> SectionFile::readSectionLines(std::string_view section) const {
    return load().readSectionLines(section);
}

// Reads the whole file, lets change edit the text and writes only if the text differs. An
// unchanged text returns true without touching the disk.
bool SectionFile::edit(const std::function<void(SectionText&)>& change) {
    auto content = files::readFile(path_);
    // A missing or unreadable file throws instead of being created.
    if (!content) throw SectionFileError(path_);
    SectionText text(*content);
    change(text);
    if (text.text() == *content) return true;
    return replace(text.text());
}

bool SectionFile::replace(std::string_view content) {
    return replaceThroughTemp(path_, content, host_) == ReplaceFailure::None;
}

bool SectionFile::writeKey(std::string_view section, std::string_view key, std::string_view value) {
    return edit([&](SectionText& t) { t.writeKey(section, key, value); });
}

bool SectionFile::overwriteSection(std::string_view section, const std::vector<KeyValue>& pairs) {
    return edit([&](SectionText& t) { t.overwriteSection(section, pairs); });
}

bool SectionFile::rewriteSection(std::string_view section, const std::vector<KeyValue>& pairs) {
    return edit([&](SectionText& t) { t.rewriteSection(section, pairs); });
}

bool SectionFile::appendSection(std::string_view section, const std::vector<KeyValue>& pairs) {
    return edit([&](SectionText& t) { t.appendSection(section, pairs); });
}

bool SectionFile::replaceInLines(int column, std::string_view oldText, std::string_view newText) {
    // A missing file stays missing, and this counts as success.
    if (!exists()) return true;
    return edit([&](SectionText& t) { t.replaceInLines(column, oldText, newText); });
}

bool SectionFile::createEmptyFile() {
    // Returns false both when the file already exists and when the write fails.
    if (exists()) return false;
    return replace("");
}

bool SectionFile::ensureVersionStamp() {
    if (exists()) return false;
    return replace("[Version]\r\nVersion=0300\r\n");
}

}  // namespace tarvelle
