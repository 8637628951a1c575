/*
 * Closes the popup by switching its object off; nothing is destroyed.
 */
#include "battle/flow/Mission_Pop.h"

#include "engine/core/Object.h"

void Mission_Pop::Active_Off() {
  object().SetActive(false);
}
