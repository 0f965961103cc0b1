#include "engine/services/LocalAnalytics.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Calendar.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {

void LocalAnalytics::Send(std::string_view event, const Value& parameters) {
  Value record =
      Value::Dictionary({{"time", calendar::UtcNow().ToMilliseconds()}, {"event", event}});
  if (!parameters.IsNull()) record.Set("parameters", parameters);
  const std::string line = json::Write(record) + '\n';

  const std::string path = files::InDataFolder(kFile);
  if (files::Size(path) + line.size() > kFileLimit) {
    // Should the older file not give way, the newer one just grows: the records are only a log.
    std::error_code ignored;
    std::filesystem::rename(path, files::InDataFolder(kOlderFile), ignored);
  }
  std::ofstream(path, std::ios::app) << line;
}

AnalyticsService& services::Analytics() {
  static LocalAnalytics provider;
  return provider;
}

}  // namespace engine
