#pragma once
// Heavy work done off the game thread: jobs run on a few worker threads, and each hands back a
// completion that runs on the thread that owns the queue, inside Deliver or Finish. A job must
// not touch the world or anything the game thread owns; its completion may.

#include <condition_variable>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkQueue {
 public:
  using Completion = std::function<void()>;
  using Job = std::function<Completion()>;

  // With no workers, jobs run only when the owner calls Finish.
  explicit WorkQueue(int workers);
  // Jobs not yet started are dropped, running ones are waited for; no completion runs.
  ~WorkQueue();
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  // A worker count that leaves a core to the game thread and one to the sound worker.
  static int WorkersForThisMachine();

  void Post(Job job);
  // Runs the completions of the jobs finished so far, in the order they finished, until
  // `max_seconds` have been spent; the rest wait for the next call. Owner only.
  void Deliver(double max_seconds = std::numeric_limits<double>::infinity());
  // Runs queued jobs on this thread too, waits for the running ones, then delivers everything;
  // on return nothing is pending. Owner only.
  void Finish();
  // Jobs posted whose completion has not run yet.
  int Pending() const;
  int Workers() const { return static_cast<int>(threads_.size()); }

 private:
  void Work();
  // Takes the next queued job and runs it; false when none is queued. Holds `lock` on return.
  bool RunOne(std::unique_lock<std::mutex>& lock);

  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a job was queued, or the queue is going
  std::condition_variable done_;  // a job finished
  std::deque<Job> queued_;
  std::deque<Completion> finished_;
  int running_ = 0;
  int pending_ = 0;  // queued + running + finished and not delivered
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine
