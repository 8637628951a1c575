/*
 * Turns a JSON score into 16-bit samples by adding one synthesized note after another into a
 * single buffer. RenderScore reads the tracks once, then walks the form section by section; each
 * section's chords set its length, and PlayPattern repeats each track's pattern to fill it. The
 * Context carries the buffer and a running seed through all of these calls, so the order of tracks
 * and sections affects the small random variations, yet the same score gives the same sound. Once
 * every note is in, the tail is folded for loops, echo is added and the level is set, in that
 * order.
 */
#include "engine/audio/ScoreRenderer.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// In decibels below full scale; used when the score gives no level.
constexpr float kDefaultPeakDb = -5.0f;
constexpr float kJingleFade = 0.08f;

using Scale = std::array<int, 7>;

// A plain table rather than a map: music may still be rendering on the sound thread while the
// program ends, and a table has nothing to tear down under it.
Scale ScaleNamed(const std::string& name) {
  struct Named {
    std::string_view name;
    Scale scale;
  };
  static constexpr Named kScales[] = {
      {"major", {0, 2, 4, 5, 7, 9, 11}},      {"minor", {0, 2, 3, 5, 7, 8, 10}},
      {"harmonic", {0, 2, 3, 5, 7, 8, 11}},   {"dorian", {0, 2, 3, 5, 7, 9, 10}},
      {"mixolydian", {0, 2, 4, 5, 7, 9, 10}}, {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
      {"lydian", {0, 2, 4, 6, 7, 9, 11}}};
  for (const Named& named : kScales)
    if (named.name == name) return named.scale;
  // An unknown name falls back to major.
  return kScales[0].scale;
}

// A degree token: optional accidentals, the degree from 1, then octave marks ("b7", "5+", "3-").
struct Degree {
  int degree = 0;  // from 0
  int semis = 0;   // accidentals and octave marks
  bool ok = false;
};

// "b7" gives degree 6 and semis -1; "5+" gives degree 4 and semis 12. A token without digits, or
// with other characters after them, comes back with ok false, which callers check before using the
// rest.
Degree ParseDegree(const std::string& token) {
  Degree d;
  size_t i = 0;
  for (; i < token.size() && (token[i] == '#' || token[i] == 'b'); ++i)
    d.semis += token[i] == '#' ? 1 : -1;
  size_t digits = i;
  while (i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]))) ++i;
  if (i == digits) return d;
  d.degree = std::stoi(token.substr(digits, i - digits)) - 1;
  for (; i < token.size(); ++i) {
    if (token[i] == '+')
      d.semis += 12;
    else if (token[i] == '-')
      d.semis -= 12;
    else
      return d;
  }
  // Token "0" would give degree -1, which DegreeSemis cannot use as an index.
  d.ok = d.degree >= 0;
  return d;
}

// Degrees past the seventh go on into the next octave: degree 8 (token "9") in major is scale[1] +
// 12 = 14 semitones.
int DegreeSemis(const Scale& scale, int degree) {
  int octave = degree / 7;
  return scale[degree % 7] + 12 * octave;
}

// Bar lines are only for the reader of the score and take up no step.
std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string t; in >> t;)
    if (t != "|") out.push_back(t);
  return out;
}

struct Chord {
  int root = 0;   // degree from 0
  int semis = 0;  // accidentals of the root
};

struct Track {
  std::string name;
  std::string mode;  // "scale", "chord", "pad" or "drum"
  Patch patch;
  double step = 0.5;     // beats per pattern step
  double gate = 0.9;     // share of its step that a note sounds before release
  double base = 261.63;  // Hz of degree 1 in the track's octave
  // Drum hits: fixed pitch and length.
  double hit_freq = 0.0, hit_to = 0.0, hit_glide = 0.0, hit_len = 0.1;
  float humanize = 0.06f;
};

struct Context {
  Scale scale;
  double beat_seconds = 0.5;
  int beats_per_bar = 4;
  double swing = 0.0;
  SampleBuffer out;
  uint32_t seed = 1;
};

// The top 24 bits of the seed map to -1 up to just under 1, so an amount of 0.06 gives a factor
// between 0.94 and 1.06. The seed is advanced in place, so each call yields a new value.
float Jitter(uint32_t& seed, float amount) {
  seed = seed * 1664525u + 1013904223u;
  return 1.0f + amount * (static_cast<float>(seed >> 8) / 8388608.0f - 1.0f);
}

