#pragma once
// The layout of lobby popup 10, the shortage of gold, dia, keys or energy.

class Main_Manager;
namespace engine {
class Object;
}

void BuildShortagePop(engine::Object& canvas, Main_Manager& hub);
