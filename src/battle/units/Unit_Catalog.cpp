#include "battle/units/Unit_Catalog.h"

#include <fmt/format.h>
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
#include "battle/units/Tower_17.h"
#include "battle/units/Tower_18.h"
#include "battle/units/Tower_19.h"
#include "battle/units/Tower_20.h"
#include "battle/units/Tower_21.h"
#include "battle/units/Tower_22.h"
#include "battle/units/Tower_23.h"
#include "battle/units/Tower_24.h"
#include "battle/units/Tower_25.h"
#include "battle/units/Tower_26.h"
#include "battle/units/Tower_27.h"
#include "battle/units/Tower_28.h"
#include "battle/units/Tower_29.h"
#include "battle/units/Tower_30.h"
#include "engine/core/Object.h"

namespace {

using Add_Unit = Tower& (*)(engine::Object&);

template <class T>
Tower& Add(engine::Object& root) {
  return root.AddComponent<T>();
}

// Card index to unit class; an index outside the 30 cards gets the plain base unit.
constexpr std::array<Add_Unit, 16> kUnitTypes = {
    &Add<Tower_01>, &Add<Tower_02>, &Add<Tower_03>, &Add<Tower_04>, &Add<Tower_05>, &Add<Tower_06>,
    // cards 6 to 15: the magic units 100 to 104 and the unique units 200 to 204
    &Add<Tower_07>, &Add<Tower_08>, &Add<Tower_09>, &Add<Tower_10>, &Add<Tower_11>, &Add<Tower_12>,
    &Add<Tower_13>, &Add<Tower_14>, &Add<Tower_15>, &Add<Tower_16>};

// The hero and legend cards, from card 16 (unit type 300) on.
constexpr int kFirstHeroCard = 16;
constexpr std::array<Add_Unit, 14> kHeroTypes = {
    &Add<Tower_17>, &Add<Tower_18>, &Add<Tower_19>, &Add<Tower_20>, &Add<Tower_21>,
    &Add<Tower_22>, &Add<Tower_23>, &Add<Tower_24>, &Add<Tower_25>, &Add<Tower_26>,
    &Add<Tower_27>, &Add<Tower_28>, &Add<Tower_29>, &Add<Tower_30>};

// The class of card `card_index`, or null for a card without one.
Add_Unit UnitType(int card_index) {
  if (card_index >= 0 && card_index < static_cast<int>(kUnitTypes.size()))
    return kUnitTypes[static_cast<size_t>(card_index)];
  const int hero = card_index - kFirstHeroCard;
  if (hero >= 0 && hero < static_cast<int>(kHeroTypes.size()))
    return kHeroTypes[static_cast<size_t>(hero)];
  return nullptr;
}

}  // namespace

Tower& AddUnitType(engine::Object& root, int card_index) {
  if (Add_Unit add = UnitType(card_index)) return add(root);
  return root.AddComponent<Tower>();
}

std::string UnitArt(int card_index) {
  if (!UnitType(card_index)) return {};
  return fmt::format("battle/units/tower_{:02}", card_index + 1);
}

std::string UnitCardArt(int card_index) {
  // Cards from 6 on have pictures of their own so far.
  constexpr int kFirstPictured = 6;
  if (card_index < kFirstPictured || !UnitType(card_index)) return {};
  return fmt::format("battle/units/card_{:02}", card_index + 1);
}
