#pragma once
// `morvandel-autoplay script FILE`: the real game, headless on the virtual clock, played by a
// play script (Play_Script.h) through the input queue that the window's mouse fills. It prints
// one JSON line per step and ends with {"result":"ok"} or
// {"result":"failed","line":N,"why":"..."}, exit code 0 or 1. A tap or drag whose press, at
// the target's centre on screen, would reach some other object fails and names that object:
// what no finger can press is a finding.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Script_Start.h"
#include "Script_Target.h"

namespace CLI {
class App;
}
class Game_Session;
class Step_Runner;
struct Play_Step;

class Script_Run {
 public:
  struct Options {
    std::filesystem::path file;
    uint64_t seed = 1;
    std::filesystem::path data_dir;  // kept afterwards; empty: a fresh folder, removed after
    std::filesystem::path shots;     // where `shot` saves; empty: shots are skipped
    std::vector<int> window;         // width and height in pixels; empty: the canvas size
  };

  static CLI::App& AddTo(CLI::App& app, Options& options);
  static int Run(const Options& options);

 private:
  Script_Run(Game_Session& session, Step_Runner& frames, const Options& options)
      : session_(session), frames_(frames), options_(options) {}

  // Makes one step; a message on failure, empty on success.
  std::string Make(const Play_Step& step);
  std::string Press(const Play_Step& step);
  std::string Drag(const Play_Step& step);
  std::string Until(const std::string& target, double seconds);
  std::string Expect(const Play_Step& step);
  std::string ExpectText(const std::string& target, const std::string& text);
  std::string Developer(const Play_Step& step);
  std::string Shot(const std::string& file);
  std::string Readable();

  // The match of `target` if a press at its centre reaches it; empty with `why` set naming
  // what the press would reach instead.
  std::optional<Script_Match> Reachable(const std::string& target, std::string& why);
  // A point of the canvas, in canvas pixels from its top-left, in window pixels.
  glm::vec2 CanvasPoint(glm::vec2 canvas_pixels);
  // Frames for `seconds` of game time, or as many frames of real time when the game runs
  // slower (paused, a popup that stops time).
  void Wait(double seconds);

  Game_Session& session_;
  Step_Runner& frames_;
  const Options& options_;
  Script_Start::Records records_;
  bool started_ = false;
};
