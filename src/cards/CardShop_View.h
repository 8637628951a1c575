#pragma once
// Layout of the shop's card and key popups: the bought card (popup 6), the granted key
// (popup 12) and the list of keys (popup 21).

namespace engine {
class Object;
}
class Main_Manager;

void BuildCardShopPopups(engine::Object& canvas, Main_Manager& hub);
