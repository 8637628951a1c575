// Renders the game's sounds to WAV files and prints their length, peak and loudness, so that
// a new recipe or score can be checked (and listened to) without starting the game.
//
//   morvandel-sounds --out /tmp/sounds                 every sound
//   morvandel-sounds --out /tmp/sounds Play_Boss_BGM   just these

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLibrary.h"

namespace {

// Loads the sound library, renders the requested clips one by one, and measures each from its
// 16-bit samples. Every clip gets a row in a table on standard output, and a WAV file as well when
// an output folder is given. The function here writes that file: a 44-byte header for mono PCM,
// then the samples exactly as they lie in memory. A sound that cannot be found ends the run with
// exit code 1, leaving the files already written in place.
void WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own field and the tag before it, so 36 header bytes remain to be
  // added: 1000 samples give 2000 data bytes and a size of 2036.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  // Length of the format block, which is the six fields that follow.
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(engine::AudioClip::kSampleRate);
  // Bytes per second: one channel of two-byte samples.
  u32(engine::AudioClip::kSampleRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Renders the game's sounds to WAV files"};
  std::string out_dir;
  std::vector<std::string> names;
  app.add_option("--out", out_dir, "Folder for the WAV files (none: only print the levels)");
  app.add_option("names", names, "Sounds to render (default: all)");
  CLI11_PARSE(app, argc, argv);

  auto load_start = std::chrono::steady_clock::now();
  engine::SoundLibrary library;
  // The second file is not tried if the first one fails, and nothing is rendered without both.
  if (!library.AddFile("audio/music.json") || !library.AddFile("audio/effects.json")) return 1;
  std::printf("sound files read in %.1f ms\n", std::chrono::duration<double, std::milli>(
                                                   std::chrono::steady_clock::now() - load_start)
                                                   .count());
  if (names.empty()) names = library.Names();
  if (!out_dir.empty()) std::filesystem::create_directories(out_dir);

  double total_ms = 0.0, total_seconds = 0.0;
  std::printf("%-36s %7s %7s %7s %8s\n", "sound", "seconds", "peak dB", "rms dB", "render ms");
  for (const auto& name : names) {
    auto clip = library.Get(name);
    if (!clip) {
      std::fprintf(stderr, "no sound named %s\n", name.c_str());
      return 1;
    }
    // The clock runs around Samples() alone, so looking up the clip and writing the file do not
    // count as render time.
    auto start = std::chrono::steady_clock::now();
    const auto& samples = clip->Samples();
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    double peak = 0.0, sum = 0.0;
    for (int16_t s : samples) {
      // Dividing by 32768 maps the lowest sample, -32768, to a full-scale peak of 1.0, or 0 dB; a
      // peak of 16384 gives 0.5, about -6 dB.
      peak = std::max(peak, std::abs(s / 32768.0));
      sum += (s / 32768.0) * (s / 32768.0);
    }
    // A clip without samples would otherwise divide zero by zero.
    double rms = samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
    // The floor of 1e-9 keeps silence away from the logarithm of zero and prints it as -180 dB.
    std::printf("%-36s %7.2f %7.1f %7.1f %8.1f\n", name.c_str(), clip->Length(),
                20 * std::log10(std::max(peak, 1e-9)), 20 * std::log10(std::max(rms, 1e-9)), ms);
    total_ms += ms;
    total_seconds += clip->Length();
    if (!out_dir.empty()) WriteWav(std::filesystem::path(out_dir) / (name + ".wav"), samples);
  }
  std::printf("%zu sounds, %.1f s of audio rendered in %.0f ms\n", names.size(), total_seconds,
              total_ms);
  return 0;
}
