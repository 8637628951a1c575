/*
 * Gathers the zones under the holder into two tables, one row per zone and one row per broken
 * tile. Both row builders walk the children through EachZone, so they agree on which zones count
 * and in what order. Each save step reads the zones afresh and keeps its rows on the component.
 */
#include "battle/board/tools/Tool_TileCtr.h"

#include "battle/board/tools/Stage_Layout.h"
#include "battle/board/tools/Tool_TileZone.h"
#include "battle/board/tools/Tool_Writer.h"
#include "engine/core/Object.h"

namespace {

// Skips children that have no Tool_TileZone or are already being destroyed.
template <class Visit>
void EachZone(const engine::Object& holder, Visit&& visit) {
  for (const engine::Object* child : holder.Children())
    if (const auto* zone = child->GetComponent<Tool_TileZone>(); zone && !child->Destroying())
      visit(*zone);
}

}  // namespace

std::vector<Zone_Row> Tool_TileCtr::ZoneRows() const {
  std::vector<Zone_Row> rows;
  EachZone(object(), [&rows](const Tool_TileZone& z) {
    rows.push_back({z.Zone_Index, z.Max_Count, z.Horizontal_Count, z.StartPos});
  });
  return rows;
}

std::vector<Broken_Row> Tool_TileCtr::BrokenRows() const {
  std::vector<Broken_Row> rows;
  EachZone(object(), [&rows](const Tool_TileZone& z) {
    // Zone 2 with broken tiles 5 and 7 gives the rows {2, 5} and {2, 7}; a zone with none gives no
    // row.
    for (int tile : z.Broken_List) rows.push_back({z.Zone_Index, tile});
  });
  return rows;
}

bool Tool_TileCtr::Write(const std::filesystem::path& folder, std::string& error) {
  LoadData_List = ZoneRows();
  ChildCnt = static_cast<int>(LoadData_List.size());
  return WriteToolTable(folder, Name, ZoneTableText(LoadData_List), error);
}

bool Tool_TileCtr::SaveBroken(const std::filesystem::path& folder, std::string& error) {
  BrokendData_List = BrokenRows();
  return WriteToolTable(folder, Name + "_Broken", BrokenTableText(BrokendData_List), error);
}
