#pragma once

#include <atomic>
#include <memory>

namespace base {

// A request to stop, made through a StopSource and seen through its tokens
// by the work it concerns, which looks between its steps. Ours rather than
// the standard library's, which not every target's library has. A token made
// by default belongs to no source and never asks to stop.
class StopToken {
public:
    StopToken() = default;

    bool StopRequested() const noexcept { return flag_ && flag_->load(std::memory_order_acquire); }

private:
    friend class StopSource;
    explicit StopToken(std::shared_ptr<const std::atomic<bool>> flag) : flag_(std::move(flag)) {}

    std::shared_ptr<const std::atomic<bool>> flag_;
};

class StopSource {
public:
    StopSource() : flag_(std::make_shared<std::atomic<bool>>(false)) {}

    StopToken Token() const { return StopToken(flag_); }
    void RequestStop() noexcept { flag_->store(true, std::memory_order_release); }
    bool StopRequested() const noexcept { return flag_->load(std::memory_order_acquire); }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

} // namespace base
