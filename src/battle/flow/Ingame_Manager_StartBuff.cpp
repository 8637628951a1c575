// The start buffs: the choice handed over by the start-buff card, its effect for the whole
// battle, and the switch from the start state to the countdown.
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Guardian.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/StartBuff.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "league/LeagueMainUI.h"
#include "league/League_Manager.h"
#include "online/Analytics_Manager.h"

namespace {
constexpr float kRangeBuff = 0.5f;
constexpr float kStarAttBuff = 1.2f;
constexpr float kSpeedTileFactor = 0.7f;
constexpr int kSoulBuff = 200;
constexpr float kStar2Chance = 2.0f;  // percent
constexpr float kSkillCut = 1.0f;
constexpr int kShieldBuff = 60;
constexpr int kKillSoulBuff = 2;
constexpr int kStartSwamps = 3;
}  // namespace

// Runs once the start-buff card has handed over its choice. Buff_Type keeps that choice after the
// popup closes, because Send_StageResult reports it with the win or the loss. The buff is applied
// before Countdown_On, so its towers, swamps and souls are requested before the countdown is
// switched on.
void Ingame_Manager::SetStartBuff(Start_Buff buff) {
  Buff_Type = buff;
  ShowPopup(kPopStartBuff, false);
  if (Btn_StartBuff) {
    Btn_StartBuff->SetActive(true);
    if (auto* badge = Btn_StartBuff->GetComponent<StartBuff>()) badge->SetBuff(buff);
  }
  StartBuff_Apply(buff);
  if (Tile_Ctr) Tile_Ctr->BrokenTile_Noti();
  CreateBtn_On();
  // The call goes through Invoke by name, so InitTower can cancel it under the same name when the
  // battle is restarted before the delay has run out.
  if (Data_Manager::inst && Data_Manager::inst->Game_Mode == GAMEMODE::Mode_Special_4)
    Invoke("AllTileCreateTower", kAllTileDelay);
  Quest_UI_On();
  Start_BGM();
  Countdown_On();
}

// Works in two ways. Some buffs only store a number in a hub field, such as 1.2 in Buff_2_EvenAtt,
// while others act at once on tiles, towers, the goal or the guardian. InitTower puts the attack
// factors back to 1 and the added amounts back to 0, so a new stored buff needs a matching neutral
// value there.
void Ingame_Manager::StartBuff_Apply(Start_Buff buff) {
  switch (buff) {
    case Start_Buff::Buff_01:
      Buff_1_Range = kRangeBuff;
      break;
    case Start_Buff::Buff_02:
      Buff_2_EvenAtt = kStarAttBuff;
      break;
    case Start_Buff::Buff_03:
      Buff_3_OddAtt = kStarAttBuff;
      break;
    case Start_Buff::Buff_04:
      if (Tile_Ctr) Tile_Ctr->SetRandom_SpeedBuff();
      Buff_4_Speed = kSpeedTileFactor;
      break;
    case Start_Buff::Buff_05:
      // The 200 is both stored and paid: AddGold raises the souls now, and the field keeps the
      // amount.
      Buff_5_AddSoul = kSoulBuff;
      AddGold(kSoulBuff);
      break;
    case Start_Buff::Buff_06:
      StartBuff_6();
      break;
    case Start_Buff::Buff_07:
      Buff_7_PowerSpwan = kStar2Chance;
      break;
    case Start_Buff::Buff_08:
      Buff_8_SkillCut = kSkillCut;
      break;
    case Start_Buff::Buff_09:
      SetGoalShield(kShieldBuff);
      break;
    case Start_Buff::Buff_10:
      Buff_10_AddSoul = kKillSoulBuff;
      break;
    case Start_Buff::Buff_11:
      // Only the tiles are chosen here. The range itself is Buff_11_Range, which InitTower sets to
      // 8.
      if (Tile_Ctr) Tile_Ctr->SetRandom_RangeBuff();
      break;
    case Start_Buff::Buff_12:
      StartBuff_12();
      break;
    case Start_Buff::Buff_13:
      StartBuff_13();
      break;
    case Start_Buff::Buff_None:
      break;
  }
}

void Ingame_Manager::StartBuff_6() {
  // PlaceOnFreeTile supplies the position, zone and tile, and the callback builds the tower there.
  PlaceOnFreeTile([this](glm::vec3 at, int zone, int tile) {
    return Tower_Ctr->CreateTower_3Level(at, zone, tile);
  });
}

void Ingame_Manager::StartBuff_12() {
  for (int i = 0; i < kStartSwamps; ++i) Create_Swamp();
}

void Ingame_Manager::StartBuff_13() {
  if (Guardian) Guardian->SetTrans();
}

// SelectPart chooses the track. A value outside 1 to 5 starts no track here.
void Ingame_Manager::Start_BGM() {
  BGM_Manager* music = BGM_Manager::inst.Get();
  if (!music || !Player_Manager::inst) return;
  switch (Player_Manager::inst->SelectPart) {
    case 1:
      music->Play_Part1_BGM();
      break;
    case 2:
      music->Play_Part2_BGM();
      break;
    case 3:
      music->Play_Part3_BGM();
      break;
    case 4:
      music->Play_Part4_BGM();
      break;
    case 5:
      music->Play_Part5_BGM();
      break;
    default:
      break;
  }
}

// The league counterpart of SetStartBuff. It applies no buff itself, so whatever changes
// Buff_League_DeathCount has to run first: the sum with League_Max_HP is read here and handed to
// the league UI. With 10 and 2, for example, the UI is set up with 12.
void Ingame_Manager::SetStartBuffTriple() {
  if (Analytics_Manager* analytics = Analytics_Manager::inst.Get()) analytics->League_start();
  ShowPopup(kPopLeagueStartBuff, false);
  if (LeagueUI) LeagueUI->initSetting(League_Max_HP + Buff_League_DeathCount);
  if (Tile_Ctr) Tile_Ctr->BrokenTile_Noti();
  CreateBtn_On();
  if (Data_Manager::inst && Data_Manager::inst->Game_Mode == GAMEMODE::Mode_Special_4)
    Invoke("AllTileCreateTower", kAllTileDelay);
  Start_LeagueBGM();
  Countdown_On();
}

void Ingame_Manager::Start_LeagueBGM() {
  BGM_Manager* music = BGM_Manager::inst.Get();
  if (!music || !League_Manager::inst) return;
  switch (League_Manager::inst->LeagueTimelab_SelectIdx) {
    case 1:
      music->Play_League1_BGM();
      break;
    case 2:
      music->Play_League2_BGM();
      break;
    case 3:
      music->Play_League3_BGM();
      break;
    default:
      break;
  }
}
