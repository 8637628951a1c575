#include "lobby/LoadingPop_View.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Loading_Camera.h"
#include "lobby/SystemMessege_Pop.h"
#include "lobby/TipText.h"
#include "online/DBHelper.h"

namespace {

using engine::Object;
namespace kit = engine::kit;
namespace theme = engine::theme;

// The overlay draws above every scene's canvases.
constexpr int kOverlaySortOrder = 100;
constexpr int kTitleScene = 0;
// Pattern pictures are larger than the atlas takes, so each has a texture of its own and its
// edges meet the next tile's cleanly.
constexpr float kTile = 1080.0f;
constexpr float kMotif = 270.0f;  // the pattern repeats at this step inside a tile
// Rows and columns of pattern tiles, enough for the tallest window the canvas grows to.
// Tiles overlap a hair and sit on their own ground colour.
constexpr float kTileOverlap = 2.0f;
constexpr engine::Color kPatternGrounds[] = {theme::Hex(0x3B2F63), theme::Hex(0x2C2A5A),
                                             theme::Hex(0x2F3D68), theme::Hex(0x45305F)};
constexpr int kTileColumns = 3;
constexpr int kTileRows = 5;
constexpr float kPatternDrift = 24.0f;  // canvas pixels per second, down and to the left
constexpr const char* kMascots[] = {"kessrin/animal", "kessrin/ghost", "kessrin/fairy",
                                    "kessrin/machine", "kessrin/human"};
// The bar art's own height: its nine-slice borders take all of it.
constexpr float kBarHeight = 56.0f;
constexpr float kMascotHeight = 170.0f;  // the hopping Kessrin's feet above the centre
constexpr float kSpinnerTurnsPerSecond = 1.1f;
// The toast's fade and slide at each end of its time on screen, in seconds.
constexpr float kToastFadeIn = 0.2f;
constexpr float kToastFadeOut = 0.3f;
// How far in from the toast's place its pill sits, so that a toast at the top or the bottom
// clears the screen's edge.
constexpr float kToastInset = 80.0f;

engine::Sprite Art(std::string_view name) {
  return engine::TextureStore::Art(name);
}

std::string Translate(const std::string& key) {
  const LanguageManager* language = LanguageManager::Instance();
  return language ? language->translate(key) : key;
}

void Dress(engine::Text& text) {
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(text);
}

// Shows a line that game code keeps as a plain value.
void Show(engine::Text* text, const TextLine& line) {
  if (!text) return;
  if (text->GetText() != line.text) text->SetText(line.text);
  if (text->GetStyle().face != line.font) text->Style().face = line.font;
}

engine::RectTransform& RectOf(Object& o) {
  auto* rect = o.GetComponent<engine::RectTransform>();
  return rect ? *rect : o.AddComponent<engine::RectTransform>();
}

// A fixed text of the overlay, set again in the current language each time its popup shows.
struct KeyedText {
  engine::Handle<engine::Text> text;
  std::string key;
};

// Scales a popup in whenever the overlay shows it, and sets its texts in the language of the
// moment: the overlay outlives language switches.
class Overlay_Popup final : public engine::Component {
 public:
  std::vector<KeyedText> texts;

  void OnEnable() override {
    for (KeyedText& keyed : texts)
      if (engine::Text* text = keyed.text.Get()) {
        text->SetText(Translate(keyed.key));
        Dress(*text);
      }
    if (auto* popup = object().GetComponent<engine::Popup>(); popup && !popup->Closing())
      popup->Open();
  }
};

// Shows what LoadingPop and the toast keep as plain values through the overlay's texts,
// images, bars and effects, once a frame after game code has run.
class LoadingPop_Look final : public engine::Component {
 public:
  engine::Handle<LoadingPop> pop;
  engine::Handle<SystemMessege_Pop> toast;
  engine::Handle<engine::Text> state, percent, tip, status, toast_text;
  engine::Handle<Object> tiles, hop, mascot, spinner, percent_bar_object, toast_pill;
  engine::Handle<engine::Image> hide, mascot_image, backing;
  std::vector<engine::Handle<engine::Image>> tile_images;
  std::function<void(float)> set_bar, set_percent_bar;
  std::string status_key;
  int shown_pattern = -1;
  // Popups whose message game code writes, shown while the popup is.
  struct LiveMessage {
    engine::Handle<Object> popup;
    engine::Handle<engine::Text> text;
    const TextLine* line = nullptr;
  };
  std::vector<LiveMessage> live_messages;

