#include "engine/core/WorkQueue.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace engine {
namespace {

// More workers than this only add memory: the art of the largest scene is done well within its
// loading screen by four.
constexpr int kMostWorkers = 4;

}  // namespace

WorkQueue::WorkQueue(int workers) {
  threads_.reserve(static_cast<size_t>(std::max(workers, 0)));
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
}

WorkQueue::~WorkQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queued_.clear();
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

int WorkQueue::WorkersForThisMachine() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 2, 1, kMostWorkers);
}

void WorkQueue::Post(Job job) {
  {
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(job));
    ++pending_;
  }
  wake_.notify_one();
}

bool WorkQueue::RunOne(std::unique_lock<std::mutex>& lock) {
  if (queued_.empty()) return false;
  Job job = std::move(queued_.front());
  queued_.pop_front();
  ++running_;
  lock.unlock();
  Completion completion = job();
  lock.lock();
  --running_;
  finished_.push_back(std::move(completion));
  done_.notify_all();
  return true;
}

void WorkQueue::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    RunOne(lock);
  }
}

void WorkQueue::Deliver(double max_seconds) {
  const auto start = std::chrono::steady_clock::now();
  while (true) {
    Completion completion;
    {
      std::lock_guard lock(mutex_);
      if (finished_.empty()) return;
      completion = std::move(finished_.front());
      finished_.pop_front();
      --pending_;
    }
    // Outside the lock: a completion may post more work.
    if (completion) completion();
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >=
        max_seconds)
      return;
  }
}

void WorkQueue::Finish() {
  // Completions may post again, so go round until a delivery leaves nothing behind.
  while (Pending() > 0) {
    {
      std::unique_lock lock(mutex_);
      while (RunOne(lock)) {
      }
      done_.wait(lock, [this] { return running_ == 0; });
    }
    Deliver();
  }
}

int WorkQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return pending_;
}

}  // namespace engine
