// The preference store: values survive a restart, and a crash in the middle of a write loses nothing old.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::SetConsole(false);
        dir = fs::temp_directory_path() / ("qm-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.txt").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::string path;
};

TEST_F(PrefsTest, ValuesSurviveARestart) {
    {
        engine::PreferenceStore prefs(path);
        prefs.SetInt("isAndoridDevice", 1);
        prefs.SetInt("magicStoneExpend", -250);
        prefs.SetFloat("volume", 0.35f);
        prefs.SetString("UserKeepTimeSign", "2026-12-28 21:05:00");
        prefs.SetString("odd key\twith\\tabs\n", "line one\nline two");
        prefs.SetInt("gone", 3);
        prefs.DeleteKey("gone");
    }
    engine::PreferenceStore again(path);
    EXPECT_TRUE(again.loadedCleanly());
    EXPECT_EQ(again.GetInt("isAndoridDevice"), 1);
    EXPECT_EQ(again.GetInt("magicStoneExpend"), -250);
    EXPECT_FLOAT_EQ(again.GetFloat("volume"), 0.35f);
    EXPECT_EQ(again.GetString("UserKeepTimeSign"), "2026-12-28 21:05:00");
    EXPECT_EQ(again.GetString("odd key\twith\\tabs\n"), "line one\nline two");
    EXPECT_FALSE(again.HasKey("gone"));
    // A value read as another type, or missing, gives the default.
    EXPECT_EQ(again.GetInt("volume", 9), 9);
    EXPECT_EQ(again.GetString("firstGetGem", "none"), "none");
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(PrefsTest, ATornTemporaryFileLeavesThePreviousValues) {
    {
        engine::PreferenceStore prefs(path);
        prefs.SetInt("LotteryDiamondNums", 4);
    }
    // What a crash halfway through the next write leaves behind.
    std::ofstream(path + ".tmp") << "quillmere-prefs 1\ni\tLotteryDiamondNums\t5\ni\tgemUp";
    engine::PreferenceStore after(path);
    EXPECT_TRUE(after.loadedCleanly());
    EXPECT_EQ(after.GetInt("LotteryDiamondNums"), 4);

    // A damaged main file (not written by us) is reported and read as empty.
    std::ofstream(path, std::ios::trunc) << "quillmere-prefs 1\ni\tLotteryDiamondNums\t5\n";
    engine::PreferenceStore damaged(path);
    EXPECT_FALSE(damaged.loadedCleanly());
    EXPECT_FALSE(damaged.HasKey("LotteryDiamondNums"));
}

TEST_F(PrefsTest, AProcessKilledWhileWritingLeavesAWholeFile) {
    // The child rewrites a large file without pause; whenever it dies, the file is one whole generation.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::PreferenceStore prefs(path);
        prefs.SetAutoSave(false);
        std::string payload(200000, 'x');
        for (int gen = 1;; ++gen) {
            prefs.SetInt("gen", gen);
            prefs.SetString("payload", std::to_string(gen) + payload);
            prefs.Save();
        }
    }
    // Let it write a few generations, then kill it mid-flight.
    for (int i = 0; i < 400 && !fs::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    engine::PreferenceStore survivor(path);
    ASSERT_TRUE(survivor.loadedCleanly());
    int gen = survivor.GetInt("gen");
    EXPECT_GT(gen, 0);
    EXPECT_EQ(survivor.GetString("payload"), std::to_string(gen) + std::string(200000, 'x'));
}

}  // namespace
