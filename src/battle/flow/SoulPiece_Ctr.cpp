/*
 * Hides the token at start and shows it again before starting its flight.
 */
#include "battle/flow/SoulPiece_Ctr.h"

#include "battle/flow/SoulPiece.h"
#include "engine/core/Object.h"

void SoulPiece_Ctr::OnStart() {
  if (Soul_Piece) Soul_Piece->SetActive(false);
}

void SoulPiece_Ctr::Play_SoulPiece() {
  if (Soul_Piece) Soul_Piece->SetActive(true);
  if (Piece) Piece->Action_1();
}
