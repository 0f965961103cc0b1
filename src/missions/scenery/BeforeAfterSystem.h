#pragma once

#include "engine/physics/Contacts.h"
#include "foundation/Common.h"

namespace game {

class BeforeAfterSystem;

/// One of the three zones of a passage.
class BeforeAfterPoint final : public Component, public TriggerListener {
 public:
  enum class PointType { before, center, after };

  Handle<BeforeAfterSystem> baSystem;
  PointType pointType = PointType::before;

 private:
  void OnTriggerEnter(Collider& other) override;
};

/// On which side of a passage the player last came out. Neither, until he has crossed it.
class BeforeAfterSystem final : public Component {
 public:
  bool isAfterPoint = false;
  bool isBeforePoint = false;

  void PointTrigger(BeforeAfterPoint::PointType pointType);

 private:
  bool centerTrigger_ = false;
};

}  // namespace game
