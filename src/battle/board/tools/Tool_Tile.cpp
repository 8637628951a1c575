#include "battle/board/tools/Tool_Tile.h"

#include "battle/board/Tile.h"
#include "engine/core/Object.h"

Tile* Tool_Tile::Drawn() const {
  return object().GetComponent<Tile>();
}

void Tool_Tile::Init() {
  Level = 0;
  Use = false;
  Col = false;
  _Type = Tower_Type::END;
  Select_Frame_Off();
}

void Tool_Tile::SetTile_Tower(Tower_Type type, int level) {
  _Type = type;
  Level = level;
  Use = true;
  Col = false;
}

void Tool_Tile::Select_Frame_On() {
  // The battle tile hides its frame on a broken tile; the designer still sees which it is.
  if (Tile* tile = Drawn(); tile && tile->Select_Frame) tile->Select_Frame->SetActive(true);
}

void Tool_Tile::Select_Frame_Off() {
  if (Tile* tile = Drawn(); tile && tile->Select_Frame) tile->Select_Frame->SetActive(false);
}
