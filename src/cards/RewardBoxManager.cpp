/*
 * Sends card upgrades and box purchases to the server one at a time and turns the replies into
 * callbacks and reward screens. A purchase passes MaySend, is packed with its answer handler into
 * a Call and goes out through Send, which raises the watchdog and holds saves until the answer is
 * handled. A call whose answer was lost is kept in unsettled_ and goes out again, with the same
 * request, before a new one is let through. Replies are checked in full before they reach a
 * screen.
 */
#include "cards/RewardBoxManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "cards/BoxOpen_Manager.h"
#include "cards/Box_Types.h"
#include "cards/Card_Ids.h"
#include "core/JsonNumber.h"
#include "economy/Package_Manager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/Firebase_Manager.h"
#include "online/ServerConnectHelper.h"
#include "platform/HttpRequest.h"

engine::Handle<RewardBoxManager> RewardBoxManager::inst;

void RewardBoxManager::OnCreated() {
  // One manager lives on across scene loads. A second one, created with a newly loaded scene,
  // removes itself and leaves inst alone.
  if (inst && inst.Get() != this) {
    world().Destroy(object());
    return;
  }
  inst = this;
  world().DontDestroyOnLoad(object());
}

std::string RewardBoxManager::ErrorText(const platform::HttpResponse& response) {
  // Without an answer there is no status worth showing, so the transport's own error is given;
  // otherwise for example "HTTP 500".
  if (response.NetworkError()) return response.error;
  return "HTTP " + std::to_string(response.status);
}

bool RewardBoxManager::MaySend() {
  // False means the press is dropped: the caller returns without sending, and neither of its
  // callbacks is run for it.
  if (!in_flight_ && !unsettled_) return true;
  // A second press while a request is on its way (its spinner gone with the watchdog) buys
  // nothing more; one whose answer was lost is sent again first, and heard now.
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  Main_Manager* hub = Main_Manager::inst.Get();
  const LanguageManager* language = LanguageManager::Instance();
  if (hub && language) hub->Warring_Pop_On(language->translate("Store_Pending"));
  SendUnsettled();
  return false;
}

void RewardBoxManager::SendUnsettled() {
  if (in_flight_ || !unsettled_) return;
  // Moved out and cleared before sending, so a second loss can store the call anew. The request
  // object is reused as it is, which keeps its id.
  Call again = std::move(*unsettled_);
  unsettled_.reset();
  Send(std::move(again));
}

void RewardBoxManager::Send(Call call) {
  // Set before the request leaves, so that MaySend refuses a second one from this moment.
  in_flight_ = true;
  StartWaitConnectServer();
  // Saves made before the answer is mirrored would write back figures from before the grant.
  if (Firebase_Manager* db = Firebase_Manager::inst.Get()) db->HoldGrantSaves();
  // The answer can come after this object is gone; the handle then yields null and the answer is
  // dropped.
  const engine::Handle<RewardBoxManager> self(this);
  // Taken out beforehand because the call is moved into the handler below, which would leave its
  // pointer empty.
  const std::shared_ptr<const platform::HttpRequest> request = call.request;
  // The service may have granted before an answer was lost: the same id again is answered
  // with the same reply and takes nothing twice.
  auto heard = [self, call = std::move(call)](const platform::HttpResponse& response) {
    RewardBoxManager* manager = self.Get();
    if (!manager) return;
    // Cleared before the answer runs, so a callback may start the next request.
    manager->in_flight_ = false;
    manager->StopWaitConnectServer();
    // Only a lost answer is kept for resending. An HTTP error status is an answer and settles the
    // call. The call is copied, not moved, since its handler is still needed on the next line.
    if (response.NetworkError()) manager->unsettled_ = call;
    call.answer(response);
    // Released after the handler, so that held saves see the figures the callbacks have mirrored.
    if (Firebase_Manager* db = Firebase_Manager::inst.Get()) db->ReleaseGrantSaves();
  };
  ServerConnectHelper::SendRetrying(*request, ServerConnectHelper::kGrantAttempts,
                                    std::move(heard));
}

