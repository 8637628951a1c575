// The mail popup's rows as the built lobby draws them.
#include <gtest/gtest.h>

#include "economy/rewards/Reward_Rules.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "lobby/Main_Manager.h"
#include "lobby/mail/MailPop.h"
#include "lobby/mail/Mail_Manager.h"

namespace {

class MailRows : public LobbyFixture {
 protected:
  void SetUp() override {
    Build();
    for (engine::Object* root : world.Roots())
      if (auto* found = root->GetComponentInChildren<MailPop>(true)) pop = found;
    ASSERT_TRUE(pop);
    if (!Mail_Manager::inst.Get()) world.CreateObject("Mail").AddComponent<Mail_Manager>();
    Frame();
    ASSERT_TRUE(Mail_Manager::inst.Get());
  }
  MailPop* pop = nullptr;
};

// A reward in the mail is drawn as the reward popups draw it: each kind its own picture at its
// own scale, so a key of gems is not a plain key and coins are not drawn full size.
TEST_F(MailRows, EachRewardKindShowsItsOwnPictureAtItsOwnScale) {
  const std::vector<Product_Type> kinds = {Product_Type::PRODUCT_GOLD, static_cast<Product_Type>(3),
                                           Product_Type::PRODUCT_SOULPIECE};
  auto& mails = Mail_Manager::inst.Get()->Mail_List;
  mails.clear();
  for (Product_Type kind : kinds) mails.push_back({"m", kind, 5, "A gift", "Morvandel", "", ""});
  pop->InitMailPop();
  ASSERT_GE(pop->Mail_UI_Items.size(), kinds.size());
  for (size_t i = 0; i < kinds.size(); ++i) {
    const engine::Image* icon = pop->Mail_UI_Items[i]->Icon.Get();
    ASSERT_TRUE(icon);
    const int kind = static_cast<int>(kinds[i]);
    EXPECT_EQ(icon->GetSprite().texture, RewardSprite(kind).texture) << kind;
    EXPECT_EQ(icon->GetSprite().uv_min, RewardSprite(kind).uv_min) << kind;
    EXPECT_EQ(icon->object().LocalScale(), IconScale(kind)) << kind;
  }
}

// A message of 100 KB stays inside its row, cut with an ellipsis, and leaves the rows below
// readable.
TEST_F(MailRows, AHugeMessageStaysInsideItsRow) {
  auto& mails = Mail_Manager::inst.Get()->Mail_List;
  mails = {{"a", Product_Type::PRODUCT_GOLD, 5, std::string(100'000, 'W'), "Morvandel", "", ""},
           {"b", Product_Type::PRODUCT_DIA, 5, "Thanks for playing", "Morvandel", "", ""}};
  hub->OpenPopup(lobby_popup::kMail);
  Frames(1.0);
  pop->InitMailPop();
  Frame();
  engine::Text* text = pop->Mail_UI_Items[0]->Tx_Description.Get();
  ASSERT_TRUE(text);
  const auto& layout = text->Layout();
  EXPECT_TRUE(layout.fits);
  EXPECT_TRUE(layout.truncated);
  EXPECT_FALSE(pop->Mail_UI_Items[1]->Tx_Description->Layout().truncated);
}

}  // namespace
