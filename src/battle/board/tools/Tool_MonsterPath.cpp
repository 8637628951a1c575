/*
 * Turns a holder's marked children into a route table: Write takes a fresh snapshot through Rows,
 * keeps it in the component and passes its text to WriteToolTable.
 */
#include "battle/board/tools/Tool_MonsterPath.h"

#include "battle/board/tools/Stage_Layout.h"
#include "battle/board/tools/Tool_Obj.h"
#include "battle/board/tools/Tool_Writer.h"
#include "engine/core/Object.h"

std::vector<Waypoint_Row> Tool_MonsterPath::Rows() const {
  std::vector<Waypoint_Row> rows;
  for (const engine::Object* child : object().Children()) {
    const Tool_Obj* mark = child->GetComponent<Tool_Obj>();
    // The number comes from the mark, not from the child's position among its siblings.
    if (mark && !child->Destroying()) rows.push_back({mark->Index, child->LocalPosition()});
  }
  return rows;
}

bool Tool_MonsterPath::Write(const std::filesystem::path& folder, std::string& error) {
  PathData_List = Rows();
  ChildCnt = static_cast<int>(PathData_List.size());
  return WriteToolTable(folder, Name, RouteTableText(PathData_List), error);
}