  void OnLateFrame() override {
    LoadingPop* p = pop.Get();
    if (!p) return;
    const float dt = world().time().unscaled_delta;
    const float t = static_cast<float>(world().time().real_seconds);
    if (p->LoadingPanel && p->LoadingPanel->ActiveSelf()) ShowPanel(*p, dt, t);
    if (engine::Text* message = status.Get())
      if (p->Status_Pop && p->Status_Pop->ActiveSelf()) {
        const std::string wanted =
            p->Tx_Status.text.empty() ? Translate(status_key) : p->Tx_Status.text;
        if (message->GetText() != wanted) {
          message->SetText(wanted);
          Dress(*message);
        }
      }
    for (const LiveMessage& live : live_messages)
      if (const Object* shown = live.popup.Get(); shown && shown->ActiveSelf())
        Show(live.text.Get(), *live.line);
    if (Object* wheel = spinner.Get(); wheel && wheel->ActiveInHierarchy())
      wheel->SetLocalRotation(std::fmod(-360.0f * kSpinnerTurnsPerSecond * t, 360.0f));
    ShowToast();
  }

 private:
  void ShowPanel(LoadingPop& p, float dt, float t) {
    if (p.Ig_Pattern != shown_pattern) {
      shown_pattern = p.Ig_Pattern;
      const engine::Sprite pattern =
          Art("loading/pattern_" + std::to_string(std::clamp(shown_pattern, 0, 3) + 1));
      for (auto& image : tile_images)
        if (engine::Image* i = image.Get()) i->SetSprite(pattern);
      if (engine::Image* ground = backing.Get())
        ground->SetColor(kPatternGrounds[std::clamp(shown_pattern, 0, 3)]);
      if (engine::Image* m = mascot_image.Get())
        m->SetSprite(Art(kMascots[static_cast<size_t>(shown_pattern) % std::size(kMascots)]));
    }
    if (Object* grid = tiles.Get()) {
      glm::vec3 at = grid->LocalPosition() + glm::vec3(-kPatternDrift, -kPatternDrift, 0) * dt;
      if (at.x < -kMotif) at.x += kMotif;
      if (at.y < -kMotif) at.y += kMotif;
      grid->SetLocalPosition(at);
    }
    // A hop every beat, squashing a little as it lands.
    if (Object* h = hop.Get(); h && mascot) {
      const float beat = std::fmod(t * 1.6f, 1.0f);
      const float height = 4.0f * beat * (1.0f - beat);
      h->SetLocalPosition({0.0f, kMascotHeight + 60.0f * height, 0.0f});
      const float squash = height < 0.25f ? 0.08f * (1.0f - height * 4.0f) : 0.0f;
      mascot->SetLocalScale({1.0f + squash, 1.0f - squash, 1.0f});
    }
    Show(state.Get(), p.Tx_State);
    Show(percent.Get(), p.Tx_LoadingBar);
    if (TipText* tip_text = p.Tip.Get()) Show(tip.Get(), tip_text->Tx_Tip);
    if (set_bar) set_bar(p.LoadingBarFill);
    if (Object* second = percent_bar_object.Get()) second->SetActive(p.PercentBarFill > 0.0f);
    if (set_percent_bar) set_percent_bar(p.PercentBarFill);
    if (engine::Image* cover = hide.Get()) cover->SetColor(p.Ig_HideColor);
  }

