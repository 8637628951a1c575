/*
 * Plays a script against a game session that it starts itself. Run reads the whole file, sets up
 * the folders and the session and gives the steps in order to Make, which picks the method by the
 * verb. A method answers with an empty string when the step is done and otherwise with the reason,
 * and the first reason ends the run. Steps act by sending input or looking at the screen, and the
 * game moves on as they run frames. The outcome of each step goes to standard output as one JSON
 * object a line.
 */
#include "Script_Run.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "Contrast_Check.h"
#include "Game_Session.h"
#include "Play_Script.h"
#include "Step_Runner.h"
#include "battle/flow/Ingame_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "lobby/LoadingPop.h"
#include "tutorial/TutorialManager.h"

namespace {

constexpr double kUntilSeconds = 20.0;  // the longest `until` waits unless told
constexpr double kDragSeconds = 0.3;    // a drag's move unless told
constexpr int kMostTextsNamed = 6;      // texts listed when expect-text fails
constexpr int kHighestSpeed = 3;
constexpr std::chrono::seconds kSpinnerWait{15};  // the longest a press waits for the spinner

// Rounds to the nearest frame but never below one: with frames of 0.02 s, 0.3 s would be 15
// frames, and 0 s is still one.
int FramesFor(double seconds) {
  return std::max(1, static_cast<int>(std::lround(seconds / Game_Session::kFrameSeconds)));
}

std::string PathOf(const engine::Object* object) {
  return object ? Step_Runner::PathOf(*object) : std::string("nothing");
}

void Print(const nlohmann::json& line) {
  std::printf("%s\n", line.dump().c_str());
  // Flushed line by line, so a program that reads the pipe sees each step as it is done, and a
  // crash does not lose the steps before it.
  std::fflush(stdout);
}

// The active texts on `object` and below it, with the states their animators play.
void Texts(const engine::Object& object, std::vector<std::string>& out) {
  // An inactive object hides all that is below it, so the walk stops here.
  if (!object.ActiveInHierarchy()) return;
  for (std::string& text : Script_Target::TextsOf(object)) out.push_back(std::move(text));
  for (const engine::Object* child : object.Children()) Texts(*child, out);
}

}  // namespace

// The parser keeps references to the fields of `options` and fills them when it parses, so
// `options` must live until then.
CLI::App& Script_Run::AddTo(CLI::App& app, Options& options) {
  CLI::App& cmd = *app.add_subcommand("script", "Play a play script, one step a line");
  cmd.add_option("file", options.file, "The play script")->required()->check(CLI::ExistingFile);
  cmd.add_option("--seed", options.seed, "Seed of the world's randomness");
  cmd.add_option("--data-dir", options.data_dir, "Play in this data folder and keep it");
  cmd.add_option("--shots", options.shots, "Save the script's shots in this folder");
  cmd.add_option("--window", options.window, "The window's width and height in pixels")
      ->expected(2)
      ->check(CLI::Range(1, 8192));
  return cmd;
}

int Script_Run::Run(const Options& options) {
  const auto failed = [](int line, const std::string& why) {
    Print({{"result", "failed"}, {"line", line}, {"why", why}});
    return 1;
  };
  std::ifstream in(options.file);
  std::stringstream text;
  text << in.rdbuf();
  // The script is read before any folder is made or the game is started, so a mistake in its form
  // shows at once and leaves nothing behind.
  const Play_Script script = ReadPlayScript(text.str());
  if (!script.error.empty()) return failed(script.error_line, script.error);
  if (!Game_Session::MakeShotsFolder(options.shots)) return failed(0, "--shots: no folder");
  if (!options.data_dir.empty()) {
    // With an error code the call does not throw, and a folder that exists already is no error.
    std::error_code ec;
    std::filesystem::create_directories(options.data_dir, ec);
    if (ec) return failed(0, "--data-dir: " + ec.message());
  }
  // A size of zero stands for no window size asked for.
  const glm::vec2 window = options.window.size() == 2
                               ? glm::vec2(options.window[0], options.window[1])
                               : glm::vec2(0.0f);
  std::string error;
  auto session = Game_Session::Start({.seed = options.seed,
                                      .pictures = !options.shots.empty(),
                                      .folder = options.data_dir,
                                      .window = window},
                                     error);
  if (!session) return failed(0, "the game could not start: " + error);
  Step_Runner frames(*session, [](const std::string&) {});
  Script_Run run(*session, frames, options);
  for (const Play_Step& step : script.steps) {
    // A step's line is printed only after it succeeded, so the last one before a failure names the
    // last good step.
    const std::string why = run.Make(step);
    if (!why.empty()) return failed(step.line, why);
    Print({{"line", step.line},
           {"step", step.text},
           {"game_seconds", std::round(session->GameSeconds() * 100.0) / 100.0}});
  }
  Print({{"result", "ok"}});
  return 0;
}

