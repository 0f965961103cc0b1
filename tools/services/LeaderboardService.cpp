#include "services/LeaderboardService.h"

#include <algorithm>

#include "engine/storage/Json.h"

namespace localServices {
namespace {

Value BodyOf(const Call& call) { return engine::json::Parse(call.body).value_or(Value()); }

}  // namespace

LeaderboardService::LeaderboardService() {
  int kills = 1800;
  int place = 0;
  for (const std::string name : {"Kestrel", "Marlow", "Juniper", "Old Badger", "Sable", "Quill",
                                 "Tamsin", "Ironside", "Wren", "Halloran", "Pike", "Moth"}) {
    for (const auto& [mode, share] : {std::pair{"Heroic", 1}, {"Legendary", 3}}) {
      Add(Value::Dictionary({{"gameMode", mode},
                             {"userName", "sample*" + name},
                             {"totalKills", kills / share},
                             {"totalHeadKills", kills / share / (2 + place % 3)},
                             {"totalShotsFired", kills * (7 + place * 5 % 9)},
                             {"totalShotsHitEnemy", kills * 4},
                             {"totalKillPoints", 24 * kills / share},
                             {"longestShotDistance", 40 + place * 37 % 90},
                             {"totalTimePlayed", 11 * kills / share}}));
    }
    kills = kills * 3 / 5;
    ++place;
  }
}

void LeaderboardService::AddRoutes(Routes& routes) {
  routes["POST /LeaderBoard/addLeaderBoard"] = [this](const Call& call) {
    return Add(BodyOf(call));
  };
  routes["POST /LeaderBoard/getTopUserRankings"] = [this](const Call& call) {
    return Rank(BodyOf(call));
  };
}

Answer LeaderboardService::Add(Value totals) {
  if (totals["userName"].Text().empty()) return {400, "No userName"};
  const double shots = totals["totalShotsFired"].AsDouble().value_or(0.0);
  const double hits = totals["totalShotsHitEnemy"].AsDouble().value_or(0.0);
  totals.Set("accuracy", shots > 0.0 ? 100.0 * hits / shots : 0.0);
  totals.Set("points", totals["totalKillPoints"]);
  totals_[totals["gameMode"].Text()][totals["userName"].Text()] = totals;
  return Value::Dictionary({{"status", "ok"}});
}

Answer LeaderboardService::Rank(const Value& query) {
  const std::string flag = query["flag"].Text();
  std::vector<Value> ranked;
  for (const auto& [name, totals] : totals_[query["gameMode"].Text()]) ranked.push_back(totals);
  std::ranges::stable_sort(ranked, std::greater(),
                           [&](const Value& totals) { return totals[flag].AsDouble(); });

  Value data = Value::Dictionary();
  Value rankings = Value::List();
  int rank = 0;
  for (const Value& totals : ranked) {
    const Value entry = Value::Dictionary(
        {{"userName", totals["userName"]}, {"rank", ++rank}, {flag, totals[flag]}});
    rankings.Append(entry);
    if (totals["userName"] == query["userName"]) data.Set("user", entry);
  }
  data.Set("userRankings", rankings);
  return Value::Dictionary({{"returnData", data}});
}

}  // namespace localServices
