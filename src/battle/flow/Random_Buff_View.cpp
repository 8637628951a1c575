// The start-buff popup: the face-down card to tap, the drawn buff's picture and explanation, and
// the button that starts the battle with it.
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/Pop_ScaleIn.h"
#include "battle/flow/Random_Buff.h"
#include "engine/ui/Button.h"

namespace theme = engine::theme;
namespace kit = engine::kit;

namespace {
constexpr glm::vec2 kFrameSize{900.0f, 1180.0f};
constexpr glm::vec2 kCardAt{0.0f, 90.0f};
constexpr glm::vec2 kCardSize{420.0f, 588.0f};
// The explanation sits in the face's inner panel under the picture's disc, kept clear of the
// panel's rounded edges. The face art is drawn a little left of its middle, and so is this.
constexpr glm::vec2 kTextAt{-8.0f, -144.0f};
constexpr glm::vec2 kTextSize{266.0f, 160.0f};
}  // namespace

Random_Buff& BuildStartBuffPop(engine::Object& canvas,
                               const std::function<Random_Buff&(engine::Object&)>& picker) {
  kit::PopupParts pop = kit::MakePopup(canvas, kFrameSize, hud::Word("StartBuff_Title"));
  pop.close.object.SetActive(false);  // the battle starts only with a buff
  engine::Object& root = pop.popup.object();
  root.AddComponent<Pop_ScaleIn>();
  Random_Buff& card = picker ? picker(root) : root.AddComponent<Random_Buff>();
  card.Sp_Buff = hud::BuffIcons();

  // Face down: the whole card is the button.
  engine::Image& back =
      hud::Picture(pop.frame, "Card_Back", "battle/hud/card_back", kCardAt, kCardSize);
  back.SetRaycastTarget(true);
  auto& open = back.object().AddComponent<engine::Button>();
  open.SetTargetGraphic(&back);
  open.on_click = [&card] { card.Open_Buff(); };
  hud::Caption(back.object(), {0.0f, -340.0f}, {700.0f, 60.0f}, theme::kBody,
               hud::Word("StartBuff_Open"));
  card.Card_Back = &back.object();

  engine::Image& face =
      hud::Picture(pop.frame, "Card_Face", "battle/hud/card_face", kCardAt, kCardSize);
  card.Buff_Icon =
      &hud::Picture(face.object(), "Buff_Icon", "battle/hud/star", {0, 84}, {150, 150});
  kit::LabelOptions body;
  body.size = theme::kBody;
  body.color = theme::kTextDark;
  body.outline = false;
  body.wrap = true;
  card.Tx_BuffEx = &kit::Label(face.object(), kTextAt, kTextSize, "", body);
  card.Tx_BuffEx->Style().balance = true;  // even lines, none left with one lone word
  card.Card_Face = &face.object();

  kit::ButtonParts start =
      kit::MakeButton(pop.frame, kit::ButtonStyle::kPrimary, {0.0f, -kFrameSize.y * 0.5f + 120.0f},
                      {440.0f, 130.0f}, hud::Word("StartBuff_Go"));
  start.button.on_click = [&card] { card.Buff_Reslut(); };
  card.Btn_Start = &start.object;
  return card;
}
