#include "engine/audio/SoundLibrary.h"

#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ScoreRenderer.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/core/Log.h"

namespace engine {

// Parsed files live here, never moved once added, so the clips' render functions can point
// into them from the worker thread.
struct SoundLibrary::Sources {
  std::vector<std::unique_ptr<nlohmann::json>> files;
};

SoundLibrary::SoundLibrary() : sources_(std::make_unique<Sources>()) {}

SoundLibrary::~SoundLibrary() {
  if (worker_.joinable()) {
    worker_.request_stop();
    worker_.join();
  }
}

bool SoundLibrary::AddFile(std::string_view relative_path) {
  auto text = Assets::ReadFile(relative_path);
  if (!text) {
    log::error("sound file {} is missing", relative_path);
    return false;
  }
  return AddText(*text, relative_path);
}

bool SoundLibrary::AddText(std::string_view text, std::string_view origin) {
  auto json = std::make_unique<nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
  if (json->is_discarded() || !json->is_object()) {
    log::error("sound file {} is not a JSON object", origin);
    return false;
  }
  const nlohmann::json& file = *json;
  bool ok = true;
  // Music loops are long; each is kept only while it plays (see AudioClip::Keep).
  auto add = [&](const char* group, auto render, bool loops_kept_while_wanted) {
    auto it = file.find(group);
    if (it == file.end()) return;
    for (const auto& [name, body] : it->items()) {
      if (clips_.contains(name)) {
        log::error("sound {} in {} is defined twice", name, origin);
        ok = false;
        continue;
      }
      const nlohmann::json* entry = &body;
      const bool loop = body.is_object() && body.value("loop", false);
      clips_[name] = std::make_shared<AudioClip>(
          name, [entry, render] { return render(*entry); },
          loop && loops_kept_while_wanted ? AudioClip::Keep::kWhileWanted
                                          : AudioClip::Keep::kAlways);
      order_.push_back(name);
    }
  };
  // The shared patch tables outlive the clips' render functions, like the file itself.
  const nlohmann::json* patches = file.contains("patches") ? &file["patches"] : nullptr;
  const nlohmann::json* instruments = file.contains("instruments") ? &file["instruments"] : nullptr;
  static const nlohmann::json kNone = nlohmann::json::object();
  add(
      "effects",
      [patches](const nlohmann::json& recipe) {
        return RenderRecipe(recipe, patches ? *patches : kNone);
      },
      false);
  add(
      "music",
      [instruments](const nlohmann::json& score) {
        return RenderScore(score, instruments ? *instruments : kNone);
      },
      true);
  sources_->files.push_back(std::move(json));
  return ok;
}

std::shared_ptr<const AudioClip> SoundLibrary::Get(std::string_view name) const {
  auto it = clips_.find(std::string(name));
  return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> SoundLibrary::Names() const {
  return order_;
}

void SoundLibrary::RenderInBackground(const std::vector<std::string>& first) {
  WaitForBackground();
  std::vector<std::shared_ptr<AudioClip>> queue;
  std::unordered_set<std::string> queued;
  for (const auto& name : first)
    if (auto it = clips_.find(name); it != clips_.end() && queued.insert(name).second) {
      // A loop wanted first (the lobby's) is played most: it stays, wanted by the library.
      if (it->second->Keeping() == AudioClip::Keep::kWhileWanted) it->second->Want();
      queue.push_back(it->second);
    }
  // A loop kept only while it plays is rendered ahead only when named; the others wait to be
  // wanted.
  for (const auto& name : order_)
    if (clips_.at(name)->Keeping() == AudioClip::Keep::kAlways && queued.insert(name).second)
      queue.push_back(clips_.at(name));
  worker_ = std::jthread([queue = std::move(queue)](std::stop_token stop) {
    for (const auto& clip : queue) {
      if (stop.stop_requested()) return;
      clip->Prepare();
    }
  });
}

void SoundLibrary::WaitForBackground() {
  if (worker_.joinable()) worker_.join();
}

}  // namespace engine
