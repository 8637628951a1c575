// The stage information popup: the stage's picture with its lock, the clear condition and
// waves, the rewards beside the two banned cards, the bosses, the deck with its tabs and
// marks, the players' statistics, and the edit-deck and play buttons.
#include "lobby/map/StageInfo_Pop_View.h"

#include "engine/ui/RowLayout.h"
#include "engine/ui/kit/Popup.h"
#include "lobby/map/Lobby_Catalog.h"
#include "lobby/map/Map_View_Parts.h"
#include "lobby/map/StageInfo_Pop.h"

namespace theme = engine::theme;
namespace kit = engine::kit;
using map_view::Caption;
using map_view::Node;
using map_view::Picture;
using map_view::Word;

namespace {

constexpr glm::vec2 kFrame{980.0f, 1700.0f};
constexpr glm::vec2 kMap{600.0f, 420.0f};  // the lands' own shape
// The stage's map from the top of the screen down to its keep (10.8 by 14 world units).
constexpr glm::vec2 kStageMap{270.0f, 350.0f};
constexpr float kMapY = 520.0f;
constexpr float kCardStep = 150.0f;
constexpr glm::vec2 kCard{128.0f, 160.0f};

// A cream sub-panel with a small heading.
engine::Object& Section(engine::Object& parent, const char* name, glm::vec2 at, glm::vec2 size,
                        std::string heading, engine::Text** heading_text = nullptr) {
  engine::Object& section = kit::Panel(parent, at, size).object();
  section.SetName(name);
  engine::Text& text = Caption(section, {0.0f, size.y * 0.5f - 34.0f}, {size.x - 40.0f, 44.0f},
                               theme::kCaption, std::move(heading), true);
  if (heading_text) *heading_text = &text;
  return section;
}

// A currency line: icon and amount. The icon tells the currency; the amount is dark ink on the
// cream panel, which a tinted outlined number there was not.
engine::Text& Amount(engine::Object& parent, const char* icon, glm::vec2 at) {
  Picture(parent, "Icon", icon, at + glm::vec2{-110.0f, 0.0f}, {64.0f, 64.0f});
  return Caption(parent, at + glm::vec2{40.0f, 0.0f}, {220.0f, 60.0f}, theme::kBody, {}, true);
}

}  // namespace

