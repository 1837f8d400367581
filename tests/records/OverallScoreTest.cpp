// The overall score: best results per game, the stored forms, and the checks
// that delete a file edited by hand.
#include "records/OverallScore.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "records/SectionFile.h"
#include "tests/support/TempFolder.h"

namespace tarvelle {
namespace {

struct Overall : ::testing::Test {
    testing::TestEngine engine;
    EngineState& s() { return *engine.state; }
    int next = 0;
    OverallScore overall{*engine.state, [this] { return next++ % 9; }};
    std::string path() { return engine.folder.file("DATA/STAT_GLO.DAT"); }
    std::string stored() { return engine.folder.read("DATA/STAT_GLO.DAT"); }
    void SetUp() override { ASSERT_TRUE(engine.initialise()); }
    // The stored value of a key with one character replaced.
    void edit(const std::string& key, size_t at, char to) {
        SectionFile file(path());
        std::string value = *file.readKey("Anna", key);
        value[at] = to;
        file.writeKey("Anna", key, value);
    }
};

TEST(OverallForms, MixingAndShiftingReadBackWhateverTheRandomDigits) {
    int a = 0, b = 0;
    const MixingDigits first = [&] { return a++ % 9; }, second = [&] { return 8 - b++ % 9; };
    EXPECT_NE(overall::mixScore(500, first), overall::mixScore(500, second));
    for (const MixingDigits* digits : {&first, &second}) {
        EXPECT_EQ(overall::scoreOf(overall::unshift(overall::shift(overall::mixScore(500, *digits)))), 500);
        EXPECT_EQ(overall::timeOf(overall::mixTime(300, *digits)), 300);
        EXPECT_EQ(overall::bestScoreOf(overall::mixBestScore(500, *digits)), 500);
        EXPECT_EQ(overall::bestTimeOf(overall::mixBestTime(300, *digits)), 300);
    }
    EXPECT_EQ(overall::mixScore(500, [] { return 7; }), "7707070707070707070757070777");
    EXPECT_EQ(overall::mixBestScore(123456, [] { return 7; }).substr(0, 10), "7127347567");
    EXPECT_EQ(overall::shift("0000000"), "fbhegfb");
    EXPECT_EQ(overall::checksum("AB", 6), "000234");
}

TEST_F(Overall, AFirstResultAndTheResultsThatFollowIt) {
    overall.offer(3, "Anna", 300, 500);
    auto ranking = overall.ranking();
    ASSERT_EQ(ranking.size(), 1u);
    EXPECT_EQ(ranking[0].player, "Anna");
    EXPECT_EQ(ranking[0].score, 500);
    EXPECT_EQ(ranking[0].seconds, 300);
    // The same score in less time takes the time; one point less changes nothing.
    overall.offer(3, "Anna", 250, 500);
    EXPECT_EQ(overall.ranking()[0].seconds, 250);
    const std::string before = stored();
    overall.offer(3, "Anna", 10, 499);
    EXPECT_EQ(stored(), before);
    overall.offer(5, "Anna", 40, 20);
    overall.offer(5, "Bruno", 400, 520);
    ranking = overall.ranking();
    ASSERT_EQ(ranking.size(), 2u);
    EXPECT_EQ(ranking[0].player, "Anna");
    EXPECT_EQ(ranking[0].score, 520);
    EXPECT_EQ(ranking[0].seconds, 290);
    EXPECT_EQ(ranking[1].player, "Bruno");  // the same score in a longer time
    const auto details = overall.details("Anna");
    ASSERT_GT(details.size(), 5u);
    EXPECT_EQ(details[3].score, 500);
    EXPECT_EQ(details[5].seconds, 40);
    EXPECT_EQ(details[0].score, 0);
}

TEST_F(Overall, RemovingAGameTakesOutItsBestAndItsTime) {
    overall.offer(3, "Anna", 300, 500);
    overall.offer(4, "Anna", 100, 50);
    overall.removeGame(3, "Anna");
    const auto ranking = overall.ranking();
    ASSERT_EQ(ranking.size(), 1u);
    EXPECT_EQ(ranking[0].score, 50);
    EXPECT_EQ(ranking[0].seconds, 100);
    EXPECT_EQ(overall.details("Anna")[3].score, 0);
    overall.removeGame(4, "Anna");
    EXPECT_TRUE(overall.ranking().empty());
}

TEST_F(Overall, CustomizedGamesAndNegativeScoresDoNotCount) {
    overall.offer(8000, "Anna", 300, 500);
    overall.offer(3, "Anna", 300, -5);
    EXPECT_FALSE(std::filesystem::exists(path()));
}

TEST_F(Overall, AHandEditedTotalDeletesTheFile) {
    overall.offer(3, "Anna", 300, 500);
    edit("T01", 5, 'z');
    EXPECT_TRUE(overall.ranking().empty());
    EXPECT_FALSE(std::filesystem::exists(path()));
    ASSERT_EQ(engine.host.messages.size(), 1u);
    EXPECT_EQ(engine.host.messages[0].text,
              "It appears as if the Overall Score Values are incorrect or corrupted.\rThe Overall Score Values will "
              "be deleted and reset to zero.");
    EXPECT_EQ(engine.host.ticks, 2000u);
    // The result offered to a corrupt file is not counted, and the next starts afresh.
    overall.offer(3, "Anna", 300, 500);
    edit("T02", 1, 'z');
    overall.offer(4, "Anna", 100, 50);
    EXPECT_FALSE(std::filesystem::exists(path()));
    overall.offer(4, "Anna", 100, 50);
    EXPECT_EQ(overall.ranking()[0].score, 50);
}

// Raising the first digit of a best score from 0 to 1 leaves its checksum as
// it was; only the totals, which no longer add up, give the edit away.
TEST_F(Overall, AnEditThatTheChecksumMissesIsCaughtByTheTotals) {
    overall.offer(3, "Anna", 300, 500);
    const std::string plain = overall::unshift(*SectionFile(path()).readKey("Anna", "GS-0003"));
    std::string edited = plain;
    ASSERT_EQ(edited[1], '0');
    edited[1] = '1';
    ASSERT_EQ(overall::checksum(edited.substr(0, 10), 6), overall::checksum(plain.substr(0, 10), 6));
    ASSERT_EQ(overall::bestScoreOf(edited), 100500);
    SectionFile(path()).writeKey("Anna", "GS-0003", overall::shift(edited));
    EXPECT_TRUE(overall.ranking().empty());
    EXPECT_FALSE(std::filesystem::exists(path()));
}

}  // namespace
}  // namespace tarvelle
