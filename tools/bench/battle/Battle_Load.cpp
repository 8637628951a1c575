#include "Battle_Load.h"

#include <algorithm>
#include <ctime>

#include "Game_Session.h"
#include "app/scenes/SceneList.h"
#include "battle/board/Bullet.h"
#include "battle/board/Map_PathCount.h"
#include "battle/board/Tile.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tile_Zone.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Sound_Object.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/Monster_Ctr.h"
#include "battle/units/Tower_Template.h"
#include "core/records/Tower_Info.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/World.h"

namespace {

constexpr int kSettleFrames = 10;          // the scene starts before the crowd comes
constexpr int kUnbreakableHp = 100000000;  // monsters that no shot kills in a run
constexpr float kExtraShotAttack = 1.0f;
constexpr int kEntryFrames = 60;         // the crowd enters over about this many frames
constexpr float kOverlapOffset = 0.25f;  // units beyond the board's tiles stand beside others

}  // namespace

std::unique_ptr<Battle_Load> Battle_Load::Start(const Size& size, std::string& error) {
  std::unique_ptr<Battle_Load> load(new Battle_Load());
  load->size_ = size;
  load->session_ = Game_Session::Start({.seed = 1}, error);
  if (!load->session_) return nullptr;
  engine::World& world = load->session_->World();
  if (!EnterStageDirectly(world, 1, 1, {}) || !Ingame_Manager::inst) {
    error = "stage 1-1 did not start";
    return nullptr;
  }
  Game_Sounds().WaitForBackground();  // start-up work, which a frame would otherwise wait for
  for (int i = 0; i < kSettleFrames; ++i) load->session_->Step();
  Ingame_Manager& hub = *Ingame_Manager::inst;
  // No start buff, no countdown, no waves: the bench brings its own crowd.
  hub.Popup_List[Ingame_Manager::kPopStartBuff]->SetActive(false);
  hub.Goal->bInvincible = true;
  hub.bStartWave = true;
  hub.SetGameSpeed(static_cast<GAMESPEED>(size.speed));
  load->PlaceUnits();
  hub.Tower_Ctr->Start_Shot();
  load->Refill();
  return load;
}

Battle_Load::~Battle_Load() = default;

void Battle_Load::PlaceUnits() {
  Ingame_Manager& hub = *Ingame_Manager::inst;
  const Data_Manager& data = *Data_Manager::inst;
  const std::vector<int>& deck = *Player_Manager::inst->SelectedDeck();
  // The units' kinds, one per deck slot.
  std::vector<const core::Tower_Info*> kinds;
  if (size_.cards.empty()) {
    for (int type : deck) kinds.push_back(data.GetTower_Info(static_cast<Tower_Type>(type)));
  } else {
    for (int card : size_.cards)
      for (const auto& info : data.TowerInfo_List)
        if (info->Develop_Idx == card) kinds.push_back(info.get());
  }
  std::erase(kinds, nullptr);
  if (kinds.empty()) return;
  std::vector<std::pair<int, int>> tiles;
  for (size_t z = 0; z < hub.Tile_Ctr->TileZone_List.size(); ++z)
    for (const auto& tile : hub.Tile_Ctr->TileZone_List[z]->Tile_List)
      if (tile && !tile->Broken) tiles.emplace_back(static_cast<int>(z), tile->Index);
  for (int i = 0; i < size_.units; ++i) {
    const auto [zone, tile] = tiles[static_cast<size_t>(i) % tiles.size()];
    const int kind = i % static_cast<int>(kinds.size());
    const core::Tower_Info& info = *kinds[static_cast<size_t>(kind)];
    const int slot = kind % static_cast<int>(deck.size());
    glm::vec3 at = hub.Tile_Ctr->GetTilePos(zone, tile);
    at.x += kOverlapOffset * static_cast<float>(static_cast<size_t>(i) / tiles.size());
    hub.Tower_Ctr->CreateTower(at, zone, tile, info, info.Develop_Idx, 1 + i % 3, slot, false);
  }
}

void Battle_Load::Refill() {
  Ingame_Manager& hub = *Ingame_Manager::inst;
  Monster_Ctr& spawner = *hub.Monster_Ctr;
  const int routes = static_cast<int>(hub.Path_Ctr->MonsterPath_List.size());
  static constexpr Monster_Type kKinds[] = {
      Monster_Type::Monster_Normal, Monster_Type::Monster_Speed, Monster_Type::Monster_Slow};
  // They enter a few at a time, as a wave sends them, so the crowd spreads along the roads.
  const int entering = std::max(1, size_.monsters / kEntryFrames);
  for (int live = LiveMonsters(), n = 0; live < size_.monsters && n < entering; ++live, ++n) {
    const int k = next_route_++;
    spawner.LoadMonster(kKinds[k % 3], k % routes, {}, -1, kUnbreakableHp, true);
  }
  // The units' own shots count; the bench adds launches until the total is reached.
  std::vector<Monster*> targets;
  for (const auto& handle : spawner.listLiveMonsters)
    if (Monster* m = handle.Get(); m && m->Live) targets.push_back(m);
  if (targets.empty()) return;
  std::vector<Tower_Template*> shooters;
  for (const auto& handle : hub.Tower_Ctr->Tower_List)
    if (auto* unit = dynamic_cast<Tower_Template*>(handle.Get()); unit && unit->Pre_Bullet)
      shooters.push_back(unit);
  if (shooters.empty()) return;
  engine::World& world = session_->World();
  size_t next = 0;
  for (int flying = ProjectilesInFlight(); flying < size_.projectiles; ++flying, ++next) {
    Bullet* shot = nullptr;
    for (const auto& handle : extra_)
      if (Bullet* b = handle.Get(); b && !b->Use) {
        shot = b;
        break;
      }
    Tower_Template& owner = *shooters[next % shooters.size()];
    if (!shot) {
      engine::Object& made = world.Instantiate(owner.Pre_Bullet);
      made.SetParent(owner.Trans_Bullet ? owner.Trans_Bullet.Get() : &owner.object(), false);
      shot = made.GetComponent<Bullet>();
      if (!shot) return;
      shot->MyParents = &owner;
      shot->Init();
      extra_.emplace_back(shot);
    }
    shot->object().SetActive(true);
    shot->SetTarget(owner.object().Position(), *targets[next % targets.size()], kExtraShotAttack);
  }
}

double Battle_Load::TimedFrame() {
  // The game thread's own processor time: on a shared machine the wall clock also counts the
  // time other programs held the core.
  const auto now = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
  };
  const double start = now();
  session_->Step();
  return now() - start;
}

int Battle_Load::LiveMonsters() const {
  // Counted in the pools: a monster joins the live list only at its route's first waypoint.
  Monster_Ctr& spawner = *Ingame_Manager::inst->Monster_Ctr;
  int count = 0;
  for (Monster_Type kind :
       {Monster_Type::Monster_Normal, Monster_Type::Monster_Speed, Monster_Type::Monster_Slow})
    if (const auto* pool = spawner.Pool(kind))
      for (const auto& handle : *pool)
        if (const Monster* m = handle.Get(); m && m->Use) ++count;
  return count;
}

int Battle_Load::ProjectilesInFlight() const {
  int count = 0;
  for (engine::Component* c : session_->World().AllComponents())
    if (const auto* b = dynamic_cast<const Bullet*>(c); b && b->Use) ++count;
  return count;
}
