/*
 * Refits the shade each late frame, so it follows the spotlit panel as it moves, opens or closes.
 * The panel's corners are turned into a box in this object's space, shrunk by the inset and
 * clamped to the shade; the solid pieces then fill what is left around it, and the soft edge is
 * split when the box reaches into it.
 */
#include "tutorial/TutorialDim.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace {

enum Piece { kTop, kBottom, kLeft, kRight };

// Lays a piece over the rectangle from `lo` to `hi` in its parent's space; an empty one hides.
void Lay(engine::RectTransform* piece, glm::vec2 lo, glm::vec2 hi) {
  if (!piece) return;
  const bool shown = hi.x > lo.x && hi.y > lo.y;
  piece->object().SetActive(shown);
  if (!shown) return;
  piece->anchored_position = (lo + hi) * 0.5f;
  piece->size = hi - lo;
}

}  // namespace

void TutorialDim::OnLateFrame() {
  const auto* own = object().GetComponent<engine::RectTransform>();
  if (!own) return;
  // The shade's own rectangle, less its soft edge, in its own space.
  const engine::Rect& whole = own->LocalRect();
  // With a rectangle from y -960 to 960 and a fade of 120, the solid part starts at -840.
  const glm::vec2 lo{whole.min.x, whole.min.y + fade};
  const glm::vec2 hi = whole.Max();

  // The window: the spotlit panel's corners brought into this object's space.
  glm::vec2 window_lo{0.0f}, window_hi{0.0f};
  bool window = false;
  bool into_edge = false;
  const engine::Object* lit = spotlight.Get();
  const auto* lit_rect = lit ? lit->GetComponent<engine::RectTransform>() : nullptr;
  if (lit_rect && lit->ActiveInHierarchy()) {
    const glm::mat3 into = glm::inverse(object().WorldMatrix()) * lit->WorldMatrix();
    const engine::Rect& r = lit_rect->LocalRect();
    window_lo = glm::vec2(1e9f);
    window_hi = glm::vec2(-1e9f);
    for (const glm::vec2 corner :
         {r.min, r.Max(), glm::vec2(r.min.x, r.Max().y), glm::vec2(r.Max().x, r.min.y)}) {
      const glm::vec2 p(into * glm::vec3(corner, 1.0f));
      window_lo = glm::min(window_lo, p);
      window_hi = glm::max(window_hi, p);
    }
    window_lo += kWindowInset;
    // Must be read before the clamp, which lifts the lower side to lo.y and hides the overlap.
    into_edge = window_lo.y < lo.y;
    window_lo = glm::clamp(window_lo, lo, hi);
    window_hi = glm::clamp(window_hi - kWindowInset, lo, hi);
    // A panel wholly outside the solid part clamps to zero size and counts as no window.
    window = window_hi.x > window_lo.x && window_hi.y > window_lo.y;
  }
  const glm::vec2 edge_lo = whole.min;
  const glm::vec2 edge_hi{hi.x, lo.y};
  if (window && into_edge) {
    Lay(edges[0].Get(), edge_lo, {window_lo.x, edge_hi.y});
    Lay(edges[1].Get(), {window_hi.x, edge_lo.y}, edge_hi);
  } else {
    Lay(edges[0].Get(), edge_lo, edge_hi);
    Lay(edges[1].Get(), {}, {});
  }
  if (!window) {
    Lay(pieces[kTop].Get(), lo, hi);
    for (Piece p : {kBottom, kLeft, kRight}) Lay(pieces[p].Get(), {}, {});
    return;
  }
  // Top and bottom run the full width and the sides only the window's height, so no two pieces
  // overlap and darken twice.
  Lay(pieces[kTop].Get(), {lo.x, window_hi.y}, hi);
  Lay(pieces[kBottom].Get(), lo, {hi.x, window_lo.y});
  Lay(pieces[kLeft].Get(), {lo.x, window_lo.y}, {window_lo.x, window_hi.y});
  Lay(pieces[kRight].Get(), {window_hi.x, window_lo.y}, {hi.x, window_hi.y});
}
