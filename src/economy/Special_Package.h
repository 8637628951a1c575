#pragma once
// The special offer's slot on the Shop page: the day's offer drawn by weights, shown as one
// card of its pool and kept in the profile so that the same day shows it again.

#include <vector>

#include "economy/Package_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Package;

class Special_Package final : public engine::Component {
 public:
  Package_Type PackageType = Package_Type::PACKAGE_OPO_HUMAN;
  std::vector<engine::Handle<Package>> List_Package_Pooling;  // by Package_Type
  std::vector<int> Probability_Weight;                        // entry j weighs Package_Type 3 + j
  std::vector<int> Probability_Sum;                           // their running sums
  int Select_Idx = -1;

  void Load_Package();
  // A new day: the offer is not bought, and drawn anew.
  void Refresh_Package();
  // A new draw that leaves the bought flag.
  void Select_Package();
  void Open_Package_Ani();

 private:
  void Set_Probability();
  void Active_Package();
};
