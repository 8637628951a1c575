#pragma once
// The layout of the daily missions (popup 15), the emergency call (popups 14 and 25), the star
// track's panel, and their buttons on the title page.

class Main_Manager;
namespace engine {
class Object;
}

void BuildMissionPopups(engine::Object& canvas, Main_Manager& hub);
// The missions, emergency and star-track buttons beside the stage icons of the title page.
void BuildMissionButtons(engine::Object& page, Main_Manager& hub);
