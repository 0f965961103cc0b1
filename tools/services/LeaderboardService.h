#pragma once

#include "services/Service.h"

namespace localServices {

/// Keeps each player's latest totals for each mode, and ranks them by any statistic.
class LeaderboardService {
 public:
  LeaderboardService();

  void AddRoutes(Routes& routes);

 private:
  Answer Add(Value totals);
  Answer Rank(const Value& query);

  /// By mode, and then by player.
  std::map<std::string, std::map<std::string, Value>> totals_;
};

}  // namespace localServices
