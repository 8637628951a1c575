/*
 * Turns SDL events into engine input through two queues, one for pointer events and one for text,
 * compositions and keys, plus flags that can be polled. HandleSdlEvent translates an event and
 * passes it to a Push method, which filters it and updates queue and flags. OnEndOfFrame resets
 * the per-frame flags but leaves the queues and the held state alone, so a press lasts across
 * frames until its release.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <utf8.h>

namespace engine {

namespace {
// Leaves `key` unset when it returns false, so callers must test the result before reading it.
bool KeyOf(SDL_Keycode code, Key& key) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      key = Key::kBack;
      return true;
    case SDLK_BACKSPACE:
      key = Key::kBackspace;
      return true;
    case SDLK_DELETE:
      key = Key::kDelete;
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      key = Key::kEnter;
      return true;
    case SDLK_LEFT:
      key = Key::kLeft;
      return true;
    case SDLK_RIGHT:
      key = Key::kRight;
      return true;
    case SDLK_HOME:
      key = Key::kHome;
      return true;
    case SDLK_END:
      key = Key::kEnd;
      return true;
    case SDLK_k:
      key = Key::kK;
      return true;
    case SDLK_b:
      key = Key::kB;
      return true;
    default:
      return false;
  }
}
}  // namespace

// True means the event was of a handled kind, even if the Push method then dropped it.
bool Input::HandleSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      // Mouse positions are scaled to pixels: at 2 pixels per point, (100, 50) becomes (200, 100).
      PushPointer(PointerPhase::kDown,
                  glm::vec2(event.button.x, event.button.y) * pixels_per_point_);
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return false;
      PushPointer(PointerPhase::kUp, glm::vec2(event.button.x, event.button.y) * pixels_per_point_);
      return true;
    case SDL_MOUSEMOTION:
      PushPointer(PointerPhase::kMove,
                  glm::vec2(event.motion.x, event.motion.y) * pixels_per_point_);
      return true;
    case SDL_MOUSEWHEEL: {
      glm::vec2 wheel{event.wheel.preciseX, event.wheel.preciseY};
      // SDL reports flipped scrolling with opposite signs; negating gives one convention.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) wheel = -wheel;
      PushPointer(PointerPhase::kWheel, position_, wheel);
      return true;
    }
    case SDL_KEYDOWN: {
      Key key;
      if (!KeyOf(event.key.keysym.sym, key)) return false;
      PushKey(key);
      return true;
    }
    case SDL_TEXTINPUT:
      PushText(event.text.text);
      return true;
    case SDL_TEXTEDITING: {
      // SDL gives the cursor in code points of the composition.
      PushComposition(event.edit.text, event.edit.start);
      return true;
    }
    default:
      return false;
  }
}

// Moves merge only with a move at the back of the queue, so order around presses survives: move A,
// down B, move C, move D leaves A, B, D.
void Input::PushPointer(PointerPhase phase, glm::vec2 window_position, glm::vec2 wheel) {
  if (phase != PointerPhase::kWheel) position_ = window_position;
  if (phase == PointerPhase::kDown) {
    held_ = true;
    went_down_ = true;
  } else if (phase == PointerPhase::kUp) {
    // A release without a press (the press happened outside the window) is no release.
    if (!held_) return;
    held_ = false;
    went_up_ = true;
  } else if (phase == PointerPhase::kMove && !pointer_queue_.empty() &&
             pointer_queue_.back().phase == PointerPhase::kMove) {
    // Many motion events between two frames say no more than the last one.
    pointer_queue_.back().position = window_position;
    return;
  }
  pointer_queue_.push_back({phase, window_position, wheel});
}

void Input::PushKey(Key key) {
  keys_[static_cast<int>(key)] = true;
  // Keys share the queue with text, so typing "a", backspace, "b" within a frame keeps its order.
  text_queue_.push_back({false, {}, 0, true, key});
}

void Input::PushText(std::string committed) {
  if (!utf8::is_valid(committed.begin(), committed.end())) return;
  text_queue_.push_back({false, std::move(committed), 0});
}

void Input::PushComposition(std::string text, int cursor) {
  if (!utf8::is_valid(text.begin(), text.end())) return;
  text_queue_.push_back({true, std::move(text), cursor});
}

void Input::StartTextEntry() {
  text_entry_ = true;
  // Without SDL video only the flag changes.
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::StopTextEntry() {
  text_entry_ = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

void Input::OnEndOfFrame(World& /*world*/) {
  // A press and release within one frame leave both flags set until here, though `held_` is
  // already false.
  went_down_ = went_up_ = false;
  for (bool& k : keys_) k = false;
}

}  // namespace engine
