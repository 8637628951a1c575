/*
 * Builds the rewarded video's overlay once, then drives it by polling the advert client.
 * BuildRewardedVideoCard creates the canvas, backdrop, panel and top bar, and the builders give
 * RewardedVideo_Look handles to the parts it has to change. In its late frame that component reads
 * Showing and SecondsLeft, and from them switches the card, the countdown, the bar and the
 * animation. It sits on the root and not on the card, because it must keep running while the card
 * is inactive in order to show it again. The one call back to the client is Skip, from the close
 * button.
 */
#include "economy/rewards/RewardedVideo_View.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"
#include "platform/RewardedVideo.h"

namespace {

using engine::Object;
namespace kit = engine::kit;
namespace theme = engine::theme;

constexpr const char* kMascots[] = {"kessrin/fairy", "kessrin/animal", "kessrin/ghost",
                                    "kessrin/machine", "kessrin/human"};
constexpr glm::vec2 kPanelSize{900, 1180};
constexpr float kMascotFeet = -40.0f;  // the Kessrin's feet above the panel's centre
constexpr float kHopsPerSecond = 1.4f;
constexpr float kHopHeight = 70.0f;
constexpr float kOpenSeconds = 0.3f;  // the panel's scale-in
// The backdrop: the loading pattern's motif in rows on its ground colour, tall enough for the
// tallest window.
constexpr const char* kPattern = "loading/pattern_3";
constexpr engine::Color kPatternGround = theme::Hex(0x2F3D68);
constexpr float kMotif = 270.0f;
constexpr int kTileColumns = 4;
constexpr int kTileRows = 12;

engine::Sprite Art(std::string_view name) {
  return engine::TextureStore::Art(name);
}

std::string Translate(const std::string& key) {
  const LanguageManager* language = LanguageManager::Instance();
  return language ? language->translate(key) : key;
}

// Returns early on unchanged text, so the per-frame countdown call only touches the label when the
// shown second changes. The font is applied again with each new text.
void SetTranslated(engine::Text* text, const std::string& value) {
  if (!text || text->GetText() == value) return;
  text->SetText(value);
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(*text);
}

// Reuses the rect an object already has, so bare objects and ones made by the kit are placed by
// the same chain of calls.
engine::RectTransform& RectOf(Object& o) {
  auto* rect = o.GetComponent<engine::RectTransform>();
  return rect ? *rect : o.AddComponent<engine::RectTransform>();
}

// The default colour's alpha of 0 means that none was chosen, and such a label gets an outline.
// Passing a visible colour turns the outline off.
kit::LabelOptions Options(float size, bool wrap, engine::Color color = {0, 0, 0, 0}) {
  kit::LabelOptions options;
  options.size = size;
  options.wrap = wrap;
  options.color = color;
  options.outline = color.a == 0.0f;
  return options;
}

// Follows the advert client once a frame: shows the card while a video plays, counts down to
// the reward and hides the card at the close, however the video ended.
class RewardedVideo_Look final : public engine::Component {
 public:
  engine::Handle<Object> card, panel, hop, mascot, bar;
  engine::Handle<engine::Image> mascot_image, bar_fill;
  engine::Handle<engine::Text> title, stand_in, countdown, note;

  void OnLateFrame() override {
    const platform::RewardedVideo& client = platform::RewardedVideo::Instance();
    Object* c = card.Get();
    if (!c) return;
    // The card's own active flag is the memory of the last state, so Opened runs once per showing,
    // on the frame it begins, and the card is hidden once when the video ends.
    if (client.Showing() != c->ActiveSelf()) {
      c->SetActive(client.Showing());
      if (client.Showing()) Opened();
    }
    if (!client.Showing()) return;
    // Unscaled time keeps the card moving while the game's time scale is zero.
    const float dt = world().time().unscaled_delta;
    shown_ += dt;
    const float left = client.SecondsLeft();
    // Rounded up, so 4.2 s left reads 5 and 0 appears only when the time has run out.
    SetTranslated(countdown.Get(),
                  engine::Format(Translate("Ad_Countdown"),
                                 static_cast<int>(std::ceil(std::max(left, 0.0f)))));
    // The bar fills as time passes: with a quarter of kCardSeconds left it stands at 0.75.
    if (bar && bar_fill)
      kit::BarParts{*bar, *bar_fill}.SetAmount(1.0f - left / platform::RewardedVideo::kCardSeconds);
    Animate();
  }

 private:
  // Resets the clock that both animations run on, and fetches the texts anew so that a language
  // changed since the last video takes effect.
  void Opened() {
    shown_ = 0.0f;
    SetTranslated(title.Get(), Translate("Ad_Title"));
    SetTranslated(stand_in.Get(), Translate("Ad_Stand_In"));
    SetTranslated(note.Get(), Translate("Ad_Skip_Note"));
    // Each viewing takes the next mascot, and the sixth begins the five again.
    if (engine::Image* image = mascot_image.Get())
      image->SetSprite(Art(kMascots[viewings_++ % std::size(kMascots)]));
  }

