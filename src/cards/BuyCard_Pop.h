#pragma once
// Lobby popup 6: copies of one named card sold for gold (the daily shop's named-card offers).
// A row of card pieces stands over the price; once bought they fly to the collection one after
// another while the count runs down to zero, and the popup closes itself.

#include <functional>
#include <vector>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class BuyCard_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Object> BuyCard_Ctr;  // the pieces' parent
  engine::Handle<engine::Object> End;          // where they fly
  engine::Handle<engine::Text> Tx_Name, Tx_Price, Tx_Count;
  engine::Handle<engine::Button> Buy_Bttn;
  engine::Handle<engine::Object> Buy_Btn_Black;
  std::vector<engine::Handle<engine::Object>> BuyCard_List;

  int CreateCount = 0;
  int TotalCount = 0;
  int Price = 0;
  int DvIdx = 0;

  static constexpr float kRowY = -30.0f;
  static constexpr float kFlySeconds = 0.3f;
  static constexpr float kFlyGap = 0.3f;  // shared by all the pieces
  static constexpr float kCloseDelay = 0.7f;
  static constexpr float kRollWait = 0.4f, kRollSeconds = 0.7f;

  void SetPopUp(Tower_Type type, int count, int price, std::function<void()> action);
  // The buy button: the connection check, the gold, then the copies.
  void BuyCard();
  void Pop_Off();
  void CleaerList();

  // Pieces shown for `count` copies, and the x of piece `i` of `pieces`.
  static int PieceCount(int count);
  static float PieceX(int i, int pieces);

  ENGINE_NAMED_METHODS(BuyCard_Pop);  // "Pop_Off"

 private:
  void Purchase();
  engine::Routine Cor_StartGet();
  engine::Routine Cor_TextRolling();
  std::function<void()> actionItem;
  bool busy_ = false;  // bought, or waiting for the connection check
};
