#pragma once
// A worker thread that does the game's file writes off the frame: jobs run one at a time in the
// order they were queued, and whatever is queued is written before the writer goes away.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class BackgroundWriter {
 public:
  // A job returns false when its write failed.
  using Job = std::function<bool()>;

  BackgroundWriter() = default;
  // Runs every queued job, then stops the thread.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Never blocks on the disk; the thread starts with the first job.
  void Queue(Job job);
  // Waits until every job queued so far has run. False when any job since the last flush failed.
  bool Flush();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  bool failed_ = false;
  std::thread thread_;
};

}  // namespace platform
