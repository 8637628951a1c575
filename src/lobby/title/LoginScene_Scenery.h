#pragma once
// Keeps the title picture alive: clouds drift across the sky and come round again, stars
// twinkle, the Kessrins on the meadow bob and sway, and the far layers lean a little against
// the near ones so the picture has depth. While the first start's sign-in choice stands over
// the meadow, the Kessrins walk up onto the hill above it, so none of them hides behind it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class LoginScene_Scenery final : public engine::Component {
 public:
  struct Cloud {
    engine::Handle<engine::RectTransform> rect;
    float speed = 0.0f;  // canvas pixels per second, to the right
  };
  struct Star {
    engine::Handle<engine::Image> image;
    float phase = 0.0f;
    float period = 2.0f;  // seconds per twinkle
  };
  struct Bobber {
    engine::Handle<engine::Object> object;
    float phase = 0.0f;
  };
  struct Layer {
    engine::Handle<engine::RectTransform> rect;
    float depth = 0.0f;  // 0 far away, 1 nearest: how far it leans
    float rest_x = 0.0f;
    // Where a Kessrin stands while the choice shows; layers without one keep their height.
    bool steps_aside = false;
    glm::vec2 rest{0.0f};
    glm::vec2 aside{0.0f};
  };

  // The width that clouds cross before they come round again, in canvas pixels.
  static constexpr float kCloudSpan = 2600.0f;

  std::vector<Cloud> clouds;
  std::vector<Star> stars;
  std::vector<Bobber> kessrins;
  std::vector<Layer> layers;
  // The sign-in choice; the Kessrins step aside while it is active.
  engine::Handle<engine::Object> choice;

  void OnFrame() override;

 private:
  float aside_ = 0.0f;  // 0 at rest on the meadow, 1 up on the hill
};
