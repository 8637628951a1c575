#pragma once
// A battle with a board of one zone (three rows of four tiles, stage 12), the unit controller with
// the game's unit template, a card table of the deck's five cards plus the special units, and a
// player whose first deck is selected.
#include <memory>

#include "battle/Battle_Fixture.h"
#include "battle/board/Tile.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/board/Tower_View.h"
#include "core/records/Tower_Info.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"

class Units_Fixture : public Battle_Fixture {
 protected:
  static constexpr Tower_Type kDeck[5] = {Tower_Type::Tower_1, Tower_Type::Tower_2,
                                          Tower_Type::Tower_3, Tower_Type::Tower_7,
                                          Tower_Type::Tower_17};

  void SetUp() override {
    Battle_Fixture::SetUp();
    WriteTable("Part_1/Stage12/Tile_Data_12",
               "Index,MaxCount,HorizonalCount,PositionX,PositionY,PositionZ\n0,12,4,-2,1,0\n");
    WriteTable("Part_1/Stage12/Tile_Data_12_Broken", "Zone,Index\n");
    hub = &MakeHub();
    hub->rules.Stage_Folder = "Part_1/Stage12/";
    hub->rules.Stage_Number = 12;
    engine::Object& managers = world.CreateObject("Managers");
    data = &managers.AddComponent<Data_Manager>();
    player = &managers.AddComponent<Player_Manager>();
    board = &world.CreateObject("Board").AddComponent<Tile_Ctr>();
    units = &world.CreateObject("Units").AddComponent<Tower_Ctr>();
    units->Pre_Tower = BuildUnit;
    hub->Tile_Ctr = board;
    hub->Tower_Ctr = units;
    Frame();
    errors.clear();  // the shipped game tables are not in the scratch folder
    data->TowerInfo_List.clear();
    int idx = 0;
    for (Tower_Type type : {kDeck[0], kDeck[1], kDeck[2], kDeck[3], kDeck[4], Tower_Type::Tower_28,
                            Tower_Type::Tower_29, Tower_Type::Tower_12, Tower_Type::Tower_22})
      AddCard(type, idx++);
    player->SelectDeck = 0;
    player->Deck_1.assign(
        {int(kDeck[0]), int(kDeck[1]), int(kDeck[2]), int(kDeck[3]), int(kDeck[4])});
  }

  void AddCard(Tower_Type type, int idx) {
    auto info = std::make_unique<core::Tower_Info>();
    info->Type = type;
    info->TowerName = "Card " + std::to_string(idx);
    info->Develop_Idx = idx;
    info->AttSpeed = 1.0f;
    info->Range = 2.0f;
    info->SkillCount = 10;
    info->Att_Base = 10;
    info->Att_Power = 4;
    info->Grade = Card_Grade::Card_Normal;
    data->TowerInfo_List.push_back(std::move(info));
  }
  const core::Tower_Info& Card(Tower_Type type) { return *data->GetTower_Info(type); }

  // Places a unit of `type` and `star` on tile `tile` of zone 0.
  Tower& Place(Tower_Type type, int star, int tile, int deck_slot = 0) {
    const core::Tower_Info& info = Card(type);
    return *units->CreateTower(board->GetTilePos(0, tile), 0, tile, info, info.Develop_Idx, star,
                               deck_slot, false);
  }
  Tile& TileAt(int tile) { return *board->Zone(0)->TileAt(tile); }

  void Frame(double seconds = 1.0 / 60) {
    clock.Advance(seconds);
    world.Tick(seconds);
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
  }

  Test_Hub* hub = nullptr;
  Data_Manager* data = nullptr;
  Player_Manager* player = nullptr;
  Tile_Ctr* board = nullptr;
  Tower_Ctr* units = nullptr;
};
