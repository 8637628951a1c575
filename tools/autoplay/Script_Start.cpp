/*
 * Brings the game to the point where a play script takes over, by setting fields on the game's
 * shared managers, loading scenes directly and running frames until the wanted scene is up. A
 * title start loads its scene and returns at once. The other starts share one path: reach the
 * lobby, name the player, apply the record fields, and then load the lobby, editor, league or
 * stage on top of that profile. That order matters, because each scene is meant to open on the
 * finished profile.
 */
#include "Script_Start.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Game_Session.h"
#include "League_Run.h"
#include "Play_Script.h"
#include "Stage_Player.h"
#include "Step_Runner.h"
#include "app/scenes/SceneList.h"
#include "battle/Battle_Hub.h"
#include "battle/board/Stage_Source.h"
#include "battle/board/tools/Map_Editor.h"
#include "battle/board/tools/Tool_Manager.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"

namespace {

constexpr const char* kPlayerName = "Autoplay";
constexpr double kSceneSeconds = 60.0;  // game seconds a scene may take to come
constexpr double kSettleSeconds = 1.0;  // popups scale in, pages slide

// A word that is no number becomes -1 instead of being dropped, so the count stays right and the
// range checks on stage and level refuse it: "3,x" gives {3, -1}. Fractions are cut, so "2.7"
// counts as 2.
std::vector<int> Numbers(const std::string& list) {
  std::vector<int> numbers;
  std::stringstream in(list);
  for (std::string word; std::getline(in, word, ',');) {
    const auto n = ScriptNumber(word);
    numbers.push_back(n ? static_cast<int>(*n) : -1);
  }
  return numbers;
}

// The limit runs on game time, not on a number of frames. The condition is tested before the first
// frame and before the clock, so one that already holds costs no frame, and one that comes true in
// the last frame still counts.
bool StepUntil(Step_Runner& frames, Game_Session& session, const auto& done) {
  const double until = session.GameSeconds() + kSceneSeconds;
  while (!done()) {
    if (session.GameSeconds() > until) return false;
    frames.Frame();
  }
  return true;
}

// The signed-in guest gets a name, so that the lobby asks for none.
void Name(Step_Runner& frames) {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  player->UserName = kPlayerName;
  player->ChangeUserName = true;
  if (DBHelper* saves = DBHelper::inst.Get()) saves->ChangeUserName();
  // The lobby is already up when the name is set, so its popup asking for one may be open and has
  // to be closed here.
  if (Main_Manager* lobby = Main_Manager::inst.Get())
    lobby->HidePopup(lobby_popup::kNickname, false);
  frames.Frame();
}

}  // namespace

std::string Script_Start::Begin(Game_Session& session, Step_Runner& frames, const Play_Step& step,
                                const Records& records) {
  engine::World& world = session.World();
  const std::string& where = step.words[0];
  if (where == "title") {
    // This branch returns before the lobby is reached, so there is no player yet whose record
    // could take the fields.
    if (!records.empty()) return "a record needs a signed-in player: start lobby, stage or league";
    world.LoadScene(kTitleScene);
    frames.Frame();
    return {};
  }
  if (!League_Run::ReachLobby(session)) return "the game did not reach the lobby";
  Name(frames);
  // Runs ahead of the branches below, so that lobby, editor, league and stage all start from the
  // changed record, and a bad field stops the start before any of their scenes is loaded.
  if (std::string problem = SetRecords(frames, records); !problem.empty()) return problem;
  if (where == "lobby") {
    // The lobby is built anew from the record as it now stands, name included.
    world.LoadScene(kLobbyScene);
    if (!StepUntil(frames, session, [] { return Main_Manager::inst.Get() != nullptr; }))
      return "the lobby did not come back";
    League_Run::TakeLobbyAnnouncements(session);
    frames.Run(kSettleSeconds);
    return {};
  }
  if (where == "editor") return EnterEditor(session, frames, step);
  if (where == "league") {
    League_Run::Options league;
    league.map = static_cast<int>(*ScriptNumber(step.words[1]));
    if (league.map < 1 || league.map > 3) return "there are league parts 1 to 3";
    return League_Run::Enter(session, league);
  }
  // Every word not matched above ends here and is taken as a stage start, so a new kind of start
  // needs its branch before this line.
  return EnterStage(session, frames, step);
}

