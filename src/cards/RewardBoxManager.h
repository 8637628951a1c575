#pragma once
// The client side of the grants the game's web service makes: it sends a card level-up (and,
// with the box screen, a box opening), watches each request for 10 seconds and tells the player
// when the service keeps silent, and hands the outcome to the caller. The service stores what
// it grants; the caller only mirrors it in memory. Lives for the whole run.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace platform {
struct HttpRequest;
struct HttpResponse;
}  // namespace platform

class RewardBoxManager final : public engine::Component {
 public:
  static engine::Handle<RewardBoxManager> inst;

  // After this long without an answer the player is told; the request stays pending.
  static constexpr float kWatchdogSeconds = 10.0f;

  using LevelUp_Success =
      std::function<void(Tower_Type type, int lv, int count, int price, bool deck)>;
  using LevelUp_Failed = std::function<void(const std::string& error)>;

  // False while the watched request is unanswered; any answer sets it.
  bool requestServer = true;

  void OnCreated() override;

  // One card of a box reply: card index and copies.
  struct Reward_Cards {
    int Index = 0;
    int Count = 0;
  };
  // A box reply: the kind opened, bonus gold and dia, the cards in reveal order.
  struct RewardBoxData {
    int boxType = 0;
    int gold = 0;
    int diamond = 0;
    std::vector<Reward_Cards> cards;
  };
  // The box a reply body holds; none when the body is no JSON object, or names a box kind, card
  // list or card index that the box screen cannot show.
  static std::optional<RewardBoxData> ReadBoxReply(std::string_view body);

  // Asks the service to open one box of `boxType` (a BOX_TYPE) paid with `tokenAmount` of
  // `tokenType` (a TOKEN_TYPE). On an answer that holds a box the spinner goes and the box
  // screen opens with the contents, then `success` runs; on an error, or an answer without a box
  // to show, "Buy_Fail" shows, then `failed` runs: nothing opened, so nothing is mirrored as
  // paid. Callers show the wait spinner first. A box paid for by a watched advert (the supply
  // box) names the advert's reward id, which the service takes once.
  void PurchasesBox(int boxType, int tokenType, int tokenAmount, std::function<void()> success,
                    std::function<void()> failed, const std::string& adReward = {});

  // Asks the service to raise card `cardType` (card index) one level. Only the index is sent;
  // the other values come back unchanged to `success`, which runs on any answer that is not an
  // error (the reply's body is not read). `failed` gets the error text.
  void UpgreadeCard(Tower_Type type, int lv, int count, int cardType, int price, bool deck,
                    LevelUp_Success success, LevelUp_Failed failed);

  // Reads a completed package or pass purchase's reply ({"result": [{"Type", "Count"}...]}) and
  // opens the package-opening popup with its items. A reply that is no such object, or that
  // holds no item, opens nothing.
  void RewardPackage(const std::string& resultText);
  // The items of such a reply; empty when there is none. Entries that are no objects, or have
  // no positive count, are skipped.
  static std::vector<std::pair<int, int>> ReadPackageReply(std::string_view body);

  // What a failed answer says: the client's reason when no answer came, else "HTTP " and the
  // status, so that callers can look for the status the service chose.
  static std::string ErrorText(const platform::HttpResponse& response);

  // Each box and level-up request carries an id of its own, under which the service keeps its
  // reply. A request is kept until its answer is heard: one whose connection dropped through
  // every attempt stays unsettled, and the next box or level-up request sends it again, with
  // the same id, before anything else. The service answers it with the reply it kept, so what
  // was paid for reaches the copy in memory and nothing is paid twice.
  bool InFlight() const { return in_flight_; }
  bool Unsettled() const { return unsettled_.has_value(); }
  // Sends the unsettled request again, if there is one and none is on its way.
  void SendUnsettled();

 private:
  using Answer = std::function<void(const platform::HttpResponse&)>;
  struct Call {
    std::shared_ptr<const platform::HttpRequest> request;
    Answer answer;
  };
  // Refuses a request while another is on its way or unsettled; true when it may be sent.
  bool MaySend();
  void Send(Call call);

  // The watchdog of the latest request; one slot, so the first answer stops it.
  void StartWaitConnectServer();
  void StopWaitConnectServer();
  engine::Routine WaitConnectServer();
  void UnboxingSuccess(const RewardBoxData& box, const std::function<void()>& success);
  void ShowRewardAction(const RewardBoxData& data);
  void UnboxingFailed(const std::function<void()>& failed);

  engine::RoutineHandle wait_Cor;
  bool in_flight_ = false;
  std::optional<Call> unsettled_;
};
