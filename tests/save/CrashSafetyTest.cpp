// A process that saves in a loop is killed at random moments; every next start loads a complete save that
// is at least as new as the last write that had finished.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "SaveFixture.h"

namespace save::test {
namespace {

// A killed process tests the order of writes, not the disk: a memory-backed folder keeps the hundreds of
// rounds within a second or two.
class CrashSafetyTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        if (std::filesystem::is_directory("/dev/shm")) {
            std::filesystem::remove_all(dir_);
            dir_ = std::filesystem::path("/dev/shm") / dir_.filename();
            std::filesystem::create_directories(dir_);
            PlayerDataMgr::Configure(SaveFolder(dir_), "1.2.4");
        }
    }
};

// Said by the child once it is about to start its first write.
constexpr std::int64_t kStarted = -1;

// The child: write save after save, numbered from `first`, reporting each finished write on `out`.
[[noreturn]] void saveForever(const std::filesystem::path& target, PlayerData save, std::int64_t first,
                              int out) {
    if (::write(out, &kStarted, sizeof kStarted) != sizeof kStarted) ::_exit(3);
    for (std::int64_t n = first;; ++n) {
        save.UserOnlineTime = n;
        // Vary the size so that a torn write cannot pass for a shorter save.
        save.QuillmereName.assign(static_cast<std::size_t>(n % 97), 'q');
        auto bytes = engine::serial::Serialize(save);
        std::string error;
        if (WriteFileByBinary(target, bytes, error)) {
            if (::write(out, &n, sizeof n) != sizeof n) ::_exit(3);
        }
    }
}

std::int64_t lastReported(int in) {
    std::int64_t last = -1, n = 0;
    while (::read(in, &n, sizeof n) == sizeof n)
        if (n != kStarted) last = n;
    return last;
}

// How long one save takes in this build, from serialising to the last fsync: the first guess of the kill
// window, which then follows what the writers really managed.
std::chrono::microseconds writeTime(const std::filesystem::path& target, const PlayerData& save) {
    constexpr int kSamples = 8;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSamples; ++i) {
        std::string error;
        EXPECT_TRUE(WriteFileByBinary(target, engine::serial::Serialize(save), error)) << error;
    }
    const auto each = (std::chrono::steady_clock::now() - start) / kSamples;
    std::filesystem::remove(target);
    return std::chrono::duration_cast<std::chrono::microseconds>(each);
}

TEST_F(CrashSafetyTest, KilledWritesNeverLoseAFinishedSave) {
    const PlayerData base = MakeSave("crash");
    const auto target = Path("PlayerData.data");
    // The kills are spread over about three writes of the child, whatever the build's speed: the window
    // follows the measured time per finished write (a fresh fork writes slower than its parent).
    double window = 3.0 * double(writeTime(Path("Timing.data"), base).count());
    double elapsed = 0;
    std::int64_t finished = 0;
    std::mt19937 rng(20261228);
    std::int64_t newestFinished = 0;
    std::int64_t next = 1;
    int writes = 0, rounds = 300;
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            saveForever(target, base, next, fds[1]);
        }
        ::close(fds[1]);
        // The kill falls anywhere from the start of the first write to about the end of the third.
        std::int64_t started = 0;
        ASSERT_EQ(::read(fds[0], &started, sizeof started), ssize_t(sizeof started));
        ASSERT_EQ(started, kStarted);
        const auto startedAt = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long>(0, long(window))(rng)));
        ::kill(pid, SIGKILL);
        elapsed +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - startedAt).count();
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        std::int64_t reported = lastReported(fds[0]);
        ::close(fds[0]);
        if (reported > 0) {
            writes += static_cast<int>(reported - next + 1);
            finished += reported - next + 1;
            newestFinished = reported;
        }
        window = std::min(1e6, finished > 0 ? 3.0 * elapsed / double(finished) : 2.0 * window);

        Load();
        ASSERT_TRUE(PlayerDataMgr::g_playerData);
        const std::int64_t loaded = PlayerDataMgr::g_playerData->UserOnlineTime;
        ASSERT_GE(loaded, newestFinished) << "round " << round;
        if (newestFinished > 0) {
            ASSERT_EQ(PlayerDataMgr::g_playerData->QuillmereName.size(), std::size_t(loaded % 97));
        }
        next = loaded + 1;
    }
    EXPECT_GT(writes, rounds / 10) << "the kills came too early to test anything";
    RecordProperty("finished_writes", writes);
    RecordProperty("kill_window_us", int(window));
}

}  // namespace
}  // namespace save::test
