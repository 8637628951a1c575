/*
 * Keeps preferences in a typed map that is filled once from a JSON file and written back by Save.
 * Setters go through Assign and mark the store dirty only on a real change, and Save relies on
 * that mark to skip needless writes. Getters treat a missing key and a value of another type
 * alike: both give the caller's fallback.
 */
#include "platform/Preferences.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "platform/AtomicFile.h"

namespace platform {
namespace {
// Not owned: whoever calls Install keeps the store alive while it is installed, and null brings
// back the in-memory one.
Preferences* g_instance = nullptr;
}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  Load();
}

Preferences& Preferences::Instance() {
  if (!g_instance) {
    // Without an installed store (a tool or test that did not set one up) preferences live in
    // memory only: an empty path is never written.
    static Preferences in_memory{std::filesystem::path{}};
    return in_memory;
  }
  return *g_instance;
}

void Preferences::Install(Preferences* preferences) {
  g_instance = preferences;
}

void Preferences::Load() {
  if (file_.empty()) return;
  std::ifstream in(file_, std::ios::binary);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions off, bad JSON comes back as a discarded value; an empty file counts as bad
  // too.
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    damaged_ = true;
  } else {
    for (const auto& [key, value] : json.items()) {
      if (value.is_boolean()) {
        values_[key] = value.get<bool>();
      } else if (value.is_number_integer()) {
        values_[key] = value.get<int>();
      } else if (value.is_string()) {
        values_[key] = value.get<std::string>();
      } else {
        // One value of another kind condemns the whole file: {"Music": true, "Sound": 0.5} loses
        // Music as well, since 0.5 is no integer.
        damaged_ = true;
      }
    }
  }
  if (damaged_) {
    in.close();
    std::error_code error;
    std::filesystem::rename(file_, file_.string() + ".damaged", error);
    // Drops the entries read before the bad one, so the store is not left half loaded.
    values_.clear();
    engine::log::warn("preferences in {} were damaged; set aside as {}.damaged, starting afresh",
                      file_.string(), file_.string());
  }
}

bool Preferences::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // A key stored as true holds no int, so GetInt gives the fallback instead of 1.
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

bool Preferences::GetBool(std::string_view key, bool fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (auto* v = std::get_if<bool>(&it->second)) return *v;
  return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

namespace {

// Stores `value` under `key`; true when that changed what the store holds.
bool Assign(std::map<std::string, Preferences::Value, std::less<>>& values, std::string_view key,
            Preferences::Value value) {
  if (auto it = values.find(key); it != values.end()) {
    // Variants compare type as well as content, so replacing the int 1 with true counts as a
    // change.
    if (it->second == value) return false;
    it->second = std::move(value);
    return true;
  }
  values.emplace(std::string(key), std::move(value));
  return true;
}

}  // namespace

void Preferences::SetInt(std::string_view key, int value) {
  if (Assign(values_, key, value)) dirty_ = true;
}

void Preferences::SetBool(std::string_view key, bool value) {
  if (Assign(values_, key, value)) dirty_ = true;
}

void Preferences::SetString(std::string_view key, std::string value) {
  if (Assign(values_, key, std::move(value))) dirty_ = true;
}

void Preferences::DeleteKey(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
    dirty_ = true;
  }
}

void Preferences::DeleteAll() {
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

bool Preferences::Save() {
  if (file_.empty()) return true;
  // Screens save whenever they show a setting; a store that holds what its file holds is not
  // written again, which spares the game thread a durable write on every lobby start.
  std::error_code error;
  // The file must also exist: a first Save writes even an empty store, and a deleted file is made
  // again.
  if (!dirty_ && std::filesystem::exists(file_, error)) return true;
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values_)
    std::visit([&, k = key](const auto& v) { json[k] = v; }, value);
  if (!WriteFileAtomically(file_, json.dump(2))) {
    engine::log::error("could not write preferences to {}", file_.string());
    return false;
  }
  // Cleared only after a successful write, so after a failed Save the next one tries again.
  dirty_ = false;
  return true;
}

}  // namespace platform
