/*
 * Builds the title scene in code: a camera, the LoginScene controller and a canvas with sky, land,
 * logo, labels, choice panel and guest warning. The builders hand the parts that move to
 * LoginScene_Scenery and the parts that change to LoginScene. Two things move the picture without
 * writing the same values: the title animation shifts the Mover parents and squashes the logo,
 * while the scenery moves the pictures beneath them. Objects created later among siblings stand in
 * front, so the order of creation is the order of depth.
 */
#include "lobby/title/LoginScene_View.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"
#include "lobby/title/LoginScene.h"
#include "lobby/title/LoginScene_Scenery.h"
#include "lobby/title/Title_Text.h"

namespace {

using engine::Object;
namespace theme = engine::theme;

// Gives an empty sprite when there is no texture store; Picture then falls back to a 100 by 100
// square.
engine::Sprite Art(const char* name) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store ? store->Get(name) : engine::Sprite{};
}

// A picture at its art's size (times `scale`), anchored to a point of the parent.
engine::Image& Picture(Object& parent, const char* name, const char* art, glm::vec2 anchor,
                       glm::vec2 pivot, glm::vec2 at, float scale = 1.0f) {
  Object& o = parent.world().CreateObject(name, &parent);
  auto& image = o.AddComponent<engine::Image>();
  image.SetSprite(Art(art));
  const glm::vec2 size = image.GetSprite().Valid() ? image.GetSprite().size : glm::vec2(100.0f);
  // The scale goes into the rectangle's size and leaves the object's local scale at rest, because
  // the twinkle, the bob and the flipped clouds write that local scale themselves.
  o.AddComponent<engine::RectTransform>().Anchor(anchor).Pivot(pivot).At(at).Size(size * scale);
  return image;
}

// An object with no rectangle: the title animation moves it, and everything below it with it.
Object& Mover(Object& parent, const char* name) {
  return parent.world().CreateObject(name, &parent);
}

// Offsets count upwards from the anchor, so places hung from the top have negative y and places on
// the bottom edge positive y.
constexpr glm::vec2 kTop{0.5f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 0.0f};
// The land is a little wider than the canvas, so its lean never shows its edges.
constexpr float kLandWidening = 1.04f;

// The logo lands a little after the land has risen; its landing is the title sound, and the
// scene moves on once everything has settled.
constexpr float kLogoLands = 1.38f;
constexpr float kAnimationEnds = 2.2f;

// Builds the entrance as offsets from the finished picture, which is why the position tracks all
// end at {0, 0}. The paths are object names below the object that carries the animator; renaming a
// Mover or the logo without changing its path here would leave that track without its target.
std::shared_ptr<const engine::AnimatorController> TitleAnimation() {
  using engine::TrackProperty;
  auto track = [](const char* path, TrackProperty property,
                  std::initializer_list<std::pair<float, glm::vec2>> keys) {
    engine::AnimationTrack t{path, property, {}};
    // Keys carry four numbers. For a scale the third must be 1, since 0 would flatten the object
    // in depth; for a position it is 0.
    for (const auto& [time, v] : keys)
      t.keys.push_back({time, {v.x, v.y, property == TrackProperty::kScale ? 1.0f : 0.0f, 0.0f}});
    return t;
  };
  engine::AnimationClip clip;
  clip.length = kAnimationEnds;
  // Two equal keys in a row hold an object back, which staggers the entrance: the meadow starts at
  // once, the hills at 0.15 s, the Kessrins at 0.45 s and the logo at 1.0 s. The movers overshoot
  // and settle, as the meadow does from -460 to 14 and then 0. The logo falls stretched (0.92 by
  // 1.1) and is squashed to 1.18 by 0.84 at the moment it lands.
  clip.tracks = {
      track("MeadowRise", TrackProperty::kPosition,
            {{0.0f, {0, -460}}, {0.7f, {0, 14}}, {0.85f, {0, 0}}}),
      track("HillsRise", TrackProperty::kPosition,
            {{0.0f, {0, -300}}, {0.15f, {0, -300}}, {0.9f, {0, 10}}, {1.05f, {0, 0}}}),
      track("KessrinsRise", TrackProperty::kPosition,
            {{0.0f, {0, -720}}, {0.45f, {0, -720}}, {1.1f, {0, 24}}, {1.25f, {0, 0}}}),
      track("LogoDrop", TrackProperty::kPosition,
            {{0.0f, {0, 1100}},
             {1.0f, {0, 1100}},
             {kLogoLands, {0, -30}},
             {1.52f, {0, 12}},
             {1.64f, {0, 0}}}),
      track("LogoDrop/Logo", TrackProperty::kScale,
            {{0.0f, {0.92f, 1.1f}},
             {1.3f, {0.92f, 1.1f}},
             {kLogoLands, {1.18f, 0.84f}},
             {1.56f, {0.96f, 1.04f}},
             {1.72f, {1, 1}}}),
  };
  // The sound event shares kLogoLands with the landing keys, so moving the landing moves the sound
  // with it. EndAni sits exactly on the clip's length, after the last key at 1.72 s.
  clip.events = {
      {0.05f, "Title_BGM"}, {kLogoLands, "Title_text_Sound"}, {kAnimationEnds, "EndAni"}};
  clip.Sort();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Title", std::move(clip));
  return controller;
}