  void ShowToast() {
    SystemMessege_Pop* messages = toast.Get();
    Object* pill = toast_pill.Get();
    if (!messages || !pill || !messages->object().ActiveInHierarchy()) return;
    Show(toast_text.Get(), messages->Tx_Messege);
    const float shown = messages->ShownSeconds();
    const float in = std::clamp(shown / kToastFadeIn, 0.0f, 1.0f);
    const float out =
        std::clamp((SystemMessege_Pop::kShowSeconds - shown) / kToastFadeOut, 0.0f, 1.0f);
    if (auto* group = pill->GetComponent<engine::CanvasGroup>()) group->alpha = std::min(in, out);
    // Slides in from the nearer edge of the screen.
    const float root_y = messages->Root ? messages->Root->LocalPosition().y : 0.0f;
    const float side = root_y > 0.0f ? 1.0f : root_y < 0.0f ? -1.0f : 0.0f;
    const float ease = 1.0f - (1.0f - in) * (1.0f - in);
    const float slide = (side == 0.0f ? -30.0f : 50.0f * side) * (1.0f - ease);
    if (auto* rect = pill->GetComponent<engine::RectTransform>())
      rect->anchored_position = {0.0f, -side * kToastInset + slide};
  }
};

engine::Image& Picture(Object& parent, const char* name, const std::string& art, glm::vec2 at,
                       glm::vec2 size) {
  Object& o = parent.world().CreateObject(name, &parent);
  RectOf(o).At(at).Size(size);
  auto& image = o.AddComponent<engine::Image>();
  image.SetSprite(Art(art));
  return image;
}

kit::LabelOptions Options(float size, bool wrap, engine::Color color = {0, 0, 0, 0}) {
  kit::LabelOptions options;
  options.size = size;
  options.wrap = wrap;
  options.color = color;
  options.outline = color.a == 0.0f;
  return options;
}

void BuildPanel(Object& panel, LoadingPop& pop, LoadingPop_Look& look,
                const LoadingOverlayData& data) {
  engine::World& w = panel.world();
  RectOf(panel).Stretch();
  auto& backing = panel.AddComponent<engine::Image>();
  backing.SetColor(kPatternGrounds[0]);
  backing.SetRaycastTarget(true);  // nothing behind the panel takes a press during a change
  look.backing = &backing;

  // The pattern: a grid of tiles that drifts by one tile and starts over.
  Object& grid = w.CreateObject("Pattern", &panel);
  look.tiles = &grid;
  for (int row = 0; row < kTileRows; ++row)
    for (int column = 0; column < kTileColumns; ++column) {
      const glm::vec2 at{(static_cast<float>(column) - (kTileColumns - 1) * 0.5f) * kTile,
                         (static_cast<float>(row) - (kTileRows - 1) * 0.5f) * kTile};
      look.tile_images.emplace_back(
          &Picture(grid, "Tile", "loading/pattern_1", at, glm::vec2(kTile + kTileOverlap)));
    }

  Object& hop = w.CreateObject("Hop", &panel);
  hop.SetLocalPosition({0, kMascotHeight, 0});
  look.hop = &hop;
  Object& mascot = w.CreateObject("Kessrin", &hop);
  RectOf(mascot).Pivot({0.5f, 0.0f}).At({0, 0}).Size({240, 260});
  look.mascot_image = &mascot.AddComponent<engine::Image>();
  look.mascot_image->SetPreserveAspect(true);
  look.mascot = &mascot;

  engine::Text& state = kit::Label(panel, {0, 70}, {960, 80}, "", Options(theme::kTitle, false));
  look.state = &state;

  kit::BarParts bar = kit::ProgressBar(panel, {0, -40}, {860, kBarHeight}, 0.0f);
  bar.object.SetName("LoadingBar");
  pop.LoadingBar = &bar.object;
  look.set_bar = [bar](float amount) { bar.SetAmount(amount); };

  engine::Text& percent =
      kit::Label(panel, {0, -135}, {400, 80}, "0%", Options(theme::kTitle, false, {}));
  percent.SetColor(theme::kGold);
  look.percent = &percent;

  kit::BarParts second = kit::ProgressBar(panel, {0, -215}, {560, 36}, 0.0f);
  second.object.SetName("PercentBar");
  second.fill.SetColor(theme::kGold);
  look.percent_bar_object = &second.object;
  look.set_percent_bar = [second](float amount) { second.SetAmount(amount); };

  // The sparkle when the count runs past 100 %: shown again, it bursts again.
  Object& effect = w.CreateObject("Ps_Effect", &panel);
  RectOf(effect).At({0, -40}).Size({0, 0});
  engine::ParticleSettings sparkle;
  sparkle.duration = 0.8f;
  sparkle.max_particles = 60;
  sparkle.start_lifetime = {0.5f, 1.0f};
  sparkle.start_speed = {260.0f, 720.0f};
  sparkle.start_size = {18.0f, 40.0f};
  sparkle.start_rotation = {0.0f, 90.0f};
  sparkle.start_color = {theme::kGold, theme::kCream};
  sparkle.gravity = 700.0f;
  sparkle.rate = 0.0f;
  sparkle.bursts = {{0.0f, 46}};
  sparkle.shape.kind = engine::ParticleShape::Kind::kBox;
  sparkle.shape.size = {820.0f, 40.0f};
  sparkle.size_over_lifetime = {{0.0f, 1.0f}, {1.0f, 0.2f}};
  sparkle.color_over_lifetime = {{0.0f, engine::Color(1.0f)},
                                 {0.7f, engine::Color(1.0f)},
                                 {1.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.0f)}};
  sparkle.blend = engine::Blend::kAdditive;
  auto& particles = effect.AddComponent<engine::ParticleSystem>(sparkle);
  particles.SetSprite(Art("title/twinkle"));
  particles.SetSortingLayer(engine::SortingLayer::kUi);
  particles.SetOrder(kOverlaySortOrder);  // the UI orders graphics by canvas, effects by hand
  effect.SetActive(false);
  pop.Ps_Effect = &effect;

