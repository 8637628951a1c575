/*
 * Fills the card information popup from one card's record and the player's holding of it, and
 * answers its buttons. The fills for held cards meet in FillOwned, a card not owned goes through
 * Inactivos_Info, and both reset the layout first and share FillCommon. The covers a fill leaves
 * active, Hide and UseBtn_Hide, are also what the buttons read, so they lock as well as decorate.
 * Info is kept as a pointer, so the record passed in has to outlive the popup's use of it.
 */
#include "cards/CardInfo_Pop.h"

#include "cards/CardDeck_Ctr.h"
#include "cards/Card_Art.h"
#include "cards/Card_Look.h"
#include "cards/Card_Rules.h"
#include "cards/Card_Text.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"

namespace {

void Show(const engine::Handle<engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}

void Set(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (label) label->SetPlainText(text);
}

void SetScaleX(engine::Image& image, float x) {
  const glm::vec3 s = image.object().LocalScale();
  image.object().SetLocalScale({x, s.y, s.z});
}

// Develop_Idx is a zero-based position in UserCard; outside the list, or without a player, the
// answer is null. With 30 entries, 29 is the last index that finds a card. The pointer leads into
// the player's own list.
const core::UserCard* OwnedCard(const core::Tower_Info& info) {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player || info.Develop_Idx < 0 ||
      info.Develop_Idx >= static_cast<int>(player->UserCard.size()))
    return nullptr;
  return &player->UserCard[static_cast<size_t>(info.Develop_Idx)];
}

int Score() {
  const Data_Manager* data = Data_Manager::inst.Get();
  return data ? data->Goal_AddHp : 0;
}

// Added to Score() wherever health is shown, so a Goal_AddHp of 40 reads 140. The level-up popup
// has its own constant, and the two must agree for the figures to match.
constexpr int kBaseHp = 100;

}  // namespace

// Returns to the card view whatever the last card left behind. The flips are killed before the
// scales are written, since a running tween would go on setting x over them.
void CardInfo_Pop::SetStartSetting(bool longState) {
  Show(Upgrade_HP_UI, longState);
  Show(Base_Btns, longState);
  Show(Upgrade_Arrow, longState);
  if (Self_Rect_Transform) Self_Rect_Transform->size.y = longState ? Long_Height : Short_Height;
  ingame_view_ = false;
  if (Im_CardImage) {
    engine::tween::Kill(Im_CardImage->object());
    SetScaleX(*Im_CardImage, 1.0f);
  }
  if (Im_CardIngameImage) {
    engine::tween::Kill(Im_CardIngameImage->object());
    SetScaleX(*Im_CardIngameImage, 0.0f);
  }
  Show(Item_Status_Card, true);
  Show(Item_Status_Ingame, false);
}

void CardInfo_Pop::Deck_Info(const core::Tower_Info& info) {
  FillOwned(info, Fill::kDeck);
}
void CardInfo_Pop::Stand_Info(const core::Tower_Info& info) {
  FillOwned(info, Fill::kStand);
}
void CardInfo_Pop::Data_Info(const core::Tower_Info& info) {
  FillOwned(info, Fill::kData);
}

// kData takes the short form and leaves the next attack blank, kDeck clears Stand and covers the
// use button, and kStand leaves the card free to use. A card without a holding counts as level 0
// with 0 copies. At the top level Hide goes up, which stops UpgradeCard.
void CardInfo_Pop::FillOwned(const core::Tower_Info& info, Fill fill) {
  SetStartSetting(fill != Fill::kData);
  Stand = fill != Fill::kDeck;
  Deck = fill == Fill::kDeck;
  Info = &info;
  const core::UserCard* card = OwnedCard(info);
  const int level = card ? card->Level : 0;
  const int copies = card ? card->Count : 0;
  const Data_Manager* data = Data_Manager::inst.Get();
  const Upgrade_Step step = data ? NextUpgrade(*data, info.Grade, level) : Upgrade_Step{};
  const Card_Gauge gauge = GaugeOf(step, copies);
  if (Im_CardGage) Im_CardGage->SetFillAmount(gauge.fill);
  Set(Tx_CardCount, gauge.text);
  if (!step.at_max) {
    Set(Tx_Price, engine::Format("{0:N0}", step.price));
    Show(Arrow, true);
    if (Im_CardGage)
      Im_CardGage->SetColor(gauge.ready ? card_look::kFullGage : card_look::kEmptyGage);
    if (Arrow_Image)
      Arrow_Image->SetColor(gauge.ready ? card_look::kFullArrow : card_look::kEmptyArrow);
    Show(FullEffect, gauge.ready);
    Show(Hide, !gauge.ready);
  } else {
    Set(Tx_Price, "Max");
    if (Im_CardGage) Im_CardGage->SetColor(card_look::kFullGage);
    Show(FullEffect, true);
    Show(Arrow, false);
    Show(Hide, true);
  }
  FillCommon(info, level, fill != Fill::kData);
  // The guardian's health with this card one level up.
  const Tower_Type type = info.Type;
  // The gain is the difference of two neighbouring values: 12 at level and 8 at level - 1 give 4,
  // so with Goal_AddHp at 40 the labels read 140 and 144. At the top level both show the same
  // figure.
  const int gain = data && !step.at_max
                       ? data->Get_AddHp_Value(type, level) - data->Get_AddHp_Value(type, level - 1)
                       : 0;
  Set(Tx_UpgradeTitle, std::to_string(Score() + kBaseHp));
  Set(Tx_UpgradeNext, std::to_string(Score() + kBaseHp + gain));
  Show(UseBtn_Hide, fill == Fill::kDeck);
}

