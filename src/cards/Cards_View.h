#pragma once
// Layout of the card pages of the lobby: the Deck page (score panel, deck buttons, the card
// grid), the card information popup (lobby popup 0) and the level-up presentation (popup 5).

namespace engine {
class Object;
}
class Main_Manager;

// Fills the Deck page `page` of the lobby strip and hands its parts to the hub.
void BuildDeckPage(engine::Object& page, Main_Manager& hub);
// Popups 0 and 5 under the lobby's popup canvas, into the hub's list.
void BuildCardPopups(engine::Object& canvas, Main_Manager& hub);
// One card cell of the grid, as the grid's template makes it.
engine::Object& BuildCardCell(engine::Object& parent);
// A deck preview of five cards with the three deck buttons, `width` wide, for the pages that
// show the selected deck.
engine::Object& BuildDeckPreview(engine::Object& parent, float width);
