#pragma once
// Lobby popup 38: one row per mail, newest last as the service lists them; a claimed row
// folds away and the rows below move up.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "lobby/mail/MailUI_Item.h"
#include "online/ServerConnectHelper.h"

class MailPop final : public engine::Component {
 public:
  static constexpr float kRemoveSeconds = 0.3f;

  // Builds one row under the content; the view's row template.
  std::function<MailUI_Item&(engine::Object& content)> BaseItem;
  engine::Handle<engine::RectTransform> content;
  engine::Handle<engine::ScrollView> scrollRect;
  float Size_ItemHeight = 220.0f;
  std::vector<engine::Handle<MailUI_Item>> Mail_UI_Items;
  engine::Handle<engine::Object> NoMailText;

  void InitMailPop();
  void OnSelectItem(int index, const Mail_Item& item);
  void RemoveItemAction(int index);

  // The rewards of a claim, credited to the profile in memory (the service stored them).
  static void CreditRewards(const std::vector<ProductTypeRewardData>& rewards);

 private:
  engine::Routine Cor_RemoveItem(int index);
};
