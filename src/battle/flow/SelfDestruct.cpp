/*
 * Books the object's delayed destruction once, when the component starts.
 */
#include "battle/flow/SelfDestruct.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"

void SelfDestruct::OnStart() {
  if (selfdestruct_in != 0.0f) world().Destroy(object(), selfdestruct_in);
}
