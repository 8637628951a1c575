/*
 * Turns the land JSON into a Land_Table and keeps the result for later calls. Lands reads the file
 * and passes its text to ParseLandTable, which has a Reader check the story list and then the
 * league list. The Reader shares one error string with its caller: empty means all is well, and
 * the first message stays. A table with any fault is dropped whole, and Lands then stores a
 * built-in one in its place.
 */
#include "battle/board/Land_Look.h"

#include <fmt/format.h>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

using Json = nlohmann::json;

constexpr const char* kTablePath = "art/battle/land/lands.json";

// Returns -1 for a character that is no hex digit, which Colour takes as a reason to refuse the
// whole text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa".
std::optional<engine::Color> Colour(const std::string& text) {
  // Seven or nine characters leave an even number of digits after the '#', so the loop below can
  // read text[i + 1] without running past the end.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha starts at 1 and keeps that value for the six-digit form; eight digits overwrite it.
  std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
  for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // In "#a6dc78" the first pair is 10 * 16 + 6 = 166, so red is 166 / 255, about 0.65.
    channels[k] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

// Checks and reads the JSON values without throwing. It writes to the caller's string, which must
// outlive it and be empty at the start, as a leftover message would count as a fault.
class Reader {
 public:
  explicit Reader(std::string& error) : error_(error) {}
  bool Ok() const { return error_.empty(); }

  std::string Name(const Json& land, const char* key, const std::string& where) {
    const auto it = land.find(key);
    if (it == land.end() || !it->is_string() || it->get<std::string>().empty()) {
      Fail(fmt::format("{}: \"{}\" needs the name of a picture", where, key));
      return {};
    }
    return it->get<std::string>();
  }

  engine::Color Tint(const Json& land, const char* key, const std::string& where) {
    const auto it = land.find(key);
    std::optional<engine::Color> colour;
    if (it != land.end() && it->is_string()) colour = Colour(it->get<std::string>());
    if (!colour) Fail(fmt::format("{}: \"{}\" needs a colour such as \"#a6dc78\"", where, key));
    return colour.value_or(engine::Color{1.0f});
  }

  // Reads on after a bad entry, which is harmless: Fail keeps the first message, and
  // ParseLandTable discards the result.
  Land_Look Land(const Json& land, const std::string& where) {
    Land_Look look;
    if (!land.is_object()) {
      Fail(fmt::format("{}: expected an object", where));
      return look;
    }
    look.ground = Name(land, "ground", where);
    look.road = Name(land, "road", where);
    const auto props = land.find("props");
    // The size is tested here because the loop below indexes the JSON list by the look's own three
    // places.
    if (props == land.end() || !props->is_array() || props->size() != look.props.size()) {
      Fail(fmt::format("{}: \"props\" needs three pictures: tall, small, low", where));
    } else {
      for (size_t i = 0; i < look.props.size(); ++i) {
        const Json& prop = (*props)[i];
        if (prop.is_string() && !prop.get<std::string>().empty())
          look.props[i] = prop.get<std::string>();
        else
          Fail(fmt::format("{}: prop {} needs the name of a picture", where, i + 1));
      }
    }
    // Filled by position, so the order must follow the members of Board_Art. A braced list is
    // evaluated from left to right, so the first bad key in this order is the one reported.
    look.board = {Name(land, "tile", where),    Name(land, "frame_h", where),
                  Name(land, "frame_v", where), Name(land, "corner", where),
                  Name(land, "bottom", where),  Name(land, "broken", where)};
    look.zone_base = Tint(land, "base", where);
    look.zone_dark = Tint(land, "dark", where);
    return look;
  }

  std::vector<Land_Look> Lands(const Json& root, const char* key, size_t count) {
    std::vector<Land_Look> lands;
    const auto list = root.find(key);
    // The count must match exactly; a longer list is refused just like a shorter one.
    if (list == root.end() || !list->is_array() || list->size() != count) {
      Fail(fmt::format("\"{}\" needs a list of {} lands", key, count));
      return lands;
    }
    // Stops at the first faulty land. Messages count from 1, so index 2 of the story list is named
    // "Lands 3".
    for (size_t i = 0; i < count && Ok(); ++i)
      lands.push_back(Land((*list)[i], fmt::format("{} {}", key, i + 1)));
    return lands;
  }

 private:
  void Fail(std::string message) {
    if (Ok()) error_ = std::move(message);
  }
  std::string& error_;
};

// Fills both lists to their full length, so code that indexes a land by number finds an entry here
// too.
Land_Table Fallback() {
  Land_Look meadow;
  meadow.ground = "battle/land/meadow_ground";
  meadow.road = "battle/land/road";
  meadow.props = {"battle/land/tree", "battle/land/bush", "battle/land/rock"};
  meadow.board = {"battle/land/tile",        "battle/land/tile_frame_h", "battle/land/tile_frame_v",
                  "battle/land/tile_corner", "battle/land/tile_bottom",  "battle/land/tile_broken"};
  meadow.zone_base = {0.82f, 0.86f, 0.95f, 1.0f};
  meadow.zone_dark = {0.67f, 0.72f, 0.86f, 1.0f};
  return {std::vector<Land_Look>(Land_Table::kStoryLands, meadow),
          std::vector<Land_Look>(Land_Table::kLeagueLands, meadow)};
}

}  // namespace

std::optional<Land_Table> ParseLandTable(std::string_view text, std::string& error) {
  error.clear();
  // The last argument turns exceptions off: broken JSON comes back as a discarded value, tested
  // next.
  const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  Reader read(error);
  Land_Table table;
  table.story = read.Lands(root, "Lands", Land_Table::kStoryLands);
  if (read.Ok()) table.league = read.Lands(root, "League", Land_Table::kLeagueLands);
  if (!read.Ok()) return std::nullopt;
  return table;
}

const Land_Table& Lands() {
  // Kept by the file's place, as the asset folder may change (tests, tools).
  static std::mutex lock;
  static std::map<std::string, Land_Table> read;
  const std::string key = engine::Assets::Path(kTablePath).string();
  // Held through the reading as well, so two threads asking at once do not both load the file.
  const std::lock_guard guard(lock);
  if (const auto it = read.find(key); it != read.end()) return it->second;
  // Stands when the file cannot be read; ParseLandTable clears it as soon as there is text to
  // parse.
  std::string error = "file not found";
  std::optional<Land_Table> table;
  if (const auto text = engine::Assets::ReadFile(kTablePath)) table = ParseLandTable(*text, error);
  if (!table) {
    engine::log::error("{}: {}", kTablePath, error);
    table = Fallback();
  }
  // The fallback is stored too, so a faulty file is logged once per path and not tried again. Map
  // entries do not move when others are added, so references handed out earlier stay valid.
  return read.emplace(key, std::move(*table)).first->second;
}