  // The tip, in a dark band low on the screen.
  Object& tip_band = w.CreateObject("TipBand", &panel);
  RectOf(tip_band).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).At({0, 150}).Size({980, 250});
  auto& band = tip_band.AddComponent<engine::Image>();
  band.SetSprite(Art("ui/toast"));
  band.SetType(engine::Image::Type::kSliced);
  engine::Text& tip_label =
      kit::Label(tip_band, {0, 0}, {900, 200}, "", Options(theme::kBody, true));
  tip_label.object().SetName("Tip");
  auto& tip_text = tip_label.object().AddComponent<TipText>();
  tip_text.MaxIdx = data.tip_count;
  pop.Tip = &tip_text;
  look.tip = &tip_label;

  Object& hide = kit::Stretched(panel, "Ig_Hide");
  look.hide = &hide.AddComponent<engine::Image>();
  look.hide->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  hide.SetActive(false);
  pop.Ig_Hide = &hide;
}

struct PopupButton {
  const char* key;
  kit::ButtonStyle style;
  std::function<void()> action;
};

// A shared popup: a title, a message and its buttons side by side.
Object& BuildPopup(Object& root, const char* name, const char* title_key, const char* message_key,
                   std::vector<PopupButton> buttons, bool closable, std::function<void()> on_close,
                   engine::Text** message_out = nullptr) {
  constexpr glm::vec2 kSize{920, 720};
  kit::PopupParts parts = kit::MakePopup(root, kSize, "");
  Object& popup_root = parts.popup.object();
  popup_root.SetName(name);
  auto& opener = popup_root.AddComponent<Overlay_Popup>();
  opener.texts.push_back({&parts.title, title_key});

  engine::Text& message = kit::Label(parts.frame, {0, 40}, {kSize.x - 100, 330}, "",
                                     Options(theme::kBody, true, theme::kTextDark));
  message.object().SetName("Message");
  // An empty key: game code writes the message.
  if (*message_key) opener.texts.push_back({&message, message_key});
  if (message_out) *message_out = &message;

  const float width = buttons.size() > 1 ? 360.0f : 480.0f;
  const float gap = 40.0f;
  float x = -(width + gap) * 0.5f * static_cast<float>(buttons.size() - 1);
  for (PopupButton& b : buttons) {
    kit::ButtonParts button =
        kit::MakeButton(parts.frame, b.style, {x, -kSize.y * 0.5f + 130}, {width, 140}, "");
    button.object.SetName(b.key);  // so that scripts and tests can press it
    if (button.label) opener.texts.push_back({button.label, b.key});
    button.button.on_click = std::move(b.action);
    x += width + gap;
  }
  if (closable) {
    engine::Popup* popup = &parts.popup;
    parts.close.button.on_click = [popup] { popup->Close(); };
    parts.popup.on_closed = std::move(on_close);
  } else {
    parts.close.object.SetActive(false);
  }
  return popup_root;
}

