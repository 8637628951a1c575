#pragma once
// Every sound of a game by name, made from recipe and score files on first use. Clips render
// lazily; a background worker renders them ahead in a chosen order, so the first sound wanted
// is ready at once and the rest follow while the game runs. Music loops are the exception:
// each is kept only while it is wanted (AudioClip::Keep::kWhileWanted).

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

class AudioClip;

class SoundLibrary {
 public:
  SoundLibrary();
  ~SoundLibrary();  // stops the worker after the clip it is rendering
  SoundLibrary(const SoundLibrary&) = delete;
  SoundLibrary& operator=(const SoundLibrary&) = delete;

  // Adds the sounds of one file below the asset root: an object with "effects" (recipes) and
  // "patches", or "music" (scores) and "instruments". False, with the reason logged, when the
  // file is missing or malformed, or repeats a name already known.
  bool AddFile(std::string_view relative_path);
  // Adds from text already read (tests, tools).
  bool AddText(std::string_view text, std::string_view origin);

  // The clip of that name, or nullptr when there is none.
  std::shared_ptr<const AudioClip> Get(std::string_view name) const;
  std::vector<std::string> Names() const;

  // Renders every clip on a worker thread, those named in `first` before the others. Music
  // loops, kept only while they play, are rendered here only when named in `first`, and those
  // are then kept for good; the others render when first wanted.
  void RenderInBackground(const std::vector<std::string>& first);
  // Waits for the worker (tools and benchmarks).
  void WaitForBackground();

 private:
  struct Sources;
  std::unique_ptr<Sources> sources_;  // the parsed files, which the clips render from
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::vector<std::string> order_;  // names in the order they were added
  std::jthread worker_;
};

}  // namespace engine
