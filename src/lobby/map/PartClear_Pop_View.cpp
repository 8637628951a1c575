// The part clear banner: a darkening backdrop and a ribbon that slides across with the part's
// land on spinning rays, the title and two lines.
#include "lobby/map/PartClear_Pop_View.h"

#include "lobby/map/Map_View_Parts.h"
#include "lobby/map/PartClear_Pop.h"

namespace theme = engine::theme;
using map_view::Caption;
using map_view::Node;
using map_view::Picture;
using map_view::Word;

// Builds the popup's objects under the canvas and hands their handles to the component, which does
// all the later moving.
PartClear_Pop& BuildPartClearPop(engine::Object& canvas) {
  engine::Object& root = engine::kit::Stretched(canvas, "PartClear_Pop");
  auto& pop = root.AddComponent<PartClear_Pop>();
  pop.BaseRectTransform = root.GetComponent<engine::RectTransform>();
  engine::Object& back = engine::kit::Stretched(root, "Background");
  pop.Background = &back.AddComponent<engine::Image>();  // swallows presses while it plays

  // Rays, icon, ribbon and texts are all children of this node, so moving it slides the whole
  // banner. The backdrop is its sibling and stays put while it fades.
  engine::Object& items = Node(root, "Items", {0.0f, 0.0f}, {1080.0f, 1000.0f});
  pop.Items = items.GetComponent<engine::RectTransform>();
  pop.IconBackground =
      &Picture(items, "IconBackground", "lobby/map/rays", {0.0f, 170.0f}, {820.0f, 820.0f})
           .object();
  // The wrapper takes the bounce and the switching on and off, while the picture inside can be
  // swapped for another part's land on its own.
  engine::Object& icon = Node(items, "Icon", {0.0f, 170.0f}, {480.0f, 340.0f});
  pop.Part_Icon = &Picture(icon, "Land", "lobby/map/part_1", {0.0f, 0.0f}, {480.0f, 340.0f});
  pop.IconAnimator = &icon;
  Picture(items, "Ribbon", "lobby/map/banner", {0.0f, -90.0f}, {860.0f, 190.0f}, true);
  Caption(items, {0.0f, -80.0f}, {640.0f, 90.0f}, theme::kHeadline, Word("PartClear_Title"));
  // Each line sits in its own node, whose scale is what StartState sets to zero and the routine
  // grows back.
  engine::Object& line_1 = Node(items, "Tx_Description_1", {0.0f, -240.0f}, {960.0f, 70.0f});
  Caption(line_1, {0.0f, 0.0f}, {960.0f, 70.0f}, theme::kTitle, Word("PartClear_Ex_1"));
  engine::Object& line_2 = Node(items, "Tx_Description_2", {0.0f, -330.0f}, {960.0f, 60.0f});
  Caption(line_2, {0.0f, 0.0f}, {960.0f, 60.0f}, theme::kBody, Word("PartClear_Ex_2"));
  pop.Tx_Description_1 = &line_1;
  pop.Tx_Description_2 = &line_2;
  root.SetActive(false);
  return pop;
}