std::string Script_Run::Make(const Play_Step& step) {
  const std::string& verb = step.verb;
  const auto& w = step.words;
  if (verb == "record") {
    if (started_) return "a record is set before the start";
    // Only kept for now; the start step is given all of them together.
    records_.emplace_back(w[0], w[1]);
    return {};
  }
  if (verb == "start") {
    if (started_) return "the script has started already";
    started_ = true;
    return Script_Start::Begin(session_, frames_, step, records_);
  }
  if (!started_) return "the script has not started: its first step is start";
  if (verb == "tap" || verb == "hold") return Press(step);
  if (verb == "drag") return Drag(step);
  if (verb == "key") {
    // The reader accepts no key but escape, so the word is not looked at.
    session_.World().GetSystem<engine::Input>()->PushKey(engine::Key::kBack);
    frames_.Frame();
    frames_.Frame();
    return {};
  }
  if (verb == "wait") {
    // Reading a number without a test holds here and in the other steps because the reader refused
    // every script in which such a word is no number.
    Wait(*ScriptNumber(w[0]));
    return {};
  }
  if (verb == "until") return Until(w[0], w.size() > 1 ? *ScriptNumber(w[1]) : kUntilSeconds);
  if (verb == "expect" || verb == "expect-count") return Expect(step);
  if (verb == "expect-text") return ExpectText(w[0], w[1]);
  if (verb == "souls" || verb == "speed") return Developer(step);
  if (verb == "shot") return Shot(w[0]);
  if (verb == "readable") return Readable();
  // Reached only when a verb is in the reader's table but has no branch above.
  return "there is no step " + verb;
}

// Finds the target and makes sure that a press at its point would land on it; otherwise `why`
// tells what is in the way. It may run frames while it waits.
std::optional<Script_Match> Script_Run::Reachable(const std::string& target, std::string& why) {
  // The wait spinner that covers the screen while a save or a request is answered goes by
  // itself, and a player waits for it; on a busy machine the answer can take a while of real
  // time, so a press it covers waits for it too (by the clock, since game time runs on).
  const auto started = std::chrono::steady_clock::now();
  // The target is looked up anew in each round, since a frame may have moved or removed it.
  for (;;) {
    const auto match = Script_Target::One(session_, target, why);
    if (!match) return std::nullopt;
    engine::Object* under = session_.Under(match->at);
    // An object below the target counts as the target, such as a picture lying on a button.
    if (under && (under == match->object || under->IsChildOf(*match->object))) return match;
    // A piece of the field that takes no press of its own (a tile, the lesson's dark layer) is
    // pressed when nothing else takes the press there.
    const bool field_piece = !match->object->GetComponent<engine::RectTransform>() &&
                             !match->object->GetComponentInChildren<engine::PointerTarget>(true);
    if (field_piece && !under) return match;
    const engine::Object* spinner =
        LoadingPop::inst ? LoadingPop::inst->Waitting_Pop.Get() : nullptr;
    const bool spinning = under && spinner && (under == spinner || under->IsChildOf(*spinner));
    if (spinning && std::chrono::steady_clock::now() - started < kSpinnerWait) {
      frames_.Frame();
      // The pause gives the answer real time to arrive; without it the loop would race through
      // game time.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      continue;
    }
    why = fmt::format("{} cannot be pressed: a press at ({:.0f}, {:.0f}) reaches {}", target,
                      match->at.x, match->at.y, PathOf(under));
    return std::nullopt;
  }
}

