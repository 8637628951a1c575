#pragma once
// The one connection to the sound card, opened on first use. Without a sound device the game
// plays on silently: every call still works and simply makes no sound, while the audio sources
// keep their own state of what plays.

#include <cstdint>
#include <vector>

namespace engine {

class AudioClip;

class AudioDevice {
 public:
  // A clip playing on one mixer channel. A voice whose channel has since been reused reads as
  // ended, so a stale voice can never stop or change someone else's sound.
  struct Voice {
    int channel = -1;
    uint64_t serial = 0;
  };

  static AudioDevice& Instance();

  bool Available() const { return open_; }

  // Starts `clip` from its beginning (repeating when `loop`) at `volume` 0 to 1.
  Voice Play(const AudioClip& clip, bool loop, float volume);
  void Stop(Voice voice);
  void SetVolume(Voice voice, float volume);
  bool Playing(Voice voice) const;

 private:
  AudioDevice();
  ~AudioDevice();
  bool Owns(Voice voice) const;
  int FreeChannel();

  bool open_ = false;
  std::vector<uint64_t> serials_;  // per channel: the serial of the voice last started on it
  uint64_t next_serial_ = 1;
};

}  // namespace engine
