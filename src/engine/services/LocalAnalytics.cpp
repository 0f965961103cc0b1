#include "engine/services/LocalAnalytics.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Calendar.h"
#include "engine/core/Strings.h"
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
    std::rename(path.c_str(), files::InDataFolder(kOlderFile).c_str());
  }
  std::ofstream(path, std::ios::app) << line;
}

std::vector<Value> LocalAnalytics::ReadLog() {
  std::vector<Value> records;
  const std::string text = files::Read(files::InDataFolder(kFile)).value_or("");
  for (const std::string& line : strings::Split(text, '\n')) {
    if (std::optional<Value> record = json::Parse(line)) records.push_back(std::move(*record));
  }
  return records;
}

AnalyticsService& services::Analytics() {
  static LocalAnalytics provider;
  return provider;
}

}  // namespace engine
