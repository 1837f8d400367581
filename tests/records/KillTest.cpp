// The records survive a kill at any moment: a child records games in a loop
// and is killed at random moments; every file is whole afterwards, and what a
// replacement cut short left behind goes at the next start.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "engine/EngineInit.h"
#include "engine/SettingsFields.h"
#include "platform/Files.h"
#include "platform/Numbers.h"
#include "records/GameLog.h"
#include "records/OverallScore.h"
#include "records/RecordsFiles.h"
#include "records/SectionFile.h"
#include "records/Statistics.h"
#include "tests/support/TempFolder.h"

// The spawned child receives this process's environment through posix_spawn.
extern char** environ;

namespace tarvelle {
namespace {

// Every file reads whole; the games the statistics count, for the log to be compared with.
long long checkFiles(testing::TestEngine& engine) {
    const RecordsFiles paths(engine.state->settings);
    long long counted = 0;
    // The statistics file must keep its version header and CRLF ending. Each other section must be
    // a four-digit game id, and each record must keep the fixed width and reformat to itself, so a
    // torn write shows. Won plus lost is summed per record.
    if (auto text = files::readFile(paths.statistics())) {
        EXPECT_TRUE(text->starts_with("[Version]\r\nVersion=0300\r\n"));
        EXPECT_TRUE(text->ends_with("\r\n"));
        const SectionText stat(*text);
        for (const std::string& section : stat.listSections()) {
            if (section == "Version") continue;
            EXPECT_TRUE(section.size() == 4 && isDigits(section)) << section;
            for (const std::string& line : stat.readSectionLines(section)) {
                const std::string value = line.substr(line.find('=') + 1);
                EXPECT_EQ(value.size(), kEmptyStatRecord.size()) << line;
                EXPECT_EQ(formatStatRecord(parseStatRecord(value)), value) << line;
                const StatRecord r = parseStatRecord(value);
                counted += r.won + r.lost;
            }
        }
    }
    // Every log line has the fixed width of 147 and parses. A log that exists must be empty or end
    // with CRLF.
    if (auto text = files::readFile(paths.log())) {
        EXPECT_TRUE(text->empty() || text->ends_with("\r\n"));
        for (const std::string& line : files::splitLines(*text)) {
            EXPECT_EQ(line.size(), 147u) << line;
            EXPECT_TRUE(parseLogLine(line)) << line;
        }
    }
    // Each list keeps exactly twenty lines of 91 characters: a five-character key, '=' and an
    // 85-character entry.
    if (auto text = files::readFile(paths.hiScores())) {
        const SectionText scores(*text);
        for (const std::string& section : scores.listSections()) {
            if (section == "Version") continue;
            const auto lines = scores.readSectionLines(section);
            EXPECT_EQ(lines.size(), 20u) << section;
            for (const std::string& line : lines) EXPECT_EQ(line.size(), 91u) << line;
        }
    }
    // A file that failed its checks would be deleted with a message.
    OverallScore(*engine.state).ranking();
    // Any message means a file failed its checks and was deleted.
    EXPECT_TRUE(engine.host.messages.empty());
    return counted;
}

size_t logLines(const testing::TestEngine& engine) {
    // A missing log counts as zero lines.
    return files::readLines(RecordsFiles(engine.state->settings).log()).value_or(std::vector<std::string>{}).size();
}

TEST(KillTest, EveryFileIsWholeWhereverTheProgramIsKilled) {
    testing::TestEngine engine;
    ASSERT_TRUE(engine.initialise());
    // The fixed seed makes the kill moments repeat from run to run.
    std::mt19937 random(20250614);
    long long behind = 0;  // log lines whose statistics a kill prevented
    int leftovers = 0;
    for (int round = 0; round < 40; ++round) {
        // Each round starts the child's counter 11 further on, so the games, players and scores
        // differ between rounds.
        const std::string start = std::to_string(round * 11);
        const std::string folder = engine.folder.path();
        char* argv[] = {const_cast<char*>(TARVELLE_KILL_CHILD), const_cast<char*>(folder.c_str()),
                        const_cast<char*>(start.c_str()), nullptr};
        // The child says when it starts writing; the kill falls somewhere in its writes.
        int ready[2];
        // The child's stdout goes to the write end. The parent closes its own copy, so the read
        // returns on "ready" or fails if the child exits without writing.
        ASSERT_EQ(pipe(ready), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, TARVELLE_KILL_CHILD, &actions, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        char word[8] = {};
        ASSERT_GT(read(ready[0], word, sizeof word - 1), 0) << "the child never started";
        close(ready[0]);
        // Waits up to 100 ms (random() % 100000 microseconds) after the child starts writing, then
        // kills it without warning.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 100000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The child loops forever, so any ending other than a signal is a failure.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;

        const long long counted = checkFiles(engine);
        const long long logged = static_cast<long long>(logLines(engine));
        // The child writes the log before the statistics. A kill between the two leaves one more
        // log line than counted games, so each round the gap may grow by one at most and never
        // shrink.
        EXPECT_GE(logged - counted, behind) << round;
        EXPECT_LE(logged - counted, behind + 1) << round;
        behind = logged - counted;

        const std::string data = RecordsFiles(engine.state->settings).folder;
        // Files starting with "rpl" are counted for the closing report. After cleanRecordsFolder,
        // none may remain.
        for (const auto& entry : std::filesystem::directory_iterator(data))
            if (entry.path().filename().string().starts_with("rpl")) ++leftovers;
        cleanRecordsFolder(engine.state->settings);
        for (const auto& entry : std::filesystem::directory_iterator(data))
            EXPECT_FALSE(entry.path().filename().string().starts_with("rpl")) << entry.path();
    }
    // Across forty rounds, more than ten games must have been logged. Otherwise the kills fell
    // before any writing and the test proved little.
    EXPECT_GT(logLines(engine), 10u) << "the child hardly wrote";
    std::cout << "[ info ] " << logLines(engine) << " games recorded, " << behind << " log lines ahead of the statistics, "
              << leftovers << " temporary files left by kills\n";
}

}  // namespace
}  // namespace tarvelle
