/*
 * Converts between unit types and card indexes through Data_Manager's card table, giving nothing
 * when the manager is absent or the table has no match.
 */
#include "cards/Card_Ids.h"

#include "data/Data_Manager.h"

std::optional<Card_Index> CardOfType(Tower_Type type) {
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!data) return std::nullopt;
  return CardIndex(data->FindTowerDevelopIdx(type));
}

std::optional<Tower_Type> TypeOfCard(Card_Index card) {
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!data || !Valid(card)) return std::nullopt;
  const int type = data->FindTowerTypeIdx(Number(card));
  if (type < 0) return std::nullopt;
  return static_cast<Tower_Type>(type);
}