void BuildWaitSpinner(Object& root, LoadingPop& pop, LoadingPop_Look& look) {
  Object& wait = kit::Stretched(root, "Waitting_Pop");
  auto& dim = wait.AddComponent<engine::Image>();
  dim.SetColor(theme::kDim);
  dim.SetRaycastTarget(true);  // takes every touch while the server works
  engine::Image& wheel = Picture(wait, "Spinner", "loading/spinner", {0, 0}, {180, 180});
  look.spinner = &wheel.object();
  wait.SetActive(false);
  pop.Waitting_Pop = &wait;
}

void BuildToast(Object& root, LoadingPop& pop, LoadingPop_Look& look) {
  Object& toast = kit::Stretched(root, "SystemMsg_Pop");
  auto& messages = toast.AddComponent<SystemMessege_Pop>();
  Object& place = root.world().CreateObject("Root", &toast);
  messages.Root = &place;
  Object& pill = root.world().CreateObject("Pill", &place);
  RectOf(pill).Size({940, 150});
  auto& image = pill.AddComponent<engine::Image>();
  image.SetSprite(Art("ui/toast"));
  image.SetType(engine::Image::Type::kSliced);
  auto& group = pill.AddComponent<engine::CanvasGroup>();
  group.blocks_raycasts = false;
  engine::Text& label = kit::Label(pill, {0, 0}, {860, 120}, "", Options(theme::kBody, true));
  label.SetOutline(0.0f, theme::kInk);
  look.toast = &messages;
  look.toast_text = &label;
  look.toast_pill = &pill;
  toast.SetActive(false);
  pop.SystemMsg_Pop = &toast;
}

}  // namespace

