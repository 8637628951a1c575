/*
 * Builds the shortage popup under the canvas and puts a Shortage_Pop component on the popup's own
 * object. The title and explanation start empty and are bound to that component, whose SetPop
 * fills them later. The buttons call back into it, and the hub's popup list receives the finished
 * object.
 */
#include "economy/Shortage_Pop_View.h"

#include "economy/Shortage_Pop.h"
#include "engine/core/World.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Popup.h"
#include "lobby/Lobby_ViewParts.h"
#include "lobby/Main_Manager.h"

void BuildShortagePop(engine::Object& canvas, Main_Manager& hub) {
  namespace theme = engine::theme;
  using engine::kit::ButtonStyle;
  auto parts = engine::kit::MakePopup(canvas, {860.0f, 700.0f}, "");
  auto& pop = parts.popup.object().AddComponent<Shortage_Pop>();
  // The callbacks copy this handle instead of holding a reference to pop, so a press after the
  // component is gone does nothing.
  const engine::Handle<Shortage_Pop> handle(&pop);
  pop.Tx_Title = &parts.title;
  parts.close.button.on_click = [handle] {
    if (Shortage_Pop* p = handle.Get()) p->Pop_Off();
  };
  // The title ribbon names what is missing; the explanation sits under the worried ghost.
  lobby_view::Picture(parts.frame, "Kessrin", "kessrin/ghost", {0.0f, 110.0f}, {140.0f, 150.0f});
  pop.Tx_Ex = &engine::kit::Label(parts.frame, {0.0f, -60.0f}, {700.0f, 140.0f}, "",
                                  lobby_view::OnPanel(theme::kBody, true));
  auto later = lobby_view::TextButton(parts.frame, ButtonStyle::kSecondary, {-190.0f, -240.0f},
                                      {330.0f, 120.0f}, "Cancel_Button");
  later.button.on_click = [handle] {
    if (Shortage_Pop* p = handle.Get()) p->Pop_Off();
  };
  auto shop = lobby_view::TextButton(parts.frame, ButtonStyle::kPrimary, {190.0f, -240.0f},
                                     {330.0f, 120.0f}, "Shortage_To_Shop");
  shop.button.on_click = [handle] {
    if (Shortage_Pop* p = handle.Get()) p->MoveItem();
  };
  // Entered last, when texts and buttons are already bound.
  hub.PopUp_List[lobby_popup::kShortage] = &parts.popup.object();
}
