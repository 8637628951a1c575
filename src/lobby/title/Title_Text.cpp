/*
 * Passes the title animation's events on to the title scene, the sound manager and the music
 * manager, skipping a call whose target is absent.
 */
#include "lobby/title/Title_Text.h"

#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Sound_1_Manager.h"

// Events find a method by its string here, so each string must match the name the animation
// carries.
ENGINE_METHOD_TABLE(Title_Text, engine::Component, {"EndAni", &Title_Text::EndAni},
                    {"Title_text_Sound", &Title_Text::Title_text_Sound},
                    {"Title_BGM", &Title_Text::Title_BGM})

void Title_Text::EndAni() {
  if (LoginScene* scene = login.Get()) scene->TitleEndAni();
}

void Title_Text::Title_text_Sound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Title_Text();
}

void Title_Text::Title_BGM() {
  if (BGM_Manager* music = BGM_Manager::inst.Get()) music->Play_Title_BGM();
}
