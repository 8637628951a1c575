#pragma once
// The pieces of the tutorial scene's screen, one builder each (Tutorial_Scene_View.cpp): the
// top strip, the popups at their entries of the director's list, the lesson overlay and the
// intro comic, each on a canvas of its own above the last.
namespace engine {
class Object;
class World;
}  // namespace engine
class TutorialManager;

void BuildTutorialTopBar(engine::Object& canvas, TutorialManager& director);
// The quest card and reward row under the board, with the lesson's tracker.
void BuildTutorialQuestPanel(engine::Object& canvas, TutorialManager& director);
void BuildTutorialPopups(engine::World& world, TutorialManager& director);
void BuildTutorialOverlay(engine::World& world, engine::Object& field, TutorialManager& director);
void BuildTutorialComic(engine::World& world, TutorialManager& director);
