// The boss collection: one row per part, its name over five boss slots. The boss information:
// the boss large on rays, its name, and its skill with a description.
#include "lobby/map/BossCollection_View.h"

#include "engine/ui/kit/Popup.h"
#include "lobby/map/BossCollection_Pop.h"
#include "lobby/map/BossInfo_Pop.h"
#include "lobby/map/Map_View_Parts.h"

namespace theme = engine::theme;
namespace kit = engine::kit;
using map_view::Caption;
using map_view::Node;
using map_view::Picture;
using map_view::Word;

namespace {

constexpr glm::vec2 kCollectionFrame{980.0f, 1620.0f};
// Rows are 268 high and 284 apart, which leaves a gap of 16 between panels.
constexpr float kRowStep = 284.0f;
constexpr float kRowHeight = 268.0f;
constexpr float kSlotStep = 170.0f;
constexpr glm::vec2 kSlot{118.0f, 118.0f};

// Builds one part's row with its component and empty slots. Icons and names are placeholders until
// SetCollectionItem fills them.
BossCollection_ItemCtr& Row(engine::Object& frame, int part, float y) {
  engine::Object& row = kit::Panel(frame, {0.0f, y}, {900.0f, kRowHeight}).object();
  row.SetName("BossCollection_ItemCtr");
  auto& ctr = row.AddComponent<BossCollection_ItemCtr>();
  Caption(row, {0.0f, 98.0f}, {820.0f, 50.0f}, theme::kBody,
          std::to_string(part) + ". " + Word("Part_Name_" + std::to_string(part)), true);
  for (int j = 0; j < 5; ++j) {
    // Centres the five slots on the row: j = 0 to 4 gives x = -340, -170, 0, 170 and 340. Another
    // slot count needs another offset than 2.
    const glm::vec2 at{(static_cast<float>(j) - 2.0f) * kSlotStep, 12.0f};
    engine::Object& slot = Node(row, "BossCollection_Item", at, kSlot);
    auto& item = slot.AddComponent<BossCollection_Item>();
    map_view::PictureButton(slot, "Frame", "lobby/map/boss_slot", {0.0f, 0.0f}, kSlot,
                            [&item] { item.BossInfoButton(); });
    // Picture turns raycasts off, so the icon lying over the frame does not take the taps meant
    // for the button.
    item.icon = &Picture(slot, "Icon", "battle/monsters/boss_front", {0.0f, 6.0f}, kSlot * 0.78f);
    // Names take two lines when they must, at the smallest text size.
    engine::Text& name =
        Caption(slot, {0.0f, -94.0f}, {kSlotStep - 10.0f, 64.0f}, theme::kMinText, "", true);
    name.Style().wrap = true;
    name.Style().line_spacing = 0.9f;  // two lines stay inside the row
    item.Tx_Name = &name;
    // The order of adding matters: SetCollectionItem uses the position in itemArr as the boss
    // index.
    ctr.itemArr.emplace_back(&item);
  }
  return ctr;
}

}  // namespace

BossCollection_Pop& BuildBossCollectionPop(engine::Object& canvas) {
  kit::PopupParts pop = kit::MakePopup(canvas, kCollectionFrame, Word("BossCollection_Title"));
  auto& collection = pop.popup.object().AddComponent<BossCollection_Pop>();
  pop.close.button.on_click = [&collection] { collection.CloseButton(); };
  // Rows are added in part order because SetBossCollection derives the part from the position.
  // Their centres run from y = 500 down to 500 - 284 * 4 = -636, so the last panel ends at -770,
  // inside the frame's lower edge at -810.
  for (int part = 1; part <= 5; ++part)
    collection.CtrArr.emplace_back(&Row(pop.frame, part, 500.0f - kRowStep * (part - 1)));
  return collection;
}

// Only builds the layout and hands its texts and picture to BossInfo_Pop, whose Draw fills them
// for the chosen boss.
BossInfo_Pop& BuildBossInfoPop(engine::Object& canvas) {
  kit::PopupParts pop = kit::MakePopup(canvas, {880.0f, 1180.0f}, "");
  auto& info = pop.popup.object().AddComponent<BossInfo_Pop>();
  pop.close.button.on_click = [&info] { info.CloseButton(); };
  // The popup is made with an empty title because the heading depends on the boss; Draw writes the
  // part number into it.
  info.bossPartTitle = &pop.title;
  engine::Object& frame = pop.frame;
  Picture(frame, "Disc", "lobby/map/boss_slot", {0.0f, 210.0f}, {440.0f, 440.0f});
  info.bossImage =
      &Picture(frame, "bossImage", "battle/monsters/boss_front", {0.0f, 230.0f}, {400.0f, 420.0f});
  info.bossNameText = &Caption(frame, {0.0f, -40.0f}, {760.0f, 80.0f}, theme::kTitle);
  engine::Object& skill = kit::Panel(frame, {0.0f, -320.0f}, {780.0f, 400.0f}).object();
  // Drawn sliced, so the banner stretches to 520 by 120 instead of keeping its aspect.
  Picture(skill, "Ribbon", "lobby/map/banner", {0.0f, 150.0f}, {520.0f, 120.0f}, true);
  info.bossSkillNameText = &Caption(skill, {0.0f, 158.0f}, {420.0f, 64.0f}, theme::kBody);
  // Dark text without an outline, as it lies on the panel; the skill name above keeps the light
  // outlined style over the ribbon. Wrapping lets a long description use the height of its box.
  engine::Text& about = Caption(skill, {0.0f, -30.0f}, {700.0f, 230.0f}, theme::kBody, "", true);
  about.Style().wrap = true;
  info.bossSkillInfoText = &about;
  return info;
}
