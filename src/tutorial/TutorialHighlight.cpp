/*
 * Raises a unit's drawables to the dark layer's sorting layer and keeps each one's old layer and
 * order in lifted_, from which destruction restores them.
 */
#include "tutorial/TutorialHighlight.h"

#include "engine/core/Object.h"

void TutorialHighlight::Lift(engine::Object& unit) {
  std::vector<engine::Drawable*> drawables;
  unit.GetComponentsInChildren<engine::Drawable>(drawables, true);
  for (engine::Drawable* drawable : drawables) {
    if (&drawable->object() == &object() || drawable->object().IsChildOf(object())) continue;
    lifted_.push_back({drawable, drawable->Layer(), drawable->Order()});
    drawable->SetSortingLayer(kLayer);
    // A part at order 3 goes to 13, so the parts keep their stacking.
    drawable->SetOrder(kUnitOrder + drawable->Order());
  }
}

void TutorialHighlight::OnDestroyed() {
  for (const Lifted& entry : lifted_)
    if (engine::Drawable* drawable = entry.drawable.Get()) {
      drawable->SetSortingLayer(entry.layer);
      drawable->SetOrder(entry.order);
    }
}
