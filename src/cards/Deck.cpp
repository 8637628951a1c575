/*
 * Reads the collection score and the owned-card count through the two managers, stores both in
 * Data_Manager and writes the panel's labels from them. Score and count are refreshed
 * independently, so either can be called alone. The explanation bubble is separate: its handlers
 * change only the open flag, the bubble's scale and the button's tint.
 */
#include "cards/Deck.h"

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "lobby/LanguageManager.h"

namespace {

constexpr float kBubbleSeconds = 0.3f;
constexpr engine::Color kPressedTint{0.4f, 0.4f, 0.4f, 1.0f};
constexpr const char* kOrangeSpan = "<color=#F98D00>";

// The translated string serves as the format pattern for the value, and the font is set after the
// text. The overload below takes finished text and leaves the font alone.
void Put(const engine::Handle<engine::Text>& label, const char* key, int value) {
  const LanguageManager* language = LanguageManager::Instance();
  if (!label || !language) return;
  label->SetText(engine::Format(language->translate(key), value));
  language->SetKessrinsFont(*label);
}

void Put(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Killing the running tween first keeps a quick open and close from driving the scale at once; the
// new one starts from the current scale.
void ScaleBubble(engine::Object& bubble, float to, engine::tween::Ease ease) {
  engine::tween::Kill(bubble);
  engine::Object* b = &bubble;
  engine::tween::To(
      bubble, [b] { return b->LocalScale().x; }, [b](float s) { b->SetLocalScale(glm::vec3(s)); },
      to, kBubbleSeconds)
      .SetEase(ease)
      .SetIgnoreTimeScale();
}

}  // namespace

void Deck::OnStart() {
  Refresh_CardData();
}

void Deck::Refresh_CardData() {
  Set_AddHp();
  Set_GetCardCount();
}

void Deck::Set_AddHp() {
  Data_Manager* data = Data_Manager::inst.Get();
  if (!data) return;
  const int score = data->Get_AddHp();
  // Stored before any label is touched, so the score is updated even where no labels are set. A
  // score of 40 shows 140 health ("100 + 40") and 120 souls ("3 x 40").
  data->Goal_AddHp = score;
  Put(Tx_Title_KessrinScore, "Kessrin_Score", score);
  Put(Tx_InfoTitle_KessrinScore, "Now_Kessrin_Score", score);
  Put(Tx_Story_HP, "Guarian_Hp_Ex", score + kBaseGuardianHp);
  Put(Tx_Story_HP_Info, std::to_string(kBaseGuardianHp) + " " + kOrangeSpan + "+ " +
                            std::to_string(score) + "</color>");
  Put(Tx_League_StartSP, "League_Start_SP", kLeagueSoulsPerPoint * score);
  Put(Tx_League_StartSP_Info, std::to_string(kLeagueSoulsPerPoint) + " " + kOrangeSpan + "x " +
                                  std::to_string(score) + "</color>");
}

void Deck::Set_GetCardCount() {
  Data_Manager* data = Data_Manager::inst.Get();
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!data || !player) return;
  data->Possess_CardCount = player->GetPossession_CardCount();
  Put(Tx_Possess,
      std::to_string(data->Possess_CardCount) + " / " + std::to_string(data->Max_CardCount));
}

void Deck::OnKessrinScoreInfo() {
  info_open_ = true;
  if (KessrinScore_Info) ScaleBubble(*KessrinScore_Info, 1.0f, engine::tween::Ease::kOutBack);
  if (Btn_Image) Btn_Image->SetColor(kPressedTint);
}

void Deck::OffKessrinScoreInfo() {
  // Changes at once, so InfoOpen() is already false while the bubble is still shrinking.
  info_open_ = false;
  if (KessrinScore_Info) ScaleBubble(*KessrinScore_Info, 0.0f, engine::tween::Ease::kInBack);
  if (Btn_Image) Btn_Image->SetColor(engine::Color{1.0f});
}
