/*
 * Takes a swamp out of play by clearing its busy flag and hiding it.
 */
#include "battle/board/Swamp.h"

#include "engine/core/Object.h"

void Swamp::Init() {
  Use = false;
  object().SetActive(false);
}
