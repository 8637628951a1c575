#pragma once
// The start-buff popup: a face-down card that the player turns over to draw one of the 13 start
// buffs at random, then takes into the battle with the start button.
#include <vector>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Random_Buff : public engine::Component {
 public:
  static constexpr int kBuffCount = 13;
  static constexpr float kFlipSeconds = 0.18f;

  engine::Handle<engine::Text> Tx_BuffEx;
  engine::Handle<engine::Image> Buff_Icon;
  std::vector<engine::Sprite> Sp_Buff;       // by buff value
  engine::Handle<engine::Object> Card_Back;  // shown until the card is opened
  engine::Handle<engine::Object> Card_Face;  // the drawn buff's picture and explanation
  engine::Handle<engine::Object> Btn_Start;  // takes the drawn buff into the battle
  Start_Buff Buff = Start_Buff::Buff_None;

  // Turns the card over and draws; every call draws anew.
  virtual void Open_Buff();
  virtual void Pick_RandomBuff();
  void Set_BuffExplan_Buff();
  // Hands the drawn buff to the hub; nothing before a draw.
  virtual void Buff_Reslut();

 protected:
  void OnEnable() override;
};
