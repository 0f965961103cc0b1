#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "foundation/Common.h"

// The replies of the tournament service, read whole: one that does not fit gives nothing.
namespace game {

/// The medals that winners get: one figure for all, or one for each rank.
struct Prizes {
  int single = 0;
  std::vector<int> byRank;

  /// "500", "Gold=750" or "1000,500,250".
  static std::optional<Prizes> Parse(std::string_view text);
  /// Ranks beyond the list get its last figure.
  int For(int rank) const;
};

/// The time left until a moment on the service's clock.
struct Countdown {
  DateTime from;
  DateTime until;
  float elapsed = 0.0f;  ///< Seconds since `from` was current.

  /// "02:03:04:05" for days, hours, minutes and seconds.
  std::string Text() const;
};

struct Tournament {
  std::string id;
  std::string name;
  std::string rules;
  std::string reward;
  std::string thumbPath;
  int rowsShown = 0;
  int winners = 0;
  bool running = false;
  Countdown untilEnd;
};

struct TournamentList {
  std::optional<Tournament> current;
  bool crossPromotionEnabled = false;
  bool hasUpcoming = false;
  std::optional<Countdown> untilNext;

  static std::optional<TournamentList> Parse(std::string_view reply);
};

struct Ranking {
  struct Row {
    std::string name;
    int rank = 0;
    std::string points;  ///< As the board shows it.
  };

  bool hasBoard = false;
  std::vector<Row> rows;
  std::optional<Row> own;

  static std::optional<Ranking> Parse(std::string_view reply, std::string_view board);
};

/// The boards, by the names that the service sorts by.
inline constexpr std::string_view kKillsBoard = "ttlKills";
inline constexpr std::string_view kTimeBoard = "ttlTimePlayed";
inline constexpr std::string_view kPointsBoard = "points";

}  // namespace game
