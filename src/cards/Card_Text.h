#pragma once
// The texts of a card in the player's language: its name, and its skill text with the values
// of its level and of the next one.

#include <string>

#include "core/records/Tower_Info.h"
#include "engine/ui/Text.h"

// The card's name from the text table, or the card table's name where the table has none.
std::string CardName(const core::Tower_Info& info);
// The same for the card of a unit type or of a card index; empty when the card table lacks it.
std::string CardNameOf(Tower_Type type);
std::string CardNameAt(int index);
// The skill text at card level `level` ("... (next ...)" giving level + 1); empty for a card
// whose unit has no text yet.
std::string CardSkillText(const core::Tower_Info& info, int level);
// The grade word, "NORMAL" to "LEGEND"; empty outside the four grades.
std::string GradeWord(Card_Grade grade);
// The face of the current language.
void SetCardFont(engine::Text& text);
