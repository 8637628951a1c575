#pragma once
// The synthesiser every sound of the game is rendered with: one voice per note, mixed into a
// float buffer at the mixer's rate, then echoed and mastered to 16-bit PCM with headroom.

#include <cstdint>
#include <vector>

#include "engine/audio/SynthPatch.h"

namespace engine {

using SampleBuffer = std::vector<float>;

// Adds one note played with `patch` into `out`, growing it to fit the note's release.
void RenderNote(const Patch& patch, const Note& note, SampleBuffer& out);

// A feedback echo: `delay` seconds, `feedback` 0 to 0.9 per repeat, `mix` of the wet signal.
// With `circular` the echoes that run past the end come round to the start, for loops.
void ApplyEcho(SampleBuffer& buffer, float delay, float feedback, float mix, bool circular);

// For loops: folds everything past `length` samples back onto the start, so the loop's tails
// ring into its next round instead of being cut.
void FoldTail(SampleBuffer& buffer, size_t length);

// Scales the buffer so that its loudest sample sits at `peak_db` dB below full scale (never
// above -0.5 dB), removes any DC offset and converts to 16 bit. `fade_out` seconds of fade at
// the end keep one-shots from clicking.
std::vector<int16_t> Master(SampleBuffer buffer, float peak_db, float fade_out);

}  // namespace engine
