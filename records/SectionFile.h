// Section files on disk: the statistics, game log, hi-score and overall-score
// files, read in blocks and changed only by a whole replacement beside them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "records/SectionText.h"

namespace tarvelle {

class Host;

// "Cannot open file %s": a file that must exist is missing.
class SectionFileError : public std::runtime_error {
public:
    explicit SectionFileError(const std::string& path) : std::runtime_error("Cannot open file " + path) {}
};

// A section file opened once for many reads (a window that fills a whole grid).
// The file is read in blocks of 8192 bytes and only as far as a read needs.
class SectionReader {
public:
    explicit SectionReader(const std::string& path);
    ~SectionReader();
    SectionReader(const SectionReader&) = delete;
    SectionReader& operator=(const SectionReader&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // The byte offset of the "[" of the section's header line.
    std::optional<std::uint64_t> findSection(std::string_view section) const;
    std::optional<std::string> readKey(std::string_view section, std::string_view key) const;
    std::vector<std::optional<std::string>> readKeys(std::string_view section,
                                                     const std::vector<std::string>& keys) const;

private:
    std::string lineAt(std::uint64_t offset) const;
    std::optional<std::vector<std::string>> bodyLines(std::string_view section) const;
    int fd_ = -1;
};

// Why a replacement failed.
enum class ReplaceFailure { None, TempFile, Write, Rename };

// Writes the content completely to a new file with the prefix "rpl" in the
// target's folder, flushes it to the disk and renames it over the target in
// one step: whatever moment the program stops at, the target holds either its
// old content or the new one. The host, when given, shows the message of a failure.
ReplaceFailure replaceThroughTemp(const std::string& path, std::string_view content, Host* host);

// Removes what a replacement that never finished left in the folder.
void removeLeftoverTempFiles(const std::string& folder);

class SectionFile {
public:
    // Failures of a replacement are shown by the host when there is one.
    explicit SectionFile(std::string path, Host* host = nullptr) : path_(std::move(path)), host_(host) {}

    const std::string& path() const { return path_; }
    bool exists() const;

    std::optional<std::uint64_t> findSection(std::string_view section) const;
    std::optional<std::string> readKey(std::string_view section, std::string_view key) const;
    std::vector<std::optional<std::string>> readKeys(std::string_view section,
                                                     const std::vector<std::string>& keys) const;
    // Empty when the file does not exist.
    std::vector<std::string> listSections() const;
    std::vector<std::string> readSectionLines(std::string_view section) const;
    // The whole text; an empty one when the file does not exist.
    SectionText load() const;

    // The edits of SectionText, each one replacement of the file. They throw
    // SectionFileError when the file does not exist, and return false when the
    // replacement failed (the old file stays).
    bool writeKey(std::string_view section, std::string_view key, std::string_view value);
    bool overwriteSection(std::string_view section, const std::vector<KeyValue>& pairs);
    bool rewriteSection(std::string_view section, const std::vector<KeyValue>& pairs);
    bool appendSection(std::string_view section, const std::vector<KeyValue>& pairs);
    // Nothing happens when the file does not exist.
    bool replaceInLines(int column, std::string_view oldText, std::string_view newText);
    // Any number of edits in one replacement; nothing is written when the text did not change.
    bool edit(const std::function<void(SectionText&)>& change);
    // The whole content in one replacement, whether the file exists or not.
    bool replace(std::string_view content);

    // Creates an empty file when there is none; true when it created one.
    bool createEmptyFile();
    // Creates the file with "[Version]" and "Version=0300" when there is none;
    // true when it created it.
    bool ensureVersionStamp();

private:
    std::string path_;
    Host* host_;
};

}  // namespace tarvelle
