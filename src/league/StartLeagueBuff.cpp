/*
 * Shows the three buffs of a league run as icons and explains them in a panel. OnIconSetting fills
 * both and starts a routine that opens the panel and closes it again; a tap cancels that routine
 * and toggles the panel by hand. UI_ON holds which way the next tap goes, and StartAutoBuff tells
 * whether the routine is still pending. Hub should be set before OnIconSetting, because the
 * descriptions read the run's values from it at that moment.
 */
#include "league/StartLeagueBuff.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/flow/Ingame_Manager.h"
#include "engine/core/Object.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "league/League_Random_Buf.h"
#include "league/League_Text.h"

void StartLeagueBuff::OnIconSetting(League_Buff b1, League_Buff b2, League_Buff b3) {
  const std::array<League_Buff, 3> buffs{b1, b2, b3};
  engine::TextureStore* store = engine::TextureStore::Instance();
  object().SetActive(true);
  for (size_t i = 0; i < buffs.size(); ++i) {
    const engine::Sprite art = store ? store->Get(LeagueBuffArt(buffs[i])) : engine::Sprite{};
    if (engine::Image* icon = Buff_Icons[i].Get()) {
      icon->SetSprite(art);
      // The icons pop in one after another.
      engine::Object& o = icon->object();
      // A pop-in still running from an earlier call would fight the new one over the scale.
      engine::tween::Kill(o);
      o.SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
      // The delays are 0, 0.1 and 0.2 seconds, so the last icon is at full size after 0.5.
      engine::tween::Scale(o, glm::vec3(1.0f), kIconPopIn)
          .SetDelay(kIconStagger * static_cast<float>(i))
          .SetEase(engine::tween::Ease::kOutBack);
    }
    if (Info_Icon_Buffs[i]) Info_Icon_Buffs[i]->SetSprite(art);
    if (Info_Tx_Buffs[i]) Info_Tx_Buffs[i]->SetText(GetLeagueBuffDescription(buffs[i]));
  }
  // Starts the panel collapsed, so that OnInfoPop has something to grow from.
  if (Info_Pop) Info_Pop->SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
  StartAutoBuff = StartRoutine(Cor_AutoShow());
}

// Three buffs put a number from the run into their text; the others return it as written, and so
// does every buff without a Hub. A value outside 0 to 20 gives an empty text.
std::string StartLeagueBuff::GetLeagueBuffDescription(League_Buff buff) const {
  const int value = static_cast<int>(buff);
  if (value < 0 || value > 20) return {};
  const std::string text = LeagueText(LeagueBuffKey(buff, true));
  const Ingame_Manager* hub = Hub.Get();
  if (!hub) return text;
  int shown = 0;
  switch (buff) {
    case League_Buff::BUFF_PERCENT_DAMAGE:
      shown = static_cast<int>(hub->Buff_League_Critical_Per);
      break;
    case League_Buff::BUFF_PLUS_SOUL:
      // The factor is turned into a percentage: 1.15 shows 15. Rounding is needed because the
      // float result can fall just under the whole number, and a plain cast would show 14.
      shown = static_cast<int>(std::lround((hub->Buff_League_AddSoul_Per - 1.0f) * 100.0f));
      break;
    case League_Buff::BUFF_TWO_STAR:
      shown = static_cast<int>(hub->Buff_7_PowerSpwan);
      break;
    default:
      return text;
  }
  try {
    return fmt::format(fmt::runtime(text), shown);
  } catch (const fmt::format_error&) {
    return text;  // a translation whose braces do not form a placeholder shows as it is
  }
}

engine::Routine StartLeagueBuff::Cor_AutoShow() {
  OnInfoPop();
  co_await engine::Seconds(kAutoShow);
  OffInfoPop();
  StartAutoBuff = {};
}

// The pending routine is stopped first, or it would later close a panel the player has just
// opened. A tap during the automatic show finds UI_ON set and closes the panel early.
void StartLeagueBuff::OnTouchBuff() {
  if (StartAutoBuff) {
    StopRoutine(StartAutoBuff);
    StartAutoBuff = {};
  }
  if (UI_ON)
    OffInfoPop();
  else
    OnInfoPop();
}

void StartLeagueBuff::OnInfoPop() {
  UI_ON = true;
  engine::Object* panel = Info_Pop.Get();
  if (!panel) return;
  // A closing tween left running would shrink the panel again and switch it off at its end.
  engine::tween::Kill(*panel);
  panel->SetActive(true);
  engine::tween::Scale(*panel, glm::vec3(1.0f), kPanelSeconds)
      .SetEase(engine::tween::Ease::kOutBack);
}

void StartLeagueBuff::OffInfoPop() {
  UI_ON = false;
  engine::Object* panel = Info_Pop.Get();
  if (!panel) return;
  engine::tween::Kill(*panel);
  // Shrunk away, then out of the way of presses.
  engine::tween::Scale(*panel, glm::vec3(0.0f, 0.0f, 1.0f), kPanelSeconds)
      .SetEase(engine::tween::Ease::kInBack)
      .OnComplete([panel] { panel->SetActive(false); });
}
