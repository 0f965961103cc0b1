#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {

struct Notification {
  double delay = 0.0;  ///< Seconds from now.
  std::string title;
  std::string text;
  Color accent;
  std::string smallIcon;
};

/// Messages that the device shows later, even if the game is no longer running.
class NotificationScheduler {
 public:
  virtual ~NotificationScheduler() = default;

  virtual void Schedule(const Notification& notification) = 0;
  virtual void CancelAll() = 0;
};

namespace services {

/// The provider of this build. It keeps the schedule in the data folder, in kNotificationsFile,
/// and shows nothing.
NotificationScheduler& Notifications();
inline constexpr std::string_view kNotificationsFile = "notifications.json";

}  // namespace services
}  // namespace engine
