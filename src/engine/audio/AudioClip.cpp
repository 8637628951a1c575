#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <deque>
#include <stop_token>
#include <thread>

namespace engine {
namespace {

// The thread that renders clips wanted while the game runs, one at a time in the order asked.
class RenderWorker {
 public:
  static RenderWorker& Instance() {
    static RenderWorker worker;
    return worker;
  }

  void Post(std::function<void()> job) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

 private:
  RenderWorker()
      : thread_([this](std::stop_token stop) {
          for (;;) {
            std::function<void()> job;
            {
              std::unique_lock lock(mutex_);
              if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
              job = std::move(jobs_.front());
              jobs_.pop_front();
            }
            job();
          }
        }) {}

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  std::jthread thread_;  // last, so it stops before the queue goes
};

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
  length_ = samples_.size();
  ready_ = true;
}

AudioClip::AudioClip(std::string name, Render render, Keep keep)
    : name_(std::move(name)), render_(std::move(render)), keep_(keep) {}

AudioClip::~AudioClip() {
  // Halts any channel still playing it before the samples go.
  if (chunk_) Mix_FreeChunk(chunk_);
}

void AudioClip::RenderIfNeeded(bool keep) const {
  std::unique_lock lock(mutex_);
  while (!ready_ && rendering_) {
    if (!keep) return;  // the thread rendering it stores what it makes
    rendered_.wait(lock);
  }
  if (ready_ || !render_) return;
  // Asked for by the worker but given up meanwhile: nothing to make.
  if (!keep && keep_ == Keep::kWhileWanted && wanted_ == 0) return;
  rendering_ = true;
  lock.unlock();
  std::vector<int16_t> samples = render_();
  lock.lock();
  rendering_ = false;
  length_ = samples.size();
  if (keep || keep_ == Keep::kAlways || wanted_ > 0) {
    samples_ = std::move(samples);
    ready_.store(true, std::memory_order_release);
  }
  rendered_.notify_all();
}

const std::vector<int16_t>& AudioClip::Samples() const {
  RenderIfNeeded(true);
  return samples_;
}

double AudioClip::Length() const {
  size_t length = length_.load();
  if (length == kUnknownLength) length = Samples().size();
  return static_cast<double>(length) / kSampleRate;
}

void AudioClip::Want() const {
  {
    std::lock_guard lock(mutex_);
    ++wanted_;
    if (ready_ || rendering_ || !render_) return;
  }
  std::weak_ptr<const AudioClip> self = weak_from_this();
  if (self.expired()) {
    RenderIfNeeded(false);  // not shared, so no worker can hold on to it
    return;
  }
  RenderWorker::Instance().Post([self = std::move(self)] {
    if (auto clip = self.lock()) clip->RenderIfNeeded(false);
  });
}

void AudioClip::Unwant() const {
  std::lock_guard lock(mutex_);
  if (wanted_ > 0) --wanted_;
  if (wanted_ == 0 && keep_ == Keep::kWhileWanted && ready_ && render_) ReleaseLocked();
}

void AudioClip::ReleaseLocked() const {
  // Freeing the chunk halts any channel still playing it before the samples go.
  if (chunk_) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
  std::vector<int16_t>().swap(samples_);
  ready_.store(false, std::memory_order_release);
}

Mix_Chunk* AudioClip::Chunk() const {
  RenderIfNeeded(true);
  std::lock_guard lock(mutex_);
  if (!chunk_ && !samples_.empty()) {
    // QuickLoad keeps pointing at our buffer; the samples stay as they are until they go.
    chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples_.data())),
                               static_cast<Uint32>(samples_.size() * sizeof(int16_t)));
  }
  return chunk_;
}

}  // namespace engine
