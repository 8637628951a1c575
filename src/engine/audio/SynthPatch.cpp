/*
 * Turns JSON sound recipes into patches and note names into frequencies. ParsePatch copies a base
 * patch and overwrites only the fields it finds in usable form, so a recipe can be laid over the
 * defaults or over another patch. The pitch helpers keep no state and work in equal temperament,
 * twelve steps to the octave.
 */
#include "engine/audio/SynthPatch.h"

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
namespace {

Wave ParseWave(const std::string& name, Wave fallback) {
  if (name == "sine") return Wave::kSine;
  if (name == "triangle") return Wave::kTriangle;
  if (name == "square") return Wave::kSquare;
  if (name == "saw") return Wave::kSaw;
  if (name == "noise") return Wave::kNoise;
  // An unknown name keeps the wave the patch already had.
  return fallback;
}

FilterSpec::Type ParseFilterType(const std::string& name) {
  if (name == "lp") return FilterSpec::Type::kLowPass;
  if (name == "hp") return FilterSpec::Type::kHighPass;
  if (name == "bp") return FilterSpec::Type::kBandPass;
  return FilterSpec::Type::kNone;
}

void Read(const nlohmann::json& json, const char* key, float& value) {
  // A missing key or a non-number leaves the value as it was, which lets ParsePatch overlay a
  // base.
  if (auto it = json.find(key); it != json.end() && it->is_number()) value = it->get<float>();
}

}  // namespace

Patch ParsePatch(const nlohmann::json& json) {
  return ParsePatch(json, Patch{});
}

Patch ParsePatch(const nlohmann::json& json, const Patch& base) {
  Patch p = base;
  if (!json.is_object()) return p;
  if (auto it = json.find("wave"); it != json.end() && it->is_string())
    p.wave = ParseWave(it->get<std::string>(), p.wave);
  Read(json, "duty", p.duty);
  // "env": [attack, decay, sustain, release]
  if (auto it = json.find("env"); it != json.end() && it->is_array() && it->size() == 4) {
    p.env = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
             (*it)[3].get<float>()};
  }
  // "filter": {"type": "lp", "from": 4000, "to": 600, "time": 0.2, "q": 2}
  if (auto it = json.find("filter"); it != json.end() && it->is_object()) {
    // A filter object without a type is a low pass, while an unknown type name turns the filter
    // off.
    p.filter.type = ParseFilterType(it->value("type", std::string("lp")));
    Read(*it, "from", p.filter.from);
    Read(*it, "to", p.filter.to);
    Read(*it, "time", p.filter.time);
    Read(*it, "q", p.filter.q);
  }
  Read(json, "vol", p.vol);
  Read(json, "detune", p.detune);
  Read(json, "sub", p.sub);
  // "vibrato": [rate, depth in semitones, delay]
  if (auto it = json.find("vibrato"); it != json.end() && it->is_array() && it->size() >= 2) {
    p.vibrato_rate = (*it)[0].get<float>();
    p.vibrato_depth = (*it)[1].get<float>();
    // A two-element array sets the delay to 0 rather than keeping the base's.
    p.vibrato_delay = it->size() > 2 ? (*it)[2].get<float>() : 0.0f;
  }
  // "fm": [ratio, index, decay]
  if (auto it = json.find("fm"); it != json.end() && it->is_array() && it->size() >= 2) {
    p.fm_ratio = (*it)[0].get<float>();
    p.fm_index = (*it)[1].get<float>();
    p.fm_decay = it->size() > 2 ? (*it)[2].get<float>() : 0.0f;
  }
  Read(json, "drive", p.drive);
  return p;
}

double NoteFrequency(const char* name) {
  // Semitones above C, indexed from A, since octave numbers change at C.
  static constexpr int kPitchClass[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (!name || !*name) return 0.0;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return 0.0;
  int semis = kPitchClass[letter - 'A'];
  const char* p = name + 1;
  // Accidentals add up: Bb4 gives 11 - 1 = 10.
  for (; *p == '#' || *p == 'b'; ++p) semis += *p == '#' ? 1 : -1;
  bool negative = *p == '-';
  if (negative) ++p;
  // Without this check a bare letter such as "A" would read as octave 0.
  if (!std::isdigit(static_cast<unsigned char>(*p))) return 0.0;
  int octave = std::atoi(p) * (negative ? -1 : 1);
  // C-1 is number 0, so A4 is 12 * 5 + 9 = 69 and the power below becomes 1, giving 440 Hz.
  int midi = 12 * (octave + 1) + semis;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double Semitones(double freq, double semitones) {
  return freq * std::pow(2.0, semitones / 12.0);
}

}  // namespace engine
