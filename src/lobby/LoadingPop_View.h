#pragma once
// Builds the loading overlay: its persistent camera, the loading panel and the shared popups.

#include <string>

namespace engine {
class Object;
class World;
}  // namespace engine

struct LoadingOverlayData {
  int tip_count = 24;      // "Tip_1" to "Tip_24" in the text table
  int pattern_count = 4;   // background patterns of the loading panel
  std::string store_page;  // the configured store link
};

// Returns the overlay's root, which carries LoadingPop.
engine::Object& BuildLoadingOverlay(engine::World& world, const LoadingOverlayData& data);
