#pragma once
// The layout of the two nickname popups: the first name (lobby popup 17) and the paid change,
// which the settings page opens.

class Main_Manager;
namespace engine {
class Object;
}

void BuildNicknamePopups(engine::Object& canvas, Main_Manager& hub);