// The chord sounding `beat` beats into a section.
Chord ChordAt(const std::vector<std::vector<Chord>>& bars, int beats_per_bar, double beat) {
  if (bars.empty()) return {};
  // With 4 beats to the bar, beat 6 is in bar 1 at 0.5 of its length, so a bar of two chords gives
  // its second. Both indexes are clamped to the last entry, and parts must not be empty, which
  // ReadChords sees to.
  size_t bar = std::min(bars.size() - 1, static_cast<size_t>(beat / beats_per_bar));
  const auto& parts = bars[bar];
  double within = std::fmod(beat, beats_per_bar) / beats_per_bar;
  return parts[std::min(parts.size() - 1, static_cast<size_t>(within * parts.size()))];
}

double ChordTone(const Context& ctx, const Chord& chord, const Degree& tone) {
  // Chord tones 1, 3, 5, 7 stack thirds on the root within the scale; 8 is the root an octave up.
  int k = tone.degree == 7 ? 0 : tone.degree / 2;
  // Token "5" over chord 5 in major: k is 2, the degree is 4 + 4 = 8, which is 14 semitones above
  // the base. Even tokens below 8 round down, so "4" sounds as "3".
  int extra = tone.degree == 7 ? 12 : 0;
  return DegreeSemis(ctx.scale, chord.root + 2 * k) + chord.semis + tone.semis + extra;
}

void PlayPattern(Context& ctx, const Track& track, const std::vector<std::string>& tokens,
                 const std::vector<std::vector<Chord>>& bars, double section_start,
                 double section_beats) {
  if (tokens.empty()) return;
  // Four bars of 4 beats at half a beat per step are 32 steps; a shorter pattern starts over, a
  // longer one is cut off.
  const auto steps = static_cast<size_t>(std::llround(section_beats / track.step));
  const double step_seconds = track.step * ctx.beat_seconds;
  for (size_t i = 0; i < steps; ++i) {
    const std::string& token = tokens[i % tokens.size()];
    if (token == "-" || token == ".") continue;
    // Each "-" after a note lengthens it, also across the pattern's repeat but not past the
    // section. "1 - - ." holds for two full steps plus the gated share of the third.
    size_t held = 1;
    while (i + held < steps && tokens[(i + held) % tokens.size()] == "-") ++held;
    double beat = i * track.step;
    // Swing delays every second eighth note.
    double swing = (std::fmod(beat, 1.0) >= 0.5 - 1e-6 && track.step <= 0.5) ? ctx.swing : 0.0;
    Note note;
    // A swing of 0.3 delays by 0.15 beats, which is 75 ms at 120 beats per minute. The next note's
    // start is unaffected, as it is worked out from its own step.
    note.start = section_start + (beat + swing * 0.5) * ctx.beat_seconds;
    note.hold = (held - 1) * step_seconds + step_seconds * track.gate;
    // Taken after rests are skipped, so a rest uses up no seed.
    note.seed = ++ctx.seed;
    float velocity = Jitter(ctx.seed, track.humanize);
    Chord chord = ChordAt(bars, ctx.beats_per_bar, beat);

    if (track.mode == "drum") {
      if (token != "x" && token != "X" && token != "o") continue;
      note.freq = track.hit_freq;
      note.freq_end = track.hit_to;
      note.glide = track.hit_glide;
      // Replaces the hold worked out from the steps: a "-" after a drum hit does not lengthen it.
      note.hold = track.hit_len;
      note.gain = velocity * (token == "X" ? 1.0f : token == "o" ? 0.45f : 0.75f);
      RenderNote(track.patch, note, ctx.out);
    } else if (track.mode == "pad") {
      if (token != "x") continue;
      // Degrees 0, 2 and 4 are chord tones 1, 3 and 5, the triad on the current chord's root.
      for (int tone : {0, 2, 4}) {
        Note voice = note;
        voice.freq = Semitones(track.base, ChordTone(ctx, chord, {tone, 0, true}));
        voice.gain = velocity / 1.7f;
        // Gives each of the three voices its own seed, hence its own start phase for the detuned
        // oscillator.
        voice.seed = note.seed * 3 + tone;
        RenderNote(track.patch, voice, ctx.out);
      }
    } else {
      Degree d = ParseDegree(token);
      if (!d.ok) continue;
      // Any mode other than drum, pad or chord is read as scale degrees, without regard to the
      // chords.
      double semis = track.mode == "chord" ? ChordTone(ctx, chord, d)
                                           : DegreeSemis(ctx.scale, d.degree) + d.semis;
      note.freq = Semitones(track.base, semis);
      note.gain = velocity;
      RenderNote(track.patch, note, ctx.out);
    }
  }
}

