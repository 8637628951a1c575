#pragma once
// A development aid: a level number from 1 to 5 with two buttons to change it. Nothing reads the
// number; a test scene may carry it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class Test_Level final : public engine::Component {
 public:
  static constexpr int kLowest = 1;
  static constexpr int kHighest = 5;
  static engine::Handle<Test_Level> inst;

  int level = kLowest;
  engine::Handle<engine::Text> Tx_Level;

  void Bttn_Up();
  void Bttn_Down();

 protected:
  void OnCreated() override;
  void OnStart() override;

 private:
  void Show();
};