  void Animate() {
    // The panel pops in with a little overshoot.
    if (Object* p = panel.Get()) {
      const float t = std::clamp(shown_ / kOpenSeconds, 0.0f, 1.0f);
      const float back = 1.7f;
      // The scale is 1 + 2.7u³ + 1.7u², with u running from -1 to 0. It starts at 0, is about 1.09
      // halfway, peaks near 1.1 and settles at exactly 1. The clamp on t holds it there after 0.3
      // s.
      const float u = t - 1.0f;
      p->SetLocalScale(glm::vec3(1.0f + (back + 1.0f) * u * u * u + back * u * u));
    }
    // A hop every beat, squashing a little as it lands.
    if (Object* h = hop.Get(); h && mascot) {
      const float beat = std::fmod(shown_ * kHopsPerSecond, 1.0f);
      // A parabola that is 0 at both ends of the beat and 1 in the middle, so one hop runs into
      // the next without a jump. The feet travel between y -40 and 30.
      const float height = 4.0f * beat * (1.0f - beat);
      h->SetLocalPosition({0.0f, kMascotFeet + kHopHeight * height, 0.0f});
      // Only the lowest quarter of the hop squashes, from nothing at height 0.25 to 0.1 on the
      // ground, where the mascot is 1.1 wide and 0.9 tall.
      const float squash = height < 0.25f ? 0.1f * (1.0f - height * 4.0f) : 0.0f;
      mascot->SetLocalScale({1.0f + squash, 1.0f - squash, 1.0f});
    }
  }

  float shown_ = 0.0f;
  size_t viewings_ = 0;
};

void BuildTopBar(Object& card, RewardedVideo_Look& look) {
  engine::World& w = card.world();
  Object& pill = w.CreateObject("Countdown", &card);
  RectOf(pill).Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At({40, -50}).Size({460, 110});
  auto& backing = pill.AddComponent<engine::Image>();
  backing.SetSprite(Art("ui/toast"));
  backing.SetType(engine::Image::Type::kSliced);
  look.countdown = &kit::Label(pill, {0, 0}, {400, 80}, "", Options(theme::kBody, false));

  kit::ButtonParts close = kit::MakeButton(card, kit::ButtonStyle::kClose, {0, 0});
  close.object.SetName("Bt_Close");
  // Anchored to the top right corner, so the button follows the screen's edge at any window width.
  RectOf(close.object).Anchor({1.0f, 1.0f}).At({-105, -105});
  // The card is not hidden here; OnLateFrame does that once the client stops showing.
  close.button.on_click = [] { platform::RewardedVideo::Instance().Skip(); };
}

void BuildPanel(Object& card, RewardedVideo_Look& look) {
  engine::World& w = card.world();
  Object& panel = w.CreateObject("Panel", &card);
  RectOf(panel).At({0, -20}).Size(kPanelSize);
  auto& frame = panel.AddComponent<engine::Image>();
  frame.SetSprite(Art("ui/popup_frame"));
  frame.SetType(engine::Image::Type::kSliced);
  look.panel = &panel;

  kit::LabelOptions headline = Options(theme::kHeadline, false, theme::kPrimary);
  // Options dropped the outline because a colour was given; the headline wants both.
  headline.outline = true;
  look.title = &kit::Label(panel, {0, kPanelSize.y * 0.5f - 120}, {780, 110}, "", headline);

  // Two nested objects keep the motions apart: this one carries the height, its child the squash.
  Object& hop = w.CreateObject("Hop", &panel);
  hop.SetLocalPosition({0, kMascotFeet, 0});
  look.hop = &hop;
  Object& mascot = w.CreateObject("Kessrin", &hop);
  // The pivot at the feet makes the squash press down onto the ground and not shrink about the
  // middle.
  RectOf(mascot).Pivot({0.5f, 0.0f}).At({0, 0}).Size({380, 420});
  auto& image = mascot.AddComponent<engine::Image>();
  image.SetPreserveAspect(true);
  look.mascot = &mascot;
  look.mascot_image = &image;

  look.stand_in =
      &kit::Label(panel, {0, -165}, {780, 180}, "", Options(theme::kBody, true, theme::kTextDark));
  kit::BarParts bar = kit::ProgressBar(panel, {0, -355}, {720, 56}, 0.0f);
  look.bar = &bar.object;
  look.bar_fill = &bar.fill;
  look.note = &kit::Label(panel, {0, -450}, {780, 90}, "",
                          Options(theme::kCaption, true, theme::kTextDark));
}

}  // namespace

engine::Object& BuildRewardedVideoCard(engine::World& world) {
  return world.Instantiate([](engine::World& w) -> engine::Object& {
    Object& root = w.CreateObject("RewardedVideo_Card");
    engine::Canvas::Add(root, kRewardedVideoSortOrder);
    w.DontDestroyOnLoad(root);
    auto& look = root.AddComponent<RewardedVideo_Look>();

    Object& card = kit::Stretched(root, "Card");
    auto& backdrop = card.AddComponent<engine::Image>();
    backdrop.SetColor(kPatternGround);
    backdrop.SetRaycastTarget(true);  // the game behind takes no press while the video plays
    look.card = &card;
    // Centres the grid on the card: columns at x -405, -135, 135 and 405, rows from y -1485 to
    // 1485.
    for (int row = 0; row < kTileRows; ++row)
      for (int column = 0; column < kTileColumns; ++column) {
        Object& tile = w.CreateObject("Tile", &card);
        RectOf(tile)
            .At({(static_cast<float>(column) - (kTileColumns - 1) * 0.5f) * kMotif,
                 (static_cast<float>(row) - (kTileRows - 1) * 0.5f) * kMotif})
            .Size(glm::vec2(kMotif));
        tile.AddComponent<engine::Image>().SetSprite(Art(kPattern));
      }
    // Made after the tiles so that they draw over them; the top bar comes last, over everything.
    BuildPanel(card, look);
    BuildTopBar(card, look);
    card.SetActive(false);
    return root;
  });
}
