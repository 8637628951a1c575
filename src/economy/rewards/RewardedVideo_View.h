#pragma once
// Builds the rewarded video's card: a full-screen overlay above every other canvas that shows
// while the advert client plays a video, with a hopping Kessrin, a countdown to the reward and
// a close button that skips the video and gives up the reward.

namespace engine {
class Object;
class World;
}  // namespace engine

// Draws above the loading overlay and its popups, as a real advert covers the whole game.
inline constexpr int kRewardedVideoSortOrder = 200;

// Returns the card's canvas root, which lives for the whole run.
engine::Object& BuildRewardedVideoCard(engine::World& world);
