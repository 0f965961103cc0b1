#pragma once

#include "foundation/Common.h"
#include "foundation/SharedState.h"

namespace game {

/// Calls the player back one, three and seven days after the latest start, around noon.
class LocalNotificationManager final : public Component {
 public:
  static void ScheduleLocalNotification();

 private:
  friend void sharedState::ResetOnline();

  void Start() override { ScheduleLocalNotification(); }

  /// This run has replaced the notifications of the one before.
  static inline bool isCancelled = false;
};

}  // namespace game
