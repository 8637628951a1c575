#pragma once
// The dia packs of the Shop page: each pack shows its doubled first-purchase card until it was
// bought once, then its regular card.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class Dia_Panel final : public engine::Component {
 public:
  static constexpr int kPacks = 6;
  std::array<engine::Handle<engine::Object>, kPacks> Dia_List;     // regular, in pack order
  std::array<engine::Handle<engine::Object>, kPacks> OpoDia_List;  // first purchase

  void SetDiaItem();
  void Active_Off();

  void OnStart() override;
};
