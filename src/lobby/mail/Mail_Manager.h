#pragma once
// The player's server mail for the whole run: fetched at every lobby start, counted against
// the ids the player has already seen for the top bar's red dots, and claimed one mail at a
// time through the web service, which stores the reward; the client then credits it in memory.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "lobby/mail/Mail_Item.h"
#include "online/ServerConnectHelper.h"

class Mail_Manager final : public engine::Component {
 public:
  static engine::Handle<Mail_Manager> inst;
  using Action = std::function<void()>;
  using RewardAction = std::function<void(const std::vector<ProductTypeRewardData>&)>;

  std::vector<Mail_Item> Mail_List;
  int NewMailCount = 0;

  void InitMailList(Action suc, Action fail);
  // One claim per mail at a time: a second press while the first is on its way fails at once.
  // Each claim carries a request id. When its connection drops through every attempt, the
  // service may have granted it already: the mail stays in the list (a fresh list keeps it
  // too) and the next press sends the same id, which the service answers with the reward it
  // stored, so the copy in memory gets it once.
  void RewardMailItem(const std::string& mailID, RewardAction suc, Action fail);
  void SaveCheckMailList();
  void LoadCheckMailList();
  // Replaces the list with the mails of a reply; false (and the list kept) when the reply is
  // not an object with an array "result". Entries that are not readable mails are skipped;
  // claims whose answer was lost stay listed.
  bool SettingMailList(const nlohmann::json& json);
  // None without an id, a numeric kind and amount. The message is in the game's language, or
  // in English when the mail has none in it.
  static std::optional<Mail_Item> JsonToItem(const nlohmann::json& json);
  void RemoveMailItem(const std::string& mailID);
  bool Claiming(const std::string& mailID) const;

  void OnCreated() override;

 private:
  engine::Routine ConnectServer_MailList(Action success, Action failed);
  engine::Routine ConnectServer_MailGetItem(std::string mailID, RewardAction success,
                                            Action failed);
  struct Unsettled_Claim {
    Mail_Item mail;
    std::string requestId;
  };
  std::vector<std::string> claiming_;
  std::vector<Unsettled_Claim> unsettled_;
};
