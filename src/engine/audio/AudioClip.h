#pragma once
// A sound ready to play: mono 16-bit PCM at the mixer's rate. A clip may be made from samples
// at once or from a render function that runs on first use (from any thread), so that slow
// music can be rendered in the background while the game already runs.
//
// Music loops are long (three megabytes of samples each) and only one plays at a time, so a
// clip may be kept only while it is wanted: Want renders it in the background if it is not in
// memory, Unwant lets its samples go once nobody wants it any more, and the next Want renders
// it again. The render is the same every time, so the loop sounds the same every time.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip : public std::enable_shared_from_this<AudioClip> {
 public:
  static constexpr int kSampleRate = 44100;

  enum class Keep : uint8_t {
    kAlways,      // once rendered, the samples stay
    kWhileWanted  // the samples go when the last Want is undone
  };

  using Render = std::function<std::vector<int16_t>()>;
  AudioClip(std::string name, std::vector<int16_t> samples);
  AudioClip(std::string name, Render render, Keep keep = Keep::kAlways);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  Keep Keeping() const { return keep_; }
  // The samples; renders them now when they are not in memory (a render already running on
  // another thread is waited for). The reference stays good until the clip lets its samples go
  // (after an Unwant, on the thread that called it).
  const std::vector<int16_t>& Samples() const;
  // Length in seconds; renders the first time when the length is not known yet.
  double Length() const;
  // Whether Length answers without rendering.
  bool LengthKnown() const { return length_.load() != kUnknownLength; }
  // Renders now if the samples are not in memory; for background workers.
  void Prepare() const { Samples(); }
  // The samples are in memory, so Chunk and Samples answer without rendering.
  bool Ready() const { return ready_.load(std::memory_order_acquire); }

  // Someone is about to play this clip: renders it on the sound worker thread when it is not in
  // memory (Ready says when it is). Every Want is undone by one Unwant; a clip kept while wanted
  // lets its samples go at the last one. Thread that plays sounds only.
  void Want() const;
  void Unwant() const;

  // The mixer's view of the samples, made on first use by the audio device. Renders when the
  // samples are not in memory.
  Mix_Chunk* Chunk() const;

 private:
  // Renders unless the samples are in memory or another thread renders them; `keep` stores the
  // result even if nobody wants the clip any more.
  void RenderIfNeeded(bool keep) const;
  void ReleaseLocked() const;

  std::string name_;
  Render render_;
  Keep keep_ = Keep::kAlways;

  mutable std::mutex mutex_;  // guards what follows
  mutable std::condition_variable rendered_;
  mutable bool rendering_ = false;
  mutable int wanted_ = 0;
  mutable std::vector<int16_t> samples_;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable std::atomic<bool> ready_ = false;
  mutable std::atomic<size_t> length_ = kUnknownLength;
  static constexpr size_t kUnknownLength = static_cast<size_t>(-1);
};

}  // namespace engine
