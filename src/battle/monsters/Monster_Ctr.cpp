/*
 * Keeps the battle's monsters in pools by kind, and a list of those alive. At the start it fills
 * the pools with inactive objects; the Load methods take the first member whose Use flag is clear,
 * or make one more when none is free, and then set its route. Loading does not enter a monster in
 * the live list: AddLiveMonster and RemoveLiveMonster keep that list and report its size to the
 * hub. For a restart, Init resets the pooled monsters and empties the list but keeps the pools.
 */
#include "battle/monsters/Monster_Ctr.h"

#include <algorithm>

#include "battle/Battle_Hub.h"
#include "battle/flow/BGM_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

// The parts whose splitting boss needs copy pools, and its template there.
constexpr int kSplitPartFirst = 3;
constexpr int kSplitPartSecond = 4;
constexpr int kFirstCopies = 2;
constexpr int kSecondCopies = 4;
constexpr float kFirstCopyScale = 1.3f;
constexpr float kSecondCopyScale = 1.0f;

}  // namespace

ENGINE_METHOD_TABLE(Monster_Ctr, engine::Component,
                    {"Gravity_UI_Off", &Monster_Ctr::Gravity_UI_Off})

Battle_Hub* Monster_Ctr::Hub() {
  return Battle_Hub::Current();
}

void Monster_Ctr::OnStart() {
  if (const Battle_Hub* hub = Hub()) Stage = hub->Rules().WaveStage();
  SetCreate_Monster();
}

std::vector<engine::Handle<Monster>>* Monster_Ctr::Pool(Monster_Type type) {
  switch (type) {
    case Monster_Type::Monster_Normal:
      return &NormalMonster_List;
    case Monster_Type::Monster_Speed:
      return &SpeedMonster_List;
    case Monster_Type::Monster_Slow:
      return &SlowMonster_List;
    case Monster_Type::Monster_MidBoss:
      return &MidBoss_List;
    case Monster_Type::Monster_Boss:
      return &Boss_List;
    default:
      return nullptr;
  }
}

void Monster_Ctr::AddToPool(Monster_Type type, Object_Template& make, engine::Object* parent,
                            float scale, int boss_index) {
  if (!make) return;
  engine::Object& body = world().Instantiate(make);
  body.SetPosition(object().Position());
  body.SetLocalScale(glm::vec3(scale));
  if (parent) body.SetParent(parent, true);
  body.SetActive(false);
  auto* monster = body.GetComponent<Monster>();
  if (!monster) {
    world().ReportError("a monster template made an object without a monster on it");
    world().Destroy(body);
    return;
  }
  monster->Use = false;
  monster->BossIndex = boss_index;
  monster->SetType(type);
  monster->SetMoveEndState(MoveEnd_State);
  Pool(type)->emplace_back(monster);
}

void Monster_Ctr::SetCreate_Monster() {
  const std::array<engine::Object*, 4> parents{Tr_Monster_Normal.Get(), Tr_Monster_Speed.Get(),
                                               Tr_Monster_Slow.Get(), Tr_Monster_MidBoss.Get()};
  for (int kind = 0; kind < 3; ++kind)
    for (int i = 0; i < kCommonPool; ++i)
      AddToPool(static_cast<Monster_Type>(kind), Pre_Monster[kind], parents[kind], kPoolScale, 0);
  for (int i = 0; i < kMidBossPool; ++i)
    AddToPool(Monster_Type::Monster_MidBoss, Pre_Monster[3], parents[3], kPoolScale, 0);
  for (int boss = 0; boss < kBossTemplates; ++boss)
    AddToPool(Monster_Type::Monster_Boss, Pre_BossMonster[boss], Tr_Monster_Boss.Get(), kPoolScale,
              boss);
  const Player_Manager* player = Player_Manager::inst.Get();
  const int part = player ? player->SelectPart : 0;
  if (part != kSplitPartFirst && part != kSplitPartSecond) return;
  // Part 3 splits template 0 and part 4 template 1; either adds two copies at scale 1.3 and four
  // at 1.0. Their own BossIndex values keep them apart from the full boss, so LoadBossMonster with
  // 0 or 1 never returns a copy.
  Object_Template& splitter = Pre_BossMonster[part == kSplitPartFirst ? 0 : 1];
  for (int i = 0; i < kFirstCopies; ++i)
    AddToPool(Monster_Type::Monster_Boss, splitter, Tr_Monster_Boss.Get(), kFirstCopyScale,
              kCopyPoolFirst);
  for (int i = 0; i < kSecondCopies; ++i)
    AddToPool(Monster_Type::Monster_Boss, splitter, Tr_Monster_Boss.Get(), kSecondCopyScale,
              kCopyPoolSecond);
}

Monster* Monster_Ctr::AddCreateMonster(Monster_Type type) {
  const int kind = static_cast<int>(type);
  if (kind < 0 || kind > 3) return nullptr;
  const std::array<engine::Object*, 4> parents{Tr_Monster_Normal.Get(), Tr_Monster_Speed.Get(),
                                               Tr_Monster_Slow.Get(), Tr_Monster_MidBoss.Get()};
  auto& pool = *Pool(type);
  // AddToPool returns nothing, so growth is the sign of success; without the check, back() could
  // give an older monster that is in use.
  const size_t before = pool.size();
  AddToPool(type, Pre_Monster[kind], parents[kind], kPoolScale, 0);
  return pool.size() > before ? pool.back().Get() : nullptr;
}

