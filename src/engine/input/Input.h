#pragma once
// The player's raw input for one world: the pointer (mouse or finger), the wheel, a few keys and
// text entry. The window feeds SDL events in; tests push the same events by hand. Game code asks
// about this frame ("did the pointer go down?"); the UI system takes the queued pointer and text
// events once a frame and routes them to controls and world objects.

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/World.h"

union SDL_Event;

namespace engine {

enum class PointerPhase : uint8_t { kDown, kMove, kUp, kWheel };

// One pointer event in window pixels (the units of the window's mouse events).
struct PointerInput {
  PointerPhase phase = PointerPhase::kMove;
  glm::vec2 position{0.0f};
  glm::vec2 wheel{0.0f};  // wheel steps, y positive away from the player
};

// kK, kB: letters for developer aids that a setting switches on.
enum class Key : uint8_t {
  kBack,
  kBackspace,
  kDelete,
  kEnter,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kK,
  kB,
  kCount
};

// Text entry: committed text, or the composition an input method is still building (a Hangul
// syllable being typed, a kana run before conversion).
struct TextInputEvent {
  bool composing = false;
  std::string text;  // UTF-8
  int cursor = 0;    // in code points within a composition
  // Set for an editing key (backspace, arrows, enter) instead of text, so that keys and text
  // reach the field in the order they were typed.
  bool is_key = false;
  Key key = Key::kCount;
};

class Input final : public System {
 public:
  // The window's events; returns true when the event was input.
  bool HandleSdlEvent(const SDL_Event& event);
  // Mouse events come in points; on HiDPI screens a point is several pixels.
  void SetPixelsPerPoint(float pixels_per_point) { pixels_per_point_ = pixels_per_point; }

  void PushPointer(PointerPhase phase, glm::vec2 window_position, glm::vec2 wheel = {});
  void PushKey(Key key);
  void PushText(std::string committed);
  void PushComposition(std::string text, int cursor);

  // This frame's state. "Went down/up" hold from the event until the end of the frame.
  glm::vec2 PointerPosition() const { return position_; }
  bool PointerHeld() const { return held_; }
  bool PointerWentDown() const { return went_down_; }
  bool PointerWentUp() const { return went_up_; }
  bool KeyWentDown(Key key) const { return keys_[static_cast<int>(key)]; }

  // The UI system drains these once a frame.
  std::vector<PointerInput> TakePointerEvents() { return std::exchange(pointer_queue_, {}); }
  std::vector<TextInputEvent> TakeTextEvents() { return std::exchange(text_queue_, {}); }

  // Asks the platform for text entry (an on-screen keyboard, an input method window).
  void StartTextEntry();
  void StopTextEntry();
  bool TextEntryActive() const { return text_entry_; }

  void OnEndOfFrame(World& world) override;

 private:
  glm::vec2 position_{0.0f};
  bool held_ = false;
  bool went_down_ = false;
  bool went_up_ = false;
  bool keys_[static_cast<int>(Key::kCount)] = {};
  bool text_entry_ = false;
  float pixels_per_point_ = 1.0f;
  std::vector<PointerInput> pointer_queue_;
  std::vector<TextInputEvent> text_queue_;
};

}  // namespace engine
