#pragma once
// Flip-book frames on a world sprite: sparkles, small flames, blinking props.
#include "battle/flow/Frame_Anim.h"
#include "engine/render/SpriteRenderer.h"

class SpriteAnim final : public Frame_Anim<engine::SpriteRenderer> {};
