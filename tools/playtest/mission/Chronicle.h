#pragma once

#include "playtest/bot/Bot.h"

namespace playtest {

/// Watches a mission for whoever authors it: what happens when, and whether anything still does.
class Chronicle {
 public:
  explicit Chronicle(bool verbose) : verbose_(verbose) {}

  /// Call it often; it looks a few times a second.
  void Watch(const Bot& bot);
  /// Seconds since anybody was hurt, or a goal or a wave changed.
  float quietSeconds() const { return time::SinceSceneLoad() - changedAt_; }

  /// What is alive or pending, where, and whether it can be reached and seen.
  static void Report(const Bot& bot);

 private:
  void Note(const std::string& line) const;
  void WatchEnemies(const Survey& survey);
  void WatchGoals(const Survey& survey);
  void WatchPlayer(const Bot& bot);

  template <class Thing>
  struct Known {
    Thing thing;
    std::string description;
  };

  bool verbose_;
  float lookAt_ = 0.0f;
  float changedAt_ = 0.0f;
  float statusAt_ = 0.0f;
  std::vector<Known<Target>> targets_;
  std::vector<Known<Goal>> goals_;
  float targetsHealth_ = 0.0f;
  float health_ = 0.0f;
  float damage_ = 0.0f;
  int wave_ = -1;
  int revives_ = 0;
  int timesStuck_ = 0;
  std::string purpose_;
};

}  // namespace playtest