// Works the upgrade out from level 0 and still shows the copies held, but keeps the gauge in its
// empty colour even when they would suffice. Stand is set here, so it is the active UseBtn_Hide
// that stops UseCard.
void CardInfo_Pop::Inactivos_Info(const core::Tower_Info& info) {
  SetStartSetting(true);
  Stand = true;
  Info = &info;
  const core::UserCard* card = OwnedCard(info);
  const int copies = card ? card->Count : 0;
  const Data_Manager* data = Data_Manager::inst.Get();
  const Upgrade_Step step = data ? NextUpgrade(*data, info.Grade, 0) : Upgrade_Step{};
  const Card_Gauge gauge = GaugeOf(step, copies);
  if (Im_CardGage) {
    Im_CardGage->SetFillAmount(gauge.fill);
    Im_CardGage->SetColor(card_look::kEmptyGage);
  }
  Set(Tx_CardCount, gauge.text);
  Set(Tx_Price, gauge.at_max ? "Max" : engine::Format("{0:N0}", step.price));
  // A card not owned shows no promise of a level-up.
  Show(Arrow, false);
  Show(FullEffect, false);
  FillCommon(info, 0, true);
  Set(Tx_UpgradeTitle, std::to_string(Score() + kBaseHp));
  const int gain = data ? data->Get_AddHp_Value(info.Type, 1) : 0;
  Set(Tx_UpgradeNext, std::to_string(Score() + gain + kBaseHp));
  Show(UseBtn_Hide, true);
  Show(Hide, true);
}

void CardInfo_Pop::FillCommon(const core::Tower_Info& info, int level, bool next_attack) {
  if (const auto card = CardIndex(info.Develop_Idx)) {
    if (Im_CardImage) Im_CardImage->SetSprite(CardPicture(*card));
    if (Im_CardIngameImage) Im_CardIngameImage->SetSprite(CardIngamePicture(*card));
  }
  if (Im_Grade) Im_Grade->SetColor(card_look::GradeFrame(info.Grade));
  if (Tx_Name) {
    Tx_Name->SetPlainText(CardName(info));
    SetCardFont(*Tx_Name);
  }
  Set(Tx_Level, "Lv." + std::to_string(level));
  FillSkill(info, level);
  // Att_Base is the attack at level 1, hence level - 1: a base of 20 and 3 a level give 29 at
  // level 4, and the next line gives 32 for level 5.
  Set(Tx_Att, std::to_string(info.Att_Base + info.Att_Level * (level - 1)));
  Set(Tx_NextAtt, next_attack ? std::to_string(info.Att_Base + info.Att_Level * level) : "");
  Set(Tx_Speed, engine::Format("{0}", info.AttSpeed));
  Set(Tx_Range, engine::Format("{0}", info.Range));
  Set(Tx_SkillCount, info.SkillCount == 0 ? "-" : std::to_string(info.SkillCount));
  if (const std::string word = GradeWord(info.Grade); !word.empty() && Tx_Grade) {
    Tx_Grade->SetPlainText(word);
    Tx_Grade->SetColor(card_look::GradeFrame(info.Grade));
  }
}