void BuildSky(Object& root, LoginScene_Scenery& scenery) {
  // The sky's warm foot shows below it on windows taller than the art.
  auto& fill = engine::kit::Stretched(root, "Dusk").AddComponent<engine::Image>();
  fill.SetColor(theme::Hex(0xF08A6A));
  Picture(root, "Sky", "title/sky", kTop, kTop, {0, 0});

  // One stretched parent holds the stars, so they lie over the sky and behind the clouds as a
  // group.
  Object& stars = engine::kit::Stretched(root, "Stars");
  const struct {
    float x, y, period;
  } kStars[] = {{-430, -130, 2.3f}, {-250, -250, 1.7f}, {-80, -110, 2.9f},  {90, -300, 2.1f},
                {420, -170, 2.6f},  {-470, -470, 1.9f}, {-180, -520, 3.1f}, {60, -620, 2.4f},
                {450, -700, 1.8f},  {-340, -760, 2.7f}, {300, -420, 3.3f},  {-30, -820, 2.0f}};
  float phase = 0.0f;
  for (const auto& s : kStars) {
    engine::Image& star = Picture(stars, "Star", "title/twinkle", kTop, {0.5f, 0.5f}, {s.x, s.y});
    scenery.stars.push_back({&star, phase, s.period});
    // Steps of 1.7 radians, along with the different periods, keep the stars from twinkling in
    // unison.
    phase += 1.7f;
  }

  // Lower clouds are larger, faster and more opaque, which makes them look nearer. At 34 pixels a
  // second the nearest crosses the 2600 pixel span in about 76 seconds, the farthest at 12 in
  // about 217.
  const struct {
    float y, scale, speed, alpha, x;
    bool flip;
  } kClouds[] = {{-250, 0.55f, 12.0f, 0.65f, -300.0f, true},
                 {-640, 0.8f, 22.0f, 0.85f, 560.0f, false},
                 {-900, 1.0f, 34.0f, 1.0f, -820.0f, true}};
  for (const auto& c : kClouds) {
    // Anchored to the middle of the top edge, so that x = 0 is the centre and the scenery's wrap
    // at half the span works evenly on both sides.
    engine::Image& cloud =
        Picture(root, "Cloud", "title/clouds", kTop, {0.5f, 0.5f}, {c.x, c.y}, c.scale);
    cloud.SetColor({1.0f, 1.0f, 1.0f, c.alpha});
    // Mirrors the art by a negative scale. This lasts because the scenery changes a cloud's
    // position and not its scale.
    if (c.flip) cloud.object().SetLocalScale({-1.0f, 1.0f, 1.0f});
    scenery.clouds.push_back({cloud.object().GetComponent<engine::RectTransform>(), c.speed});
  }
}

