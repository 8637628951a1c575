/*
 * Turns a holder's marked children into one scenery table, with the same Write serving every
 * layer.
 */
#include "battle/board/tools/Tool_Scenery.h"

#include "battle/board/tools/Stage_Layout.h"
#include "battle/board/tools/Tool_Obj.h"
#include "battle/board/tools/Tool_Writer.h"
#include "engine/core/Object.h"

std::vector<Scenery_Row> Tool_Scenery::Rows() const {
  std::vector<Scenery_Row> rows;
  for (const engine::Object* child : object().Children()) {
    const Tool_Obj* mark = child->GetComponent<Tool_Obj>();
    if (!mark || child->Destroying()) continue;
    // Only the turn about z is kept; the x and y angles are written as 0.
    rows.push_back({mark->Index,
                    child->LocalPosition(),
                    {0.0f, 0.0f, child->Rotation()},
                    child->LocalScale()});
  }
  return rows;
}

bool Tool_Scenery::Write(const std::filesystem::path& folder, std::string& error) {
  // Data() is the layer's own list, so the rows stay on the component after the save.
  Data() = Rows();
  ChildCnt = static_cast<int>(Data().size());
  return WriteToolTable(folder, Name, SceneryTableText(Data()), error);
}
