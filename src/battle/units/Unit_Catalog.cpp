#include "battle/units/Unit_Catalog.h"

#include <array>

#include "battle/units/Tower_01.h"
#include "battle/units/Tower_02.h"
#include "battle/units/Tower_03.h"
#include "battle/units/Tower_04.h"
#include "battle/units/Tower_05.h"
#include "battle/units/Tower_06.h"
#include "engine/core/Object.h"

namespace {

using Add_Unit = Tower& (*)(engine::Object&);

template <class T>
Tower& Add(engine::Object& root) {
  return root.AddComponent<T>();
}

// Card index to unit class; cards past the table are plain units for now.
constexpr std::array<Add_Unit, 6> kUnitTypes = {&Add<Tower_01>, &Add<Tower_02>, &Add<Tower_03>,
                                                &Add<Tower_04>, &Add<Tower_05>, &Add<Tower_06>};

}  // namespace

Tower& AddUnitType(engine::Object& root, int card_index) {
  if (card_index >= 0 && card_index < static_cast<int>(kUnitTypes.size()))
    return kUnitTypes[static_cast<size_t>(card_index)](root);
  return root.AddComponent<Tower>();
}

std::string UnitArt(int card_index) {
  if (card_index < 0 || card_index >= static_cast<int>(kUnitTypes.size())) return {};
  return "battle/units/tower_0" + std::to_string(card_index + 1);
}