void BuildLand(Object& root, LoginScene_Scenery& scenery) {
  Object& hills_rise = Mover(root, "HillsRise");
  engine::Image& hills =
      Picture(hills_rise, "Hills", "title/hills", kBottom, kBottom, {0, 360}, kLandWidening);
  // Depth 0.35 lets the hills lean up to 4.9 pixels and the meadow's 0.7 up to 9.8. The scenery
  // sets their x alone, so the height of 360 given here stays.
  scenery.layers.push_back({hills.object().GetComponent<engine::RectTransform>(), 0.35f, 0.0f});

  Object& meadow_rise = Mover(root, "MeadowRise");
  engine::Image& meadow =
      Picture(meadow_rise, "Meadow", "title/meadow", kBottom, kBottom, {0, 0}, kLandWidening);
  scenery.layers.push_back({meadow.object().GetComponent<engine::RectTransform>(), 0.7f, 0.0f});

  // Far ones first, so the near ones stand in front; each family keeps its own place.
  Object& kessrins = Mover(root, "KessrinsRise");
  // The second place of each is on the hill over the sign-in choice, clear of the castle.
  const struct {
    // The aside places depend on the choice panel, which reaches from 250 to 720 above the bottom
    // edge. The lowest of them is 745, measured at the feet, so a taller or higher panel needs
    // these raised too.
    const char* art;
    float x, y, scale;
    float aside_x, aside_y;
  } kKessrins[] = {{"kessrin/fairy", 330, 600, 0.72f, 410, 830},
                   {"kessrin/ghost", -340, 560, 0.78f, -410, 820},
                   {"kessrin/machine", 20, 420, 0.9f, -20, 790},
                   {"kessrin/animal", 300, 170, 1.12f, 220, 745},
                   {"kessrin/human", -290, 190, 1.12f, -240, 745}};
  float phase = 0.0f;
  for (const auto& k : kKessrins) {
    engine::Image& kessrin =
        Picture(kessrins, "Kessrin", k.art, kBottom, kBottom, {k.x, k.y}, k.scale);
    // A Kessrin is listed twice: as a bobber, which writes scale and rotation, and as a layer,
    // which writes position. The two do not disturb each other.
    scenery.kessrins.push_back({&kessrin.object(), phase});
    // The lean follows the drawn size: the fairy at 0.72 gets depth 0.576 and about 8 pixels, the
    // human at 1.12 gets 0.896 and about 12.5.
    scenery.layers.push_back({kessrin.object().GetComponent<engine::RectTransform>(),
                              k.scale * 0.8f,
                              k.x,
                              true,
                              {k.x, k.y},
                              {k.aside_x, k.aside_y}});
    phase += 2.1f;
  }
}

engine::Text& BuildLogo(Object& root) {
  Object& drop = Mover(root, "LogoDrop");
  engine::kit::LabelOptions options;
  options.size = 170.0f;
  options.color = theme::kGold;
  // The label's own outline is off because both copies get one of their own width below, 18 for
  // the shadow and 16 for the letters.
  options.outline = false;
  // An ink copy a little lower gives the letters their depth.
  engine::Text& shadow = engine::kit::Label(drop, {0, 0}, {1020, 260}, "Morvandel", options);
  auto* shadow_rect = shadow.object().GetComponent<engine::RectTransform>();
  shadow_rect->Anchor(kTop).Pivot(kTop).At({0, -372});
  shadow.SetColor(theme::kInk);
  shadow.SetOutline(18.0f, theme::kInk);
  shadow.object().SetName("LogoShadow");

  engine::Text& logo = engine::kit::Label(drop, {0, 0}, {1020, 260}, "Morvandel", options);
  // The pivot at 0.9 of the height is the point the landing squash works around. It puts the top
  // edge at -354 (-380 plus a tenth of 260) against the shadow's -372, so the shadow shows 18
  // lower.
  logo.object()
      .GetComponent<engine::RectTransform>()
      ->Anchor(kTop)
      .Pivot({0.5f, 0.9f})
      .At({0, -380});
  logo.SetOutline(16.0f, theme::kInk);
  // The name must match the path LogoDrop/Logo in TitleAnimation.
  logo.object().SetName("Logo");
  return logo;
}