// All changes go into a JSON copy of the record and reach the player only after the loop. One bad
// field therefore leaves the profile as it was, even if earlier fields were fine. If a path is
// given twice, the later value wins.
std::string Script_Start::SetRecords(Step_Runner& frames, const Records& records) {
  if (records.empty()) return {};
  Player_Manager* player = Player_Manager::inst.Get();
  Firebase_Manager* store = Firebase_Manager::inst.Get();
  if (!player || !store) return "there is no profile to set";
  nlohmann::json record = player->ToStoredRecord();
  for (const auto& [path, text] : records) {
    const std::string pointer_text = path.front() == '/' ? path : "/" + path;
    // Parsing without exceptions marks bad text as discarded. Text values need their JSON quotes:
    // "abc" in quotes is a value, a bare abc is refused.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return fmt::format("record {}: {} is no JSON value", path, text);
    try {
      const nlohmann::json::json_pointer pointer(pointer_text);
      // Writing through a JSON pointer creates members that are missing, so without this check a
      // mistyped path would add a new field and report success. A malformed pointer throws and is
      // reported by the catch below.
      if (!record.contains(pointer)) return fmt::format("the record has no field {}", path);
      record[pointer] = std::move(value);
    } catch (const nlohmann::json::exception& e) {
      return fmt::format("record {}: {}", path, e.what());
    }
  }
  // Read back as a sign-in reads a stored record, then stored whole.
  player->SetUserInfo(record, std::nullopt);
  store->SaveUserData();
  // Storing needs frames to go on, at most 3600 of them. The loop ends either when the store is
  // done or when the frames run out, and the check after it tells the two apart.
  for (int frame = 0; store->IsWaiting() && frame < 60 * 60; ++frame) frames.Frame();
  if (store->IsWaiting()) return "the record was not stored";
  return {};
}

std::string Script_Start::EnterEditor(Game_Session& session, Step_Runner& frames,
                                      const Play_Step& step) {
  int part = 0;
  int stage = 0;
  std::string error;
  if (!ParseEditedStage({step.words.begin() + 1, step.words.end()}, part, stage, error))
    return error;
  const Stage_Layout where = EmptyLayout(part, stage);
  // Saves go into the session's throw-away folder.
  const std::filesystem::path out = session.DataFolder() / "map-staging";
  // The order for the editor is a static that must be filled before the scene loads. Play runs
  // long after this function has returned, so it holds part, stage and folder by value; the
  // session is held by reference and has to outlive the editor.
  Map_Editor::Next = {.Part = part,
                      .Stage = stage,
                      .From = {},
                      .Tables_Out = out / LayoutFolder(where),
                      .Layout_Out = out / std::filesystem::path(LayoutFilePath(where)).filename(),
                      .Play = [&session, part, stage,
                               folder = LayoutFolder(where)](const std::filesystem::path& tables) {
                        // The battle of this stage, from the tables just saved.
                        Stage_Tables::ReadStageFrom(folder, tables);
                        Data_Manager* data = Data_Manager::inst.Get();
                        // A part without a battle scene has a negative scene number, and the play
                        // button then does nothing more.
                        if (!data || StoryBattleScene(part) < 0) return;
                        data->Select_Part = part;
                        data->Select_Stage = stage;
                        data->Game_Mode = StageMode(stage);
                        if (Player_Manager* player = Player_Manager::inst.Get())
                          player->SelectPart = part;
                        session.World().LoadScene(StoryBattleScene(part));
                      }};
  session.World().LoadScene(kMapEditorScene);
  if (!StepUntil(frames, session, [] { return Tool_Manager::inst.Get() != nullptr; }))
    return "the map editor did not open";
  frames.Run(kSettleSeconds);
  return {};
}

std::string Script_Start::EnterStage(Game_Session& session, Step_Runner& frames,
                                     const Play_Step& step) {
  // "3-7" becomes "3,7" and then {3, 7}. Text with more or fewer numbers, such as "3-7-1", fails
  // the size check below.
  const std::vector<int> stage = [&] {
    std::string list = step.words[1];
    std::replace(list.begin(), list.end(), '-', ',');
    return Numbers(list);
  }();
  // A wrong count and an unknown part both give -1, and testing that first keeps stage[1] from
  // being read when there are not two numbers.
  const int scene = stage.size() == 2 ? StoryBattleScene(stage[0]) : -1;
  if (scene < 0 || stage[1] < 1 || stage[1] > 15) return "there is no stage " + step.words[1];
  int level = 1;
  std::vector<int> deck;
  // Options are read in pairs of name and value after the stage. When one is repeated, the last
  // value holds.
  for (size_t i = 2; i + 1 < step.words.size(); i += 2) {
    if (step.words[i] == "--level") level = Numbers(step.words[i + 1]).front();
    if (step.words[i] == "--deck") deck = Numbers(step.words[i + 1]);
  }
  if (level < 1 || level > 15) return "--level: cards have levels 1 to 15";
  if (!deck.empty() && deck.size() != 5) return "--deck: a deck has five cards";
  if (std::string problem = Stage_Player::UseCards(level, deck); !problem.empty()) return problem;
  Data_Manager* data = Data_Manager::inst.Get();
  Player_Manager* player = Player_Manager::inst.Get();
  if (!data || !player) return "there is no profile";
  // LoadScene is told only the scene, so part, stage and mode travel through these shared fields
  // and must be set before the load.
  data->Select_Part = stage[0];
  data->Select_Stage = stage[1];
  data->Game_Mode = StageMode(stage[1]);
  player->SelectPart = stage[0];
  session.World().LoadScene(scene);
  // The scene number alone does not show that the battle's hub exists, so both are awaited.
  if (!StepUntil(frames, session,
                 [&] { return session.World().ActiveScene() == scene && Battle_Hub::Current(); }))
    return "the battle did not start";
  frames.Frame();
  return {};
}
