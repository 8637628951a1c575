/*
 * Fills the panel's texts, picture, stars and grade colour from a unit's record and its current
 * figures, and scales the panel in and out. SetInfoPanelDetail stores the record first, since the
 * later text steps read it. Opening raises the hub's Active_InfoPanel flag, which OnFrame needs to
 * see before a press can close the panel. Closing runs in two steps: the flag drops at once, and
 * the tween's end hides the object and clears the tower selection.
 */
#include "battle/board/Info_Panel.h"

#include <algorithm>
#include <vector>

#include "battle/Battle_Hub.h"
#include "battle/board/Tower_Ctr.h"
#include "cards/Card_Text.h"
#include "core/records/Tower_Info.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

namespace {

// The number N of a unit type's texts ("Tower_N_..."), 1 to 30, or 0 for none: the position of
// its code among the codes of the thirty types.
int UnitNumber(Tower_Type type) {
  // The hundreds of the code are the grade and the rest the place within it: 0 to 5 give 1 to 6,
  // 100 to 104 give 7 to 11, 200 to 204 give 12 to 16, and 300 to 313 give 17 to 30. Code 203 is
  // thus 12 + 3 = 15.
  const int code = static_cast<int>(type);
  const int grade = code / 100;
  const int n = code % 100;
  constexpr int kFirst[4] = {1, 7, 12, 17};
  constexpr int kCount[4] = {6, 5, 5, 14};
  // The order of the tests matters: grade is checked against 3 before it indexes kCount.
  if (code < 0 || grade > 3 || n >= kCount[grade]) return 0;
  return kFirst[grade] + n;
}

// Two decimals cut off, not rounded, in single precision as the figures are kept.
float Cut(float value) {
  // The cast drops the fraction toward zero: 12.349 becomes 1234, then 12.34.
  return static_cast<float>(static_cast<int>(value * 100.0f)) / 100.0f;
}

// Turns the two characters backslash and n, as they stand in the language texts, into a real line
// break. The search resumes one place on, just behind the single character put in.
std::string ReplaceEscapedBreaks(std::string text) {
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

constexpr engine::Color kGradeNormal{60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1.0f};
constexpr engine::Color kGradeUnique{171 / 255.0f, 0.0f, 123 / 255.0f, 1.0f};
constexpr engine::Color kGradeOther{1.0f, 141 / 255.0f, 0.0f, 1.0f};

// Star icons shown for stars 1 to 5: the row is centred on icon 2.
constexpr std::array<std::array<bool, 5>, 5> kStarIcons{{
    {false, false, true, false, false},
    {false, true, false, true, false},
    {false, true, true, true, false},
    {true, true, true, true, false},
    {true, true, true, true, true},
}};

// Compared with a strict "above": power 5 still announces "Power. 6", and power 6 is the first to
// read "MAX".
constexpr int kMaxLevel = 5;  // above this the next level reads "MAX"

void Set(const engine::Handle<engine::Text>& text, std::string value) {
  if (text) text->SetPlainText(std::move(value));
}

}  // namespace

ENGINE_METHOD_TABLE(Info_Panel, Component, {"SetActive_Off", &Info_Panel::SetActive_Off})

std::string Info_Panel::SkillText(const core::Tower_Info& info, float att, float attSkill,
                                  float ability, float m) {
  const int n = UnitNumber(info.Type);
  const LanguageManager* language = LanguageManager::Instance();
  if (n == 0 || !language) return {};
  const float att_now = Cut(att);
  // Only the attack gain is scaled by m; the skill and ability steps below are added as they are.
  // Attack 50 with a step of 10 and m 1.5 gives 65 next.
  const float att_next = Cut(att + m * static_cast<float>(info.Att_Power));
  const float skill_now = Cut(attSkill);
  const float skill_next = Cut(attSkill + info.Att_SkillPower);
  const float ability_now = Cut(ability);
  const float ability_next = Cut(ability + info.Ability_Power);
  std::vector<engine::FormatArg> args;
  // The order of the figures is a contract with the language texts, whose placeholders pick them
  // by position. Moving a type to another group changes which number its sentence shows. Types 16,
  // 22, 28 and 29 reach the default and pass no figures.
  switch (n) {
    case 3:
    case 6:
    case 7:
    case 8:
    case 11:
    case 14:
    case 18:
    case 20:
    case 21:
    case 25:
    case 26:
    case 27:
      args = {skill_now, skill_next};
      break;
    case 4:
    case 12:
    case 23:
      args = {skill_now, skill_next, ability_now, ability_next};
      break;
    case 1:
    case 2:
    case 13:
      args = {ability_now, ability_next, skill_now, skill_next};
      break;
    case 5:
    case 15:
    case 17:
      args = {att_now, att_next};
      break;
    case 9:
    case 10:
    case 19:
    case 24:
    case 30:
      args = {ability_now, ability_next};
      break;
    default:
      break;
  }
  const std::string pattern = language->translate("Tower_" + std::to_string(n) + "_Skill_Info");
  return ReplaceEscapedBreaks(engine::FormatArgs(pattern, args));
}

void Info_Panel::SetInfoPanelDetail(const core::Tower_Info& info, int star, int power, float att,
                                    float attSkill, float ability, float speed, float range,
                                    int skillCount, bool attBuff) {
  // Keeps a pointer, not a copy, so the record must outlive the panel's use of it.
  Info = &info;
  Battle_Hub* hub = Battle_Hub::Current();
  if (Select_Image && hub && info.Develop_Idx >= 0 &&
      info.Develop_Idx < static_cast<int>(hub->Sp_TowerImage.size()))
    Select_Image->SetSprite(hub->Sp_TowerImage[info.Develop_Idx]);
  // Off a power tile, or without a hub, the factor is 1 and the next level adds the plain attack
  // step.
  const float m = attBuff && hub ? hub->Buff_League_Power : 1.0f;
  const bool at_max = power > kMaxLevel;
  Set(Tx_Name, CardName(info));
  Set(Tx_CurrentAtt, engine::Format("{0:F0}", att));
  Set(Tx_NextAtt,
      at_max ? "MAX" : engine::Format("{0:F0}", att + m * static_cast<float>(info.Att_Power)));
  Set(Tx_SPD, engine::Format("{0:F2}", speed));
  Set(Tx_Range, engine::Format("{0}", range));
  Set(Tx_SkillActive, skillCount == 0 ? "Always" : std::to_string(skillCount));
  Set(Tx_CurrentPower, "Power. " + std::to_string(power));
  Set(Tx_NextPower, at_max ? "MAX" : "Power. " + std::to_string(power + 1));
  SetSkillText(att, attSkill, ability, m);
  SetStar(star);
  SetGradeColor(info.Grade);
}

void Info_Panel::SetSkillText(float att, float attSkill, float ability, float m) {
  if (!Info || !Tx_SkillExplain) return;
  // An empty result leaves the shown description untouched; the language's font is applied either
  // way.
  if (std::string text = SkillText(*Info, att, attSkill, ability, m); !text.empty())
    Tx_SkillExplain->SetPlainText(std::move(text));
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(*Tx_SkillExplain);
}

void Info_Panel::SetStar(int star) {
  for (size_t i = 0; i < Stars.size(); ++i) {
    // The range test comes first because star - 1 is an index; a count outside 1 to 5 hides all
    // five icons.
    const bool shown = star >= 1 && star <= 5 && kStarIcons[star - 1][i];
    if (Stars[i]) Stars[i]->SetActive(shown);
  }
}

void Info_Panel::SetGradeColor(Card_Grade grade) {
  if (!Garde) return;
  if (grade == Card_Grade::Card_Normal)
    Garde->SetColor(kGradeNormal);
  else if (grade == Card_Grade::Card_Unique)
    Garde->SetColor(kGradeUnique);
  else
    Garde->SetColor(kGradeOther);
}

void Info_Panel::UpdateInfo_Att(float att) {
  if (!Info) return;
  const std::string text = engine::Format("{0}", static_cast<float>(Info->Att_Power) + att);
  Set(Tx_CurrentAtt, text);
  Set(Tx_NextAtt, text);
}

void Info_Panel::InfoPanel_On() {
  object().SetActive(true);
  if (Battle_Hub* hub = Battle_Hub::Current()) hub->Active_InfoPanel = true;
  engine::Object& frame = Frame ? *Frame : object();
  // Ends a closing tween that may still be running, which would otherwise shrink the frame against
  // the opening and hide the panel when it completes.
  engine::tween::Kill(frame);
  frame.SetLocalScale(glm::vec3(0.6f));
  engine::tween::Scale(frame, 1.0f, kOpenSeconds)
      .SetEase(engine::tween::Ease::kOutBack)
      .SetIgnoreTimeScale();
}

void Info_Panel::InfoPanel_Off() {
  Battle_Hub* hub = Battle_Hub::Current();
  // Lowered before the tween starts, so a press during the closing does not make OnFrame begin it
  // again.
  if (hub) hub->Active_InfoPanel = false;
  engine::Object& frame = Frame ? *Frame : object();
  engine::tween::Kill(frame);
  engine::tween::Scale(frame, 0.6f, kCloseSeconds)
      .SetEase(engine::tween::Ease::kInBack)
      .SetIgnoreTimeScale()
      .OnComplete(this, "SetActive_Off");
}

void Info_Panel::SetActive_Off() {
  object().SetActive(false);
  Battle_Hub* hub = Battle_Hub::Current();
  // The selection is cleared only now, so it lasts as long as the panel is visible.
  if (hub && hub->Tower_Ctr) hub->Tower_Ctr->TowerSelect_Off();
}

void Info_Panel::OnFrame() {
  const Battle_Hub* hub = Battle_Hub::Current();
  const engine::Input* input = world().GetSystem<engine::Input>();
  if (hub && hub->Active_InfoPanel && input && input->PointerWentDown()) InfoPanel_Off();
}
