#pragma once
// Flip-book frames on an interface image: animated icons and badges of the HUD and popups.
#include "battle/flow/Frame_Anim.h"
#include "engine/ui/Image.h"

class ImageAnim final : public Frame_Anim<engine::Image> {};
