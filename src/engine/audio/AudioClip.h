#pragma once
// A sound ready to play: mono 16-bit PCM at the mixer's rate. A clip may be made from samples
// at once or from a render function that runs on first use (from any thread, exactly once),
// so that slow music can be rendered in the background while the game already runs.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  using Render = std::function<std::vector<int16_t>()>;
  AudioClip(std::string name, std::vector<int16_t> samples);
  AudioClip(std::string name, Render render);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  // The samples; the first call renders them (a second thread asking meanwhile waits).
  const std::vector<int16_t>& Samples() const;
  // Length in seconds (renders when needed).
  double Length() const;
  // Renders now if nobody has yet; for background workers.
  void Prepare() const { Samples(); }

  // The mixer's view of the samples, made on first use by the audio device.
  Mix_Chunk* Chunk() const;

 private:
  std::string name_;
  mutable Render render_;  // dropped once it has run
  mutable std::once_flag rendered_;
  mutable std::vector<int16_t> samples_;
  mutable Mix_Chunk* chunk_ = nullptr;
};

}  // namespace engine