engine::Object& BuildLoadingOverlay(engine::World& world, const LoadingOverlayData& data) {
  world.Instantiate([](engine::World& w) -> engine::Object& {
    engine::Object& camera = w.CreateObject("Loading_Camera");
    camera.AddComponent<Loading_Camera>();
    return camera;
  });
  return world.Instantiate([&data](engine::World& w) -> engine::Object& {
    engine::Object& root = w.CreateObject("LoadingPop");
    engine::Canvas::Add(root, kOverlaySortOrder);
    auto& pop = root.AddComponent<LoadingPop>();
    pop.StorePage = data.store_page;
    pop.PatternCount = data.pattern_count;
    auto& look = root.AddComponent<LoadingPop_Look>();
    look.pop = &pop;

    engine::Object& panel = w.CreateObject("LoadingPanel", &root);
    pop.LoadingPanel = &panel;
    BuildPanel(panel, pop, look, data);
    BuildWaitSpinner(root, pop, look);

    LoadingPop* p = &pop;
    auto quit = [p] { p->ApplicationQuitButton(); };
    pop.Version_Pop =
        &BuildPopup(root, "Version_Pop", "Update_Title", "Update_Msg",
                    {{"Quit_Button", kit::ButtonStyle::kSecondary, quit},
                     {"Update_Button", kit::ButtonStyle::kPrimary, [p] { p->VersionPop_Off(); }}},
                    false, nullptr);
    engine::Text* status_message = nullptr;
    pop.Status_Pop = &BuildPopup(
        root, "Status_Pop", "Maintenance_Title", "Maintenance_Msg",
        {{"Quit_Button", kit::ButtonStyle::kPrimary, quit}}, true,
        // Closed, it starts the title over, which asks the server again: the title behind it
        // has nothing else to offer.
        [p] {
          p->StatusPop_Off();
          p->ChangeScene(kTitleScene);
        },
        &status_message);
    look.status = status_message;
    look.status_key = "Maintenance_Msg";
    pop.DataExistence_Pop =
        &BuildPopup(root, "DataExistence_Pop", "DataExistence_Title", "DataExistence_Msg",
                    {{"DataExistence_Load", kit::ButtonStyle::kPrimary,
                      [p] {
                        if (DBHelper* helper = DBHelper::inst.Get())
                          helper->ExistenceUserLoad();
                        else
                          p->DataExistencePop_Off();
                      }}},
                    false, nullptr);
    pop.Overlap_Pop =
        &BuildPopup(root, "Overlap_Pop", "Overlap_Title", "Overlap_Msg",
                    {{"Quit_Button", kit::ButtonStyle::kSecondary, quit},
                     {"Confirm_Button", kit::ButtonStyle::kPrimary, [p] { p->OverlapPop_Off(); }}},
                    false, nullptr);
    // Trying again starts the title over, whose end checks the connection anew.
    pop.InternetPanel = &BuildPopup(root, "InternetPanel", "Internet_Title", "Internet_Msg",
                                    {{"Quit_Button", kit::ButtonStyle::kSecondary, quit},
                                     {"Internet_Retry", kit::ButtonStyle::kPrimary,
                                      [p] {
                                        if (p->InternetPanel) p->InternetPanel->SetActive(false);
                                        p->ChangeScene(kTitleScene);
                                      }}},
                                    false, nullptr);
    engine::Text* message = nullptr;
    pop.SignInDamaged_Pop = &BuildPopup(root, "SignInDamaged_Pop", "SignInDamaged_Title", "",
                                        {{"Quit_Button", kit::ButtonStyle::kSecondary, quit},
                                         {"SignInDamaged_New", kit::ButtonStyle::kPrimary,
                                          [p] {
                                            p->SignInDamagedPop_Off();
                                            if (DBHelper* helper = DBHelper::inst.Get())
                                              helper->NewGuestAccount();
                                          }}},
                                        false, nullptr, &message);
    look.live_messages.push_back({pop.SignInDamaged_Pop, message, &pop.Tx_SignInDamaged});
    // Going on is for a save that failed in play; on the title it starts the title over, which
    // asks the server again.
    pop.Storage_Pop =
        &BuildPopup(root, "Storage_Pop", "Storage_Title", "",
                    {{"Quit_Button", kit::ButtonStyle::kSecondary, quit},
                     {"Confirm_Button", kit::ButtonStyle::kPrimary,
                      [p] {
                        p->StoragePop_Off();
                        const DBHelper* helper = DBHelper::inst.Get();
                        if (helper && helper->Chain() == DBHelper::ChainState::kStopped)
                          p->ChangeScene(kTitleScene);
                      }}},
                    false, nullptr, &message);
    look.live_messages.push_back({pop.Storage_Pop, message, &pop.Tx_Storage});
    BuildToast(root, pop, look);
    return root;
  });
}
