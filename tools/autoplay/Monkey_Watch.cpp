#include "Monkey_Watch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "Game_Session.h"
#include "app/scenes/SceneList.h"
#include "cards/BoxOpen_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Package_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/Firebase_Manager.h"
#include "platform/HttpSystem.h"
#include "server/Store.h"
#include "server/TreePath.h"

namespace {

using nlohmann::json;

class Fnv {
 public:
  void Add(std::string_view text) {
    for (const unsigned char c : text) hash_ = (hash_ ^ c) * 1099511628211ull;
    hash_ = (hash_ ^ 0xff) * 1099511628211ull;
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 1469598103934665603ull;
};

void Print(const engine::Object& object, Fnv& fnv) {
  if (!object.ActiveInHierarchy()) return;
  fnv.Add(object.Name());
  if (const auto* text = object.GetComponent<engine::Text>()) fnv.Add(text->GetText());
  if (const auto* button = object.GetComponent<engine::Button>())
    fnv.Add(button->interactable ? "on" : "off");
  for (const engine::Object* child : object.Children()) Print(*child, fnv);
}

// The leaves where `a` and `b` differ, as paths, at most `limit` of them.
void Differences(const json& a, const json& b, const std::string& path,
                 std::vector<std::string>& out, size_t limit) {
  if (out.size() >= limit) return;
  if (a.is_object() && b.is_object()) {
    for (const auto& [key, value] : a.items())
      Differences(value, b.contains(key) ? b[key] : json(), path + "/" + key, out, limit);
    for (const auto& [key, value] : b.items())
      if (!a.contains(key)) Differences(json(), value, path + "/" + key, out, limit);
    return;
  }
  if (a.is_array() && b.is_array() && a.size() == b.size()) {
    for (size_t i = 0; i < a.size(); ++i)
      Differences(a[i], b[i], fmt::format("{}/{}", path, i), out, limit);
    return;
  }
  if (a != b) out.push_back(fmt::format("{}: client {} stored {}", path, a.dump(), b.dump()));
}

// Takes out of both forms what the client keeps differently from the stored record on purpose.
void Overlook(json& client, json& server) {
  // Fields that the loader never reads: the client keeps its own values of them in memory.
  for (const char* key : {"UserID", "NewStageState", "ConnectLogin", "First_Pay", "StageFailed",
                          "Total_Star", "Time_LastLoginTime", "Pack_Weight"}) {
    client.erase(key);
    server.erase(key);
  }
  // The service stamps a claimed login reward with its own clock, which the autoplayer's
  // virtual clock runs ahead of.
  client.erase("DailyReward_Time");
  server.erase("DailyReward_Time");
  // A new login calendar starts the player at day one in memory; the service does the same at
  // the next claim.
  if (client.value("DailyReward_Type", 0) != server.value("DailyReward_Type", 0))
    for (const char* key : {"DailyReward_Type", "DailyReward_index", "DailyReward_Index"}) {
      client.erase(key);
      server.erase(key);
    }
}

}  // namespace

Monkey_Watch::Monkey_Watch(Game_Session& session) : session_(session) {
  std::string error;
  store_ = server::Store::Open(session.DataFolder() / "server" / "morvandel.db", &error);
  changed_at_ = session.GameSeconds();
}

Monkey_Watch::~Monkey_Watch() = default;

std::optional<std::string> Monkey_Watch::Look() {
  if (auto fault = NegativeBalance()) return fault;
  if (auto fault = ProfileDiffers()) return fault;
  return Stuck();
}

uint64_t Monkey_Watch::ScreenPrint() const {
  Fnv fnv;
  for (const engine::Object* root : session_.World().Roots()) Print(*root, fnv);
  return fnv.Value();
}

std::string Monkey_Watch::ScreenName() const {
  std::string name = fmt::format("scene {}", session_.World().ActiveScene());
  if (const Main_Manager* hub = Main_Manager::inst.Get())
    for (int index = 0; index < lobby_popup::kCount; ++index)
      if (hub->PopupActive(index))
        if (const engine::Object* popup = hub->Popup(index)) name += ", " + popup->Name();
  if (const Firebase_Manager* online = Firebase_Manager::inst.Get())
    name += fmt::format(", {} requests unanswered", online->PendingRequests());
  if (const LoadingPop* overlay = LoadingPop::inst.Get()) {
    if (overlay->Waitting_Pop && overlay->Waitting_Pop->ActiveInHierarchy())
      name += ", wait spinner shown from " + overlay->WaitRaiser();
    if (overlay->LoadingPanel && overlay->LoadingPanel->ActiveInHierarchy())
      name += ", loading panel";
  }
  return name;
}

std::optional<std::string> Monkey_Watch::Stuck() {
  const uint64_t print = ScreenPrint();
  const double now = session_.GameSeconds();
  if (print != print_) {
    print_ = print;
    changed_at_ = now;
  }
  still_ = now - changed_at_;
  if (now - changed_at_ < kStuckSeconds) return std::nullopt;
  // What the screen says, so that the report tells which screen it was.
  std::vector<engine::Text*> texts;
  for (engine::Object* root : session_.World().Roots()) root->GetComponentsInChildren(texts);
  std::string shown;
  for (const engine::Text* text : texts)
    if (!text->GetText().empty() && shown.size() < 300) shown += " \"" + text->GetText() + "\"";
  return fmt::format(
      "no way out: {} showed the same for {:.0f} s of presses, back keys and waits; it reads{}",
      ScreenName(), now - changed_at_, shown);
}

std::optional<std::string> Monkey_Watch::NegativeBalance() const {
  const Player_Manager* p = Player_Manager::inst.Get();
  if (!p) return std::nullopt;
  const std::pair<const char*, int> balances[] = {
      {"gold", p->Gold},
      {"dia", p->Dia},
      {"energy", p->Energy},
      {"soul pieces", p->SoulPiece},
      {"gold keys", p->BoxKey.Key_Gold},
      {"dia keys", p->BoxKey.Key_Dia},
      {"soul keys", p->BoxKey.Key_Soul},
      {"ghost keys", p->BoxKey.Key_Gost},
      {"human keys", p->BoxKey.Key_Human},
      {"animal keys", p->BoxKey.Key_Animal},
      {"fairy keys", p->BoxKey.Key_Fairy},
      {"machine keys", p->BoxKey.Key_Machine},
  };
  for (const auto& [what, amount] : balances)
    if (amount < 0) return fmt::format("negative balance: {} {}", what, amount);
  for (size_t card = 0; card < p->UserCard.size(); ++card)
    if (p->UserCard[card].Count < 0 || p->UserCard[card].Level < 0)
      return fmt::format("negative balance: card {} count {} level {}", card,
                         p->UserCard[card].Count, p->UserCard[card].Level);
  return std::nullopt;
}

std::optional<std::string> Monkey_Watch::ProfileDiffers() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const Firebase_Manager* online = Firebase_Manager::inst.Get();
  const double now = session_.GameSeconds();
  const auto settled = [&] {
    if (!store_ || !player || !online || online->UserId().empty()) return false;
    // The title's sign-in loads or makes the record; from the next scene on the profile is it.
    if (player->UserID.Uid != online->UserId() || session_.World().ActiveScene() == kTitleScene)
      return false;
    if (online->IsWaiting() || online->PendingRequests() > 0) return false;
    // A box's copies reach the profile with its result sheet, once the show is over.
    if (const BoxOpen_Manager* box = BoxOpen_Manager::inst.Get();
        box && box->Box_Pop && box->Box_Pop->ActiveInHierarchy())
      return false;
    return platform::HttpSystem::Of(session_.World()).http().HeldAnswers() == 0;
  };
  if (!settled()) {
    differs_since_ = -1.0;
    return std::nullopt;
  }
  const auto path = server::ParseTreePath("User_Info/" + player->UserID.Uid);
  if (!path) return std::nullopt;
  const json stored = store_->Read(server::Instance::User, *path);
  if (!stored.is_object()) {
    differs_since_ = -1.0;
    return std::nullopt;
  }
  ++comparisons_;
  // The gold and dia of a purchase whose popup is still open are the player's already: the
  // popup adds them to the profile when it closes.
  core::UserRecord mine = *player;
  if (const Package_Manager* popup = Package_Manager::inst.Get()) {
    const auto owed = [](int held, int more) {
      return int(std::clamp<int64_t>(int64_t(held) + more, 0, INT32_MAX));
    };
    mine.Gold = owed(mine.Gold, popup->getGoldCount);
    mine.Dia = owed(mine.Dia, popup->getDiaCount);
  }
  // The stored record read over the client's own, so that only the fields it holds count.
  core::UserRecord as_stored = mine;
  from_json(stored, as_stored);
  json client, server;
  to_json(client, mine);
  to_json(server, as_stored);
  // A new league season that the client moved to and has not stored yet is kept in memory on
  // purpose until the season's reward is claimed.
  if (player->SeasonResetUnsaved) {
    client.erase("LeagueTimelabData");
    server.erase("LeagueTimelabData");
  }
  Overlook(client, server);
  std::vector<std::string> differences;
  Differences(client, server, "", differences, 4);
  if (differences.empty()) {
    differs_since_ = -1.0;
    return std::nullopt;
  }
  std::string text;
  for (const std::string& d : differences) text += (text.empty() ? "" : "; ") + d;
  if (differs_since_ < 0 || text != difference_) {
    differs_since_ = now;
    difference_ = text;
    return std::nullopt;
  }
  if (now - differs_since_ < kSettleSeconds) return std::nullopt;
  return fmt::format("the settled profile differs from the stored record ({}): {}", ScreenName(),
                     text);
}
