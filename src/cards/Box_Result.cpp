/*
 * Fills one result tile from a card index and a count, scales it up from nothing, and turns its
 * light frame by frame once SetResult has marked it as a legend.
 */
#include "cards/Box_Result.h"

#include "cards/Card_Art.h"
#include "cards/Card_Look.h"
#include "cards/Card_Text.h"
#include "data/Data_Manager.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void Box_Result::SetResult(int idx, int count) {
  const Data_Manager* data = Data_Manager::inst.Get();
  // An index that CardIndex turns down leaves the picture as it was; the name and count are still
  // written.
  if (const auto card = CardIndex(idx); card && Card_Image)
    Card_Image->SetSprite(CardPicture(*card));
  if (Tx_Name) Tx_Name->SetPlainText(CardNameAt(idx));
  if (Tx_Count) Tx_Count->SetPlainText("x" + engine::Format("{0:N0}", count));
  if (Frame && data) Frame->SetColor(card_look::GradeFrame(data->GetTowerGrade_DVIdx(idx)));
  if (idx >= kFirstLegendCard) {
    Legend = true;
    if (BackLight) BackLight->SetActive(true);
  } else if (BackLight) {
    BackLight->SetActive(false);
  }
}

void Box_Result::PopIn() {
  object().SetLocalScale(glm::vec3(0.0f));
  // Ignores the time scale so that the tile also pops in while game time stands still; OnFrame
  // takes the unscaled delta to the same end.
  engine::tween::Scale(object(), 1.0f, 0.25f)
      .SetEase(engine::tween::Ease::kOutBack)
      .SetIgnoreTimeScale();
}

void Box_Result::OnFrame() {
  if (Legend && BackLight)
    BackLight->SetLocalRotation(BackLight->LocalRotation() +
                                kLightTurn * world().time().unscaled_delta);
}
