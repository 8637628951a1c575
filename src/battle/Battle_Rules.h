#pragma once
// The handful of constants in which the story battle and the lesson battle differ. The board,
// units, projectiles and monsters read them from their hub (Battle_Hub::Rules) instead of being
// copied per battle kind; every field's default is the story battle's value.
#include <string>
#include <vector>

struct Battle_Rules {
  // Where the stage's map tables lie and the stage number their names carry:
  // "Part_2/Stage7/" and 7 for a story stage, "Tutorial/Tutorial/" and 0 for the lesson.
  std::string Stage_Folder = "Part_1/Stage1/";
  int Stage_Number = 1;
  // The stage of the wave table and of the monsters' stage term; 0: Stage_Number. The lesson
  // reads its maps as stage 0 and its waves as stage 1.
  int Wave_Stage = 0;
  int WaveStage() const { return Wave_Stage > 0 ? Wave_Stage : Stage_Number; }
  // The name on the wave banner; empty: the part and stage.
  std::string Banner_Title;
  // The wave counter stops at the last wave instead of showing the count one past it.
  bool Wave_Counter_Capped = false;

  // Souls and deck.
  bool Clamp_Souls = true;   // AddGold floors the souls at 0
  int Deck_Power_Count = 5;  // entries of Deck_Power (the lesson keeps six)
  // Unit types by deck slot that the battle fields whatever the player chose; empty: the
  // player's selected deck.
  std::vector<int> Fixed_Deck;
  // A star-2 summon is a real roll in [0, 100] against Buff_7_PowerSpwan, or a whole roll 1..100.
  bool Whole_Star2_Roll = false;

  // Board.
  bool Count_Broken_Tiles = false;  // empty and total tile counts include broken tiles
  bool Single_Corner_Mark = false;  // a tile shows at most one corner piece

  // Drag and drop: a drop is resolved for units below Drop_Star_Limit, a copy unit copies up to
  // Copy_Star_Max, and a swap ends both units' neighbour buffs and re-checks the special units.
  int Drop_Star_Limit = 6;
  int Copy_Star_Max = 5;
  bool Swap_Resets_Buffs = true;

  // Units.
  float Shot_Restart_Delay = 0.5f;      // after a move ends; negative: the card's shot interval
  bool StarUp_Recomputes_Stats = true;  // a fed star also recomputes range and interval
  bool TileSync_Reads_Tile = true;      // a unit that changed tiles re-reads the tile's buff
  float Bullet_Follow_Time = 0.6f;      // homing time of the normal projectile
  bool Bullet_Hits_By_Name = false;     // a hit is recognised by object name, not identity
  // A rapid skill burst raises the skill event once per shot instead of once per skill, and
  // runs until its shot counter reaches or passes the skill ability (a fraction rounds up)
  // instead of firing the ability's whole part.
  bool Skill_Event_Per_Burst_Shot = false;
  bool Unit_Skill_Sounds = true;   // the lesson's units play only the ready sound
  bool Magnet_Hit_Number = false;  // the magnet shot floats its hit as a skill number
  // A unit's stars lengthen its range and shorten its shot interval; the lesson's units take
  // range and interval from their card, tile and buffs alone.
  bool Star_Range_Speed_Bonus = true;

  // Monsters.
  bool Hp_Wave_Term_Minus_One = true;  // health grows with (wave - 1), not with wave
  bool Damage_Number_For_Zero = false;
  bool Monster_Heal = true;
  bool Boss_CC_Scaling = true;  // stun, freeze, push and pull on bosses scaled by Boss_CC
  // A strike on every monster (the meteors) floats its damage over each mid-boss and boss.
  bool Field_Strike_Boss_Numbers = false;
  // A magnetic pulse pulls the monsters closer than this to its centre, world units.
  float Magnetic_Pull_Radius = 1.2f;

  // Goal: a heal above the maximum becomes shield, a hit that breaks the shield carries its rest
  // over to the life, and the fewest stars a won battle rates.
  bool Goal_Overheal_To_Shield = true;
  bool Goal_Shield_Carries_Over = true;
  int Min_Result_Star = 0;

  // Waves.
  float Next_Wave_Delay = 2.5f;  // from a cleared wave to the next (lesson: the script starts it)
  float Auto_Restart_Delay = 2.5f;
};
