/*
 * Shows the player's soul pieces on the gauge and runs the purchase of the box: an internet check,
 * then the request to the service, then the deduction in memory. The answers can arrive after the
 * popup has gone, so the callbacks hold a handle and look the popup up again. A failed request
 * leaves the count as it was.
 */
#include "cards/SoulPieceBox_Pop.h"

#include "cards/Box_Types.h"
#include "cards/RewardBoxManager.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "lobby/PopUp_Back.h"
#include "online/DBHelper.h"

namespace {

// The box costs this many pieces.
constexpr int kBoxPrice = 30;

int Full() {
  const Data_Manager* data = Data_Manager::inst.Get();
  return data && data->SoulPice_Price > 0 ? data->SoulPice_Price : kBoxPrice;
}

}  // namespace

void SoulPieceBox_Pop::OnCreated() {
  Col_Normal = engine::theme::Hex(0x0073FF);
  Col_Max = engine::theme::Hex(0xF98D00);
}

void SoulPieceBox_Pop::SetPop() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const int pieces = player ? player->SoulPiece : 0;
  const bool enough = pieces >= kBoxPrice;
  if (Hide) Hide->SetActive(!enough);
  if (GageBar) {
    GageBar->SetColor(enough ? Col_Max : Col_Normal);
    // Dividing as floats keeps the fraction: 15 of 30 fills half, where whole numbers would give
    // 0. With 45 of 30 the bar stops at 1 while the text still reads "45 / 30".
    GageBar->SetFillAmount(std::min(1.0f, float(pieces) / float(Full())));
  }
  if (Tx_Gage) Tx_Gage->SetPlainText(std::to_string(pieces) + " / " + std::to_string(Full()));
}

void SoulPieceBox_Pop::Buy_Box() {
  DBHelper* db = DBHelper::inst.Get();
  if (!db) return;
  const engine::Handle<SoulPieceBox_Pop> self(this);
  db->CheckInternetState(
      [self] {
        SoulPieceBox_Pop* pop = self.Get();
        RewardBoxManager* requests = RewardBoxManager::inst.Get();
        if (!pop || !requests) return;
        // Raised only once both lookups have succeeded, so the early return above leaves no
        // spinner waiting for a request that was not sent.
        if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
        requests->PurchasesBox(
            static_cast<int>(BOX_TYPE::Box_SoulPiece),
            static_cast<int>(TOKEN_TYPE::Token_SoulPiece), kBoxPrice,
            [self] {
              if (SoulPieceBox_Pop* p = self.Get()) p->BuyItemSuccess();
            },
            nullptr);
      },
      [self] {
        if (Main_Manager* hub = Main_Manager::inst.Get()) hub->InternetPop_On();
        if (SoulPieceBox_Pop* pop = self.Get())
          if (auto* back = pop->object().GetComponent<PopUp_Back>()) back->Pop_Off();
      },
      true);
}

void SoulPieceBox_Pop::BuyItemSuccess() {
  if (auto* back = object().GetComponent<PopUp_Back>()) back->Pop_Off();
  // The service has taken the pieces in the stored record.
  if (Player_Manager* player = Player_Manager::inst.Get()) player->AddSoulPiece_Local(-kBoxPrice);
}
