#pragma once
// What a player would call broken on a screen, found by looking at the world instead of the
// pixels: a text key drawn as it stands (or the table's "Invalid word ID"), a text that does not
// fit its box even at the smallest size, and a picture that the game asked for and the art
// store does not have; and, from the pixels, a text that does not stand apart from what lies
// behind it (Contrast_Check.h). Each fault is reported once, with the screen it was first seen
// on.

#include <memory>
#include <set>
#include <string>
#include <vector>

class Game_Session;
namespace engine {
class World;
}

class Screen_Check {
 public:
  Screen_Check();
  ~Screen_Check();
  Screen_Check(const Screen_Check&) = delete;
  Screen_Check& operator=(const Screen_Check&) = delete;

  // Looks at every text that is shown now and at the art requests since the last look.
  void Look(engine::World& world, const std::string& screen);
  // Looks at the contrast of every text in the frame drawn now; only in a run that draws. What
  // it finds is kept apart from the other faults (Unreadable), once per text.
  void LookAtContrast(Game_Session& session, const std::string& screen);
  // Also a fault of `screen`, found by the caller (a button out of reach, a popup that stayed).
  void Add(const std::string& screen, const std::string& fault);

  const std::vector<std::string>& Faults() const { return faults_; }
  const std::vector<std::string>& Unreadable() const { return unreadable_; }

 private:
  class Log_Watch;
  void Report(const std::string& key, const std::string& screen, const std::string& fault);

  std::shared_ptr<Log_Watch> log_watch_;
  std::set<std::string> seen_;
  std::vector<std::string> faults_;
  std::vector<std::string> unreadable_;
};