std::string Script_Run::Press(const Play_Step& step) {
  std::string why;
  const auto match = Reachable(step.words[0], why);
  if (!match) return why;
  // Down and up fall in different frames, so the game sees the finger down for at least one; a
  // hold adds its time between them. The finger lifts where it went down, even if the target has
  // moved.
  session_.PointerDown(match->at);
  frames_.Frame();
  if (step.verb == "hold") Wait(*ScriptNumber(step.words[1]));
  session_.PointerUp(match->at);
  frames_.Frame();
  return {};
}

std::string Script_Run::Drag(const Play_Step& step) {
  // Each end is a target's centre or a point x,y of the canvas. A drag may start at a point, as
  // in the gap between two rows of a list, where no target is.
  std::string why;
  // A word with a comma is always read as a point and never looked up as a target. The reason for
  // a failure goes to `why` of the outer method.
  const auto end = [&](const std::string& word) -> std::optional<glm::vec2> {
    if (const size_t comma = word.find(','); comma != std::string::npos) {
      const auto x = ScriptNumber(word.substr(0, comma)), y = ScriptNumber(word.substr(comma + 1));
      if (!x || !y) {
        why = fmt::format("{} is no point x,y of the canvas", word);
        return std::nullopt;
      }
      return CanvasPoint({static_cast<float>(*x), static_cast<float>(*y)});
    }
    const auto match = Reachable(word, why);
    return match ? std::optional<glm::vec2>(match->at) : std::nullopt;
  };
  // Both ends are settled before the finger goes down, so a failure at either leaves no press
  // behind.
  const auto start = end(step.words[0]);
  if (!start) return why;
  const auto finish = end(step.words[1]);
  if (!finish) return why;
  const glm::vec2 from = *start, to = *finish;
  // The finger goes down, moves in even steps for the time asked and lifts with its last move,
  // as a window reports a hand that lets go while moving; a slow drag is the same with more
  // time, and a drag of 0 s moves and lifts in the frame after the press.
  const double seconds = step.words.size() > 2 ? *ScriptNumber(step.words[2]) : kDragSeconds;
  // At least 1, so the loop below always sends the lift, and the division by `moves` is sound.
  const int moves = FramesFor(seconds);
  session_.PointerDown(from);
  frames_.Frame();
  for (int i = 1; i <= moves; ++i) {
    session_.PointerMove(from + (to - from) * (static_cast<float>(i) / moves));
    if (i == moves) session_.PointerUp(to);
    frames_.Frame();
  }
  return {};
}

// Looks before it runs a frame, so a target that is there already passes at once, even with a time
// of 0.
std::string Script_Run::Until(const std::string& target, double seconds) {
  const double until = session_.GameSeconds() + seconds;
  // Frames are counted beside the game's clock, so the wait ends even if that clock stands still.
  for (int frames = 0, most = FramesFor(seconds);; ++frames) {
    std::string why;
    if (Script_Target::One(session_, target, why)) return {};
    if (session_.GameSeconds() > until || frames > most)
      return fmt::format("{} did not show within {:g} s", target, seconds);
    frames_.Frame();
  }
}

std::string Script_Run::Expect(const Play_Step& step) {
  const std::string& target = step.words[0];
  const size_t count = Script_Target::All(session_, target).size();
  if (step.verb == "expect-count") {
    // The reader lets no negative number through, so the cast cannot wrap; 0 asks that nothing
    // matches.
    const auto wanted = static_cast<size_t>(*ScriptNumber(step.words[1]));
    return count == wanted ? "" : fmt::format("{} of {} on screen, not {}", count, target, wanted);
  }
  std::string why;
  const bool shown = Script_Target::One(session_, target, why).has_value();
  if (step.words[1] == "shown") return shown ? "" : why;
  return shown ? fmt::format("{} is on screen", target) : "";
}

