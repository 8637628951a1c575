#pragma once
// One item of the package-opening row: its icon, name and count, its pop-in, the hop that takes
// it to the centre and the zoom that clears it away. Laying out anything but gold and dia
// grants it in memory (the service has stored it already).

#include <string>

#include "core/Product_Type.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

class Package_Item final : public engine::Component {
 public:
  engine::Handle<engine::Image> Icon;
  Product_Type Type = Product_Type::END;
  engine::Handle<engine::ParticleSystem> Ps_Light, Ps_PopEffect;
  int Index = 0;
  int Count = 0;
  std::string itemName;
  bool Use = false;
  engine::Handle<engine::Text> Tx_Name, Tx_Count;
  glm::vec3 OriginPos{0.0f};
  glm::vec3 NewPos{0.0f};

  // Where a centred item sits in the row, and how long its moves take.
  static constexpr glm::vec3 kCenter{0.0f, 650.0f, 0.0f};
  static constexpr float kSlotStep = 160.0f;

  void Init();
  void SetType(int type, int count, int idx);
  void SetName(const std::string& name);
  void SetCount(const std::string& count);
  // The reveal: the item shows with its light.
  void Play_Effect();
  // The hop to the centre, then the centring move.
  void Action();
  void Zoom_In();
  void Zoom_Out();
  void Move_List();
  void SetNewPos(glm::vec3 pos) { NewPos = pos; }
  void Text_On();
  void Text_Off();
  void SetResult_Sound();
  void Move_Center();
  void Active_Off();

  // The icon art and the text key of a reward kind in this popup; empty for one it lacks.
  static const char* IconArt(int type);
  static const char* NameKey(int type);

  void OnEnable() override;

 private:
  void Move_Center_Complete();
};
