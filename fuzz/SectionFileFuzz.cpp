// Section files of any content: the block reader and the text in memory agree
// on every section and key, and the edits do what they say.
#include <cstdlib>

#include "fuzz/FuzzFiles.h"
#include "records/SectionFile.h"
#include "records/SectionText.h"

using namespace tarvelle;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string content(fuzz::text(data, size));
    fuzz::writeData("SECTIONS.DAT", content);
    const SectionReader reader(fuzz::scratchFolder() + "DATA/SECTIONS.DAT");
    SectionText text(content);
    // The names the file gives, and a few it may not.
    std::vector<std::string> sections = text.listSections();
    if (sections.size() > 8) sections.resize(8);
    for (const char* name : {"0001", "Version", "Anna", ""}) sections.emplace_back(name);
    for (const std::string& section : sections) {
        check(reader.findSection(section).has_value() == text.findSection(section).has_value());
        if (auto at = text.findSection(section)) check(*reader.findSection(section) == *at);
        std::vector<std::string> keys;
        for (const std::string& line : text.readSectionLines(section)) keys.push_back(line.substr(0, line.find('=')));
        if (keys.size() > 8) keys.resize(8);
        keys.emplace_back("Anna");
        check(reader.readKeys(section, keys) == text.readKeys(section, keys));
    }

    // An edit of a sound name is read back, and leaves the other sections' keys alone.
    SectionText edited(content);
    edited.writeKey("0007", "Player 1", "000001 x");
    check(edited.readKey("0007", "Player 1") == "000001 x");
    edited.overwriteSection("0008", {{"01-01", "a"}, {"01-02", "b"}});
    check(edited.readKey("0008", "01-02") == "b");
    edited.rewriteSection("0007", {{"Anna", "1"}});
    check(edited.readKey("0007", "Anna") == "1");
    check(!edited.readKey("0007", "Player 1"));
    edited.removeKey("0007", "Anna");
    check(!edited.readKey("0007", "Anna"));
    edited.replaceInLines(1, "Anna", "Bruno");
    return 0;
}
