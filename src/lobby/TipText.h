#pragma once
// The tip line of the loading panel: a random tip ("Tip_1" to "Tip_<MaxIdx>") each time the
// panel opens.

#include "engine/core/Component.h"
#include "lobby/TextLine.h"

class TipText final : public engine::Component {
 public:
  // Draws TipIdx from 1 to MaxIdx and shows that tip.
  void SetTip();

  TextLine Tx_Tip;
  int TipIdx = 1;
  int MaxIdx = 1;  // scene data: the number of tips in the text table
};
