#include "battle/units/Unit_Catalog.h"

#include <array>

#include "battle/units/Tower_01.h"
#include "battle/units/Tower_02.h"
#include "battle/units/Tower_03.h"
#include "battle/units/Tower_04.h"
#include "battle/units/Tower_05.h"
#include "battle/units/Tower_06.h"
#include "battle/units/Tower_07.h"
#include "battle/units/Tower_08.h"
#include "battle/units/Tower_09.h"
#include "battle/units/Tower_10.h"
#include "battle/units/Tower_11.h"
#include "battle/units/Tower_12.h"
#include "battle/units/Tower_13.h"
#include "battle/units/Tower_14.h"
#include "battle/units/Tower_15.h"
#include "battle/units/Tower_16.h"
#include "engine/core/Object.h"

namespace {

using Add_Unit = Tower& (*)(engine::Object&);

template <class T>
Tower& Add(engine::Object& root) {
  return root.AddComponent<T>();
}

// Card index to unit class; cards past the table are plain units for now.
constexpr std::array<Add_Unit, 16> kUnitTypes = {
    &Add<Tower_01>, &Add<Tower_02>, &Add<Tower_03>, &Add<Tower_04>, &Add<Tower_05>, &Add<Tower_06>,
    // cards 6 to 15: the magic units 100 to 104 and the unique units 200 to 204
    &Add<Tower_07>, &Add<Tower_08>, &Add<Tower_09>, &Add<Tower_10>, &Add<Tower_11>, &Add<Tower_12>,
    &Add<Tower_13>, &Add<Tower_14>, &Add<Tower_15>, &Add<Tower_16>};

}  // namespace

Tower& AddUnitType(engine::Object& root, int card_index) {
  if (card_index >= 0 && card_index < static_cast<int>(kUnitTypes.size()))
    return kUnitTypes[static_cast<size_t>(card_index)](root);
  return root.AddComponent<Tower>();
}

std::string UnitArt(int card_index) {
  if (card_index < 0 || card_index >= static_cast<int>(kUnitTypes.size())) return {};
  const int number = card_index + 1;
  return std::string("battle/units/tower_") + (number < 10 ? "0" : "") + std::to_string(number);
}

std::string UnitCardArt(int card_index) {
  // Cards 6 to 15 have pictures of their own so far.
  constexpr int kFirstPictured = 6;
  if (card_index < kFirstPictured || card_index >= static_cast<int>(kUnitTypes.size())) return {};
  const int number = card_index + 1;
  return std::string("battle/units/card_") + (number < 10 ? "0" : "") + std::to_string(number);
}
