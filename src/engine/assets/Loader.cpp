#include "engine/assets/Loader.h"

#include <malloc.h>

namespace engine {
namespace {

/// Left to itself, glibc keeps the memory of decoded pictures after they are freed: some 40 MB, for good.
void returnLargeBlocksWhenFreed()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

} // namespace

void Loader::add(std::function<void()> job)
{
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable())
        thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    added_.notify_one();
}

void Loader::work(const std::stop_token& stop)
{
    returnLargeBlocksWhenFreed();
    std::unique_lock lock(mutex_);
    while (added_.wait(lock, stop, [&] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace engine
