/*
 * Gathers the faults of a screen from three sources: log messages caught by a sink, the text
 * components in the world, and the contrast check. All of them pass through one set of keys, which
 * lets a fault in only the first time its key turns up. The sink works from construction to
 * destruction, and its messages are fetched at the next Look, so they are put down to the screen
 * named in that call.
 */
#include "Screen_Check.h"

#include <fmt/format.h>
#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <mutex>
#include <unordered_set>

#include "Contrast_Check.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

namespace {

// The object's place in the tree, as its names from the root: "Lobby/Popups/Mail/Title".
std::string PathOf(const engine::Object& object) {
  // The chain is gathered from the object up to its root and then read backwards, so the root's
  // name comes first.
  std::vector<const engine::Object*> chain;
  for (const engine::Object* o = &object; o; o = o->Parent()) chain.push_back(o);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->Name();
  }
  return path;
}

// A fault is listed as one line, so line breaks in the quoted text become blanks.
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

}  // namespace

// Collects what the game logs about art it could not find and keys it could not look up; both
// are logged where they happen, long before anything is drawn.
class Screen_Check::Log_Watch final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  // Hands over the messages and leaves the list empty, so each is fetched once. The lock is the
  // one that the base sink holds while it calls sink_it_, which lets other threads log meanwhile.
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(messages_, {});
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    const std::string text(msg.payload.data(), msg.payload.size());
    if (text.find("no art named") != std::string::npos ||
        text.find("Invalid word ID") != std::string::npos)
      messages_.push_back(text);
  }
  void flush_() override {}

 private:
  std::vector<std::string> messages_;
};

Screen_Check::Screen_Check() : log_watch_(std::make_shared<Log_Watch>()) {
  spdlog::default_logger()->sinks().push_back(log_watch_);
}

// The logger shares ownership of the sink, so without this it would go on collecting messages
// after the check is gone.
Screen_Check::~Screen_Check() {
  auto& sinks = spdlog::default_logger()->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), log_watch_), sinks.end());
}

void Screen_Check::Report(const std::string& key, const std::string& screen,
                          const std::string& fault) {
  // The screen is not part of the test unless the caller puts it in the key.
  if (!seen_.insert(key).second) return;
  faults_.push_back(fmt::format("{}: {}", screen, fault));
}

void Screen_Check::Add(const std::string& screen, const std::string& fault) {
  // Here the key holds the screen, so the same fault is listed again for another screen.
  Report(screen + fault, screen, fault);
}

void Screen_Check::Look(engine::World& world, const std::string& screen) {
  for (const std::string& message : log_watch_->Take())
    Report(message, screen,
           message.find("no art named") != std::string::npos ? "missing picture: " + message
                                                             : "missing text key: " + message);

  // A key that differs from its own text is a key that was drawn without a look-up.
  const LanguageManager* language = LanguageManager::Instance();
  // Stays empty when there is no language manager, and then no text is taken for a raw key.
  std::unordered_set<std::string> keys;
  if (language)
    for (const Word& word : language->words) keys.insert(word.id);

  std::vector<engine::Text*> texts;
  for (engine::Object* root : world.Roots()) root->GetComponentsInChildren(texts);
  for (engine::Text* text : texts) {
    const std::string& shown = text->GetText();
    if (shown.empty()) continue;
    const std::string path = PathOf(text->object());
    if (shown.find("Invalid word ID") != std::string::npos) {
      Report("key " + path, screen, fmt::format("missing text key at {}", path));
      continue;
    }
    // A word whose translation equals its key, such as "OK" for "OK", is no fault. A text found to
    // be a raw key skips the fit check, since its length says nothing about the real text.
    if (keys.count(shown) && language && language->translate(shown) != shown) {
      Report("raw " + path, screen, fmt::format("raw text key \"{}\" at {}", shown, path));
      continue;
    }
    const engine::TextLayoutResult& layout = text->Layout();
    if (!layout.fits || layout.truncated) {
      const auto* rect = text->object().GetComponent<engine::RectTransform>();
      const glm::vec2 box = rect ? rect->LocalRect().size : glm::vec2(0.0f);
      // The text is in the key, so another text that does not fit the same box is reported too.
      // The words at the front of the keys keep the kinds of fault apart at one path.
      Report("fit " + path + shown, screen,
             fmt::format("text {} its {:.0f}x{:.0f} box at {}: \"{}\" needs {:.0f}x{:.0f}",
                         layout.truncated ? "is cut to fit" : "overflows", box.x, box.y, path,
                         OneLine(shown), layout.extent.x, layout.extent.y));
    }
  }
}

void Screen_Check::LookAtContrast(Game_Session& session, const std::string& screen) {
  std::vector<Contrast_Check::Fault> faults;
  std::string error;
  if (!Contrast_Check::Look(session, faults, error)) {
    // A check that could not run goes to the ordinary faults, not to the unreadable texts.
    Add(screen, "no contrast check: " + error);
    return;
  }
  // The set is used directly because Report would put the text in the other list.
  for (const Contrast_Check::Fault& f : faults)
    if (seen_.insert("contrast " + f.path + f.text).second)
      unreadable_.push_back(
          fmt::format("{}: text reads at {:.1f}:1 against what lies behind it at {}: \"{}\"",
                      screen, f.ratio, f.path, OneLine(f.text)));
}
