// The battle's HUD strip and popups: the souls, the wave and the keep's life at the top with the
// speed and pause buttons, the countdown, the start-buff badge, and the popups the hub opens by
// their fixed index (wave banners, win, loss, pause, start buff, tile repair, continue).
#include <fmt/format.h>

#include <string>

#include "battle/Battle_Scene_Parts.h"
#include "battle/board/BrokenTile_Pop.h"
#include "battle/flow/Continue_Pop.h"
#include "battle/flow/Countdown.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Ingame_Soul.h"
#include "battle/flow/Lose_Pop.h"
#include "battle/flow/Pause_Pop.h"
#include "battle/flow/Random_Buff.h"
#include "battle/flow/Speed_Bttn.h"
#include "battle/flow/StartBuff.h"
#include "battle/flow/WaveCount.h"
#include "battle/flow/WavePanel_Pop.h"
#include "battle/flow/Win_Pop.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;

constexpr float kTopY = 880.0f;  // the HUD strip, from the canvas centre
constexpr glm::vec2 kPopupSize{860.0f, 620.0f};
constexpr glm::vec2 kButtonSize{340.0f, 130.0f};

std::string Text(const char* key) {
  const LanguageManager* language = LanguageManager::Instance();
  return language ? language->translate(key) : key;
}

engine::Text& Caption(engine::Object& parent, glm::vec2 at, glm::vec2 size, std::string text,
                      float font = theme::kBody) {
  kit::LabelOptions options;
  options.size = font;
  engine::Text& label = kit::Label(parent, at, size, std::move(text), options);
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(label);
  return label;
}

engine::Object& Node(engine::Object& parent, const char* name, glm::vec2 at, glm::vec2 size) {
  engine::Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().At(at).Size(size);
  return o;
}

kit::ButtonParts Button(engine::Object& parent, kit::ButtonStyle style, glm::vec2 at,
                        const char* key, std::function<void()> click) {
  kit::ButtonParts parts = kit::MakeButton(parent, style, at, kButtonSize, Text(key));
  if (parts.label)
    if (const LanguageManager* language = LanguageManager::Instance())
      language->SetKessrinsFont(*parts.label);
  parts.button.on_click = std::move(click);
  return parts;
}

// A popup's full-screen object with its panel; the hub shows and hides the object.
engine::Object& PopupFrame(engine::Object& canvas, const char* name, const char* title_key,
                           glm::vec2 size = kPopupSize) {
  engine::Object& root = kit::Stretched(canvas, name);
  kit::Panel(root, {0.0f, 0.0f}, size);
  Caption(root, {0.0f, size.y * 0.5f - 90.0f}, {size.x - 80.0f, 100.0f}, Text(title_key),
          theme::kTitle)
      .SetColor(theme::kTextDark);
  root.SetActive(false);
  return root;
}

void SetPopup(Ingame_Manager& hub, size_t index, engine::Object& popup) {
  if (hub.Popup_List.size() <= index) hub.Popup_List.resize(index + 1);
  hub.Popup_List[index] = &popup;
}

engine::Object& WaveBanner(engine::Object& canvas, const char* name) {
  engine::Object& root = Node(canvas, name, {0.0f, 420.0f}, {900.0f, 200.0f});
  root.AddComponent<engine::Image>().SetColor(theme::kToast);
  auto& banner = root.AddComponent<WavePanel_Pop>();
  banner.Tx_StageName = &Caption(root, {0.0f, 50.0f}, {860.0f, 70.0f}, "", theme::kCaption);
  banner.Tx_WaveCount = &Caption(root, {0.0f, -20.0f}, {860.0f, 90.0f}, "", theme::kTitle);
  banner.Tx_Bonus = &Caption(root, {0.0f, -75.0f}, {860.0f, 50.0f}, "", theme::kCaption);
  banner.Tx_Bonus->SetColor(theme::kGold);
  root.SetActive(false);
  return root;
}

}  // namespace