void RewardBoxManager::UpgreadeCard(Tower_Type type, int lv, int count, int cardType, int price,
                                    bool deck, LevelUp_Success success, LevelUp_Failed failed) {
  if (!MaySend()) return;
  // The request carries just cardType and a new id; level, count, price and deck are kept here and
  // handed back to success. After a lost answer failed runs, and the same callbacks are used again
  // when the call is resent, so success may still follow.
  Answer answer = [type, lv, count, price, deck, success = std::move(success),
                   failed = std::move(failed)](const platform::HttpResponse& response) {
    if (!response.Ok()) {
      if (failed) failed(ErrorText(response));
      return;
    }
    if (success) success(type, lv, count, price, deck);
  };
  Send({std::make_shared<const platform::HttpRequest>(
            ServerConnectHelper::inst(world()).WebRequest_CARD(
                cardType, ServerConnectHelper::NewRequestId())),
        std::move(answer)});
}

namespace {

// A reply's value under `key`, whatever the letter case of its name.
const nlohmann::json* Field(const nlohmann::json& object, std::string_view key) {
  // The first match wins. The keys are sorted with capitals first, so "Gold" is found before
  // "gold" if a reply has both.
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& name = it.key();
    if (name.size() == key.size() &&
        std::equal(name.begin(), name.end(), key.begin(), [](char a, char b) {
          // The cast matters for bytes above 127: tolower is undefined for negative values.
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        }))
      return &it.value();
  }
  return nullptr;
}

// A whole number in the range of an int under `key`; none when it is missing or of another form
// (a fraction, a text, a number past the range).
std::optional<int> Number(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* value = Field(object, key);
  return value ? core::WholeNumber(*value) : std::nullopt;
}

// The box screen has ten result tiles.
constexpr size_t kMaxCards = 10;

}  // namespace

std::optional<RewardBoxManager::RewardBoxData> RewardBoxManager::ReadBoxReply(
    std::string_view body) {
  // Parsing without exceptions turns broken text into a discarded value, which fails the object
  // test like a bare number or list would.
  const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
  if (!reply.is_object()) return std::nullopt;
  RewardBoxData data;
  const std::optional<int> boxType = Number(reply, "boxType");
  // A missing type becomes -1 and is refused below, whereas missing or negative gold and diamonds
  // count as 0.
  data.boxType = boxType.value_or(-1);
  data.gold = std::max(0, Number(reply, "gold").value_or(0));
  data.diamond = std::max(0, Number(reply, "diamond").value_or(0));
  const nlohmann::json* cards = Field(reply, "cards");
  // An empty card list passes; a missing one, or one with 11 cards, refuses the reply.
  if (data.boxType < 0 || data.boxType >= kBoxKinds || !cards || !cards->is_array() ||
      cards->size() > kMaxCards) {
    engine::log::warn("a box reply that the box screen cannot show: {}", std::string(body));
    return std::nullopt;
  }
  for (const nlohmann::json& card : *cards) {
    const std::optional<int> index = card.is_object() ? Number(card, "Index") : std::nullopt;
    const std::optional<int> count = card.is_object() ? Number(card, "Count") : std::nullopt;
    // One bad card refuses the whole reply, so the screen does not show a partial box.
    if (!index || !CardIndex(*index) || !count || *count < 1) {
      engine::log::warn("a box reply with a card that is not in the card table");
      return std::nullopt;
    }
    data.cards.push_back({*index, *count});
  }
  return data;
}

