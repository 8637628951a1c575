#pragma once
// A layer of a stage's scenery, built once when the battle scene starts from one of its tables:
// the backdrop (Map_Back), the roads (Map_Load) and the props (Map_Object). Each row places a
// copy of one of the layer's templates under the layer's object.
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/Stage_Tables.h"
#include "battle/board/Tile_Zone.h"
#include "engine/core/Component.h"

class Map_Scenery : public engine::Component {
 public:
  std::vector<Object_Template> Pre_Back;  // addressed by the table's "Index"
  std::vector<Scenery_Row> MapBack_Data;
  std::string FilePath;
  std::string Name;

  // Reads the layer's table for the hub's stage and builds it.
  void OnStart() override;
  // Builds from `folder` for stage `stage`; a bad table or a template index beyond Pre_Back is
  // reported to the world and builds nothing.
  bool Build(const std::string& folder, int stage);
  void SetBackObject();

 protected:
  virtual std::string TableName(int stage) const = 0;
};

class Map_Back final : public Map_Scenery {
  std::string TableName(int stage) const override { return Stage_Tables::BackTable(stage); }
};

class Map_Load final : public Map_Scenery {
  std::string TableName(int stage) const override { return Stage_Tables::RoadTable(stage); }
};

class Map_Object final : public Map_Scenery {
  std::string TableName(int stage) const override { return Stage_Tables::ObjectTable(stage); }
};
