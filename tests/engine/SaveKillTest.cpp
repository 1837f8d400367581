// A saved game survives a kill at any moment: a child saves after every action
// and is killed at random moments; the file opens whole every time.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "engine/SavedGames.h"
#include "engine/SettingsFields.h"
#include "platform/Files.h"
#include "tests/support/TempFolder.h"

extern char** environ;

namespace tarvelle {
namespace {

TEST(SaveKillTest, ASaveKilledAtAnyMomentLeavesAFileThatOpens) {
    testing::TestEngine engine;
    ASSERT_TRUE(engine.initialise());
    std::mt19937 random(20261213);
    const std::string folder = engine.folder.path();
    const std::string target = engine.folder.file("killed.gam");
    const std::string ready = engine.folder.file("ready");
    std::string lastFile;
    int changed = 0;
    for (int round = 0; round < 30; ++round) {
        const std::string seed = std::to_string(round);
        char* argv[] = {const_cast<char*>(TARVELLE_SAVE_KILL_CHILD), const_cast<char*>(folder.c_str()),
                        const_cast<char*>(target.c_str()), const_cast<char*>(seed.c_str()),
                        const_cast<char*>(ready.c_str()), nullptr};
        files::removeFile(ready);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, TARVELLE_SAVE_KILL_CHILD, nullptr, nullptr, argv, environ), 0);
        // The kill falls at a random moment among the child's saves, once it saves at all.
        for (int wait = 0; wait < 2000 && !files::exists(ready); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        if (!files::exists(target)) continue;
        const std::string file = *files::readFile(target);
        if (file != lastFile) ++changed;
        lastFile = file;
        engine.host.messages.clear();
        const LoadResult result = loadGame(*engine.state, target, LoadMode::Open);
        ASSERT_EQ(result.outcome, LoadOutcome::Loaded) << "round " << round << ": " << result.reason;
    }
    EXPECT_GT(changed, 20) << "the child hardly saved";
}

}  // namespace
}  // namespace tarvelle
