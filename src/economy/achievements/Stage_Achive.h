#pragma once
// The star track of the title page: for the selected part, a gauge filled by its stars with a
// star marker and a sweeping light, the part's star total, and the 14 reward slots of its 7
// milestones (5, 10 ... 35 stars) on the normal and the VVIP track. Claims are stored per part
// and milestone (Player_Manager::AchiveData) and last for good.

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Product_Type.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class Star_Item;

// One part's rewards on one track, milestones 0 to 6.
struct Star_AchiveItem {
  std::vector<Product_Type> Achive;
  std::vector<int> AchiveCount;
};

class Stage_Achive final : public engine::Component {
 public:
  static constexpr int kMilestones = 7;
  static constexpr int kStarsPerMilestone = 5;
  static constexpr int kMaxStars = 35;

  std::vector<engine::Handle<Star_Item>> Item_Normal_Achive, Item_VIP_Achive;
  // By part - 1, from assets/tables/Star_Achive.json.
  std::vector<Star_AchiveItem> Achive_List, VIP_Achive_List;

  engine::Handle<engine::Object> Star_Gage;  // the gauge; its fill is Star_Gage_Fill
  engine::Handle<engine::Image> Star_Gage_Fill;
  engine::Handle<engine::Object> Star_Light, Star_Icon;
  engine::Handle<engine::Text> Tx_TotalStar;
  int SelectWorld = 0;  // the shown part, from 0
  glm::vec3 StarIconPos{0.0f, 0.0f, 0.0f};
  float Interval = 27.0f;  // marker distance per star, canvas pixels
  float offset = 0.0f;     // marker x at 0 stars
  int SelectIdx = 0;       // milestone of the last claim
  bool SelectVIP = false;  // its track

  // Reads the reward tables; false (and empty tables) when the file is unusable.
  bool LoadTables();
  // Redraws the whole track for the selected part.
  void SetAchive();
  void SetSelectWorld();
  // Grants and records one claim; the slot calls it.
  void GetItem_2(Product_Type type, int count, int idx, bool vip);
  // Records the last claim and saves it.
  void SaveAchive_Card();
  // Re-evaluates the slots after VIP or VVIP was bought.
  void RefreshVip() { Star_AchiveCheck(); }
  // Without VVIP: closes the track and shows the shop's VIP offers.
  void VIPButton();

  // Grants one star-track reward; false when nothing could be granted (the claim then stays
  // open, so a shown reward is never marked claimed without being handed out).
  static bool GrantReward(Product_Type type, int count);
  // Whether milestone `idx` is reached with `stars` stars of the part.
  static bool Reached(int idx, int stars) { return idx < stars / kStarsPerMilestone; }

  void OnStart() override;

 private:
  void Set_StarGage();
  void Star_AchiveCheck();
  int PartStars() const;
  engine::Routine UpdateStarGageLight();
  engine::RoutineHandle light_;
};
