// A cancellation flag shared between the one who cancels (CancelSource) and those who wait (CancelToken).
#pragma once

#include <atomic>
#include <memory>

namespace engine {

class CancelToken {
public:
    CancelToken() = default;  // never cancelled
    bool IsCancelled() const { return state_ && state_->load(std::memory_order_acquire); }
    bool CanBeCancelled() const { return state_ != nullptr; }

private:
    friend class CancelSource;
    explicit CancelToken(std::shared_ptr<std::atomic<bool>> s) : state_(std::move(s)) {}
    std::shared_ptr<std::atomic<bool>> state_;
};

// Cancel() may be called from any thread; waiters notice on the main thread's next frame.
class CancelSource {
public:
    CancelSource() : state_(std::make_shared<std::atomic<bool>>(false)) {}
    void Cancel() { state_->store(true, std::memory_order_release); }
    bool IsCancelled() const { return state_->load(std::memory_order_acquire); }
    CancelToken Token() const { return CancelToken(state_); }

private:
    std::shared_ptr<std::atomic<bool>> state_;
};

}  // namespace engine
