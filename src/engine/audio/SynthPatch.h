#pragma once
// The records a sound is made of: a patch says how a voice sounds (wave, envelope, filter,
// vibrato, FM, drive), a note says when and at what pitch it plays. Both are read from the
// sound data in assets/audio; every field has a default so that recipes stay short.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class Wave : uint8_t { kSine, kTriangle, kSquare, kSaw, kNoise };

struct Envelope {
  float attack = 0.005f;  // seconds to full level
  float decay = 0.08f;    // seconds from full level down to the sustain level
  float sustain = 0.7f;   // share of full level held until the note is released
  float release = 0.08f;  // seconds from release to silence
};

struct FilterSpec {
  enum class Type : uint8_t { kNone, kLowPass, kHighPass, kBandPass };
  Type type = Type::kNone;
  float from = 1000.0f;  // cutoff in Hz at the note's start
  float to = 0.0f;       // cutoff at the end of the sweep; 0 keeps `from`
  float time = 0.0f;     // sweep seconds; 0 sweeps over the held part of the note
  float q = 0.7f;        // resonance, 0.5 (soft) to about 8 (whistling)
};

struct Patch {
  Wave wave = Wave::kSine;
  float duty = 0.5f;  // square waves: share of the cycle spent high
  Envelope env;
  FilterSpec filter;
  float vol = 1.0f;
  float detune = 0.0f;         // cents of a second, detuned oscillator (0: none)
  float sub = 0.0f;            // level of a sine an octave below
  float vibrato_rate = 0.0f;   // Hz
  float vibrato_depth = 0.0f;  // semitones
  float vibrato_delay = 0.0f;  // seconds before the vibrato sets in
  float fm_ratio = 0.0f;       // sine waves: modulator frequency over carrier (0: no FM)
  float fm_index = 0.0f;       // modulation depth in radians at the note's start
  float fm_decay = 0.0f;       // seconds for the depth to fall to a third (0: constant)
  float drive = 0.0f;          // soft saturation, 0 (clean) to about 6 (fuzz)
};

struct Note {
  double start = 0.0;     // seconds into the sound
  double hold = 0.1;      // seconds until release
  double freq = 440.0;    // Hz; noise: the sample-and-hold rate (0: white)
  double freq_end = 0.0;  // Hz at the end of the glide; 0 keeps `freq`
  double glide = 0.0;     // seconds of the pitch sweep; 0 sweeps over the hold
  bool linear = false;    // sweep linearly in Hz rather than evenly in pitch
  float gain = 1.0f;
  uint32_t seed = 1;  // noise and random phase
};

// Reads a patch from a JSON object; unknown fields are ignored, missing ones keep defaults.
Patch ParsePatch(const nlohmann::json& json);
// Overlays the patch fields present in `json` onto `base`.
Patch ParsePatch(const nlohmann::json& json, const Patch& base);

// Pitch helpers: "A4" is 440 Hz; names take # or b ("F#3", "Bb4"). 0 for an unreadable name.
double NoteFrequency(const char* name);
double Semitones(double freq, double semitones);

}  // namespace engine
