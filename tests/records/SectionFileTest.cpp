// Section files: reads by section and key, the edits, block reads across the
// block boundary, replacement through a temporary file, and the migration of
// the hi-score file.
#include "records/SectionFile.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Configuration.h"
#include "platform/IniFile.h"
#include "records/HiScores.h"
#include "records/RecordsFiles.h"
#include "tests/support/TempFolder.h"

namespace tarvelle {
namespace {

// Uses CR LF line ends and a blank line between sections, and lists "Player 10" before "Player 1",
// so a key found by its beginning alone would return the wrong value. The two spaces after "bbb"
// show that readKey trims a value while readSectionLines keeps the raw line.
constexpr std::string_view kStat =
    "[Version]\r\nVersion=0300\r\n\r\n[0001]\r\nPlayer 10=aaa\r\nPlayer 1=bbb  \r\n\r\n[0002]\r\nAnna=ccc\r\n";

// The members are built in declaration order: path needs dir, and file needs both path and engine.
// file is built before SetUp writes STAT.DAT, so the tests rely on SectionFile opening the file at
// each call rather than when it is made.
struct Sections : ::testing::Test {
    testing::TempFolder dir;
    testing::TestEngine engine{false};
    std::string path = dir.file("STAT.DAT");
    SectionFile file{path, &engine.host};
    void SetUp() override { dir.write("STAT.DAT", std::string(kStat)); }
};

// A key matches only as a whole name, so "Player" matches neither key. The search for a key ends
// at the next header, so Anna in [0002] is not found under [0001]. readKeys gives one slot per
// name asked for, in the order asked, with nullopt for each missing name. A missing file reads as
// no sections and no keys, and nothing is thrown.
TEST_F(Sections, ReadsKeysBySectionWithoutTakingOneKeyForTheBeginningOfAnother) {
    EXPECT_EQ(file.readKey("0001", "Player 1"), "bbb");
    EXPECT_EQ(file.readKey("0001", "Player 10"), "aaa");
    EXPECT_EQ(file.readKey("0001", "Player"), std::nullopt);
    EXPECT_EQ(file.readKey("0001", "Anna"), std::nullopt);
    EXPECT_EQ(file.readKey("0003", "Anna"), std::nullopt);
    EXPECT_EQ(file.readKeys("0001", {"Player 1", "Nobody", "Player 10"}),
              (std::vector<std::optional<std::string>>{"bbb", std::nullopt, "aaa"}));
    EXPECT_EQ(file.listSections(), (std::vector<std::string>{"Version", "0001", "0002"}));
    EXPECT_EQ(file.readSectionLines("0001"), (std::vector<std::string>{"Player 10=aaa", "Player 1=bbb  "}));
    EXPECT_EQ(SectionFile(dir.file("none")).readKey("0001", "Anna"), std::nullopt);
    EXPECT_TRUE(SectionFile(dir.file("none")).listSections().empty());
}

// Only the value after "=" changes: "bbb  " with its trailing spaces becomes "xyz", and the other
// line ends and the blank lines stay byte for byte.
TEST_F(Sections, WriteKeyKeepsEveryOtherByte) {
    ASSERT_TRUE(file.writeKey("0001", "Player 1", "xyz"));
    EXPECT_EQ(dir.read("STAT.DAT"),
              "[Version]\r\nVersion=0300\r\n\r\n[0001]\r\nPlayer 10=aaa\r\nPlayer 1=xyz\r\n\r\n[0002]\r\nAnna=ccc\r\n");
    // A value of another length replaces the old one whole: no tail of it stays
    // and the next line is not overwritten.
    ASSERT_TRUE(file.writeKey("0002", "Anna", "a"));
    // The longer value grows its line and moves the bytes after it, while the shorter value of
    // Anna drops the rest of "ccc".
    ASSERT_TRUE(file.writeKey("0001", "Player 10", "a much longer value"));
    EXPECT_EQ(dir.read("STAT.DAT"), "[Version]\r\nVersion=0300\r\n\r\n[0001]\r\nPlayer 10=a much longer value\r\n"
                                    "Player 1=xyz\r\n\r\n[0002]\r\nAnna=a\r\n");
}

// A new key goes after the last key of its section and before the blank line that separates it
// from the next section. A new section is added at the end of the file, after a blank line.
TEST_F(Sections, ANewKeyGoesLastAndANewSectionAtTheEnd) {
    ASSERT_TRUE(file.writeKey("0001", "Bruno", "ddd"));
    ASSERT_TRUE(file.writeKey("0007", "Anna", "eee"));
    EXPECT_EQ(dir.read("STAT.DAT"), "[Version]\r\nVersion=0300\r\n\r\n[0001]\r\nPlayer 10=aaa\r\nPlayer 1=bbb  \r\n"
                                    "Bruno=ddd\r\n\r\n[0002]\r\nAnna=ccc\r\n\r\n[0007]\r\nAnna=eee\r\n");
}

// rewriteSection replaces the whole body with the pairs in the order given and keeps the blank
// line after it. In the replaceInLines calls, the 1 in "[0001]" stays while the 1 at the third
// character of "A=1" becomes "one".
TEST_F(Sections, RewriteAndReplaceInLines) {
    ASSERT_TRUE(file.rewriteSection("0001", {{"A", "1"}, {"B", "2"}}));
    EXPECT_EQ(dir.read("STAT.DAT"),
              "[Version]\r\nVersion=0300\r\n\r\n[0001]\r\nA=1\r\nB=2\r\n\r\n[0002]\r\nAnna=ccc\r\n");
    ASSERT_TRUE(file.replaceInLines(1, "Anna=", "Annabel="));
    ASSERT_TRUE(file.replaceInLines(3, "1", "one"));
    EXPECT_EQ(dir.read("STAT.DAT"),
              "[Version]\r\nVersion=0300\r\n\r\n[0001]\r\nA=one\r\nB=2\r\n\r\n[0002]\r\nAnnabel=ccc\r\n");
    // On a missing file, replaceInLines reports success and creates nothing.
    EXPECT_TRUE(SectionFile(dir.file("none")).replaceInLines(1, "a", "b"));
    EXPECT_FALSE(std::filesystem::exists(dir.file("none")));
}

// Only reads are checked after the write, so the line ends that writeKey gives an LF file are left
// open.
TEST_F(Sections, LineFeedsAloneReadAsLineEnds) {
    dir.write("lf.dat", "[A]\nx=1\n[B]\nx=2\n");
    SectionFile lf(dir.file("lf.dat"));
    EXPECT_EQ(lf.readKey("B", "x"), "2");
    EXPECT_EQ(lf.readKey("A", "x"), "1");
    ASSERT_TRUE(lf.writeKey("A", "y", "3"));
    EXPECT_EQ(lf.readKey("A", "y"), "3");
    EXPECT_EQ(lf.readKey("B", "x"), "2");
}

// The block reader and the text in memory read a file cut short alike.
TEST(SectionReaders, AgreeOnAFileCutAfterItsLastCarriageReturn) {
    testing::TempFolder dir;
    // The three texts end in a lone CR after a header, in a lone CR after a key, and with no line
    // end at all. For each of them, the reader of the file and the reader of the text in memory
    // must give the same offset and the same value.
    for (const std::string text : {"[0001]\r\nAnna=1\r\n[Anna]\r", "[0001]\r\nAnna=1\r", "[0001]"}) {
        dir.write("cut.dat", text);
        const SectionReader reader(dir.file("cut.dat"));
        const SectionText memory(text);
        for (const char* section : {"0001", "Anna"}) {
            EXPECT_EQ(reader.findSection(section), memory.findSection(section)) << text;
            EXPECT_EQ(reader.readKey(section, "Anna"), memory.readKey(section, "Anna")) << text;
        }
    }
    // The lone CR at the end belongs to the line end, not to the value.
    EXPECT_EQ(SectionText("[0001]\r\nAnna=1\r").readKey("0001", "Anna"), "1");
}

// No host is given here, so the failure is thrown as an error and not reported as a message.
// ensureVersionStamp then creates the file with only the Version section and returns true. A
// second call finds the stamp, returns false and leaves the bytes unchanged.
TEST_F(Sections, AFileThatMustExistAndDoesNotRaisesTheFileError) {
    SectionFile missing(dir.file("STAT_SCR.DAT"));
    try {
        missing.writeKey("0001", "Anna", "1");
        FAIL() << "no error";
    } catch (const SectionFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " + dir.file("STAT_SCR.DAT"));
    }
    EXPECT_TRUE(missing.ensureVersionStamp());
    EXPECT_FALSE(missing.ensureVersionStamp());
    EXPECT_EQ(dir.read("STAT_SCR.DAT"), "[Version]\r\nVersion=0300\r\n");
}

// A header that lies across the boundary of two blocks of 8192 bytes, or just
// before or after it, is found, and so are its keys.
TEST(SectionBlocks, AHeaderAcrossTheBlockBoundaryIsFound) {
    testing::TempFolder dir;
    // The filler is 10 + 8 + (8172 + shift) + 2 = 8192 + shift bytes long, so "[0042]" starts
    // between bytes 8182 and 8202. For example, at shift -3 it starts at 8189, and its six bytes
    // cross byte 8192. "[0044]" sits inside the value of k.
    for (int shift = -10; shift <= 10; ++shift) {
        const std::string filler =
            "[Filler]\r\nk=[0044]" + std::string(static_cast<size_t>(8192 + shift - 20), 'x') + "\r\n";
        const std::string text = filler + "[0042]\r\nAnna=found\r\n[0043]\r\nAnna=next\r\n";
        dir.write("big.dat", text);
        SectionReader reader(dir.file("big.dat"));
        // findSection gives the byte offset of the header's "[", which is the length of the
        // filler.
        EXPECT_EQ(reader.findSection("0042"), filler.size()) << shift;
        EXPECT_EQ(reader.readKey("0042", "Anna"), "found") << shift;
        EXPECT_EQ(reader.readKey("0043", "Anna"), "next") << shift;
        // A header's text inside a value is no header.
        EXPECT_EQ(reader.findSection("0044"), std::nullopt);
    }
}

// The thousand key lines take well over 8192 bytes, so Key999 of [A] lies blocks after its header.
// Key0 is not found under [B], because the search for [B] does not go back into [A].
TEST(SectionBlocks, ABodyLongerThanABlockReadsToItsEnd) {
    testing::TempFolder dir;
    std::string text = "[A]\r\n";
    for (int i = 0; i < 1000; ++i) text += "Key" + std::to_string(i) + "=value " + std::to_string(i) + "\r\n";
    text += "[B]\r\nKey999=other\r\n";
    dir.write("long.dat", text);
    SectionReader reader(dir.file("long.dat"));
    EXPECT_EQ(reader.readKey("A", "Key999"), "value 999");
    EXPECT_EQ(reader.readKey("B", "Key999"), "other");
    EXPECT_EQ(reader.readKey("B", "Key0"), std::nullopt);
}

// A header line matches by its beginning, so "[R-0301] a" and "[R-0301] b" both count. The header
// lines themselves are left out, blank lines are kept, and the bodies of repeated headers are
// joined in order, while "2" under "[X]" is dropped.
TEST(SectionMemory, ExtractSectionTakesEveryLineBeginningWithTheHeader) {
    const std::vector<std::string> lines{"[R-0301] a", "1", "", "[X]", "2", "[R-0301] b", "3"};
    EXPECT_EQ(extractSection(lines, "[R-0301]"), (std::vector<std::string>{"1", "", "3"}));
}

// --- Replacement -------------------------------------------------------------------

TEST(Replacement, AFailedRenameKeepsTheOldFileAndSaysSo) {
    // A folder named STAT.DAT makes the rename fail. The single message names the temporary file,
    // which starts with "rpl" in the same folder, then a CR and the target. The folder is left as
    // it was, and the temporary file is removed.
    testing::TempFolder dir;
    testing::TestEngine engine(false);
    std::filesystem::create_directory(dir.file("STAT.DAT"));
    EXPECT_EQ(replaceThroughTemp(dir.file("STAT.DAT"), "new", &engine.host), ReplaceFailure::Rename);
    ASSERT_EQ(engine.host.messages.size(), 1u);
    EXPECT_TRUE(engine.host.messages[0].text.starts_with("Error in renaming the file: " + dir.path() + "rpl"));
    EXPECT_TRUE(engine.host.messages[0].text.ends_with("\rto: " + dir.file("STAT.DAT")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("STAT.DAT")));
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// When the parent folder is missing, no temporary file can be made: one message is given and no
// folder is created.
TEST(Replacement, NoTemporaryFileNoChange) {
    testing::TempFolder dir;
    testing::TestEngine engine(false);
    EXPECT_EQ(replaceThroughTemp(dir.file("gone/STAT.DAT"), "new", &engine.host), ReplaceFailure::TempFile);
    ASSERT_EQ(engine.host.messages.size(), 1u);
    EXPECT_EQ(engine.host.messages[0].text, "Error creating temp file.");
    EXPECT_FALSE(std::filesystem::exists(dir.file("gone")));
}

// Only a name that both starts with "rpl" and ends in ".tmp" is deleted. Here rplnote.txt and
// STAT.DAT stay.
TEST(Replacement, LeftoversOfAnUnfinishedReplacementGoAtTheStart) {
    testing::TempFolder dir;
    dir.write("DATA/rpl1A2B.tmp", "half");
    dir.write("DATA/STAT.DAT", "[Version]\r\n");
    dir.write("DATA/rplnote.txt", "kept");
    SettingsRecord settings(dir.path());
    cleanRecordsFolder(settings);
    EXPECT_FALSE(std::filesystem::exists(dir.file("DATA/rpl1A2B.tmp")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("DATA/STAT.DAT")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("DATA/rplnote.txt")));
}

// --- The version of the hi-score file ---------------------------------------------------

TEST(HiScoreMigration, AnOldFileGetsTheVersionAndItsEntriesTheirFullWidth) {
    // The entry line is 42 characters long, and the file carries Version=0200 with no blank line
    // after the Version section.
    testing::TestEngine engine;
    ASSERT_TRUE(engine.initialise());
    const std::string line = "01-01=000120 000300 20240101 10:00:00 Anna";
    engine.folder.write("DATA/STAT_SCR.DAT", "[Version]\r\nVersion=0200\r\n[0001]\r\n" + line + "\r\nCleared=Y\r\n");
    IniFile cfg(configPath(engine.state->settings));
    cfg.writeString("Preference", "Cards_Animate", "S");
    cfg.writeString("Preference", "ConfirmQuit", "N");
    migrateHiScoreFile(*engine.state);
    // Migration pads each entry with spaces to 89 characters and adds " x", which makes 91. It
    // also writes Version=0300 and a blank line after it, and leaves "Cleared=Y" as it was.
    const std::string padded = line + std::string(89 - line.size(), ' ') + " x";
    const std::string expected = "[Version]\r\nVersion=0300\r\n\r\n[0001]\r\n" + padded + "\r\nCleared=Y\r\n";
    EXPECT_EQ(engine.folder.read("DATA/STAT_SCR.DAT"), expected);
    EXPECT_EQ(padded.size(), 91u);
    // The same call changes the Cards_Animate preference from "S" to "Y" and leaves ConfirmQuit
    // alone.
    EXPECT_EQ(cfg.readString("Preference", "Cards_Animate", ""), "Y");
    EXPECT_EQ(cfg.readString("Preference", "ConfirmQuit", ""), "N");
    // The file now says 0300, so a second migration changes nothing.
    migrateHiScoreFile(*engine.state);
    EXPECT_EQ(engine.folder.read("DATA/STAT_SCR.DAT"), expected);
}

}  // namespace
}  // namespace tarvelle
