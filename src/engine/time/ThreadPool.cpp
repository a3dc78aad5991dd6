// Worker threads taking jobs from one queue.
#include "engine/time/ThreadPool.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"

namespace engine {

// Starts a fixed set of threads that take jobs from one locked queue. Submit adds a job and wakes
// a worker; the worker runs it outside the lock and logs anything it throws. `running_` counts
// jobs taken but not finished, so WaitIdle and Busy see them too.
ThreadPool::ThreadPool(int threads) {
    threads = std::max(1, threads);
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so a worker about to sleep cannot miss the wake-up.
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

ThreadPool& ThreadPool::Shared() {
    static ThreadPool pool(2);
    return pool;
}

bool ThreadPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return false;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

// Must not be called from a job of the same pool: that job counts as running, so the wait would
// not end.
void ThreadPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

int ThreadPool::Busy() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(jobs_.size()) + running_;
}

void ThreadPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and nothing left to do
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Raised under the same lock as the pop, so WaitIdle never sees an empty queue while a
            // job is in hand.
            ++running_;
        }
        try {
            if (job) job();
        } catch (const std::exception& e) {
            log::Error("Thread-pool job failed: {}", e.what());
        } catch (...) {
            log::Error("Thread-pool job failed with an unknown exception");
        }
        {
            std::lock_guard lock(mutex_);
            --running_;
            if (jobs_.empty() && running_ == 0) idle_.notify_all();
        }
    }
}

}  // namespace engine