Track ReadTrack(const std::string& name, const nlohmann::json& json,
                const nlohmann::json& instruments, const std::string& key) {
  Track t;
  t.name = name;
  nlohmann::json merged = nlohmann::json::object();
  if (auto inst = json.find("inst"); inst != json.end() && inst->is_string()) {
    if (auto it = instruments.find(inst->get<std::string>()); it != instruments.end())
      merged = *it;
    else
      log::warn("score track {} names an unknown instrument {}", name, inst->get<std::string>());
  }
  // The track's own fields win over the instrument's. The merge is by top-level key: a nested
  // object in the track replaces the instrument's whole.
  merged.update(json);
  t.patch = ParsePatch(merged);
  t.mode = merged.value("mode", std::string("scale"));
  t.step = merged.value("step", 0.5);
  t.gate = merged.value("gate", 0.9);
  t.humanize = merged.value("humanize", 0.06f);
  // Key "C" with octave 4 asks for the frequency of "C4".
  t.base = NoteFrequency((key + std::to_string(merged.value("octave", 4))).c_str());
  t.base = Semitones(t.base, merged.value("transpose", 0.0));
  if (merged.contains("note"))
    t.hit_freq = NoteFrequency(merged["note"].get<std::string>().c_str());
  // "freq" wins over "note", and must be settled before a slide is measured from it.
  t.hit_freq = merged.value("freq", t.hit_freq);
  t.hit_to = merged.value("to", 0.0);
  // A slide wins over "to": -12 from 200 Hz ends at 100 Hz. With neither, hit_to stays 0, which
  // the synth takes as no sweep.
  if (merged.contains("slide")) t.hit_to = Semitones(t.hit_freq, merged.value("slide", 0.0));
  t.hit_glide = merged.value("glide", 0.0);
  t.hit_len = merged.value("len", 0.1);
  return t;
}

// "1 4,5 6" is three bars, the middle one split evenly between chords 4 and 5.
std::vector<std::vector<Chord>> ReadChords(const std::string& text) {
  std::vector<std::vector<Chord>> bars;
  for (const auto& bar : Tokens(text)) {
    std::vector<Chord> parts;
    std::stringstream in(bar);
    for (std::string part; std::getline(in, part, ',');) {
      Degree d = ParseDegree(part);
      if (d.ok) parts.push_back({d.degree, d.semis});
    }
    // Parts that do not parse are dropped; a bar left with none gets the chord on degree 1, so no
    // bar is empty for ChordAt.
    if (parts.empty()) parts.push_back({});
    bars.push_back(std::move(parts));
  }
  return bars;
}

}  // namespace

std::vector<int16_t> RenderScore(const nlohmann::json& score, const nlohmann::json& instruments) {
  Context ctx;
  ctx.scale = ScaleNamed(score.value("scale", std::string("major")));
  ctx.beat_seconds = 60.0 / score.value("tempo", 120.0);
  ctx.beats_per_bar = score.value("beats", 4);
  ctx.swing = score.value("swing", 0.0);
  const std::string key = score.value("key", std::string("C"));
  const bool loop = score.value("loop", false);

  // The JSON object yields tracks sorted by name, not in file order, so renaming one can change
  // which seeds the notes get.
  std::vector<Track> tracks;
  if (auto it = score.find("tracks"); it != score.end() && it->is_object())
    for (const auto& [name, json] : it->items())
      tracks.push_back(ReadTrack(name, json, instruments, key));

  const nlohmann::json& sections = score.at("sections");
  double start = 0.0;
  for (const auto& section_name : Tokens(score.value("form", std::string("A")))) {
    auto section = sections.find(section_name);
    if (section == sections.end()) {
      log::warn("score form names an unknown section {}", section_name);
      // An unknown section takes no time: the next one starts where it would have.
      continue;
    }
    auto bars = ReadChords(section->value("chords", std::string("1")));
    // The chords alone set the length: 8 bars of 4 beats are 32 beats. Without chords a section is
    // one bar on degree 1.
    double beats = static_cast<double>(bars.size() * ctx.beats_per_bar);
    for (const auto& track : tracks)
      if (auto pattern = section->find(track.name); pattern != section->end())
        PlayPattern(ctx, track, Tokens(pattern->get<std::string>()), bars, start, beats);
    start += beats * ctx.beat_seconds;
  }

  const auto length = static_cast<size_t>(start * AudioClip::kSampleRate);
  // Comes before the echo, because a circular echo wraps at the end of the buffer, which must be
  // the exact loop length by then.
  if (loop) FoldTail(ctx.out, length);
  if (auto echo = score.find("echo"); echo != score.end() && echo->is_array() && echo->size() == 3)
    ApplyEcho(ctx.out, static_cast<float>((*echo)[0].get<double>() * ctx.beat_seconds),
              (*echo)[1].get<float>(), (*echo)[2].get<float>(), loop);
  // A loop gets no fade, as that would leave a dip at its seam.
  return Master(std::move(ctx.out), score.value("level", kDefaultPeakDb),
                loop ? 0.0f : kJingleFade);
}

}  // namespace engine
