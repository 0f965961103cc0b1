#pragma once

#include "foundation/state/Enumerations.h"
#include "playtest/Fingers.h"

namespace playtest {

/// Spends what the missions earn in the shop, as a player who saves up for the next weapon: a
/// couple of grenades and an armour kit first, then the weapons and their upgrades in order.
class Shopper {
 public:
  explicit Shopper(Fingers& fingers) : fingers_(fingers) {}

  /// From the main panel, and back to it.
  void Shop();

  int purchases() const { return purchases_; }

 private:
  enum class Outcome { Bought, Short, Unavailable };

  Outcome Attempt(std::string_view card, std::string_view button);
  void Equip(AllGuns gun, bool primary);
  void Leave();

  Fingers& fingers_;
  int purchases_ = 0;
};

}  // namespace playtest
