/*
 * Draws one part entry from the player's star data and handles a press on it. SetStageMap and
 * ActiveStageMap pick the colours first and then call CheckPartOpen, whose Lock_On can overrule
 * them with grey. PartLock, set there, decides both whether the entry may light up and whether
 * Select_Part accepts a press. Size is separate: PartScale follows the scroll position, while
 * PartScale_On and PartScale_Off set fixed sizes.
 */
#include "lobby/map/Stage_Map.h"

#include <cmath>

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/text/Format.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "lobby/map/Map_Art.h"
#include "lobby/map/Stage_Progress.h"
#include "lobby/pages/Title.h"
#include "online/DBHelper.h"

void Stage_Map::OnStart() {
  // PartScale and its two fixed variants write the height anew from this value, so repeated
  // scrolling does not add up offsets.
  if (Map_Icon) icon_base_y_ = Map_Icon->anchored_position.y;
}

void Stage_Map::Tint(engine::Color color) {
  ChangeColor = color;
  ChangeIamgeColor();
}

void Stage_Map::ChangeIamgeColor() {
  for (const auto& image : Color_Change)
    if (engine::Image* i = image.Get()) i->SetColor(ChangeColor);
  // The count lies on its own dark pill: it greys only half as far as the pictures, so that a
  // locked part's "0 / 35" still reads.
  if (engine::Text* stars = Tx_Star.Get())
    stars->SetColor({0.5f + 0.5f * ChangeColor.r, 0.5f + 0.5f * ChangeColor.g,
                     0.5f + 0.5f * ChangeColor.b, ChangeColor.a});
}

void Stage_Map::Active_On_Color() {
  Tint(kLit);
}
void Stage_Map::Active_Off_Color() {
  Tint(kGrey);
}

void Stage_Map::SetName(engine::Color color) {
  engine::Text* name = Part_Text_Change.Get();
  if (!name) return;
  // An Index above MAX_PART keeps the text it has and only takes the colour. Without a
  // LanguageManager the raw key is shown, as in "3. Part_Name_3".
  if (Index <= Data_Manager::MAX_PART) {
    const LanguageManager* language = LanguageManager::Instance();
    const std::string key = engine::Format("Part_Name_{0}", Index);
    name->SetPlainText(
        engine::Format("{0}. {1}", Index, language ? language->translate(key) : key));
    if (language) language->SetKessrinsFont(*name);
  }
  name->SetColor(color);
}

void Stage_Map::SetStageMap() {
  SetStarText();
  const Player_Manager* player = Player_Manager::inst.Get();
  if (player && player->SelectPart == Index) {
    Tint(kLit);
    SetName(kNameLit);
    PartScale_On();
  } else {
    Tint(kGrey);
    SetName(kNamePlain);
    PartScale_Off();
  }
  // This must stay last: a selected part that turns out to be locked was lit above and is greyed
  // again by Lock_On.
  CheckPartOpen();
}

void Stage_Map::ActiveStageMap(bool active) {
  SetStarText();
  // PartLock is the result of the previous CheckPartOpen, so a locked part stays grey even when
  // the list highlights it.
  const bool lit = PartLock && active;
  Tint(lit ? kLit : kGrey);
  SetName(lit ? kNameLit : kNamePlain);
  CheckPartOpen();
}

void Stage_Map::PartScale(float value) {
  static constexpr float kCentres[] = {1.0f, 0.7f, 0.5f, 0.2f, 0.0f};
  const float centre = Index >= 1 && Index <= 5 ? kCentres[Index - 1] : 0.0f;
  // The distance from this part's centre sets the shrink. With the list at its top (value 1), part
  // 1 has d = 0 and its picture scales to 0.99; part 2 has d = 0.3 and scales to 0.69, its frame
  // to 0.89.
  const float d = std::abs(centre - std::abs(value));
  if (engine::RectTransform* icon = Map_Icon.Get()) {
    icon->object().SetLocalScale({1.0f - (d + 0.01f), 1.0f - (d + 0.01f), 0.0f});
    icon->anchored_position = {0.0f, icon_base_y_ + d + 0.1f};
  }
  if (engine::RectTransform* frame = part_Map.Get())
    frame->object().SetLocalScale({1.2f - (d + 0.01f), 1.2f - (d + 0.01f), 0.0f});
}

void Stage_Map::PartScale_On() {
  if (engine::RectTransform* icon = Map_Icon.Get()) {
    icon->object().SetLocalScale({0.99f, 0.99f, 0.0f});
    icon->anchored_position = {0.0f, icon_base_y_};
  }
  if (engine::RectTransform* frame = part_Map.Get())
    frame->object().SetLocalScale({1.19f, 1.19f, 0.0f});
}

// These sizes match PartScale at d = 0.2, as those of PartScale_On match d = 0; the next scroll
// change replaces either.
void Stage_Map::PartScale_Off() {
  if (engine::RectTransform* icon = Map_Icon.Get()) {
    icon->object().SetLocalScale({0.79f, 0.79f, 0.0f});
    icon->anchored_position = {0.0f, icon_base_y_};
  }
  if (engine::RectTransform* frame = part_Map.Get())
    frame->object().SetLocalScale({0.99f, 0.99f, 0.0f});
}

void Stage_Map::SetStarText() {
  engine::Text* text = Tx_Star.Get();
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!text || !player) return;
  // The total is optional: when it cannot be given, question marks stand in for it. With no player
  // the old text stays.
  const auto stars = stage_progress::PartStars(player->Stage_Star, Index);
  text->SetPlainText(stars ? engine::Format("{0} / {1}", *stars, stage_progress::kMaxPartStars)
                           : std::string("?? / ??"));
}

void Stage_Map::CheckPartOpen() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  switch (stage_progress::PartState(player->Stage_Star, Index)) {
    case stage_progress::PartLock::kOpen:
      Lock_Off();
      break;
    case stage_progress::PartLock::kLocked:
      Lock_On();
      break;
    // Unknown progress leaves PartLock and the cover as they were; since PartLock starts false, a
    // part never found open cannot be chosen.
    case stage_progress::PartLock::kUnknown:
      break;
  }
}

void Stage_Map::Lock_On() {
  Tint(kGrey);
  SetName(kNamePlain);
  PartLock = false;
  map_art::Show(Lock, true);
}

// Colours are left alone here, so the tint the caller has just chosen survives.
void Stage_Map::Lock_Off() {
  PartLock = true;
  map_art::Show(Lock, false);
}

void Stage_Map::Select_Part() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!PartLock || !player) return;
  // The choice is stored before the save and the refreshes, because the stage icons read
  // SelectPart to find their stars. Without a hub the choice is still stored and saved, but no
  // page is updated.
  player->SelectPart = Index;
  if (DBHelper* db = DBHelper::inst.Get()) db->SaveUserWorld();
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub) return;
  if (::Title* title = hub->Title.Get()) title->SetStageIcon();
  hub->StageSelectPop_Off();
  hub->ChangeTitleTheme(Index);
  hub->UpdateStageAchive();
}
