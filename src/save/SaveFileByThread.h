// The background save writer: each save is one job that owns its path and bytes.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace save {

// Where write jobs run. The engine's thread pool takes this place once it exists.
class JobRunner {
public:
    virtual ~JobRunner() = default;
    virtual void Post(std::function<void()> job) = 0;
    // Blocks until every job posted so far has finished.
    virtual void Drain() = 0;
};

// One worker thread with a queue; jobs run in the order they were posted.
class ThreadJobRunner final : public JobRunner {
public:
    ThreadJobRunner();
    ~ThreadJobRunner() override;
    void Post(std::function<void()> job) override;
    void Drain() override;

private:
    void run();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

class SaveFileByThread {
public:
    // Queues one write of `bytes` to `path`; `className` names the root in the log line.
    static void SaveByBinary(std::filesystem::path path, std::vector<std::uint8_t> bytes,
                             std::string className);
    // The job itself: takes the writer's lock for its whole run. Returns whether the file was written.
    static bool WriteFileByBinary(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                                  const std::string& className);

    // The runner that SaveByBinary posts to; a ThreadJobRunner unless replaced.
    static JobRunner& Runner();
    static void SetRunner(JobRunner* runner);
    // Waits for every queued save (quit, tests).
    static void Flush() { Runner().Drain(); }

private:
    static std::mutex lockObj;
};

}  // namespace save
