#pragma once
// One mail of the player's mailbox at the web service: one reward, a message in the game's
// language, a sender line and an expiry in the stored time format.

#include <string>

#include "core/Product_Type.h"

struct Mail_Item {
  std::string mailID;  // "uid"
  Product_Type Type = Product_Type::PRODUCT_GOLD;
  int Amount = 0;
  std::string Message;
  std::string from;
  std::string Push_Time;
  std::string Expire_Time;  // "MM/dd/yyyy HH:mm:ss"
};
