/*
 * Replaces the scheduled reminders with a fresh set once per run. The flag is set only after
 * scheduling, so a call that stops at the kFirstPlay check leaves a later one free to try again.
 */
#include "online/platform/LocalNotificationManager.h"

#include "engine/core/Calendar.h"
#include "engine/services/Notifications.h"
#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"

namespace game {
namespace {

constexpr int kMissionsBeforeReminders = 2;
constexpr int kNoon = 12;
constexpr std::pair<int, const char*> kRemindersByDay[] = {
    {1, "Show no mercy, eliminate the terrorists"},
    {3, "Do you have what it takes?"},
    {7, "Do you have what it takes?"},
};

}  // namespace

void LocalNotificationManager::ScheduleLocalNotification() {
  if (isCancelled) return;
  services::Notifications().CancelAll();
  if (prefs::GetInt(keys::kFirstPlay) < kMissionsBeforeReminders) return;

  // Whole hours to the next noon, from 0 to 23. At 15 hours it is (12 - 15 + 24) % 24 = 21, so the
  // one-day reminder comes after 24 + 21 = 45 hours.
  const int hoursToNoon = (kNoon - calendar::LocalNow().hour + 24) % 24;
  for (const auto& [days, text] : kRemindersByDay) {
    services::Notifications().Schedule(
        {(24 * days + hoursToNoon) * 3600.0, "Korvanth: The Game", text, colors::kGreen, "heart"});
  }
  isCancelled = true;
}

}  // namespace game
