#pragma once
// The summon button of the battle HUD: it pays souls for one random unit of the deck on a free
// tile. The price starts at 10 and rises by 10 with every summon of the battle; the button is
// dark and takes no press while the souls fall short of it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

class CreateTower final : public engine::Component {
 public:
  static constexpr int kPriceStep = 10;

  engine::Handle<engine::Text> Tx_Price;
  engine::Handle<engine::Button> Btn_Create;
  engine::Handle<engine::Object> Hide;  // dark overlay while the souls do not cover the price

  // The price of the next summon for a battle that has summoned `create_count` times.
  static int Price(int create_count) { return kPriceStep + kPriceStep * create_count; }

  // Battle start and restart: the price text.
  void Init();
  // A press: one summon when the souls cover it and a tile is free.
  void Create();
  // On every change of the souls.
  void RefreshBttn(int amount);

  void OnStart() override;
};