Monster* Monster_Ctr::AddCreateBossMonster(int idx) {
  // Copy indices are refused here, so the copy pools never grow: a third request for a scale 1.3
  // copy while two are in use gets null.
  if (idx < 0 || idx >= kBossTemplates) return nullptr;
  const size_t before = Boss_List.size();
  AddToPool(Monster_Type::Monster_Boss, Pre_BossMonster[idx], Tr_Monster_Boss.Get(), kPoolScale,
            idx);
  return Boss_List.size() > before ? Boss_List.back().Get() : nullptr;
}

Monster* Monster_Ctr::LoadMonster(Monster_Type type, int route, glm::vec3 pos, int pathidx, int hp,
                                  bool League) {
  auto* pool = Pool(type);
  if (!pool || type == Monster_Type::Monster_Boss) return nullptr;
  Monster* monster = nullptr;
  for (auto& member : *pool)
    if (member && !member->Use) {
      monster = member.Get();
      monster->object().SetActive(true);
      break;
    }
  if (!monster) monster = AddCreateMonster(type);
  if (!monster) return nullptr;
  // -1 asks for a fresh spawn on the route. Other values place the monster at pos, walking toward
  // that waypoint, and then hp and League are not used.
  if (pathidx == -1) {
    monster->SetMovePath(route, hp);
    // SetMovePath takes hp as a level, but in the league it is the health itself, so 500 makes all
    // three fields 500. This must come after SetMovePath, or the level's health would replace it.
    if (League) monster->Hp = monster->TotalHp = monster->CheckHp = static_cast<float>(hp);
  } else {
    // InScreen otherwise waits for the first waypoint; a normal monster put down mid-route can be
    // targeted at once.
    if (type == Monster_Type::Monster_Normal) monster->InScreen = true;
    monster->SetPath(route, pathidx);
    monster->object().SetPosition(pos);
  }
  return monster;
}

// The position and waypoint arguments are ignored: a boss is always sent through SetMovePath,
// never placed mid-route.
Monster* Monster_Ctr::LoadBossMonster(int idx, int route, glm::vec3, int, int hp, bool League) {
  Monster* boss = nullptr;
  for (auto& member : Boss_List)
    if (member && member->BossIndex == idx && !member->Use) {
      boss = member.Get();
      break;
    }
  if (!boss) boss = AddCreateBossMonster(idx);
  if (!boss) return nullptr;
  boss->object().SetActive(true);
  if (!League)
    if (BGM_Manager* music = BGM_Manager::inst.Get()) music->Play_Boss_BGM();
  boss->SetMovePath(route, hp);
  if (Battle_Hub* hub = Hub()) hub->SetBossInfo(boss->DVIdx);
  if (League) boss->Hp = boss->TotalHp = boss->CheckHp = static_cast<float>(hp);
  return boss;
}

void Monster_Ctr::CreateMonster_SelectPos(int, int path, int pathidx, glm::vec3 pos) {
  if (Monster* monster = LoadMonster(Monster_Type::Monster_Normal, path, pos, pathidx, 0, false))
    if (Battle_Hub* hub = Hub()) hub->AddLiveMonster(*monster);
}

void Monster_Ctr::Init() {
  // Stopped first so that no pending routine or delayed call of this component runs on into the
  // reset battle.
  StopAllRoutines();
  CancelInvoke();
  for (auto* pool :
       {&NormalMonster_List, &SpeedMonster_List, &SlowMonster_List, &MidBoss_List, &Boss_List})
    for (auto& member : *pool)
      if (member) member->Init();
  // A restart begins with nobody on the board.
  listLiveMonsters.clear();
  if (Battle_Hub* hub = Hub()) {
    hub->SetEnemyCount(0);
    Stage = hub->Rules().WaveStage();
  }
}

void Monster_Ctr::AddLiveMonster(Monster& obj) {
  // A monster added twice counts once: with three alive, adding one of them again leaves the count
  // at 3.
  for (const auto& live : listLiveMonsters)
    if (live.Get() == &obj) return;
  listLiveMonsters.emplace_back(&obj);
  if (Battle_Hub* hub = Hub()) hub->SetEnemyCount(static_cast<int>(listLiveMonsters.size()));
}

void Monster_Ctr::RemoveLiveMonster(Monster& obj) {
  auto it = std::find_if(listLiveMonsters.begin(), listLiveMonsters.end(),
                         [&](const engine::Handle<Monster>& live) { return live.Get() == &obj; });
  if (it != listLiveMonsters.end()) listLiveMonsters.erase(it);
  // Reported even when the monster was not listed; the count is then unchanged.
  if (Battle_Hub* hub = Hub()) hub->SetEnemyCount(static_cast<int>(listLiveMonsters.size()));
}
