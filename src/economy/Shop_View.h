#pragma once
// The layout of the Shop page (goods, dia packs, the box shelf, energy) and of the wallet's
// popups: energy (3), goods (9) and the stand-in store's confirmation sheet.

class Main_Manager;
namespace engine {
class Object;
}

void BuildShopPage(engine::Object& page, Main_Manager& hub);
void BuildShopPopups(engine::Object& canvas, Main_Manager& hub);
