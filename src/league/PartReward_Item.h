#pragma once
// One reward of the time reward track on a league part's map view: its picture and amount,
// the run time that reaches it, and whether it is locked, claimable or claimed. A tap on a
// claimable one claims it.
#include <string>

#include "core/Product_Type.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

class PartReward_Item final : public engine::Component {
 public:
  engine::Handle<engine::Image> Ig_Icon;
  engine::Handle<engine::Text> Tx_Count, Tx_Limite;
  engine::Handle<engine::Object> Hide, Get, GetBubble;
  int Limite_Time = 0;  // ms of run time that reach it
  int Index = 0;        // place on the track from 1
  bool bNotAcquired = false;
  Product_Type Type = Product_Type::PRODUCT_GOLD;
  int Count = 0;
  bool HasReward = false;  // the part's track reaches this far

  void SetIndex(int idx);
  void SetItem(Product_Type type, int count);
  // An item the part's track does not reach shows nothing.
  void SetEmpty();
  void SetProduct_State();
  void Set_NotAcquired();
  void Set_Obtain();
  void Set_Ineligible();
  void GetItem();
  void Success_CallBack();
};
