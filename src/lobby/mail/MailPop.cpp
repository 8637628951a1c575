/*
 * Binds the mail list to a pool of rows, claims a mail when its row is pressed and removes the row
 * afterwards. InitMailPop reuses or builds rows and gives each a callback to OnSelectItem, which
 * puts up the wait popup and asks Mail_Manager for the claim. On success the rewards go to the
 * hub's reward popup, or are credited directly when there is no hub, and RemoveItemAction follows.
 * The callbacks hold a handle to this popup because they can run after it is gone.
 */
#include "lobby/mail/MailPop.h"

#include "economy/rewards/Reward_Rules.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "lobby/mail/Mail_Manager.h"

void MailPop::CreditRewards(const std::vector<ProductTypeRewardData>& rewards) {
  for (const ProductTypeRewardData& reward : rewards) CreditReward(reward, Reward_Credit::kMemory);
}

void MailPop::InitMailPop() {
  const Mail_Manager* mail = Mail_Manager::inst.Get();
  const std::vector<Mail_Item> empty;
  const std::vector<Mail_Item>& mails = mail ? mail->Mail_List : empty;
  // Covers more mails than rows and more rows than mails: with 3 mails and 5 rows n is 5, and rows
  // 3 and 4 are hidden and kept for later use.
  const size_t n = std::max(mails.size(), Mail_UI_Items.size());
  for (size_t i = 0; i < n; ++i) {
    // A row is built only when the list outgrows the pool; without a template or content the loop
    // goes on with the rows it has.
    if (i >= Mail_UI_Items.size() && BaseItem && content)
      Mail_UI_Items.emplace_back(&BaseItem(content->object()));
    MailUI_Item* row = i < Mail_UI_Items.size() ? Mail_UI_Items[i].Get() : nullptr;
    if (!row) continue;
    if (i >= mails.size()) {
      row->object().SetActive(false);
      continue;
    }
    const engine::Handle<MailPop> self(this);
    row->InitItem(mails[i], static_cast<int>(i), [self](int index, const Mail_Item& item) {
      if (MailPop* pop = self.Get()) pop->OnSelectItem(index, item);
    });
    row->object().SetActive(true);
    row->object().SetLocalScale(glm::vec3(1.0f));
    // Rows hang down from the top by their index: at a height of 220, row 2 sits at y = -440.
    if (auto* rect = row->object().GetComponent<engine::RectTransform>())
      rect->anchored_position = {0.0f, -static_cast<float>(i) * Size_ItemHeight};
  }
  if (NoMailText) NoMailText->SetActive(mails.empty());
  if (content) content->size.y = static_cast<float>(mails.size()) * Size_ItemHeight;
  if (scrollRect) scrollRect->SetNormalizedPosition({0.0f, 1.0f});
  if (Mail_Manager* manager = Mail_Manager::inst.Get()) manager->SaveCheckMailList();
}

void MailPop::OnSelectItem(int index, const Mail_Item& item) {
  Mail_Manager* mail = Mail_Manager::inst.Get();
  if (!mail) return;
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
  const engine::Handle<MailPop> self(this);
  mail->RewardMailItem(
      item.mailID,
      [self, index](const std::vector<ProductTypeRewardData>& rewards) {
        if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
        // The service stored the claim: the reward popup shows it and the copy follows. The
        // row folds away once the player has seen the rewards and closed that popup.
        const auto remove_row = [self, index] {
          if (MailPop* pop = self.Get()) pop->RemoveItemAction(index);
        };
        if (Main_Manager* hub = Main_Manager::inst.Get()) {
          hub->ProductTypeReward_Pop_On(rewards, remove_row, true);
          return;
        }
        CreditRewards(rewards);
        remove_row();
      },
      [] {
        if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
      });
}

void MailPop::RemoveItemAction(int index) {
  StartRoutine(Cor_RemoveItem(index));
}

engine::Routine MailPop::Cor_RemoveItem(int index) {
  if (index < 0 || index >= static_cast<int>(Mail_UI_Items.size())) co_return;
  if (MailUI_Item* row = Mail_UI_Items[static_cast<size_t>(index)].Get()) {
    engine::tween::Kill(row->object());
    // Only the height goes to zero; width and depth keep their scale, so the row folds flat.
    const glm::vec3 s = row->object().LocalScale();
    engine::tween::Scale(row->object(), glm::vec3(s.x, 0.0f, s.z), kRemoveSeconds);
  }
  for (size_t i = static_cast<size_t>(index) + 1; i < Mail_UI_Items.size(); ++i) {
    MailUI_Item* row = Mail_UI_Items[i].Get();
    auto* rect = row ? row->object().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) continue;
    engine::tween::Kill(*rect);
    const glm::vec2 to = rect->anchored_position + glm::vec2(0.0f, Size_ItemHeight);
    engine::tween::To(
        *rect, [rect] { return rect->anchored_position; },
        [rect](glm::vec2 p) { rect->anchored_position = p; }, to, kRemoveSeconds);
  }
  // The row leaves the list before the wait, and the rest are renumbered because each row passes
  // its index to OnSelectItem. Removing row 1 of 4 turns rows 2 and 3 into 1 and 2.
  Mail_UI_Items.erase(Mail_UI_Items.begin() + index);
  for (size_t i = 0; i < Mail_UI_Items.size(); ++i)
    if (MailUI_Item* row = Mail_UI_Items[i].Get()) row->SetIndex(static_cast<int>(i));
  // The content shrinks only once the fold is over, and never below zero height.
  co_await engine::Seconds(kRemoveSeconds);
  if (content) content->size.y = std::max(0.0f, content->size.y - Size_ItemHeight);
}
