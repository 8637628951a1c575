#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
  std::call_once(rendered_, [] {});
}

AudioClip::AudioClip(std::string name, Render render)
    : name_(std::move(name)), render_(std::move(render)) {}

AudioClip::~AudioClip() {
  // Halts any channel still playing it before the samples go.
  if (chunk_) Mix_FreeChunk(chunk_);
}

const std::vector<int16_t>& AudioClip::Samples() const {
  std::call_once(rendered_, [this] {
    samples_ = render_();
    render_ = nullptr;
  });
  return samples_;
}

double AudioClip::Length() const {
  return static_cast<double>(Samples().size()) / kSampleRate;
}

Mix_Chunk* AudioClip::Chunk() const {
  if (!chunk_) {
    const auto& samples = Samples();
    if (samples.empty()) return nullptr;
    // QuickLoad keeps pointing at our buffer; the samples never change once rendered.
    chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())),
                               static_cast<Uint32>(samples.size() * sizeof(int16_t)));
  }
  return chunk_;
}

}  // namespace engine
