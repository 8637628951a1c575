#pragma once
// The soul piece of a cleared wave: a token that pops up on the battle screen and flies into
// the goal, which answers with a sound and a little bounce.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SoulPiece;

class SoulPiece_Ctr final : public engine::Component {
 public:
  engine::Handle<engine::Object> Soul_Piece;
  engine::Handle<SoulPiece> Piece;

  // Shows the token and starts its flight.
  void Play_SoulPiece();

 protected:
  void OnStart() override;
};
