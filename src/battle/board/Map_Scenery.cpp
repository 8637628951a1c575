/*
 * Places one scenery layer from its table: Build reads and checks the rows, keeps them in
 * MapBack_Data, and SetBackObject makes a piece from each. The derived layer only supplies the
 * table's name.
 */
#include "battle/board/Map_Scenery.h"

#include <fmt/format.h>

#include "battle/Battle_Hub.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

void Map_Scenery::OnStart() {
  if (Battle_Hub* hub = Battle_Hub::Current())
    Build(hub->Rules().Stage_Folder, hub->Rules().Stage_Number);
}

bool Map_Scenery::Build(const std::string& folder, int stage) {
  FilePath = folder;
  Name = TableName(stage);
  auto table = Stage_Tables::ReadScenery(FilePath + Name);
  if (!table.Ok()) {
    world().ReportError(table.Error);
    return false;
  }
  // All rows are checked before any piece is made, so a bad index leaves no half-built layer. With
  // four templates, 3 is the highest index accepted.
  for (size_t i = 0; i < table.Rows.size(); ++i)
    if (table.Rows[i].Index >= static_cast<int>(Pre_Back.size())) {
      world().ReportError(fmt::format("{}{}, row {}: no scenery template {}", FilePath, Name, i + 1,
                                      table.Rows[i].Index));
      return false;
    }
  MapBack_Data = std::move(table.Rows);
  SetBackObject();
  return true;
}

// Pieces from an earlier call are not removed, so a second call adds another set.
void Map_Scenery::SetBackObject() {
  for (const Scenery_Row& row : MapBack_Data) {
    engine::Object& piece = world().Instantiate(Pre_Back[row.Index]);
    piece.SetPosition(object().Position());
    piece.SetParent(&object(), true);
    piece.SetLocalPosition(row.Position);
    // The board is seen face on, so only the turn about the screen's normal shows.
    piece.SetRotation(row.Rotation.z);
    piece.SetLocalScale(row.Scale);
  }
}
