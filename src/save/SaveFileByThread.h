// The background save writer: each save is one job that owns its path and bytes.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace save {

// Where write jobs run.
class JobRunner {
public:
    virtual ~JobRunner() = default;
    virtual void Post(std::function<void()> job) = 0;
    // Blocks until every job posted so far has finished.
    virtual void Drain() = 0;
};

// Jobs on the engine's shared thread pool, one at a time and in the order they were posted, so that a
// later save of a file can never be overtaken by an earlier one.
class PoolJobRunner final : public JobRunner {
public:
    ~PoolJobRunner() override;
    void Post(std::function<void()> job) override;
    void Drain() override;

private:
    void pump();
    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool pumping_ = false;
};

class SaveFileByThread {
public:
    // Queues one write of `bytes` to `path`; `className` names the root in the log line.
    static void SaveByBinary(std::filesystem::path path, std::vector<std::uint8_t> bytes,
                             std::string className);
    // The job itself: takes the writer's lock for its whole run. Returns whether the file was written.
    static bool WriteFileByBinary(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                                  const std::string& className);

    // The runner that SaveByBinary posts to; a PoolJobRunner unless replaced.
    static JobRunner& Runner();
    static void SetRunner(JobRunner* runner);
    // Waits for every queued save (quit, tests).
    static void Flush() { Runner().Drain(); }

private:
    static std::mutex lockObj;
};

}  // namespace save
