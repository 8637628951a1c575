#pragma once
// Builds the requests to the game's web service (card level-up, boxes, rankings, mail, the
// daily login reward, the ranking name) as form posts, and reads their replies. Senders send
// them with Send, which signs them and keeps them in order with the player's saves.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "platform/HttpRequest.h"

namespace engine {
class World;
}

struct RankDeck_Info {
  int index = 0;
  int level = 0;
};
struct Rank_Data {
  int rank = 0;
  std::string name;
  std::vector<RankDeck_Info> deck;
  int time = 0;  // ms
};
struct Rank_Data_List {
  std::vector<Rank_Data> rankers;
  Rank_Data myRank;
};
struct ProductTypeRewardData {
  int type = 0;
  int amount = 0;
};
struct RewardGrantReply {
  std::vector<ProductTypeRewardData> result;
  std::optional<int> index;  // the daily login reward's new day
  std::string time;          // when the service stored it taken, in the stored form; or empty
};

class ServerConnectHelper final : public engine::Component {
 public:
  // The scene's helper, or one made on first use.
  static ServerConnectHelper& inst(engine::World& world);

  std::string API_URL_PROVIDE_CARDLEVELUP, API_URL_PROVIDE_BOX, API_URL_PROVIDE_RANKWRITE,
      API_URL_PROVIDE_RANKREAD, API_URL_PROVIDE_MAIL_LIST, API_URL_PROVIDE_MAIL_GETITEM,
      API_URL_PROVIDE_REWARD_DAILY, API_URL_PROVIDE_NAMECHANGE, API_URL_PROVIDE_STORE;
  int GAME_ID = 0;

  ServerConnectHelper();

  // A grant request may carry the id that the service keeps its reply under, so that the same
  // request sent again (its answer lost) is answered again instead of granted twice.
  platform::HttpRequest WebRequest_CARD(int cardType, const std::string& requestId = {}) const;
  // A box paid for by a watched advert names the advert's reward id in `adReward`.
  platform::HttpRequest WebRequest_BOX(int boxType, int tokenType, int tokenAmount,
                                       const std::string& requestId = {},
                                       const std::string& adReward = {}) const;
  // A league run's time in ms, with the selected deck as the service stores it.
  platform::HttpRequest WebRequest_RANKWIRTE(int leaguetype, int part, int time) const;
  platform::HttpRequest WebRequest_RANKREAD(int leaguetype, int part) const;
  // The deck text of a rank write: each slot's card index and level, as the rankings show it.
  static std::string RankDeckText();
  platform::HttpRequest WebRequest_MAIL_READ() const;
  platform::HttpRequest WebRequest_MAIL_GETITEM(const std::string& mailID,
                                                const std::string& requestId = {}) const;
  platform::HttpRequest WebRequest_REWARD_DAILY(const std::string& requestId = {}) const;
  platform::HttpRequest WebRequest_UPDATE_NAME() const;
  // A completed store purchase of `productId`, proven by its store receipt; `offer` names the
  // daily offer that sold a package (0 individual, 1 special; -1 none). It carries the name of
  // the record in memory (Player_Manager::RecordLoad), which the reply gives back.
  platform::HttpRequest WebRequest_STORE(const std::string& productId, const std::string& receipt,
                                         int offer = -1) const;

  // Sends with the player's sign-in, after every save issued before it. `done` runs once.
  static void Send(platform::HttpRequest request,
                   std::function<void(const platform::HttpResponse&)> done);
  // Times a grant request that carries its id is sent while its connection keeps dropping.
  static constexpr int kGrantAttempts = 3;
  // Sends a grant request that carries its request id, and sends it again at once while the
  // connection drops before an answer (up to `attempts` in all): the service may have granted
  // already, and the same id is then answered with the reply it kept. `done` runs once, with
  // the first answer or the last dropped connection.
  static void SendRetrying(platform::HttpRequest request, int attempts,
                           std::function<void(const platform::HttpResponse&)> done);
  // A fresh request id: 32 random hex digits.
  static std::string NewRequestId();

  // Reply readers: empty when the reply is not of that form.
  // Taken only when both "rankers" and "myRank" are present and the reply is of a board's size;
  // names are clipped to a nickname's length and at most 100 rankers are kept.
  static std::optional<Rank_Data_List> ReadRankReply(const std::string& body);
  static std::optional<RewardGrantReply> ReadRewardGrant(const std::string& body);

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  using Fields = std::vector<std::pair<std::string, std::string>>;
  platform::HttpRequest Post(const std::string& url, const Fields& fields) const;
  static std::string Database();
  static std::string PlayerId();

  static engine::Handle<ServerConnectHelper> _instance;
};