StageInfo_Pop& BuildStageInfoPop(engine::Object& canvas) {
  kit::PopupParts pop = kit::MakePopup(canvas, kFrame, "");
  engine::Object& frame = pop.frame;
  auto& info = pop.popup.object().AddComponent<StageInfo_Pop>();
  pop.close.button.on_click = [&info] { info.Pop_Off(); };
  info.Tx_Name = &pop.title;

  // The stage's picture, its lock cover and the emergency badge.
  info.Map_Image = &Picture(frame, "Map_Image", "lobby/map/part_1", {0.0f, kMapY}, kMap);
  for (int p = 0; p < 5; ++p)
    info.Sp_Part_Map[p].assign(15, "lobby/map/part_" + std::to_string(p + 1));
  info.Stage_Map =
      &Picture(frame, "Stage_Map", StageInfo_Pop::StagePicture(1, 1), {0.0f, kMapY}, kStageMap);
  engine::Image& shade =
      Picture(frame, "Hide", "lobby/map/shade", {0.0f, kMapY}, kMap - glm::vec2{24.0f}, true);
  shade.SetColor(theme::Hex(0x1A1030, 0.72f));
  engine::Object& hide = shade.object();
  Picture(hide, "Lock", "lobby/map/lock", {0.0f, 50.0f}, {120.0f, 140.0f});
  // Kept inside the shaded picture, on two lines where the language needs them.
  Caption(hide, {0.0f, -105.0f}, {540.0f, 120.0f}, theme::kBody, Word("Stage_Locked"))
      .Style()
      .wrap = true;
  info.Hide = &hide;
  // The emergency call's mark; it becomes a button with the emergency call's popup.
  engine::Image& emergency = Picture(frame, "Btn_Emergency", "lobby/map/emergency",
                                     {370.0f, kMapY + 150.0f}, {110.0f, 110.0f});
  info.Btn_Emergency = &emergency.object();

  engine::Text& condition =
      Caption(frame, {0.0f, 250.0f}, {880.0f, 110.0f}, theme::kBody, "", true);
  condition.Style().wrap = true;
  info.Tx_Clearcondition = &condition;
  info.Tx_Wave = &Caption(frame, {0.0f, 165.0f}, {700.0f, 56.0f}, theme::kBody);

  // Rewards (first clear: dia and gold; afterwards the repeat gold) and the banned cards.
  engine::Text* reward_title = nullptr;
  engine::Object& rewards =
      Section(frame, "Rewards", {-230.0f, 0.0f}, {440.0f, 240.0f}, "", &reward_title);
  info.Tx_Reward_Title = reward_title;
  engine::Object& first = Node(rewards, "Gold_And_Dia", {0.0f, -25.0f}, {400.0f, 160.0f});
  info.Tx_Reward_Dia = &Amount(first, "battle/hud/gem", {0.0f, 48.0f});
  info.Tx_Reward_Gold = &Amount(first, "battle/hud/coin", {0.0f, -18.0f});
  // The gold shown is the first clear's base; the win adds to it for each star and each wave
  // held, so the victory panel pays more. Said here so the two amounts don't look at odds.
  Caption(first, {0.0f, -70.0f}, {370.0f, 36.0f}, theme::kMinText, Word("Stage_Gold_Bonus"), true);
  info.Gold_And_Dia = &first;
  engine::Object& repeat = Node(rewards, "Gold_Normal", {0.0f, -25.0f}, {400.0f, 160.0f});
  info.Tx_Reward_Normal = &Amount(repeat, "battle/hud/coin", {0.0f, 0.0f});
  info.Gold_Normal = &repeat;

  engine::Object& bans =
      Section(frame, "Bans", {230.0f, 0.0f}, {440.0f, 240.0f}, Word("Stage_Banned"));
  for (int i = 0; i < 2; ++i) {
    const glm::vec2 at{(i == 0 ? -85.0f : 85.0f), -25.0f};
    Picture(bans, "Frame", "lobby/map/card_frame", at, kCard);
    engine::Image& card =
        Picture(bans, "Card", "kessrin/ghost", at + glm::vec2{0.0f, 14.0f}, {110.0f, 110.0f});
    Picture(bans, "Slash", "lobby/map/ban_slash", at + glm::vec2{0.0f, 14.0f}, {120.0f, 120.0f});
    (i == 0 ? info.Ben_Card_1 : info.Ben_Card_2) = &card;
  }

  // Bosses of the stage.
  engine::Object& bosses =
      Section(frame, "Bosses", {0.0f, -215.0f}, {900.0f, 170.0f}, Word("Stage_Bosses"));
  // The row centres whichever bosses the stage has.
  engine::Object& boss_row = Node(bosses, "Boss_Row", {0.0f, -22.0f}, {840.0f, 112.0f});
  auto& row = boss_row.AddComponent<engine::RowLayout>();
  row.direction = engine::RowLayout::Direction::kHorizontal;
  row.main_align = engine::TextAlign::kCenter;
  row.spacing = 18.0f;
  for (int i = 0; i < 5; ++i) {
    engine::Image& slot =
        map_view::PictureButton(boss_row, "Boss", "lobby/map/boss_slot", {}, {112.0f, 112.0f},
                                [&info, i] { info.BossInfoButton(i); });
    info.bossButtonArr.emplace_back(&Picture(slot.object(), "Icon", "battle/monsters/boss_front",
                                             {0.0f, 4.0f}, {92.0f, 92.0f}));
  }
  info.Tx_BossNull =
      &Caption(bosses, {0.0f, -22.0f}, {820.0f, 60.0f}, theme::kBody, Word("Stage_No_Boss"), true);
  info.Tx_Infinity = &Caption(bosses, {0.0f, -22.0f}, {820.0f, 60.0f}, theme::kBody,
                              Word("Stage_Boss_Endless"), true);

  // The selected deck, its tabs and which cards are banned here.
  engine::Object& deck = Section(frame, "Deck", {0.0f, -440.0f}, {900.0f, 250.0f}, "");
  // A gold glow behind the selected deck's tab.
  engine::Image& glow =
      Picture(deck, "Deck_Selecter", "lobby/map/shade", {-330.0f, 85.0f}, {124.0f, 76.0f}, true);
  glow.SetColor(theme::kGold);
  info.Deck_Selecter = glow.object().GetComponent<engine::RectTransform>();
  for (int d = 0; d < 3; ++d) {
    auto tab = kit::MakeButton(deck, kit::ButtonStyle::kSecondary, {-330.0f + 120.0f * d, 85.0f},
                               {100.0f, 56.0f}, std::to_string(d + 1));
    tab.button.on_click = [&info, d] { info.ChangeDeck(d); };
    info.Deck_Select_Btns.emplace_back(tab.object.GetComponent<engine::RectTransform>());
  }
  Caption(deck, {250.0f, 85.0f}, {330.0f, 50.0f}, theme::kCaption, Word("Stage_My_Deck"), true);
  for (int i = 0; i < 5; ++i) {
    const glm::vec2 at{(static_cast<float>(i) - 2.0f) * kCardStep, -35.0f};
    Picture(deck, "Frame", "lobby/map/card_frame", at, kCard);
    info.Sp_DeckCardList.emplace_back(&Picture(deck, "Card", lobby_catalog::CardImage(i),
                                               at + glm::vec2{0.0f, 14.0f}, {110.0f, 110.0f}));
    info.Sp_DeckCardBenIconList.emplace_back(
        &Picture(deck, "Mark", lobby_catalog::Sp_BenCardIcon[1], at + glm::vec2{45.0f, -60.0f},
                 {52.0f, 52.0f}));
  }

  // What all players did here.
  engine::Object& stats = Node(frame, "Stats", {0.0f, -620.0f}, {900.0f, 80.0f});
  const char* labels[] = {"Stage_Plays", "Stage_Clears", "Stage_Clear_Rate"};
  engine::Handle<engine::Text>* values[] = {&info.Tx_RankTotal, &info.Tx_RankClear,
                                            &info.Tx_RankClearPercent};
  engine::Handle<engine::Text>* label_of[] = {nullptr, &info.Tx_RankClear_Label,
                                              &info.Tx_RankClearPercent_Label};
  for (int i = 0; i < 3; ++i) {
    const float x = (static_cast<float>(i) - 1.0f) * 300.0f;
    engine::Text& label =
        Caption(stats, {x, 22.0f}, {280.0f, 40.0f}, theme::kMinText, Word(labels[i]), true);
    if (label_of[i]) *label_of[i] = &label;
    *values[i] = &Caption(stats, {x, -22.0f}, {280.0f, 48.0f}, theme::kBody, "0", true);
  }

  auto edit = kit::MakeButton(frame, kit::ButtonStyle::kSecondary, {-230.0f, -740.0f},
                              {400.0f, 120.0f}, Word("Stage_Change_Deck"));
  edit.button.on_click = [&info] { info.ChangeDeckButton(); };
  auto play = kit::MakeButton(frame, kit::ButtonStyle::kPrimary, {230.0f, -740.0f},
                              {400.0f, 120.0f}, Word("Stage_Play"));
  play.button.on_click = [&info] { info.PlayGame(); };
  info.Btn_Play = &play.button;
  if (play.label) play.label->object().GetComponent<engine::RectTransform>()->At({-40.0f, 0.0f});
  Picture(play.object, "Energy", "battle/hud/bolt", {110.0f, 0.0f}, {56.0f, 56.0f});
  info.Tx_EnergyCost = &Caption(play.object, {160.0f, 0.0f}, {60.0f, 56.0f}, theme::kBody,
                                std::to_string(StageInfo_Pop::kEntryEnergy));
  return info;
}
