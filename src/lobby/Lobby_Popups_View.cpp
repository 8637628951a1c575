// The lobby's own popups: no connection (with a retry), quit, account link and its question of
// which record to keep, credits, rate us, mail, notices, the language choice and the warning
// popup.

#include "economy/Shortage_Pop_View.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Popup.h"
#include "lobby/LanguageManager.h"
#include "lobby/LanguagePop.h"
#include "lobby/Lobby_ViewParts.h"
#include "lobby/Main_Manager.h"
#include "lobby/PopUp_Back.h"
#include "lobby/Warring_Pop.h"
#include "lobby/account/GameExit.h"
#include "lobby/account/LinkChoice_Pop.h"
#include "lobby/account/SocialLoginWarring_Pop.h"
#include "lobby/mail/MailPop.h"
#include "lobby/notices/NoticePop.h"
#include "nickname/Nickname_View.h"
#include "tutorial/TutorialReward_Pop_View.h"

namespace lobby_view {

namespace {

namespace theme = engine::theme;
using engine::Object;
using engine::kit::ButtonStyle;

// Shared by the row's own rectangle in MailRow and by the item height given to MailPop, so the two
// can't drift apart.
constexpr float kMailRow = 230.0f;

// What Frame hands back to each builder: content goes into `parts.frame`, while components and the
// hub's reference go on `root()`, the object that carries the Popup.
struct Built {
  engine::kit::PopupParts parts;
  Object& root() const { return parts.popup.object(); }
};

// A framed popup with a translated title, closed by its corner button through `close`.
Built Frame(Object& canvas, glm::vec2 size, const char* title, std::function<void()> close) {
  // The title is translated once, while the popup is built. Without a LanguageManager, Tr returns
  // the key itself and the font stays the kit's.
  Built built{engine::kit::MakePopup(canvas, size, Tr(title))};
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(built.parts.title);
  built.root().AddComponent<PopUp_Back>();
  // `close` may be empty: LinkChoice and Language pass {} and set the handler afterwards, because
  // theirs needs a handle to something that exists only once this function has returned.
  built.parts.close.button.on_click = std::move(close);
  return built;
}

// Wraps a hub method without arguments as a button handler. The hub is looked up at the press and
// not captured, so a press after the hub is gone does nothing.
std::function<void()> Hub(void (Main_Manager::*op)()) {
  return [op] {
    if (Main_Manager* hub = Main_Manager::inst.Get()) (hub->*op)();
  };
}

// A message and one or two buttons under it.
void Message(Object& frame, float y, glm::vec2 size, const char* key) {
  Caption(frame, {0.0f, y}, size, key, OnPanel(theme::kBody, true));
}

// Stores the popup in the hub's slot for `index`, one of the lobby_popup constants. A second popup
// put under the same index would replace the first.
void Put(Main_Manager& hub, int index, Object& popup) {
  hub.PopUp_List[static_cast<size_t>(index)] = &popup;
}

void Internet(Object& canvas, Main_Manager& hub) {
  Built b = Frame(canvas, {860.0f, 620.0f}, "Internet_Title", Hub(&Main_Manager::InternetPop_Off));
  Message(b.parts.frame, 40.0f, {720.0f, 220.0f}, "Internet_Msg");
  auto retry = TextButton(b.parts.frame, ButtonStyle::kPrimary, {0.0f, -200.0f}, {420.0f, 140.0f},
                          "Internet_Retry");
  // Trying again checks the connection anew and, once it answers, starts the lobby.
  retry.button.on_click = [] {
    if (Main_Manager* hub = Main_Manager::inst.Get()) {
      // Closing comes before the check, so this handler can't close a popup that the check itself
      // may open.
      hub->InternetPop_Off();
      hub->CheckConnectionAndStart();
    }
  };
  Put(hub, lobby_popup::kInternet, b.root());
}

void Quit(Object& canvas, Main_Manager& hub) {
  Built b = Frame(canvas, {820.0f, 560.0f}, "Quit_Title", Hub(&Main_Manager::Quit_Pop_Off));
  Message(b.parts.frame, 40.0f, {680.0f, 160.0f}, "Quit_Msg");
  auto stay = TextButton(b.parts.frame, ButtonStyle::kSecondary, {-180.0f, -170.0f},
                         {320.0f, 130.0f}, "Cancel_Button");
  stay.button.on_click = Hub(&Main_Manager::Quit_Pop_Off);
  auto quit = TextButton(b.parts.frame, ButtonStyle::kPrimary, {180.0f, -170.0f}, {320.0f, 130.0f},
                         "Quit_Button");
  // The exit component lives on the quit button, so it goes away with it; the handler holds only a
  // handle and does nothing once the component is gone.
  auto& exit = quit.object.AddComponent<GameExit>();
  const engine::Handle<GameExit> exit_handle(&exit);
  quit.button.on_click = [exit_handle] {
    if (GameExit* e = exit_handle.Get()) e->OnAppExit();
  };
  Put(hub, lobby_popup::kQuit, b.root());
}

void SocialWarning(Object& canvas, Main_Manager& hub) {
  Built b =
      Frame(canvas, {860.0f, 700.0f}, "Social_Title", Hub(&Main_Manager::Social_Warring_Pop_Off));
  auto& pop = b.root().AddComponent<SocialLoginWarring_Pop>();
  const engine::Handle<SocialLoginWarring_Pop> handle(&pop);
  Message(b.parts.frame, 60.0f, {720.0f, 300.0f}, "Social_Msg");
  auto cancel = TextButton(b.parts.frame, ButtonStyle::kSecondary, {-190.0f, -220.0f},
                           {330.0f, 130.0f}, "Cancel_Button");
  // Both buttons go through the popup's own component, unlike the corner button, which calls the
  // hub directly. A change to what cancelling does has to consider both ways out.
  cancel.button.on_click = [handle] {
    if (SocialLoginWarring_Pop* p = handle.Get()) p->PopupOff();
  };
  auto link = TextButton(b.parts.frame, ButtonStyle::kPrimary, {190.0f, -220.0f}, {330.0f, 130.0f},
                         "Social_Confirm");
  link.object.SetName("Link_Button");
  link.button.on_click = [handle] {
    if (SocialLoginWarring_Pop* p = handle.Get()) p->SocialLogin();
  };
  Put(hub, lobby_popup::kSocialWarring, b.root());
}

// One record's side of the link question: a heading, the name, four figures with their
// icons, and the button that keeps it.
LinkChoice_Pop::Side LinkSide(Object& frame, float x, const char* heading, LinkKeep keep,
                              const engine::Handle<LinkChoice_Pop>& pop) {
  constexpr glm::vec2 kPanel{420.0f, 560.0f};
  // The panel covers y from -320 to 240 in the frame (-40 plus or minus 280). The keep button
  // below is a child of the frame, not of this panel, and its top edge at -360 leaves a gap of 40.
  Object& panel = engine::kit::Panel(frame, {x, -40.0f}, kPanel).object();
  Caption(panel, {0.0f, 220.0f}, {380.0f, 70.0f}, heading, OnPanel(theme::kButton));
  LinkChoice_Pop::Side side;
  side.Tx_Name =
      &engine::kit::Label(panel, {0.0f, 145.0f}, {380.0f, 60.0f}, "", OnPanel(theme::kBody));
  constexpr const char* kIcons[4] = {"battle/hud/coin", "battle/hud/gem", "lobby/key",
                                     "battle/hud/star"};
  // Same order as kIcons, since one index picks both the icon and the label it stands beside. The
  // pointers lead into the local `side`, so the loop must fill them before it is returned.
  engine::Handle<engine::Text>* figures[4] = {&side.Tx_Gold, &side.Tx_Dia, &side.Tx_Keys,
                                              &side.Tx_Stars};
  for (int i = 0; i < 4; ++i) {
    // Rows step down by 90: y is 50, -40, -130 and -220. The last icon ends at -258, still inside
    // the panel's lower edge at -280.
    const float y = 50.0f - i * 90.0f;
    Picture(panel, "Icon", kIcons[i], {-120.0f, y}, {76.0f, 76.0f});
    engine::kit::LabelOptions figure = OnPanel(theme::kButton);
    // Aligned to the start so that figures of different lengths begin at the same x: the label's
    // left edge is at 50 - 110 = -60, just right of the icon's edge at -82.
    figure.align = engine::TextAlign::kStart;
    *figures[i] = &engine::kit::Label(panel, {50.0f, y}, {220.0f, 64.0f}, "0", figure);
  }
  auto button =
      TextButton(frame, ButtonStyle::kPrimary, {x, -430.0f}, {400.0f, 140.0f}, "Link_Keep");
  button.object.SetName(keep == LinkKeep::kThisDevice ? "Keep_Device" : "Keep_Service");
  // `keep` is captured by value, which is what makes the two otherwise identical buttons give
  // different answers.
  button.button.on_click = [pop, keep] {
    if (LinkChoice_Pop* p = pop.Get()) p->Keep(keep);
  };
  side.Btn_Keep = &button.object;
  return side;
}

// Which record to keep when the game service's account has one too. It is no indexed lobby
// popup: the sign-in chain opens it.
void LinkChoice(Object& canvas) {
  // No close handler yet: the corner button is wired further down, once the component it reports
  // to exists.
  Built b = Frame(canvas, {960.0f, 1240.0f}, "Link_Choice_Title", {});
  b.root().SetName("LinkChoice_Pop");
  auto& pop = b.root().AddComponent<LinkChoice_Pop>();
  const engine::Handle<LinkChoice_Pop> handle(&pop);
  Message(b.parts.frame, 385.0f, {840.0f, 210.0f}, "Link_Choice_Msg");
  // Panels 420 wide centred at -225 and 225 cover -435 to -15 and 15 to 435, which leaves 30
  // between them and 45 to each side of the 960 wide frame.
  pop.sides[0] =
      LinkSide(b.parts.frame, -225.0f, "Link_Choice_Device", LinkKeep::kThisDevice, handle);
  pop.sides[1] =
      LinkSide(b.parts.frame, 225.0f, "Link_Choice_Service", LinkKeep::kServiceAccount, handle);
  // Closing by the corner is an answer too: it reports kAsk through the same Keep call as the two
  // buttons, instead of merely hiding the popup.
  b.parts.close.button.on_click = [handle] {
    if (LinkChoice_Pop* p = handle.Get()) p->Keep(LinkKeep::kAsk);
  };
  // Called last, when both sides already hold their labels and buttons, so nothing it sets off can
  // meet a half-filled popup.
  pop.Listen();
}

void Credits(Object& canvas, Main_Manager& hub) {
  Built b = Frame(canvas, {880.0f, 840.0f}, "Credit_Title", Hub(&Main_Manager::Credit_Pop_Off));
  Picture(b.parts.frame, "Kessrin", "kessrin/fairy", {0.0f, 160.0f}, {200.0f, 200.0f});
  // The text is 400 tall around -170, so its top is at 30, clear of the picture's lower edge at
  // 60.
  Message(b.parts.frame, -170.0f, {740.0f, 400.0f}, "Credit_Body");
  Put(hub, lobby_popup::kCredit, b.root());
}

void RateUs(Object& canvas, Main_Manager& hub) {
  Built b = Frame(canvas, {860.0f, 700.0f}, "RateUs_Title", Hub(&Main_Manager::RateUs_Pop_Off));
  // The question is the popup's whole point and its longest line: it gets a margin under the
  // frame's rim and on both sides, clear of the close button, and shrinks in a long language.
  b.parts.title.object()
      .GetComponent<engine::RectTransform>()
      ->At({0.0f, 225.0f})
      .Size({540.0f, 84.0f});
  Picture(b.parts.frame, "Star", "battle/hud/star", {0.0f, 105.0f}, {130.0f, 130.0f});
  Message(b.parts.frame, -50.0f, {720.0f, 140.0f}, "RateUs_Msg");
  auto later = TextButton(b.parts.frame, ButtonStyle::kSecondary, {-190.0f, -225.0f},
                          {330.0f, 130.0f}, "RateUs_Later");
  later.button.on_click = Hub(&Main_Manager::RateUs_Pop_Off);
  auto rate = TextButton(b.parts.frame, ButtonStyle::kPrimary, {190.0f, -225.0f}, {330.0f, 130.0f},
                         "RateUs_Rate");
  rate.button.on_click = [] {
    if (Main_Manager* hub = Main_Manager::inst.Get()) {
      // The store link is called while the popup is still open; only then is the popup closed, the
      // same way the later button does it.
      hub->Link_Store();
      hub->RateUs_Pop_Off();
    }
  };
  Put(hub, lobby_popup::kRateUs, b.root());
}

void Warning(Object& canvas, Main_Manager& hub) {
  Built b = Frame(canvas, {820.0f, 560.0f}, "Warring_Title", Hub(&Main_Manager::Warring_Pop_Off));
  auto& pop = b.root().AddComponent<Warring_Pop>();
  // Starts empty because the message differs from one use to the next; it is written through
  // `contents_text`. Made with Label and not Caption, so it gets no translated key and no language
  // font here.
  pop.contents_text = &engine::kit::Label(b.parts.frame, {0.0f, 40.0f}, {680.0f, 200.0f}, "",
                                          OnPanel(theme::kBody, true));
  auto ok = TextButton(b.parts.frame, ButtonStyle::kPrimary, {0.0f, -170.0f}, {360.0f, 130.0f},
                       "Confirm_Button");
  ok.button.on_click = Hub(&Main_Manager::Warring_Pop_Off);
  // The hub reaches this popup through its own field, as the component and not the root object, so
  // there is no Put call here.
  hub.warring_Pop = &pop;
}

// A scrolling list inside a popup frame; returns the content rectangle.
engine::RectTransform& List(Object& frame, glm::vec2 at, glm::vec2 size,
                            engine::ScrollView** scroll = nullptr) {
  // The viewport has the fixed size and clips; the content under it is what moves. Rows must be
  // children of the returned content, or they would neither scroll nor be placed with the others.
  Object& viewport = frame.world().CreateObject("Viewport", &frame);
  viewport.AddComponent<engine::RectTransform>().At(at).Size(size);
  // A sunken tray under the rows.
  auto& tray = viewport.AddComponent<engine::Image>();
  // Without a texture store the tray just has no sprite; the list is still built and scrolls.
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    tray.SetSprite(store->Get("lobby/tray"));
  tray.SetType(engine::Image::Type::kSliced);
  // Lets the tray itself receive touches, so a drag can also begin in the space between or below
  // the rows.
  tray.SetRaycastTarget(true);
  viewport.AddComponent<engine::RectMask>();
  Object& content = frame.world().CreateObject("Content", &viewport);
  auto& rect = content.AddComponent<engine::RectTransform>();
  // Anchored along the viewport's top edge with the pivot at the top: a width of 0 means exactly
  // the viewport's width, and a growing height extends downwards while the first row stays in
  // place. The height starts at 0 and has to be set by whoever fills the list.
  rect.anchor_min = {0.0f, 1.0f};
  rect.anchor_max = {1.0f, 1.0f};
  rect.pivot = {0.5f, 1.0f};
  rect.size = {0.0f, 0.0f};
  engine::ScrollView& view = engine::ScrollView::Add(viewport, rect);
  // Optional result: Mail asks for the scroll view, Notices leaves the pointer null.
  if (scroll) *scroll = &view;
  return rect;
}

// Builds one row with empty texts; MailPop receives this function as `BaseItem`. It sets no
// vertical position, so a new row sits at the top of the content until it is moved.
MailUI_Item& MailRow(Object& content) {
  Object& row = content.world().CreateObject("MailRow", &content);
  auto& rect = row.AddComponent<engine::RectTransform>();
  rect.anchor_min = {0.0f, 1.0f};
  rect.anchor_max = {1.0f, 1.0f};
  rect.pivot = {0.5f, 1.0f};
  // With anchors at both sides the width is relative to the content: 820 - 24 = 796, a margin of
  // 12 on each side.
  rect.size = {-24.0f, kMailRow};
  engine::Image& panel = engine::kit::Panel(row, {0.0f, 0.0f}, {0.0f, 0.0f});
  // Replaces the zero size given above, so the plate follows the row's size instead of repeating
  // its numbers.
  panel.object().GetComponent<engine::RectTransform>()->Stretch({0.0f, 10.0f, 0.0f, 10.0f});
  auto& item = row.AddComponent<MailUI_Item>();
  Object& box = panel.object();
  engine::Image& icon = Picture(box, "Icon", "battle/hud/coin", {-300.0f, 18.0f}, {110.0f, 110.0f});
  item.Icon = &icon;
  engine::kit::LabelOptions amount;
  amount.size = theme::kBody;
  item.Tx_Amount = &engine::kit::Label(box, {-300.0f, -60.0f}, {170.0f, 50.0f}, "", amount);
  item.Tx_Description = &engine::kit::Label(box, {-20.0f, 30.0f}, {380.0f, 100.0f}, "",
                                            OnPanel(theme::kCaption, true));
  item.Tx_From =
      &engine::kit::Label(box, {-20.0f, -50.0f}, {380.0f, 40.0f}, "", OnPanel(theme::kMinText));
  item.Tx_From->SetColor(theme::kTextDark);
  item.Tx_Time =
      &engine::kit::Label(box, {280.0f, 60.0f}, {200.0f, 40.0f}, "", OnPanel(theme::kMinText));
  auto claim =
      TextButton(box, ButtonStyle::kPrimary, {280.0f, -30.0f}, {200.0f, 100.0f}, "Mail_Claim");
  // Each row's button holds a handle to its own item, so a press claims that row's mail, and
  // nothing happens if the row has been removed.
  const engine::Handle<MailUI_Item> handle(&item);
  claim.button.on_click = [handle] {
    if (MailUI_Item* i = handle.Get()) i->OnSelect();
  };
  return item;
}

void Mail(Object& canvas, Main_Manager& hub) {
  // Hub can't be used here, as it takes only methods without arguments and this one needs the
  // popup's index.
  Built b = Frame(canvas, {920.0f, 1400.0f}, "Mail_Title", [] {
    if (Main_Manager* h = Main_Manager::inst.Get()) h->ClosePopup_Animated(lobby_popup::kMail);
  });
  auto& pop = b.root().AddComponent<MailPop>();
  engine::ScrollView* scroll = nullptr;
  // The list covers y from -620 to 520 in a frame reaching 700 each way, which leaves 180 above it
  // for the title and the corner button.
  pop.content = &List(b.parts.frame, {0.0f, -50.0f}, {820.0f, 1140.0f}, &scroll);
  pop.scrollRect = scroll;
  pop.Size_ItemHeight = kMailRow;
  pop.BaseItem = MailRow;
  // A child of the frame and not of the content, so it stays centred over the tray and is not
  // counted or scrolled as a row. MailPop gets the object, to show or hide it as a whole.
  engine::Text& none = Caption(b.parts.frame, {0.0f, -50.0f}, {700.0f, 120.0f}, "Mail_Empty",
                               OnPanel(theme::kBody, true));
  pop.NoMailText = &none.object();
  Put(hub, lobby_popup::kMail, b.root());
}

// Unlike a mail row this one has a fixed size: 780 is the list's 820 less the 20 of padding on
// either side set in Notices. Changing one means changing the other.
Notice_Item& NoticeRow(Object& list) {
  Object& row = list.world().CreateObject("NoticeRow", &list);
  row.AddComponent<engine::RectTransform>().Size({780.0f, 300.0f});
  engine::Image& panel = engine::kit::Panel(row, {0.0f, 0.0f}, {780.0f, 290.0f});
  auto& item = row.AddComponent<Notice_Item>();
  engine::kit::LabelOptions title = OnPanel(theme::kBody);
  title.align = engine::TextAlign::kStart;
  item.Tx_Title = &engine::kit::Label(panel.object(), {0.0f, 90.0f}, {700.0f, 56.0f}, "", title);
  engine::kit::LabelOptions body = OnPanel(theme::kCaption, true);
  body.align = engine::TextAlign::kStart;
  body.bold = false;
  item.Tx_Description =
      &engine::kit::Label(panel.object(), {0.0f, -30.0f}, {700.0f, 170.0f}, "", body);
  return item;
}

void Notices(Object& canvas, Main_Manager& hub) {
  Built b = Frame(canvas, {920.0f, 1400.0f}, "Notice_Title", [] {
    if (Main_Manager* h = Main_Manager::inst.Get()) h->ClosePopup_Animated(lobby_popup::kNotice);
  });
  auto& pop = b.root().AddComponent<NoticePop>();
  engine::RectTransform& content = List(b.parts.frame, {0.0f, -50.0f}, {820.0f, 1140.0f});
  auto& column = content.object().AddComponent<engine::RowLayout>();
  column.spacing = 16.0f;
  column.padding = {20.0f, 20.0f, 20.0f, 20.0f};
  // The content starts with height 0, so the layout has to size it for the list to scroll. Three
  // notices need 20 + 3 * 300 + 2 * 16 + 20 = 972 and fit into the 1140 of the viewport; four need
  // 1288 and scroll.
  column.fit_content = true;
  pop.ScrollRectTransform = &content;
  pop.NoticeItem = NoticeRow;
  Put(hub, lobby_popup::kNotice, b.root());
}

// Not stored in the hub's list: the root is returned, and BuildLobby gives it to the settings
// page's Link_Btn. For the same reason the corner button closes the Popup directly through a
// handle.
Object& Language(Object& canvas) {
  Built b = Frame(canvas, {820.0f, 900.0f}, "Language_Title", {});
  auto& chooser = b.root().AddComponent<LanguagePop>();
  const engine::Handle<LanguagePop> handle(&chooser);
  const engine::Handle<engine::Popup> popup(&b.parts.popup);
  b.parts.close.button.on_click = [popup] {
    if (engine::Popup* p = popup.Get()) p->Close();
  };
  // Each language is named in its own script.
  constexpr const char* kNames[4] = {"English", "한국어", "日本語", "繁體中文"};
  // The index is also the value passed to ChangeLanguage, so kNames must keep the order
  // LanguagePop expects. The buttons stand at y 200, 40, -120 and -280, 30 apart.
  for (int i = 0; i < 4; ++i) {
    auto choice = engine::kit::MakeButton(b.parts.frame, ButtonStyle::kSecondary,
                                          {0.0f, 200.0f - i * 160.0f}, {520.0f, 130.0f}, "");
    // Set as plain text, bypassing Tr, since a language's own name must read the same whichever
    // language is active.
    choice.label->SetPlainText(kNames[i]);
    // Picks the face by the name's script, not by the current language: 0 and 1 (English, Korean)
    // use the default font, 2 and 3 (Japanese, Traditional Chinese) the other one.
    if (const LanguageManager* language = LanguageManager::Instance())
      choice.label->Style().face = i >= 2 ? language->GetOtherFont() : language->GetDefaultFont();
    choice.button.on_click = [handle, i] {
      if (LanguagePop* l = handle.Get()) l->ChangeLanguage(i);
    };
  }
  return b.root();
}

}  // namespace

// The order of calls matters: the popup canvas draws in tree order, so a popup built later covers
// an earlier one. `canvas` is that shared canvas, and the hub is still inactive at this point, so
// it wakes with its popup references already set.
Object& BuildLobbyPopups(Object& canvas, Main_Manager& hub) {
  Internet(canvas, hub);
  Quit(canvas, hub);
  SocialWarning(canvas, hub);
  LinkChoice(canvas);
  Credits(canvas, hub);
  RateUs(canvas, hub);
  Mail(canvas, hub);
  Notices(canvas, hub);
  Object& language = Language(canvas);
  BuildShortagePop(canvas, hub);
  BuildNicknamePopups(canvas, hub);
  // Built after the shortage and nickname popups, so that in tree order a warning lies above them.
  Warning(canvas, hub);
  BuildTutorialRewardPop(canvas, hub);
  return language;
}

}  // namespace lobby_view
