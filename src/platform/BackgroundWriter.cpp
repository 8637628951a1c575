/*
 * Passes jobs from callers to one worker thread through a queue guarded by mutex_. wake_ tells the
 * worker of a new job or of stopping, and idle_ tells Flush that the queue has run dry. failed_
 * gathers failures until a Flush reports and clears them.
 */
#include "platform/BackgroundWriter.h"

#include <utility>

namespace platform {

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, or the worker could test its condition, miss the notify and sleep on.
    stopping_ = true;
  }
  wake_.notify_one();
  // The thread drains the queue before it returns.
  if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::Queue(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

bool BackgroundWriter::Flush() {
  std::unique_lock lock(mutex_);
  // busy_ covers a job already off the queue but still running. A job must therefore not call
  // Flush, as it would wait for itself.
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
  return !std::exchange(failed_, false);
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, with nothing left to write
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // Released while the job runs, so Queue does not wait for the disk.
    lock.unlock();
    const bool written = job();
    lock.lock();
    busy_ = false;
    if (!written) failed_ = true;
    if (jobs_.empty()) idle_.notify_all();
  }
}

}  // namespace platform
