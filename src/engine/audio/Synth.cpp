/*
 * Synthesizes notes sample by sample and finishes the mixed buffer. RenderNote runs an oscillator
 * or noise source through filter, drive and envelope, and adds the result to whatever the buffer
 * holds, so notes can be rendered in any order. Oscillators, noise and filter keep their state
 * inside one call, which makes a note depend only on its patch and its own values. ApplyEcho and
 * FoldTail then work on the whole mix, and Master comes last because it scales to the final peak
 * and converts to 16 bits.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Pitch, filter and modulation depth move every this many samples: smooth to the ear, cheap to run.
constexpr int kControlBlock = 32;

// Band-limits the steps of saw and square waves (polynomial BLEP), which keeps high notes from
// turning into harsh aliasing.
double PolyBlep(double t, double dt) {
  // Here t is the phase since the step and dt the phase per sample. The correction rises from -1
  // to 0 in the sample after the step and from 0 to 1 in the one before it.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

struct Oscillator {
  double phase = 0.0;
  double Next(const Patch& p, double dt, double fm) {
    double out = 0.0;
    switch (p.wave) {
      case Wave::kSine:
        out = std::sin(kTwoPi * phase + fm);
        break;
      case Wave::kTriangle:
        out = 1.0 - 4.0 * std::abs(phase - 0.5);
        break;
      case Wave::kSaw:
        out = 2.0 * phase - 1.0 - PolyBlep(phase, dt);
        break;
      case Wave::kSquare: {
        // A duty of 0.25 gives levels of 1.5 and -0.5, which average to zero over a cycle.
        double duty = std::clamp<double>(p.duty, 0.05, 0.95);
        // Centred on zero: a narrow pulse would otherwise carry a large DC offset.
        out = (phase < duty ? 1.0 : -1.0) - (2.0 * duty - 1.0);
        // The upward step at phase 0 is corrected by adding, the downward one at phase duty by
        // subtracting; the shifted phase is 0 exactly at duty.
        out += PolyBlep(phase, dt);
        out -= PolyBlep(std::fmod(phase + 1.0 - duty, 1.0), dt);
        break;
      }
      // RenderNote draws noise from NoiseSource instead.
      case Wave::kNoise:
        break;
    }
    phase += dt;
    if (phase >= 1.0) phase -= std::floor(phase);
    return out;
  }
};

// Small fast generator for noise; the same seed gives the same hiss every time.
struct NoiseSource {
  // Must not be zero, since shifts and xors would keep it there; RenderNote sets the lowest bit
  // for that reason.
  uint32_t state;
  double held = 0.0;
  // Starts full so that the first call draws a value instead of holding 0.
  double phase = 1.0;
  float White() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
  // Sample-and-hold at `rate` Hz gives a pitched, crunchy noise; 0 gives white noise.
  double Next(double rate) {
    if (rate <= 0.0) return White();
    phase += rate / kRate;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      held = White();
    }
    return held;
  }
};

// Topology-preserving state-variable filter: stable under fast cutoff sweeps.
struct Svf {
  double ic1 = 0.0, ic2 = 0.0, a1 = 0.0, a2 = 0.0, a3 = 0.0, k = 1.0;
  void Set(double cutoff, double q) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops
    // short of it.
    cutoff = std::clamp(cutoff, 20.0, kRate * 0.45);
    double g = std::tan(std::numbers::pi * cutoff / kRate);
    k = 1.0 / std::max(q, 0.3);
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  double Next(double v0, FilterSpec::Type type) {
    double v3 = v0 - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    // These two values carry the filter from sample to sample. Set leaves them alone, so the
    // cutoff can move in the middle of a note.
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    switch (type) {
      case FilterSpec::Type::kLowPass:
        return v2;
      case FilterSpec::Type::kHighPass:
        return v0 - k * v1 - v2;
      case FilterSpec::Type::kBandPass:
        return v1;
      case FilterSpec::Type::kNone:
        break;
    }
    return v0;
  }
};

double EnvelopeAt(const Envelope& env, double t, double hold) {
  auto held_level = [&env](double u) {
    if (u < env.attack) return u / std::max<double>(env.attack, 1e-4);
    u -= env.attack;
    if (u < env.decay) {
      double k = u / env.decay;
      // Falls quickly, then levels out: with sustain 0.5, halfway through the decay the level is
      // 0.625, not 0.75.
      return 1.0 - (1.0 - env.sustain) * (1.0 - (1.0 - k) * (1.0 - k));
    }
    return static_cast<double>(env.sustain);
  };
  if (t < hold) return held_level(t);
  double r = (t - hold) / std::max<double>(env.release, 1e-4);
  if (r >= 1.0) return 0.0;
  // The release starts from the level reached at hold: a note let go halfway through its attack
  // fades from 0.5, without a jump to full.
  return held_level(hold) * (1.0 - r) * (1.0 - r);
}

// Moves from `from` to `to` over `span` seconds, evenly in pitch unless `linear`.
double Sweep(double from, double to, double t, double span, bool linear) {
  // A target of 0 means no sweep.
  if (to <= 0.0 || span <= 0.0) return from;
  double k = std::clamp(t / span, 0.0, 1.0);
  if (linear || from <= 0.0) return from + (to - from) * k;
  // From 200 to 800 Hz the halfway point is 400, or 500 when linear. The ratio needs a positive
  // start, hence the linear path for others.
  return from * std::pow(to / from, k);
}

}  // namespace

void RenderNote(const Patch& p, const Note& note, SampleBuffer& out) {
  const double length = note.hold + p.env.release;
  const auto first = static_cast<size_t>(std::max(0.0, note.start) * kRate);
  const auto count = static_cast<size_t>(length * kRate);
  if (count == 0) return;
  // The buffer only grows here, and the new part is silent, ready to be added to.
  if (out.size() < first + count) out.resize(first + count, 0.0f);

  // Without a glide time the sweep lasts as long as the note is held.
  const double glide = note.glide > 0.0 ? note.glide : note.hold;
  const double filter_span = p.filter.time > 0.0 ? p.filter.time : note.hold;
  // Detune is in cents, 1200 to the octave.
  const double detune_ratio = std::pow(2.0, p.detune / 1200.0);
  const double gain = p.vol * note.gain;
  // Scales the driven signal so that an input of 1 still comes out as 1.
  const double drive_norm = p.drive > 0.0 ? 1.0 / std::tanh(1.0 + p.drive) : 1.0;

  Oscillator osc, osc2, sub, modulator;
  // A seeded start phase keeps stacked, detuned voices from beating in lockstep.
  NoiseSource noise{note.seed * 2654435761u | 1u};
  // Maps the first noise value from -1..1 to a phase of 0..1.
  osc2.phase = (noise.White() + 1.0) * 0.5;
  Svf filter;
  double freq = note.freq, dt = 0.0, fm_index = 0.0;

  for (size_t i = 0; i < count; ++i) {
    if (i % kControlBlock == 0) {
      double t = static_cast<double>(i) / kRate;
      // Worked out afresh from the note's own pitch in each block, so vibrato does not pile up.
      freq = Sweep(note.freq, note.freq_end, t, glide, note.linear);
      if (p.vibrato_rate > 0.0f && t >= p.vibrato_delay)
        freq = Semitones(
            freq, p.vibrato_depth * std::sin(kTwoPi * p.vibrato_rate * (t - p.vibrato_delay)));
      dt = freq / kRate;
      if (p.filter.type != FilterSpec::Type::kNone)
        filter.Set(Sweep(p.filter.from, p.filter.to, t, filter_span, false), p.filter.q);
      fm_index = p.fm_decay > 0.0f ? p.fm_index * std::exp(-t * 1.1 / p.fm_decay) : p.fm_index;
    }
    // The envelope moves every sample: fast attacks would click at block steps.
    const double env = EnvelopeAt(p.env, static_cast<double>(i) / kRate, note.hold);
    double v;
    if (p.wave == Wave::kNoise) {
      // For noise the pitch is the sample-and-hold rate, so sweeps and vibrato act on it too.
      v = noise.Next(freq);
    } else {
      double fm = 0.0;
      if (p.fm_ratio > 0.0f && p.wave == Wave::kSine) {
        fm = fm_index * std::sin(kTwoPi * modulator.phase);
        modulator.phase = std::fmod(modulator.phase + dt * p.fm_ratio, 1.0);
      }
      v = osc.Next(p, dt, fm);
      // Averaging the pair keeps the level of a single oscillator.
      if (p.detune != 0.0f) v = 0.5 * (v + osc2.Next(p, dt * detune_ratio, fm));
      if (p.sub > 0.0f) {
        v += p.sub * std::sin(kTwoPi * sub.phase);
        // Half the phase step puts the sub an octave below.
        sub.phase = std::fmod(sub.phase + dt * 0.5, 1.0);
      }
    }
    if (p.filter.type != FilterSpec::Type::kNone) v = filter.Next(v, p.filter.type);
    if (p.drive > 0.0f) v = std::tanh(v * (1.0 + p.drive)) * drive_norm;
    out[first + i] += static_cast<float>(v * env * gain);
  }
}

void ApplyEcho(SampleBuffer& buffer, float delay, float feedback, float mix, bool circular) {
  // The lower limit keeps the delay line from being empty, which the modulo by d relies on.
  const auto d = static_cast<size_t>(std::max(0.001f, delay) * kRate);
  if (buffer.empty() || mix <= 0.0f) return;
  // Staying below 1 makes the echoes die away. With mix 0.5 and feedback 0.5 they come at 0.5,
  // 0.25 and 0.125 of the dry sound.
  feedback = std::clamp(feedback, 0.0f, 0.9f);
  if (!circular) buffer.resize(buffer.size() + d * 4, 0.0f);  // room for the echoes to ring
  const size_t n = buffer.size();
  const SampleBuffer dry = buffer;
  std::vector<float> line(d, 0.0f);
  // A loop runs twice through the line so that its end echoes into its start.
  const size_t passes = circular ? 2 : 1;
  size_t w = 0;
  for (size_t pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      float echoed = line[w];
      line[w] = dry[i] + echoed * feedback;
      w = (w + 1) % d;
      // Only the last pass is written. For a loop the first merely fills the line, which carries
      // over with w, so the start hears echoes of the end.
      if (pass + 1 == passes) buffer[i] = dry[i] + echoed * mix;
    }
  }
}

void FoldTail(SampleBuffer& buffer, size_t length) {
  if (length == 0 || buffer.size() <= length) {
    buffer.resize(length, 0.0f);
    return;
  }
  // With a length of 100, sample 130 is added to 30 and sample 250 to 50, so a tail longer than
  // the loop wraps more than once.
  for (size_t i = length; i < buffer.size(); ++i) buffer[i % length] += buffer[i];
  buffer.resize(length);
}

std::vector<int16_t> Master(SampleBuffer buffer, float peak_db, float fade_out) {
  std::vector<int16_t> pcm(buffer.size());
  if (buffer.empty()) return pcm;
  double mean = 0.0;
  for (float s : buffer) mean += s;
  mean /= static_cast<double>(buffer.size());
  float peak = 0.0f;
  for (float& s : buffer) {
    // The offset is removed before the peak is taken, since it would shift the peak and waste
    // headroom.
    s -= static_cast<float>(mean);
    peak = std::max(peak, std::abs(s));
  }
  const auto fade = std::min(buffer.size(), static_cast<size_t>(fade_out * kRate));
  // Runs backwards from the end: the last sample is multiplied by 0, earlier ones by steadily
  // more.
  for (size_t i = 0; i < fade; ++i) buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / fade;
  // -20 dB gives 0.1 of full scale; requests above -0.5 dB are held there.
  const float target = std::pow(10.0f, std::min(peak_db, -0.5f) / 20.0f);
  // A silent buffer stays silent instead of dividing by zero.
  const float scale = peak > 0.0f ? target / peak : 0.0f;
  for (size_t i = 0; i < buffer.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(buffer[i] * scale, -1.0f, 1.0f) * 32767));
  return pcm;
}

}  // namespace engine
