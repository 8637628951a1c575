#pragma once
// Flip-book animation on whatever shows a sprite: a world sprite (SpriteAnim) or an interface
// image (ImageAnim). It runs on real time, so it keeps its pace while the game is paused or
// sped up; without looping it ends on its last frame, hiding its object if asked to.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"

template <class Renderer>
class Frame_Anim : public engine::Component {
 public:
  engine::Handle<Renderer> renderer;
  std::vector<engine::Sprite> sprites;
  float speed = 0.2f;  // seconds per frame
  bool isLoop = true;
  bool isAutoPlay = true;
  bool isEndendRemove = true;  // hide the object when a single run ends
  int index = 0;               // the next frame
  float time = 0.0f;           // since the last frame

  // Shows the first sprite and (re)starts the frames.
  void Play() {
    Init();
    StopRoutine(running_);
    running_ = StartRoutine(Frames());
  }
  // The current sprite stays.
  void Stop() { StopRoutine(running_); }
  void Init() { Show(0); }

  void OnCreated() override {
    if (!renderer) renderer = object().template GetComponent<Renderer>();
  }
  void OnEnable() override {
    if (isAutoPlay) Play();
  }

 private:
  void Show(int frame) {
    if (Renderer* target = renderer.Get();
        target && frame >= 0 && frame < static_cast<int>(sprites.size()))
      target->SetSprite(sprites[static_cast<size_t>(frame)]);
  }
  engine::Routine Frames() {
    index = 0;
    time = 0.0f;
    while (true) {
      co_await engine::NextFrame();
      time += world().time().unscaled_delta;
      if (time < speed) continue;
      time = 0.0f;
      Show(index);
      index += 1;
      if (index < static_cast<int>(sprites.size())) continue;
      index = 0;
      if (isLoop) continue;
      if (isEndendRemove) object().SetActive(false);
      co_return;
    }
  }
  engine::RoutineHandle running_;
};
