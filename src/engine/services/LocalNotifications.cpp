/*
 * Records notifications as a JSON list in the data folder, and displays none itself. Schedule
 * reads the list, appends one entry and writes it all back; CancelAll deletes the file, so the
 * next Schedule begins a new list.
 */
#include <fmt/core.h>

#include "engine/core/Calendar.h"
#include "engine/services/Notifications.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

class LocalNotifications final : public NotificationScheduler {
 public:
  void Schedule(const Notification& notification) override {
    Value schedule = json::Parse(files::Read(File()).value_or("")).value_or(Value());
    // Damaged content, or JSON that is not a list, is dropped and replaced by a new list.
    if (!schedule.IsList()) schedule = Value::List();
    // Local time, written without a zone: a delay of 45 at 23:59:30 falls at 00:00:15 the next
    // day.
    const DateTime due = calendar::LocalNow().PlusSeconds(notification.delay);
    const Color accent = notification.accent;
    schedule.Append(Value::Dictionary({
        {"due", fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", due.year, due.month, due.day,
                            due.hour, due.minute, due.second)},
        {"title", notification.title},
        {"text", notification.text},
        {"accent", Value::List({accent.r, accent.g, accent.b, accent.a})},
        {"smallIcon", notification.smallIcon},
    }));
    files::Write(File(), json::Write(schedule));
  }

  void CancelAll() override { files::Delete(File()); }

 private:
  static std::string File() { return files::InDataFolder(services::kNotificationsFile); }
};

}  // namespace

NotificationScheduler& services::Notifications() {
  static LocalNotifications provider;
  return provider;
}

}  // namespace engine