std::string Script_Run::ExpectText(const std::string& target, const std::string& text) {
  std::vector<Script_Match> matches;
  // A target with # names one match out of several, so only that one is searched; otherwise the
  // texts of all matches are, and one that holds the words is enough.
  if (target.find('#') != std::string::npos) {
    std::string why;
    const auto one = Script_Target::One(session_, target, why);
    if (!one) return why;
    matches.push_back(*one);
  } else {
    matches = Script_Target::All(session_, target);
  }
  if (matches.empty()) return fmt::format("there is no {} on screen", target);
  std::vector<std::string> texts;
  for (const Script_Match& match : matches) Texts(*match.object, texts);
  for (const std::string& shown : texts)
    if (shown.find(text) != std::string::npos) return {};
  // Names the first few texts found, in the order of the tree, as a hint to what the screen shows
  // instead.
  std::string seen;
  for (size_t i = 0; i < texts.size() && i < kMostTextsNamed; ++i)
    seen += (i ? ", \"" : "\"") + texts[i] + "\"";
  return fmt::format("no text of {} holds \"{}\" (it shows {})", target, text,
                     seen.empty() ? "no text" : seen);
}

// The developers' aids: set the souls, set the speed.
std::string Script_Run::Developer(const Play_Step& step) {
  // A fraction is cut off, so 2.5 counts as 2.
  const int value = static_cast<int>(*ScriptNumber(step.words[0]));
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub) return step.verb + " needs a battle";
  if (step.verb == "souls") {
    // The hub takes a change and not a total, so the difference is passed: to reach 100 from 30 it
    // is 70, and from 150 it is -50.
    hub->AddGold(value - hub->Ingame_Gold);
  } else if (value > kHighestSpeed) {
    return fmt::format("the speeds are 0 to {}", kHighestSpeed);
  } else if (Ingame_Manager* battle = Ingame_Manager::inst.Get()) {
    // The lesson is asked only when there is no battle manager.
    battle->SetGameSpeed(static_cast<GAMESPEED>(value));
  } else if (TutorialManager* lesson = TutorialManager::Instance.Get()) {
    lesson->SetGameSpeed(value);
  }
  frames_.Frame();
  return {};
}

std::string Script_Run::Shot(const std::string& file) {
  // Without a shots folder the step passes and does nothing, so one script serves runs with and
  // without pictures.
  if (options_.shots.empty()) return {};
  // A name that starts with a slash would replace the folder when the two are joined, and `..`
  // would lead out of it.
  if (file.find("..") != std::string::npos || file.find('/') != std::string::npos)
    return fmt::format("a shot is a file name in the shots folder, not {}", file);
  std::string error;
  if (!session_.Shot(options_.shots / file, error)) return "the shot failed: " + error;
  return {};
}

// Gathers all the faults into one reason, parted by semicolons, so that a single run names each
// text to mend; with no fault the reason stays empty and the step passes.
std::string Script_Run::Readable() {
  std::vector<Contrast_Check::Fault> faults;
  std::string error;
  if (!Contrast_Check::Look(session_, faults, error)) return "no contrast check: " + error;
  std::string why;
  for (const Contrast_Check::Fault& f : faults)
    why += fmt::format("{}\"{}\" at {} reads at {:.1f}:1", why.empty() ? "" : "; ", f.text, f.path,
                       f.ratio);
  return why;
}

// A script counts from the canvas's top left corner with y downwards, the canvas from its centre
// with y upwards. On a canvas of 1280x720, (0, 0) becomes (-640, 360) and (640, 360) becomes (0,
// 0). With no canvas the point is taken as it is.
glm::vec2 Script_Run::CanvasPoint(glm::vec2 canvas_pixels) {
  engine::Canvas* canvas = session_.Ui().TopCanvas();
  if (!canvas) return canvas_pixels;
  const glm::vec2 size = canvas->Size();
  return canvas->CanvasToWindowPoint(
      {canvas_pixels.x - size.x * 0.5f, size.y * 0.5f - canvas_pixels.y});
}

// Ends at the game time asked for or after the frames that should make it up, whichever comes
// first, so a clock that stands still cannot hold it. A wait of 0 runs no frame.
void Script_Run::Wait(double seconds) {
  const double until = session_.GameSeconds() + seconds;
  for (int frames = 0, most = FramesFor(seconds); session_.GameSeconds() < until && frames < most;
       ++frames)
    frames_.Frame();
}