void BuildBattleHud(engine::Object& canvas, Ingame_Manager& hub) {
  engine::Object& top = Node(canvas, "Top_UI", {0.0f, kTopY}, {1080.0f, 140.0f});
  top.AddComponent<engine::Image>().SetColor(theme::kToast);
  hub.Top_UI = &top;

  engine::Text& souls = Caption(top, {-380.0f, 0.0f}, {260.0f, 80.0f}, "", theme::kTitle);
  souls.SetColor(theme::kGold);
  top.AddComponent<Ingame_Soul>().Tx_Soul = &souls;
  top.AddComponent<WaveCount>().Tx_WaveCount =
      &Caption(top, {-60.0f, 0.0f}, {320.0f, 80.0f}, "", theme::kButton);

  if (hub.Goal)
    hub.Goal->Tx_LifeCount = &Caption(canvas, {0.0f, -290.0f}, {200.0f, 60.0f}, "", theme::kBody);

  engine::Handle<Ingame_Manager> self = &hub;
  kit::ButtonParts speed =
      kit::MakeButton(top, kit::ButtonStyle::kSecondary, {250.0f, 0.0f}, {160.0f, 100.0f}, "");
  auto& speed_button = speed.object.AddComponent<Speed_Bttn>();
  speed_button.Tx_Speed = speed.label;
  speed.button.on_click = [toggle = engine::Handle<Speed_Bttn>(&speed_button)] {
    if (toggle) toggle->Toggle();
  };
  kit::ButtonParts pause =
      kit::MakeButton(top, kit::ButtonStyle::kSecondary, {430.0f, 0.0f}, {160.0f, 100.0f}, "II");
  pause.button.on_click = [self] {
    if (self && !self->EndGame) self->Pause_Game_On();
  };

  // The start buff's badge; tapping it shows what the buff does.
  engine::Object& badge = Node(canvas, "Btn_StartBuff", {-460.0f, 730.0f}, {120.0f, 120.0f});
  auto& face = badge.AddComponent<engine::Image>();
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    face.SetSprite(store->Get("ui/button_icon"));
  face.SetColor(theme::kPrimary);
  auto& buff = badge.AddComponent<StartBuff>();
  buff.Tx_Name = &Caption(badge, {0.0f, 4.0f}, {100.0f, 80.0f}, "", theme::kButton);
  engine::Object& bubble = Node(badge, "Text_Bubble", {320.0f, 0.0f}, {480.0f, 160.0f});
  bubble.AddComponent<engine::Image>().SetColor(theme::kToast);
  buff.Tx_BuffEx = &Caption(bubble, {0.0f, 0.0f}, {450.0f, 140.0f}, "", theme::kCaption);
  buff.Text_Bubble = &bubble;
  auto& tap = badge.AddComponent<engine::Button>();
  tap.on_click = [badge_handle = engine::Handle<StartBuff>(&buff)] {
    if (badge_handle) badge_handle->Bubble_On();
  };
  hub.Btn_StartBuff = &badge;

  engine::Object& countdown = Node(canvas, "Countdown", {0.0f, 300.0f}, {400.0f, 300.0f});
  auto& count = countdown.AddComponent<Countdown>();
  count.Tx_Count = &Caption(countdown, {0.0f, 0.0f}, {400.0f, 300.0f}, "", theme::kHeadline * 2);
  countdown.SetActive(false);
  hub.Countdown = &countdown;
}

