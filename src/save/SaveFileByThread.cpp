// The background save writer and its single-thread job runner.
#include "save/SaveFileByThread.h"

#include "engine/log/Log.h"
#include "save/SaveFile.h"

namespace save {

std::mutex SaveFileByThread::lockObj;

ThreadJobRunner::ThreadJobRunner() : thread_([this] { run(); }) {}

ThreadJobRunner::~ThreadJobRunner() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ThreadJobRunner::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void ThreadJobRunner::Drain() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void ThreadJobRunner::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        // Queued saves still run at shutdown: they are the player's progress.
        if (jobs_.empty()) return;
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

namespace {
JobRunner* g_runner = nullptr;
}

JobRunner& SaveFileByThread::Runner() {
    static ThreadJobRunner fallback;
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
