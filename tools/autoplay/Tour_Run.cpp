/*
 * Plays the title visits and then the lobby visits on one game session, and turns what it finds
 * into printed lines and an exit code. Run readies the folder, the session and the preferences,
 * then hands each visit to Tour, which makes the steps through its Step_Runner and has the screen
 * examined. Step faults and screen faults gather in the same Screen_Check, which Run reads at the
 * end. The visits share one game, so each starts on whatever screen the one before it left, and
 * their order matters.
 */
#include "Tour_Run.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <glm/glm.hpp>
#include <map>

#include "Game_Session.h"
#include "Screen_Check.h"
#include "Step_Runner.h"
#include "Tour_Visit.h"
#include "app/scenes/SceneList.h"
#include "battle/flow/Ingame_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "platform/HttpSystem.h"
#include "platform/Preferences.h"

namespace {

// The values stored under "LanguageType". The keys must match the names that --language accepts,
// since Run looks the choice up with at(), which throws on a missing key.
const std::map<std::string, int> kLanguages = {{"en", 0}, {"ko", 1}, {"ja", 2}, {"zh", 3}};

class Tour {
 public:
  // Session, check and options are held by reference and must outlive the tour. The fault handler
  // captures `this` and reads screen_ at the moment of the fault, so a fault is filed under the
  // visit then being made.
  Tour(Game_Session& session, Screen_Check& check, const Tour_Run::Options& options)
      : session_(session),
        check_(check),
        options_(options),
        runner_(session, [this](const std::string& fault) { check_.Add(screen_, fault); }) {}

  // Makes the visit and says whether it reached its screen.
  void Visit(const Tour_Visit& visit, bool lobby) {
    // Counted before the picture is named, so the first visit gives "01-title-sign-in.png".
    ++count_;
    screen_ = visit.name;
    // A failed step does not end the visit: the screen is still examined and pictured, and the way
    // back is still tried, so later visits have a chance to go on.
    const bool there = runner_.Steps(visit.there);
    runner_.Run(Tour_Run::kSettleSeconds);
    check_.Look(session_.World(), screen_);
    check_.LookAtContrast(session_, screen_);
    std::string error;
    const auto file = options_.out / fmt::format("{:02}-{}.png", count_, visit.name);
    if (!session_.Shot(file, error)) check_.Add(screen_, "no picture: " + error);
    if (options_.dump) runner_.Dump(screen_);
    const bool back = runner_.Steps(visit.back);
    // Without a way back nothing has moved since the look, so there is nothing to let settle.
    if (!visit.back.empty()) runner_.Run(Tour_Run::kSettleSeconds);
    // Checked only when every step worked, as a failed one has already been reported and may
    // itself leave a popup open. A visit that `stays` leaves its popup for the next visit to use.
    if (lobby && there && back && !visit.stays) CheckNothingOpen();
  }
  int Count() const { return count_; }

 private:
  void CheckNothingOpen() {
    const Main_Manager* hub = Main_Manager::inst.Get();
    if (!hub) {
      check_.Add(screen_, "the way back did not lead to the lobby");
      return;
    }
    for (int index = 0; index < lobby_popup::kCount; ++index)
      if (hub->PopupActive(index))
        check_.Add(screen_, fmt::format("lobby popup {} ({}) is still open after the way back",
                                        index, hub->Popup(index)->Name()));
  }

  Game_Session& session_;
  Screen_Check& check_;
  const Tour_Run::Options& options_;
  Step_Runner runner_;
  std::string screen_;
  int count_ = 0;
};

}  // namespace

CLI::App& Tour_Run::AddTo(CLI::App& app, Options& options) {
  CLI::App& cmd =
      *app.add_subcommand("tour", "Visit every screen of the title and the lobby by pointer");
  cmd.add_option("--out", options.out, "Save a picture of each screen in this folder")->required();
  cmd.add_option("--language", options.language, "en, ko, ja or zh")
      ->check(CLI::IsMember({"en", "ko", "ja", "zh"}));
  cmd.add_option("--only", options.only, "Stop after the visit of this name");
  cmd.add_flag("--dump", options.dump, "List the buttons that each screen offers");
  cmd.add_flag("--readable", options.readable,
               "Fail on a text that reads under 4.5:1 against what lies behind it");
  cmd.add_option("--seed", options.seed, "Seed of the world's randomness");
  cmd.add_option("--window", options.window, "The window's width and height in pixels")
      ->expected(2)
      ->check(CLI::Range(200, 4000));
  return cmd;
}

int Tour_Run::Run(const Options& options) {
  std::error_code ec;
  std::filesystem::create_directories(options.out, ec);
  if (ec) {
    std::fprintf(stderr, "--out: %s\n", ec.message().c_str());
    return 1;
  }
  // The pictures of an earlier tour go, so that every picture there is of this one.
  for (const auto& entry : std::filesystem::directory_iterator(options.out, ec)) {
    const std::string name = entry.path().filename().string();
    // Only names such as "07-shop.png" go; other files in the folder are kept. The size test comes
    // first, so that the three characters read after it exist.
    if (entry.path().extension() == ".png" && name.size() > 3 && std::isdigit(name[0]) &&
        std::isdigit(name[1]) && name[2] == '-')
      std::filesystem::remove(entry.path(), ec);
  }
  Screen_Check check;
  std::string error;
  // A window not given is passed on as 0 by 0; the command line admits either no value or two.
  const glm::vec2 window = options.window.size() == 2
                               ? glm::vec2(options.window[0], options.window[1])
                               : glm::vec2(0.0f, 0.0f);
  auto session =
      Game_Session::Start({.seed = options.seed, .pictures = true, .window = window}, error);
  if (!session) {
    std::fprintf(stderr, "the game could not start: %s\n", error.c_str());
    return 1;
  }
  // A device that has played the lesson before, in the chosen language.
  auto& preferences = platform::Preferences::Instance();
  preferences.SetInt("LanguageType", kLanguages.at(options.language));
  preferences.SetBool("TutorialPlay", true);
  preferences.Save();
  session->World().LoadScene(kTitleScene);

  Tour tour(*session, check, options);
  // Shared by both loops, so an --only that names a title visit skips the lobby too. An empty or
  // unknown name matches no visit, and the whole tour runs.
  bool stop = false;
  for (const Tour_Visit& visit : TitleVisits()) {
    if (stop) break;
    tour.Visit(visit, false);
    stop = visit.name == options.only;
  }
  for (const Tour_Visit& visit : LobbyVisits()) {
    if (stop) break;
    tour.Visit(visit, true);
    stop = visit.name == options.only;
  }
  for (const std::string& fault : check.Faults()) std::printf("FAULT %s\n", fault.c_str());
  for (const std::string& text : check.Unreadable()) std::printf("UNREADABLE %s\n", text.c_str());
  std::printf("%d screens visited in %s, %zu faults, %zu unreadable texts, pictures in %s\n",
              tour.Count(), options.language.c_str(), check.Faults().size(),
              check.Unreadable().size(), options.out.c_str());
  // Unreadable texts are printed either way but count towards the exit code only with --readable.
  const bool failed = !check.Faults().empty() || (options.readable && !check.Unreadable().empty());
  return failed ? 1 : 0;
}
