// The background save writer and its single-thread job runner.
#include "save/SaveFileByThread.h"

#include "engine/log/Log.h"
#include "engine/time/ThreadPool.h"
#include "save/SaveFile.h"

namespace save {

// Each save becomes a closure that owns its path and bytes, and the default runner takes these
// jobs one at a time from a single queue. Post appends a job and submits pump only when none is
// active; pump empties the queue and then wakes Drain. Each job ends in save::WriteFileByBinary
// under lockObj, which also keeps direct callers of the static writer from overlapping with queued
// jobs.
std::mutex SaveFileByThread::lockObj;

PoolJobRunner::~PoolJobRunner() {
    Drain();
}

void PoolJobRunner::Post(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // The active pump rechecks the queue under this mutex before it clears pumping_, so it will
    // find the new job.
    if (pumping_) return;
    pumping_ = true;
    if (!engine::ThreadPool::Shared().Submit([this] { pump(); })) {
        // The pool is shutting down: the player's progress is written here and now.
        pumping_ = false;
        auto queued = std::move(jobs_);
        jobs_.clear();
        for (auto& j : queued) j();
    }
}

void PoolJobRunner::pump() {
    std::unique_lock lock(mutex_);
    while (!jobs_.empty()) {
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Released while the job runs, so that Post can add to the queue during a slow write.
        lock.unlock();
        job();
        lock.lock();
    }
    pumping_ = false;
    idle_.notify_all();
}

void PoolJobRunner::Drain() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: pump removes a job before running it.
    idle_.wait(lock, [this] { return jobs_.empty() && !pumping_; });
}

namespace {
JobRunner* g_runner = nullptr;
}

JobRunner& SaveFileByThread::Runner() {
    static PoolJobRunner fallback;
    // Passing null to SetRunner brings the fallback back into use.
    return g_runner ? *g_runner : fallback;
}

void SaveFileByThread::SetRunner(JobRunner* runner) {
    g_runner = runner;
}

void SaveFileByThread::SaveByBinary(std::filesystem::path path, std::vector<std::uint8_t> bytes,
                                    std::string className) {
    Runner().Post([path = std::move(path), bytes = std::move(bytes), className = std::move(className)] {
        WriteFileByBinary(path, bytes, className);
    });
}

bool SaveFileByThread::WriteFileByBinary(const std::filesystem::path& path,
                                         const std::vector<std::uint8_t>& bytes,
                                         const std::string& className) {
    std::lock_guard lock(lockObj);
    if (path.empty() || bytes.empty()) return false;
    std::string error;
    if (!save::WriteFileByBinary(path, bytes, error)) {
        engine::log::Error("保存{0}数据失败:{1}", className, error);
        return false;
    }
    engine::log::Error("保存{0}数据成功", className);
    return true;
}

}  // namespace save