void BuildBattlePopups(engine::Object& canvas, Ingame_Manager& hub) {
  engine::Handle<Ingame_Manager> self = &hub;
  engine::Object& dim = kit::Stretched(canvas, "BlurMask");
  dim.AddComponent<engine::Image>().SetColor(theme::kDim);
  dim.SetActive(false);
  hub.BlurMask = &dim;

  SetPopup(hub, Ingame_Manager::kPopWave, WaveBanner(canvas, "Wave_Pop"));
  SetPopup(hub, Ingame_Manager::kPopWaveClear, WaveBanner(canvas, "WaveClear_Pop"));

  engine::Object& win = PopupFrame(canvas, "Win_Pop", "Battle_Win");
  auto& win_pop = win.AddComponent<Win_Pop>();
  win_pop.Tx_Gold = &Caption(win, {0.0f, 40.0f}, {700.0f, 70.0f}, "", theme::kBody);
  win_pop.Tx_Gold->SetColor(theme::kTextDark);
  win_pop.Tx_Dia = &Caption(win, {0.0f, -40.0f}, {700.0f, 70.0f}, "", theme::kBody);
  win_pop.Tx_Dia->SetColor(theme::kTextDark);
  Button(win, kit::ButtonStyle::kPrimary, {0.0f, -200.0f}, "Battle_Lobby", [self] {
    if (self) self->Scene_Home();
  });
  SetPopup(hub, Ingame_Manager::kPopWin, win);

  engine::Object& lose = PopupFrame(canvas, "Lose_Pop", "Battle_Lose");
  auto& lose_pop = lose.AddComponent<Lose_Pop>();
  lose_pop.Tx_Wave = &Caption(lose, {0.0f, 60.0f}, {700.0f, 70.0f}, "", theme::kBody);
  lose_pop.Tx_Wave->SetColor(theme::kTextDark);
  lose_pop.Tx_Gold = &Caption(lose, {0.0f, -20.0f}, {700.0f, 70.0f}, "", theme::kBody);
  lose_pop.Tx_Gold->SetColor(theme::kTextDark);
  Button(lose, kit::ButtonStyle::kSecondary, {-190.0f, -200.0f}, "Battle_Retry", [self] {
    if (self) self->ReStart_Game();
  });
  Button(lose, kit::ButtonStyle::kPrimary, {190.0f, -200.0f}, "Battle_Lobby", [self] {
    if (self) self->Scene_Home();
  });
  SetPopup(hub, Ingame_Manager::kPopLose, lose);

  engine::Object& pause = PopupFrame(canvas, "Pause_Pop", "Battle_Pause");
  auto& pause_pop = pause.AddComponent<Pause_Pop>();
  pause_pop.Tx_Stage = &Caption(pause, {0.0f, 40.0f}, {700.0f, 70.0f}, "", theme::kBody);
  pause_pop.Tx_Stage->SetColor(theme::kTextDark);
  Button(pause, kit::ButtonStyle::kSecondary, {-190.0f, -180.0f}, "Battle_Lobby", [self] {
    if (self) self->Scene_Home();
  });
  Button(pause, kit::ButtonStyle::kPrimary, {190.0f, -180.0f}, "Battle_Resume", [self] {
    if (self) self->Pause_Game_Off();
  });
  SetPopup(hub, Ingame_Manager::kPopPause, pause);

  // The start buff: a face-down card, turned over to draw, then taken into the battle.
  engine::Object& start = PopupFrame(canvas, "StartBuff_Pop", "Battle_Start_Buff");
  auto& card = start.AddComponent<Random_Buff>();
  engine::Handle<Random_Buff> card_handle = &card;
  kit::ButtonParts back =
      Button(start, kit::ButtonStyle::kSecondary, {0.0f, 0.0f}, "Battle_Open", [card_handle] {
        if (card_handle) card_handle->Open_Buff();
      });
  card.Card_Back = &back.object;
  engine::Object& face = Node(start, "Card_Face", {0.0f, 20.0f}, {760.0f, 200.0f});
  card.Tx_BuffEx = &Caption(face, {0.0f, 0.0f}, {740.0f, 180.0f}, "", theme::kBody);
  card.Tx_BuffEx->SetColor(theme::kTextDark);
  card.Card_Face = &face;
  kit::ButtonParts go =
      Button(start, kit::ButtonStyle::kPrimary, {0.0f, -200.0f}, "Battle_Start", [card_handle] {
        if (card_handle) card_handle->Buff_Reslut();
      });
  card.Btn_Start = &go.object;
  SetPopup(hub, Ingame_Manager::kPopStartBuff, start);

  engine::Object& repair = PopupFrame(canvas, "BrokenTile_Pop", "Battle_Repair");
  auto& repair_pop = repair.AddComponent<BrokenTile_Pop>();
  Caption(repair, {0.0f, 40.0f}, {600.0f, 80.0f}, fmt::format("{}", BrokenTile_Pop::kRepairPrice),
          theme::kTitle)
      .SetColor(theme::kGold);
  kit::ButtonParts fix =
      Button(repair, kit::ButtonStyle::kPrimary, {190.0f, -180.0f}, "Battle_Repair",
             [pop = engine::Handle<BrokenTile_Pop>(&repair_pop)] {
               if (pop) pop->FixTile();
             });
  engine::Object& cover = Node(fix.object, "Hide", {0.0f, 0.0f}, kButtonSize);
  cover.AddComponent<engine::Image>().SetColor(theme::kDim);
  repair_pop.Hide = &cover;
  Button(repair, kit::ButtonStyle::kSecondary, {-190.0f, -180.0f}, "Battle_Close", [self] {
    if (self) self->FixPop_Off();
  });
  SetPopup(hub, 7, repair);

  engine::Object& offer = PopupFrame(canvas, "Continue_Pop", "Battle_Continue");
  auto& offer_pop = offer.AddComponent<Continue_Pop>();
  offer_pop.Tx_Count = &Caption(offer, {0.0f, 60.0f}, {300.0f, 120.0f}, "", theme::kHeadline);
  offer_pop.Tx_Count->SetColor(theme::kTextDark);
  offer_pop.Tx_DiaCount = &Caption(offer, {0.0f, -40.0f}, {600.0f, 60.0f}, "", theme::kCaption);
  offer_pop.Tx_DiaCount->SetColor(theme::kTextDark);
  engine::Handle<Continue_Pop> offer_handle = &offer_pop;
  Button(offer, kit::ButtonStyle::kSecondary, {-190.0f, -190.0f}, "Battle_Give_Up", [offer_handle] {
    if (offer_handle) offer_handle->Continue_Skip();
  });
  Button(offer, kit::ButtonStyle::kPrimary, {190.0f, -190.0f}, "Battle_Continue", [offer_handle] {
    if (offer_handle) offer_handle->Continue_Dia();
  });
  SetPopup(hub, Ingame_Manager::kPopContinue, offer);
  if (hub.Popup_List.size() <= Ingame_Manager::kPopLeagueEnd)
    hub.Popup_List.resize(Ingame_Manager::kPopLeagueEnd + 1);
}