// Develop_Idx counts from 0 and the skill keys from 1, so index 4 looks up Tower_SkillName_5. A
// negative indexOf means the key is absent.
void CardInfo_Pop::FillSkill(const core::Tower_Info& info, int level) {
  const LanguageManager* language = LanguageManager::Instance();
  if (Tx_Skill && language) {
    // The skill's own name; the plain word "Skill" for a card the table has not named.
    const std::string name = "Tower_SkillName_" + std::to_string(info.Develop_Idx + 1);
    Tx_Skill->SetText(language->translate(language->indexOf(name) >= 0 ? name : "Card_Info_Skill"));
    SetCardFont(*Tx_Skill);
  }
  if (Tx_Skill_Ex) {
    Tx_Skill_Ex->SetPlainText(CardSkillText(info, level));
    SetCardFont(*Tx_Skill_Ex);
  }
}

// ---- Buttons -------------------------------------------------------------------------------

void CardInfo_Pop::ClosePop() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->CardInfo_Pop_Off();
}

void CardInfo_Pop::UseCard() {
  if (!Stand || (UseBtn_Hide && UseBtn_Hide->ActiveSelf())) return;
  if (CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get()) grid->SelectUse();
  ClosePop();
}

// The work sits in connected, which runs when the connection check answers, or at once without a
// DBHelper. By then the popup may be gone or changed, so it is reached through a handle, and the
// covers, level and price are read anew.
void CardInfo_Pop::UpgradeCard() {
  const engine::Handle<CardInfo_Pop> self(this);
  const auto connected = [self] {
    CardInfo_Pop* pop = self.Get();
    if (!pop || !pop->Info || (pop->Hide && pop->Hide->ActiveSelf())) return;
    const Data_Manager* data = Data_Manager::inst.Get();
    const Player_Manager* player = Player_Manager::inst.Get();
    Main_Manager* hub = Main_Manager::inst.Get();
    const core::UserCard* card = OwnedCard(*pop->Info);
    if (!data || !player || !hub || !card) return;
    const Upgrade_Step step = NextUpgrade(*data, pop->Info->Grade, card->Level);
    if (!player->CheckGold(step.price)) {
      hub->CardInfo_Pop_Off();
      hub->Shortage_Gold_PopOn();
      return;
    }
    hub->CardInfo_Pop_Off();
    if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
    hub->CardLevelUp_Pop_On(pop->Info->Type, card->Level, step.copies, step.price, pop->Deck);
  };
  DBHelper* db = DBHelper::inst.Get();
  if (!db) return connected();
  db->CheckInternetState(
      connected,
      [] {
        if (Main_Manager* hub = Main_Manager::inst.Get()) hub->InternetPop_On();
      },
      true);
}

// ---- The two views -------------------------------------------------------------------------

void CardInfo_Pop::SelectCardView() {
  ingame_view_ ? SelectCardIngameIconOff() : SelectCardIngameIconOn();
}

void CardInfo_Pop::SelectCardIngameIconOn() {
  if (!Im_CardImage || !Im_CardIngameImage) return;
  ingame_view_ = true;
  Flip(*Im_CardImage, *Im_CardIngameImage);
  Show(Item_Status_Card, false);
  Show(Item_Status_Ingame, true);
}

void CardInfo_Pop::SelectCardIngameIconOff() {
  if (!Im_CardImage || !Im_CardIngameImage) return;
  ingame_view_ = false;
  Flip(*Im_CardIngameImage, *Im_CardImage);
  Show(Item_Status_Card, true);
  Show(Item_Status_Ingame, false);
}

// Unfolding starts after kFlipDelay, so with 0.3 and 0.2 seconds the halves overlap by 0.1 and the
// flip lasts 0.5. A flip cut short folds on from the width it had reached, while the other picture
// starts again from 0. Ignoring the time scale keeps the flip moving when game time is stopped.
void CardInfo_Pop::Flip(engine::Image& from, engine::Image& to) {
  // The shown picture folds away, then the other unfolds with a little overshoot.
  engine::Object* a = &from.object();
  engine::Object* b = &to.object();
  engine::tween::Kill(*a);
  engine::tween::Kill(*b);
  SetScaleX(to, 0.0f);
  const auto scale_x = [](engine::Object* o) {
    return [o](float x) {
      const glm::vec3 s = o->LocalScale();
      o->SetLocalScale({x, s.y, s.z});
    };
  };
  engine::tween::To(
      *a, [a] { return a->LocalScale().x; }, scale_x(a), 0.0f, kFlipSeconds)
      .SetEase(engine::tween::Ease::kInBack)
      .SetIgnoreTimeScale();
  engine::tween::To(
      *b, [b] { return b->LocalScale().x; }, scale_x(b), 1.0f, kFlipSeconds)
      .SetDelay(kFlipDelay)
      .SetEase(engine::tween::Ease::kOutBack)
      .SetIgnoreTimeScale();
}
