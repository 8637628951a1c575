#pragma once
// The individual offer's slot on the Shop page: the day's offer chosen by its rules (starter
// pack, three beginner packs, then a pick by weekday), shown as one card of its pool and kept
// in the profile so that the same day shows it again.

#include <vector>

#include "economy/Package_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Package;

class Individaul_Package final : public engine::Component {
 public:
  Package_Type PackageType = Package_Type::PACKAGE_STARTER;
  std::vector<engine::Handle<Package>> List_Package_Pooling;  // by Package_Type
  int Select_Idx = -1;

  // The stored offer again on the same day (a new choice when none is stored).
  void Load_Package();
  // A new day's offer.
  void Refresh_Package();
  void Open_Package_Ani();
  // Shows and stores `type` as the offer.
  void Set_Package(int type);
};
