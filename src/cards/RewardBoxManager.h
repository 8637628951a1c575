#pragma once
// The client side of the grants the game's web service makes: it sends a card level-up (and,
// with the box screen, a box opening), watches each request for 10 seconds and tells the player
// when the service keeps silent, and hands the outcome to the caller. The service stores what
// it grants; the caller only mirrors it in memory. Lives for the whole run.

#include <functional>
#include <string>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace platform {
struct HttpResponse;
}

class RewardBoxManager final : public engine::Component {
 public:
  static engine::Handle<RewardBoxManager> inst;

  // After this long without an answer the player is told; the request stays pending.
  static constexpr float kWatchdogSeconds = 10.0f;

  using LevelUp_Success = std::function<void(Tower_Type type, int lv, int count, int price,
                                             bool deck)>;
  using LevelUp_Failed = std::function<void(const std::string& error)>;

  // False while the watched request is unanswered; any answer sets it.
  bool requestServer = true;

  void OnCreated() override;

  // Asks the service to raise card `cardType` (card index) one level. Only the index is sent;
  // the other values come back unchanged to `success`, which runs on any answer that is not an
  // error (the reply's body is not read). `failed` gets the error text.
  void UpgreadeCard(Tower_Type type, int lv, int count, int cardType, int price, bool deck,
                    LevelUp_Success success, LevelUp_Failed failed);

  // What a failed answer says: the client's reason when no answer came, else "HTTP " and the
  // status, so that callers can look for the status the service chose.
  static std::string ErrorText(const platform::HttpResponse& response);

 private:
  // The watchdog of the latest request; one slot, so the first answer stops it.
  void StartWaitConnectServer();
  void StopWaitConnectServer();
  engine::Routine WaitConnectServer();

  engine::RoutineHandle wait_Cor;
};
