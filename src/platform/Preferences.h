#pragma once
// The device preference store: small named integers, booleans and texts that stay on this
// device ("LoginType", "TutorialPlay", "LanguageType", "Music", "Sound" and their kin).
// Kept as one JSON file in the player's data folder, written atomically on Save. A damaged file
// is set aside beside it and reported; the store then starts empty.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Preferences {
 public:
  using Value = std::variant<int, bool, std::string>;

  // Loads `file` when it exists. `damaged` reports a file that could not be read.
  explicit Preferences(std::filesystem::path file);

  // The one store of the running game; tests may install their own.
  static Preferences& Instance();
  static void Install(Preferences* preferences);

  bool HasKey(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetBool(std::string_view key, bool value);
  void SetString(std::string_view key, std::string value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file now (temporary file, flush, rename), unless it already holds every value:
  // setting a key to the value it has changes nothing. False when it could not be written.
  bool Save();
  // Set when the file existed but was unreadable; it was moved to `file` + ".damaged".
  bool WasDamaged() const { return damaged_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  void Load();
  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool damaged_ = false;
  bool dirty_ = false;
};

}  // namespace platform
