// A small fixed pool of worker threads running queued jobs in order of submission.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A job that throws is logged and the pool carries on. The destructor finishes the queued jobs and
// joins the workers.
class ThreadPool {
public:
    explicit ThreadPool(int threads = 2);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    // The process-wide pool, made on first use (2 workers).
    static ThreadPool& Shared();

    // False when the pool is shutting down.
    bool Submit(std::function<void()> job);
    // Blocks until every job submitted so far has finished.
    void WaitIdle();
    // Jobs queued or running.
    int Busy() const;
    int Size() const { return static_cast<int>(workers_.size()); }

private:
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    int running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
