/*
 * Builds the starter reward popup on the lobby canvas and enters its root in the hub's popup list.
 * The root carries a TutorialReward_Pop, whose Ig_Cards and Tx_Names are filled here with one
 * hidden slot per starter card. The close button and the OK button share one callback into that
 * component.
 */
#include "tutorial/TutorialReward_Pop_View.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "lobby/PopUp_Back.h"
#include "tutorial/TutorialReward_Pop.h"

namespace theme = engine::theme;
namespace kit = engine::kit;

namespace {

constexpr glm::vec2 kSize{940.0f, 1060.0f};
constexpr glm::vec2 kCard{230.0f, 300.0f};
// With cards 230 wide, a step of 270 leaves gaps of 40, and three columns span 770 of the popup's
// 940.
constexpr float kColumnStep = 270.0f;
constexpr float kFirstRow = 140.0f;
constexpr float kRowStep = 310.0f;
constexpr int kPerRow = 3;

// Without a LanguageManager the key itself is returned, so a label is never left blank for that
// reason.
std::string Tr(const char* key) {
  const LanguageManager* words = LanguageManager::Instance();
  return words ? words->translate(key) : std::string(key);
}

}  // namespace

void BuildTutorialRewardPop(engine::Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts = kit::MakePopup(canvas, kSize, Tr("TutorialReward_Title"));
  engine::Object& root = parts.popup.object();
  root.AddComponent<PopUp_Back>();
  auto& pop = root.AddComponent<TutorialReward_Pop>();
  // The callback outlives this function, so it holds a handle and checks it at each press.
  const engine::Handle<TutorialReward_Pop> self(&pop);
  const auto close = [self] {
    if (TutorialReward_Pop* p = self.Get()) p->CloseButton();
  };
  parts.close.button.on_click = close;

  kit::LabelOptions body;
  body.color = theme::kTextDark;
  body.outline = false;
  body.wrap = true;
  kit::Label(parts.frame, {0.0f, 330.0f}, {820.0f, 110.0f}, Tr("TutorialReward_Msg"), body);

  // The pictures wait for the grant, which names the cards.
  for (int i = 0; i < static_cast<int>(std::size(TutorialReward_Pop::kStarterCards)); ++i) {
    // Subtracting 1 centres the three columns: card 0 lands at (-270, 140), card 4 at (0, -170).
    const glm::vec2 at{(static_cast<float>(i % kPerRow) - 1.0f) * kColumnStep,
                       kFirstRow - static_cast<float>(i / kPerRow) * kRowStep};
    engine::Object& slot = canvas.world().CreateObject("Card", &parts.frame);
    slot.AddComponent<engine::RectTransform>().At(at).Size(kCard);
    auto& picture = slot.AddComponent<engine::Image>();
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);
    // The card's name at the foot of its picture.
    kit::LabelOptions name;
    name.size = theme::kCaption;
    name.color = theme::kTextDark;
    name.outline = false;
    // The label is a child of the slot, so it appears together with the picture. Both lists grow
    // once per pass, which keeps their indices matched.
    pop.Tx_Names.emplace_back(&kit::Label(slot, {0.0f, -140.0f}, {260.0f, 48.0f}, "", name));
    slot.SetActive(false);
    pop.Ig_Cards.emplace_back(&picture);
  }
  kit::ButtonParts ok = kit::MakeButton(parts.frame, kit::ButtonStyle::kPrimary, {0.0f, -430.0f},
                                        {420.0f, 140.0f}, Tr("TutorialReward_Ok"));
  ok.button.on_click = close;
  hub.PopUp_List[static_cast<size_t>(lobby_popup::kTutorialReward)] = &root;
}
