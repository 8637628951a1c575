#include "battle/board/Path_Info.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_METHOD_TABLE(Path_Info, engine::Component, {"Active_Off", &Path_Info::Active_Off})

void Path_Info::Set_Info(bool boss) {
  if (Icon) Icon->SetSprite(Sp_Icon[boss ? 1 : 0]);
}

void Path_Info::Active_Off() {
  object().SetActive(false);
}
