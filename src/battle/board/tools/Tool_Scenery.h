#pragma once
// The writers of a stage's scenery in the authoring scene, one per layer: the backdrop
// (Tool_Back, "Back_Data_"), the roads (Tool_Load, "Road_Data_") and the props (Tool_StaticObj,
// "Object_Data_"). Each sits on a holder whose children are the placed pieces, each marked with
// a Tool_Obj; a save writes one row per piece, in child order.
#include <filesystem>
#include <string>
#include <vector>

#include "battle/board/Stage_Tables.h"
#include "engine/core/Component.h"

class Tool_Scenery : public engine::Component {
 public:
  std::string Name;  // the table written, for example Back_Data_4
  int ChildCnt = 0;

  // Counts the pieces again on every save, so that pieces placed while the scene runs are
  // written too.
  bool Write(const std::filesystem::path& folder, std::string& error);
  bool SaveMap(const std::filesystem::path& folder, std::string& error) {
    return Write(folder, error);
  }
  // The pieces as table rows, in child order: template, place and scale relative to the
  // holder, and the world turn about the screen's normal.
  std::vector<Scenery_Row> Rows() const;

 protected:
  virtual std::vector<Scenery_Row>& Data() = 0;
};

class Tool_Back final : public Tool_Scenery {
 public:
  std::vector<Scenery_Row> BackData_List;

 private:
  std::vector<Scenery_Row>& Data() override { return BackData_List; }
};

class Tool_Load final : public Tool_Scenery {
 public:
  std::vector<Scenery_Row> LoadData_List;

 private:
  std::vector<Scenery_Row>& Data() override { return LoadData_List; }
};

class Tool_StaticObj final : public Tool_Scenery {
 public:
  std::vector<Scenery_Row> LoadData_List;

 private:
  std::vector<Scenery_Row>& Data() override { return LoadData_List; }
};
