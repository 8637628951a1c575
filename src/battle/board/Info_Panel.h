#pragma once
// The unit info panel of the battle HUD: the figures of the unit the player tapped (picture,
// name, stars, grade, attack now and after the next power level, shot interval, range, skill
// charge and the skill description with its values). The next press anywhere closes it.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace core {
struct Tower_Info;
}
namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
enum class Card_Grade : int32_t;

class Info_Panel final : public engine::Component {
 public:
  static constexpr float kOpenSeconds = 0.2f;
  static constexpr float kCloseSeconds = 0.15f;

  engine::Handle<engine::Object> Frame;  // the part that scales in and out
  engine::Handle<engine::Image> Garde;
  engine::Handle<engine::Image> Select_Image;
  std::array<engine::Handle<engine::Object>, 5> Stars;
  engine::Handle<engine::Text> Tx_Name;
  engine::Handle<engine::Text> Tx_CurrentPower;
  engine::Handle<engine::Text> Tx_NextPower;
  engine::Handle<engine::Text> Tx_CurrentAtt;
  engine::Handle<engine::Text> Tx_NextAtt;
  engine::Handle<engine::Text> Tx_SPD;
  engine::Handle<engine::Text> Tx_Range;
  engine::Handle<engine::Text> Tx_SkillExplain;
  engine::Handle<engine::Text> Tx_SkillActive;
  const core::Tower_Info* Info = nullptr;

  // Fills the panel; `power` is the deck slot's level, `skillCount` the shots that charge the
  // skill (0: always on), `attBuff` that the unit stands on a power tile.
  void SetInfoPanelDetail(const core::Tower_Info& info, int star, int power, float att,
                          float attSkill, float ability, float speed, float range, int skillCount,
                          bool attBuff);
  void InfoPanel_On();
  void InfoPanel_Off();
  // The end of the closing: hidden, and no unit selected.
  void SetActive_Off();
  void SetSkillText(float att, float attSkill, float ability, float m);
  void SetStar(int star);
  void SetGradeColor(Card_Grade grade);
  void UpdateInfo_Att(float att);

  // The skill description of `info` with its values, as the panel shows it; empty for a type
  // outside the thirty.
  static std::string SkillText(const core::Tower_Info& info, float att, float attSkill,
                               float ability, float m);

  void OnFrame() override;

  ENGINE_NAMED_METHODS(Info_Panel);  // "SetActive_Off"
};
