// The start-buff badge: a round button with the buff's picture, and the bubble that explains it.
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/StartBuff.h"
#include "engine/ui/Button.h"

namespace theme = engine::theme;

// The badge comes back inactive and without picture or explanation; SetBuff supplies those, and
// the object still has to be activated.
StartBuff& BuildStartBuffBadge(engine::Object& parent, glm::vec2 at, glm::vec2 bubble_at,
                               glm::vec2 bubble_size) {
  constexpr glm::vec2 kBubblePadding{60.0f, 40.0f};
  engine::kit::ButtonParts parts =
      engine::kit::MakeButton(parent, engine::kit::ButtonStyle::kIcon, at, {120.0f, 120.0f});
  parts.object.SetName("Btn_StartBuff");
  auto& badge = parts.object.AddComponent<StartBuff>();
  badge.Sp_BuffImage = hud::BuffIcons();
  badge.BuffImage = &hud::Picture(parts.object, "Buff", "battle/hud/star", {0, 6}, {76, 76});
  engine::Image& bubble =
      hud::Picture(parts.object, "Text_Bubble", "battle/hud/bubble", bubble_at, bubble_size, true);
  badge.Text_Bubble = &bubble.object();
  engine::kit::LabelOptions body;
  body.size = theme::kCaption;
  body.color = theme::kTextDark;
  body.outline = false;
  body.wrap = true;
  // The text box is the bubble less the padding: a bubble of 400 by 200 wraps its text within 340
  // by 160.
  badge.Tx_BuffEx =
      &engine::kit::Label(bubble.object(), {}, bubble_size - kBubblePadding, "", body);
  badge.Tx_BuffEx->Style().balance = true;  // no explanation ends on one lone word
  parts.button.on_click = [&badge] { badge.Bubble_On(); };
  // Bubble_On reads the active flag to choose between showing and hiding, so a bubble that started
  // visible would make the first tap close it.
  bubble.object().SetActive(false);
  parts.object.SetActive(false);
  return badge;
}
