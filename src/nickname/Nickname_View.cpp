/*
 * Lays out the first-name popup and the paid name change and hands both to the lobby hub. Build
 * makes what they share: the popup component, the text field, the rules panel and the warning
 * panel, with their handles stored in the component so that its methods can reach them. FirstName
 * and PaidChange then add their own submit button and decide whether the popup can be closed.
 * Buttons act through handles, so a press after the popup is gone does nothing.
 */
#include "nickname/Nickname_View.h"

#include "core/records/Nickname_Rules.h"
#include "engine/core/World.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Popup.h"
#include "lobby/LanguageManager.h"
#include "lobby/Lobby_ViewParts.h"
#include "lobby/Main_Manager.h"
#include "nickname/Create_Sigin_Pay_Pop.h"

namespace {

namespace theme = engine::theme;
using engine::Object;
using engine::kit::ButtonStyle;
using lobby_view::Caption;
using lobby_view::OnPanel;
using lobby_view::Picture;
using lobby_view::TextButton;
using lobby_view::Tr;

// Makes a button action out of a method of the base popup. Calling through the member pointer
// keeps virtual dispatch: &Create_Sigin_Pop::EndEdit on a Create_Sigin_Pay_Pop runs the paid
// version with its dia check. That is why both popups can pass base-class methods.
template <class Pop>
std::function<void()> Call(Pop& pop, void (Create_Sigin_Pop::*op)()) {
  const engine::Handle<Pop> handle(&pop);
  return [handle, op] {
    if (Pop* p = handle.Get()) (p->*op)();
  };
}

// The field, the rules panel behind the "?" and the popup's own warning panel. Returns the
// frame for the popup's own buttons.
template <class Pop>
Pop& Build(engine::kit::PopupParts& parts, const char* message) {
  Object& frame = parts.frame;
  // The component sits on the popup's root and not on the frame, so the SetActive(false) that ends
  // a name change hides the whole popup.
  auto& pop = parts.popup.object().AddComponent<Pop>();
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(parts.title);
  Picture(frame, "Kessrin", "kessrin/fairy", {-300.0f, 170.0f}, {150.0f, 160.0f});
  Caption(frame, {80.0f, 170.0f}, {520.0f, 160.0f}, message, OnPanel(theme::kBody, true));

  engine::Image& field = engine::kit::Panel(frame, {0.0f, -10.0f}, {680.0f, 120.0f});
  field.SetColor(theme::kCreamShade);
  engine::Text& typed =
      engine::kit::Label(field.object(), {0.0f, 0.0f}, {620.0f, 80.0f}, "", OnPanel(theme::kBody));
  engine::kit::LabelOptions hint = OnPanel(theme::kBody);
  hint.color = theme::kTextDark;
  engine::Text& placeholder = engine::kit::Label(field.object(), {0.0f, 0.0f}, {620.0f, 80.0f},
                                                 Tr("Nickname_Placeholder"), hint);
  auto& input = engine::TextInput::Add(field.object(), typed, &placeholder, theme::kTextDark);
  // The four extra leave room to type past the rule's limit, so an overlong name can reach the
  // check and be refused with its own message instead of being cut short in the field.
  input.character_limit = static_cast<int>(kNicknameMaxUnits) + 4;  // the rules say why it is long
  pop.Field = &input;

  auto help = TextButton(frame, ButtonStyle::kIcon, {300.0f, -140.0f}, {80.0f, 80.0f}, "");
  // Light and outlined on the purple button, as every word on a button is.
  engine::kit::LabelOptions mark;
  mark.size = theme::kBody;
  Caption(help.object, {0.0f, 0.0f}, {60.0f, 60.0f}, "Nickname_Help_Mark", mark);
  help.button.on_click = Call(pop, &Create_Sigin_Pop::OnInputPanel);
  Caption(frame, {-40.0f, -140.0f}, {560.0f, 60.0f}, "Nickname_Rule",
          OnPanel(theme::kCaption, true));

  // What the "?" shows: the rules in full.
  engine::Image& rules = engine::kit::Panel(frame, {0.0f, -10.0f}, {720.0f, 420.0f});
  Caption(rules.object(), {0.0f, 50.0f}, {640.0f, 280.0f}, "Nickname_Rule_Full",
          OnPanel(theme::kCaption, true));
  auto rules_ok = TextButton(rules.object(), ButtonStyle::kSecondary, {0.0f, -140.0f},
                             {280.0f, 100.0f}, "Confirm_Button");
  rules_ok.button.on_click = Call(pop, &Create_Sigin_Pop::OffInputPanel);
  rules.object().SetActive(false);
  // OnInputPanel and OffInputPanel work through this handle; unset, the "?" button would do
  // nothing.
  pop.InputPanel = &rules.object();

  // Only where no lobby hub exists does the popup warn by itself.
  engine::Image& warning = engine::kit::Panel(frame, {0.0f, -10.0f}, {720.0f, 360.0f});
  Caption(warning.object(), {0.0f, 50.0f}, {640.0f, 180.0f}, "Name_Warring",
          OnPanel(theme::kBody, true));
  auto warning_ok = TextButton(warning.object(), ButtonStyle::kSecondary, {0.0f, -110.0f},
                               {280.0f, 100.0f}, "Confirm_Button");
  warning_ok.button.on_click = Call(pop, &Create_Sigin_Pop::WarringPop_Off);
  warning.object().SetActive(false);
  pop.WarringPop = &warning.object();
  return pop;
}

void FirstName(Object& canvas, Main_Manager& hub) {
  auto parts = engine::kit::MakePopup(canvas, {860.0f, 760.0f}, Tr("Nickname_Title"));
  // A new player has to choose: there is nothing to close.
  parts.close.object.SetActive(false);
  Create_Sigin_Pop& pop = Build<Create_Sigin_Pop>(parts, "Nickname_Msg");
  auto ok = TextButton(parts.frame, ButtonStyle::kPrimary, {0.0f, -270.0f}, {400.0f, 130.0f},
                       "Confirm_Button");
  ok.button.on_click = Call(pop, &Create_Sigin_Pop::EndEdit);
  // The end of editing submits the name as the button does, so both routes lead to EndEdit. The
  // Field handle can be used directly because Build has just set it.
  pop.Field->on_end_edit = [handle = engine::Handle<Create_Sigin_Pop>(&pop)](const std::string&) {
    if (Create_Sigin_Pop* p = handle.Get()) p->EndEdit();
  };
  hub.PopUp_List[lobby_popup::kNickname] = &parts.popup.object();
}

void PaidChange(Object& canvas, Main_Manager& hub) {
  auto parts = engine::kit::MakePopup(canvas, {860.0f, 760.0f}, Tr("Nickname_Change_Title"));
  Object& root = parts.popup.object();
  // Closing only hides the popup. It does not pass through EndEdit, so leaving costs nothing and
  // keeps the old name.
  parts.close.button.on_click = [handle = engine::Handle<Object>(&root)] {
    if (Object* o = handle.Get()) o->SetActive(false);
  };
  Create_Sigin_Pay_Pop& pop = Build<Create_Sigin_Pay_Pop>(parts, "Nickname_Change_Msg");
  // The button carries the price it charges.
  auto buy = engine::kit::MakeButton(parts.frame, ButtonStyle::kPrimary, {0.0f, -270.0f},
                                     {400.0f, 130.0f});
  Picture(buy.object, "Dia", "battle/hud/gem", {-70.0f, 4.0f}, {70.0f, 70.0f});
  engine::kit::LabelOptions price;
  price.size = theme::kTitle;
  // The label is made from the same constant that the dia check and the charge use, so a new price
  // shows here without a change to the layout.
  engine::kit::Label(buy.object, {40.0f, 2.0f}, {160.0f, 80.0f},
                     std::to_string(Create_Sigin_Pay_Pop::kPrice), price);
  // Unlike the first-name popup, this one leaves on_end_edit unset: finishing the text must not
  // spend dia, so the charge waits for a press of the priced button.
  buy.button.on_click = Call(pop, &Create_Sigin_Pop::EndEdit);
  // Starts hidden; the hub's handle below is what it is opened through.
  root.SetActive(false);
  hub.SiginPay_Pop = &root;
}

}  // namespace

void BuildNicknamePopups(Object& canvas, Main_Manager& hub) {
  FirstName(canvas, hub);
  PaidChange(canvas, hub);
}
