/*
 * Builds a sound effect by adding the notes of each layer into one buffer, then applying an
 * optional echo and setting the level. A layer starts from a named patch, overrides it with its
 * own fields, and expands into repeats, arpeggio steps and chord tones, with one RenderNote call
 * for each combination. Layers share nothing but the buffer and may overlap freely, since notes
 * add up.
 */
#include "engine/audio/SoundRecipe.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/Synth.h"

namespace engine {
namespace {

constexpr float kDefaultPeakDb = -3.0f;
constexpr float kDefaultFade = 0.01f;

Patch LayerPatch(const nlohmann::json& layer, const nlohmann::json& patches) {
  Patch base;
  if (auto it = layer.find("patch"); it != layer.end() && it->is_string() && patches.is_object())
    if (auto named = patches.find(it->get<std::string>()); named != patches.end())
      base = ParsePatch(*named);
  // Parsed on top of base, so fields the layer leaves out keep the named patch's values.
  return ParsePatch(layer, base);
}

double LayerFrequency(const nlohmann::json& layer) {
  if (auto it = layer.find("note"); it != layer.end() && it->is_string())
    return NoteFrequency(it->get<std::string>().c_str());
  return layer.value("freq", 440.0);
}

std::vector<double> Offsets(const nlohmann::json& layer, const char* key) {
  std::vector<double> out;
  if (auto it = layer.find(key); it != layer.end() && it->is_array())
    for (const auto& v : *it) out.push_back(v.get<double>());
  return out;
}

void RenderLayer(const nlohmann::json& layer, const nlohmann::json& patches, SampleBuffer& out) {
  const Patch patch = LayerPatch(layer, patches);
  const double at = layer.value("at", 0.0);
  const double len = layer.value("len", 0.1);
  const double freq = LayerFrequency(layer);
  // The end pitch is given in Hz ("to") or as a slide in semitones ("slide").
  double to = layer.value("to", 0.0);
  // A slide wins over "to": 12 from 440 Hz ends at 880 Hz.
  if (layer.contains("slide")) to = Semitones(freq, layer.value("slide", 0.0));
  const double glide = layer.value("glide", 0.0);
  const bool linear = layer.value("curve", std::string("exp")) == "lin";
  const float gain = layer.value("gain", 1.0f);
  const auto seed = layer.value("seed", 7u);

  std::vector<double> arp = Offsets(layer, "arp");
  const double step = layer.value("step", len);
  const double gate = layer.value("gate", 0.85);
  std::vector<double> chord = Offsets(layer, "chord");
  // A single offset of 0 lets a plain note take the same path as a chord.
  if (chord.empty()) chord.push_back(0.0);

  const int repeats = std::max(1, layer.value("repeat", 1));
  const double every = layer.value("every", len);
  const double rise = layer.value("rise", 0.0);  // semitones per repeat
  const float fade = layer.value("fade", 1.0f);  // gain factor per repeat

  // With gain 1 and fade 0.5, three repeats sound at 1, 0.5 and 0.25.
  float repeat_gain = gain;
  for (int r = 0; r < repeats; ++r, repeat_gain *= fade) {
    const double base_start = at + r * every;
    const double shift = rise * r;
    auto play = [&](double start, double hold, double semis, uint32_t voice) {
      for (size_t c = 0; c < chord.size(); ++c) {
        Note note;
        note.start = start;
        note.hold = hold;
        note.freq = Semitones(freq, semis + chord[c]);
        // Both ends of the sweep are shifted alike, so every chord tone glides over the same
        // interval. 0 must stay 0, as it means no sweep.
        note.freq_end = to > 0.0 ? Semitones(to, semis + chord[c]) : 0.0;
        note.glide = glide;
        note.linear = linear;
        // Keeps chords from growing too loud: four tones play at half gain each.
        note.gain = repeat_gain / static_cast<float>(std::sqrt(chord.size()));
        // Varies with arpeggio step, chord tone and repeat, so noise and detuning differ between
        // notes yet come out the same on every render.
        note.seed = seed + voice * 31 + static_cast<uint32_t>(c) * 7 + r * 131;
        RenderNote(patch, note, out);
      }
    };
    if (arp.empty()) {
      play(base_start, len, shift, 0);
    } else {
      for (size_t i = 0; i < arp.size(); ++i)
        play(base_start + i * step, step * gate, shift + arp[i], static_cast<uint32_t>(i));
    }
  }
}

}  // namespace

std::vector<int16_t> RenderRecipe(const nlohmann::json& recipe, const nlohmann::json& patches) {
  SampleBuffer buffer;
  if (auto layers = recipe.find("layers"); layers != recipe.end() && layers->is_array())
    for (const auto& layer : *layers) RenderLayer(layer, patches, buffer);
  if (auto echo = recipe.find("echo");
      echo != recipe.end() && echo->is_array() && echo->size() == 3)
    ApplyEcho(buffer, (*echo)[0].get<float>(), (*echo)[1].get<float>(), (*echo)[2].get<float>(),
              false);
  // Here the echo delay is in seconds, while a score gives it in beats.
  return Master(std::move(buffer), recipe.value("level", kDefaultPeakDb),
                recipe.value("fade", kDefaultFade));
}

}  // namespace engine