// Texts by key, set in the language of the moment each time their panel is shown: the word
// table is read after the scene is built.
class Title_Words final : public engine::Component {
 public:
  // Keeps the pointer to the key, not a copy, so the key must outlive the component; the callers
  // pass string literals.
  void Add(engine::Text& text, const char* key) { texts_.push_back({&text, key}); }
  void OnEnable() override {
    const LanguageManager* language = LanguageManager::Instance();
    // With no language manager the labels keep what they have until the next time the panel is
    // shown.
    if (!language) return;
    for (auto& [handle, key] : texts_)
      if (engine::Text* text = handle.Get()) {
        text->SetText(language->translate(key));
        language->SetKessrinsFont(*text);
      }
  }

 private:
  std::vector<std::pair<engine::Handle<engine::Text>, const char*>> texts_;
};

// A colour with alpha 0, the default, stands for none chosen and turns the outline on. An explicit
// colour, such as the dark text on the warning, goes without one.
engine::kit::LabelOptions Words(float size, engine::Color color = {0, 0, 0, 0}) {
  engine::kit::LabelOptions options;
  options.size = size;
  options.color = color;
  options.outline = color.a == 0.0f;
  options.wrap = true;
  return options;
}

// The first start's choice: a guest account on this device, or the game service. It sits low
// on the meadow, under the logo, and the state label above it asks the question.
void BuildChoicePanel(Object& root, LoginScene& login) {
  Object& holder = root.world().CreateObject("Sigin_Select", &root);
  holder.AddComponent<engine::RectTransform>().Anchor(kBottom).Pivot(kBottom).At({0, 250}).Size(
      {860, 470});
  engine::kit::Panel(holder, {0, 0}, {860, 470});
  // Sits on the holder itself, so switching the holder on in Login_Select is what fills in both
  // button labels.
  auto& words = holder.AddComponent<Title_Words>();
  engine::kit::ButtonParts guest =
      engine::kit::MakeButton(holder, engine::kit::ButtonStyle::kPrimary, {0, 95}, {700, 150}, "");
  words.Add(*guest.label, "Login_Guest");
  guest.object.SetName("GuestButton");
  // The buttons look the scene up at the press and capture nothing, so they hold no reference to
  // the controller that could go stale.
  guest.button.on_click = [] {
    if (LoginScene* scene = LoginScene::inst.Get()) scene->GuestWarringPop_On();
  };
  engine::kit::ButtonParts service =
      engine::kit::MakeButton(holder, engine::kit::ButtonStyle::kSecondary, {0, -95}, {700, 150});
  words.Add(*service.label, "Login_Service");
  service.object.SetName("googleLoginButton");
  service.button.on_click = [] {
    if (LoginScene* scene = LoginScene::inst.Get()) scene->GoogleLogin();
  };
  // Stays hidden until the sign-in chain asks for a choice through LoginTypeCheck or
  // SocialRefused.
  holder.SetActive(false);
  login.Sigin_Select = &holder;
  login.googleLoginButton = &service.object;
}

