#pragma once
// Where a play script begins (its `start` step), with the fields its `record` steps set in the
// player's stored record. `title` is the first frame of a new device, which the script plays
// from; the others sign in a guest who has had the lesson, on the game's own server, and go
// to the lobby, to a story stage with the cards and deck asked for, into a league part, or
// into the map authoring scene on a stage.

#include <string>
#include <utility>
#include <vector>

struct Play_Step;
class Step_Runner;
class Game_Session;

class Script_Start {
 public:
  // A field of the stored record by its path ("Dia", "Stage_Star/0/Stars/3") and a JSON value.
  using Records = std::vector<std::pair<std::string, std::string>>;

  // Makes the start step; a message on failure, empty on success.
  static std::string Begin(Game_Session& session, Step_Runner& frames, const Play_Step& step,
                           const Records& records);

 private:
  static std::string SetRecords(Step_Runner& frames, const Records& records);
  static std::string EnterStage(Game_Session& session, Step_Runner& frames, const Play_Step& step);
  // The map authoring scene on a stage, saving into the session's folder; its play button
  // plays the saved stage.
  static std::string EnterEditor(Game_Session& session, Step_Runner& frames, const Play_Step& step);
};
