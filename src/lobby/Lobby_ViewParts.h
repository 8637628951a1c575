#pragma once
// Small builders shared by the lobby's layout files.

#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Widgets.h"

class Main_Manager;

namespace lobby_view {

// The text of `key` in the current language.
std::string Tr(const char* key);
// A label of `key`'s text in the current language's face.
engine::Text& Caption(engine::Object& parent, glm::vec2 at, glm::vec2 size, const char* key,
                      const engine::kit::LabelOptions& options = {});
// Dark text on a cream panel.
engine::kit::LabelOptions OnPanel(float size = 0.0f, bool wrap = false);
// A picture of `art`, `size` or the art's own size when zero.
engine::Image& Picture(engine::Object& parent, const char* name, const char* art, glm::vec2 at,
                       glm::vec2 size = {});
// A button with a translated label.
engine::kit::ButtonParts TextButton(engine::Object& parent, engine::kit::ButtonStyle style,
                                    glm::vec2 at, glm::vec2 size, const char* key);
// A red dot with a count, hidden until shown.
engine::Object& RedDot(engine::Object& parent, glm::vec2 at, engine::Text** count = nullptr);

// The lobby's popups into the hub's list (and its warning popup), under `canvas`; returns the
// language popup, which the settings page opens.
engine::Object& BuildLobbyPopups(engine::Object& canvas, Main_Manager& hub);

}  // namespace lobby_view