void RewardBoxManager::PurchasesBox(int boxType, int tokenType, int tokenAmount,
                                    std::function<void()> success, std::function<void()> failed,
                                    const std::string& adReward) {
  if (!MaySend()) return;
  const engine::Handle<RewardBoxManager> self(this);
  Answer answer = [self, success = std::move(success),
                   failed = std::move(failed)](const platform::HttpResponse& response) {
    RewardBoxManager* manager = self.Get();
    if (!manager) return;
    // A reply that arrives but cannot be read takes the same path as a failed request.
    const auto box = response.Ok() ? ReadBoxReply(response.body) : std::nullopt;
    if (box)
      manager->UnboxingSuccess(*box, success);
    else
      manager->UnboxingFailed(failed);
  };
  Send({std::make_shared<const platform::HttpRequest>(
            ServerConnectHelper::inst(world()).WebRequest_BOX(
                boxType, tokenType, tokenAmount, ServerConnectHelper::NewRequestId(), adReward)),
        std::move(answer)});
}

void RewardBoxManager::UnboxingSuccess(const RewardBoxData& box,
                                       const std::function<void()>& success) {
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  // The screen is filled before success runs; without a box screen, success still runs.
  ShowRewardAction(box);
  if (success) success();
}

void RewardBoxManager::ShowRewardAction(const RewardBoxData& data) {
  BoxOpen_Manager* screen = BoxOpen_Manager::inst.Get();
  if (!screen) return;
  // The contents are handed over before the screen is opened for this box type.
  screen->SetBoxInfo(data.diamond, data.gold, data.cards);
  screen->BoxActive_On(data.boxType);
}

void RewardBoxManager::UnboxingFailed(const std::function<void()>& failed) {
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  Main_Manager* hub = Main_Manager::inst.Get();
  const LanguageManager* language = LanguageManager::Instance();
  if (hub && language) hub->Warring_Pop_On(language->translate("Buy_Fail"));
  if (failed) failed();
}

std::vector<std::pair<int, int>> RewardBoxManager::ReadPackageReply(std::string_view body) {
  std::vector<std::pair<int, int>> items;
  const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
  if (!reply.is_object()) return items;
  const nlohmann::json* result = Field(reply, "result");
  if (!result || !result->is_array()) return items;
  for (const nlohmann::json& entry : *result) {
    // Unlike the box reply, a bad entry is skipped and the rest is kept: of entries with counts 5,
    // 0 and 2.5, only the first stays.
    if (!entry.is_object()) continue;
    const std::optional<int> type = Number(entry, "Type"), count = Number(entry, "Count");
    if (type && count && *count > 0) items.emplace_back(*type, *count);
  }
  return items;
}

void RewardBoxManager::RewardPackage(const std::string& resultText) {
  const auto items = ReadPackageReply(resultText);
  // An unreadable reply and one without usable items both end here, with a log line and no popup.
  if (items.empty()) {
    engine::log::warn("a purchase reply without items to show: {}", resultText);
    return;
  }
  Package_Manager* popup = Package_Manager::inst.Get();
  if (!popup) return;
  std::vector<PackageData> data;
  for (const auto& [type, count] : items) data.push_back({type, count});
  popup->AfterPackage(std::move(data));
}

void RewardBoxManager::StartWaitConnectServer() {
  // The old watchdog is stopped first, so one request's timer cannot go off during the next.
  StopRoutine(wait_Cor);
  wait_Cor = StartRoutine(WaitConnectServer());
}

void RewardBoxManager::StopWaitConnectServer() {
  requestServer = true;
  StopRoutine(wait_Cor);
}

engine::Routine RewardBoxManager::WaitConnectServer() {
  // The flag backs up the stop: a watchdog that still wakes after the answer sees it set and stays
  // quiet.
  requestServer = false;
  co_await engine::RealSeconds(kWatchdogSeconds);
  if (requestServer) co_return;
  // Running out of time changes just what the player sees. The request stays in flight, so MaySend
  // keeps refusing new ones until its answer or error arrives.
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  Main_Manager* hub = Main_Manager::inst.Get();
  const LanguageManager* language = LanguageManager::Instance();
  if (hub && language) hub->Warring_Pop_On(language->translate("Server_unresponsive"));
}
