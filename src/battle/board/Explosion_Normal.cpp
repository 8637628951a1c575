/*
 * Hands the point to the inherited Show and adds nothing.
 */
#include "battle/board/Explosion_Normal.h"

void Explosion_Normal::StartEffect(glm::vec3 pos) {
  Show(pos);
}
