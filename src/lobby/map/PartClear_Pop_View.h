#pragma once
// Layout of the part clear banner; it starts hidden and belongs in lobby popup slot 24.

namespace engine {
class Object;
}
class PartClear_Pop;

PartClear_Pop& BuildPartClearPop(engine::Object& canvas);
