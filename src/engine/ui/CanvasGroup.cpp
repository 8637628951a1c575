/*
 * Combines the enabled canvas groups from an object up to its root: alphas multiply, so 0.5 under
 * 0.5 gives 0.25, and one false flag switches off the whole branch.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"

namespace engine {

CanvasGroup::State CanvasGroup::Of(const Object& object) {
  State state;
  for (const Object* o = &object; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->Enabled()) {
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocks_raycasts = state.blocks_raycasts && group->blocks_raycasts;
      }
  return state;
}

}  // namespace engine
