#pragma once
// The layout of the Shop page's daily package offers and VIP passes, and of the full-screen
// package-opening popup.

class Shop_Manager;
class Scroll_Shop;
namespace engine {
class Object;
}

// The section of the two daily offers, from `top` (canvas pixels below the list's top); returns
// its height.
float BuildPackageOffers(engine::Object& list, float top, Shop_Manager& shop);
// The VIP section of the three passes, from `top`; returns its height.
float BuildPassSection(engine::Object& list, float top, Shop_Manager& shop, Scroll_Shop& scroll);
void BuildPackagePopup(engine::Object& canvas);