// Said once before a guest account is made: it lives on this device only.
void BuildGuestWarning(Object& root, LoginScene& login) {
  // Title, message and buttons start empty and get their words from Title_Words when the popup is
  // activated. That component therefore has to be on the same object that GuestWarringPop_On
  // switches on.
  engine::kit::PopupParts parts = engine::kit::MakePopup(root, {920, 760}, "");
  parts.popup.object().SetName("GuestWarring_Pop");
  auto& words = parts.popup.object().AddComponent<Title_Words>();
  words.Add(parts.title, "GuestWarring_Title");
  words.Add(engine::kit::Label(parts.frame, {0, 70}, {820, 360}, "",
                               Words(theme::kBody, theme::kTextDark)),
            "GuestWarring_Msg");
  engine::kit::ButtonParts cancel = engine::kit::MakeButton(
      parts.frame, engine::kit::ButtonStyle::kSecondary, {-200, -250}, {360, 140}, "");
  words.Add(*cancel.label, "Cancel_Button");
  engine::kit::ButtonParts confirm = engine::kit::MakeButton(
      parts.frame, engine::kit::ButtonStyle::kPrimary, {200, -250}, {360, 140}, "");
  words.Add(*confirm.label, "Confirm_Button");
  confirm.object.SetName("Guest_Confirm");
  // Cancel and the popup's close button share one handler and leave the choice panel as it was;
  // confirm alone goes on to make the guest account.
  auto off = [] {
    if (LoginScene* scene = LoginScene::inst.Get()) scene->GuestWarringPop_Off();
  };
  cancel.button.on_click = off;
  parts.close.button.on_click = off;
  confirm.button.on_click = [] {
    if (LoginScene* scene = LoginScene::inst.Get()) scene->GuestWarringPop_Enter();
  };
  // The handle must point to the object that carries the Popup component, because LoginScene looks
  // for it there to open and close the warning.
  login.GuestWarring_Pop = &parts.popup.object();
}

}  // namespace

// Puts the scene together back to front: sky, land, logo, labels, choice panel and last the guest
// warning, which has to cover the panel it is opened from.
void BuildLoginScene(engine::World& world) {
  Object& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>().SetBackground(theme::kDuskDeep);

  world.Instantiate([](engine::World& w) -> Object& {
    Object& controller = w.CreateObject("LoginScene");
    auto& login = controller.AddComponent<LoginScene>();

    Object& root = w.CreateObject("Title");
    engine::Canvas::Add(root, 0);
    // Added before the builders run, since BuildSky and BuildLand append to its lists.
    auto& scenery = root.AddComponent<LoginScene_Scenery>();
    BuildSky(root, scenery);
    BuildLand(root, scenery);
    BuildLogo(root);

    engine::kit::LabelOptions state_options;
    state_options.size = theme::kBody;
    engine::Text& state = engine::kit::Label(root, {0, 0}, {900, 70}, "", state_options);
    // Stands 150 above the bottom edge, below the choice panel that begins at 250, so the text
    // stays readable while the player chooses.
    state.object().GetComponent<engine::RectTransform>()->Anchor(kBottom).At({0, 150});
    state.object().SetName("Tx_state");
    login.Tx_state = &state;

    engine::kit::LabelOptions version_options;
    version_options.size = theme::kCaption;
    version_options.align = engine::TextAlign::kEnd;
    engine::Text& version = engine::kit::Label(root, {0, 0}, {300, 50}, "", version_options);
    // Anchor and pivot are both the lower right corner and the text is aligned to its end, so a
    // longer version text grows to the left and keeps its margin of 28.
    version.object()
        .GetComponent<engine::RectTransform>()
        ->Anchor({1.0f, 0.0f})
        .Pivot({1.0f, 0.0f})
        .At({-28, 24});
    version.object().SetName("Tx_version");
    login.Tx_version = &version;

    BuildChoicePanel(root, login);
    // Has to follow BuildChoicePanel, which fills the handle. Copied earlier it would be empty,
    // and the Kessrins would stay on the meadow behind the panel.
    scenery.choice = login.Sigin_Select;
    BuildGuestWarning(root, login);

    root.AddComponent<Title_Text>().login = &login;
    // The animator goes on the root because the track paths start at the root's children, and it
    // is added once the objects they name exist.
    root.AddComponent<engine::Animator>(TitleAnimation());
    return root;
  });
}
