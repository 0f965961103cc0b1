#pragma once

#include "engine/core/Event.h"
#include "engine/services/GamesServices.h"
#include "engine/storage/Value.h"

namespace engine {

/// A profile in the data folder: the best score on each board, and each achievement's progress.
/// It reaches no outside service, and leaves the drawing of its two screens to the game.
class LocalGamesServices final : public GamesServices {
 public:
  static LocalGamesServices& Get();

  Event<> onShowLeaderboards;
  Event<> onShowAchievements;

  void Initialize() override;
  void SignIn(Completion done) override;
  bool signedIn() const override { return profile_["signedIn"].AsBool().value_or(false); }
  void ShowLeaderboards() override { onShowLeaderboards.Raise(); }
  void ShowAchievements() override { onShowAchievements.Raise(); }
  void ReportScore(const std::string& board, std::int64_t score, Completion done) override;
  void ReportProgress(const std::string& achievement, double percent, Completion done) override;

  std::int64_t BestScore(const std::string& board) const;
  double Progress(const std::string& achievement) const;

 private:
  void Store(const std::string& key, Value value, Completion done);

  Value profile_ = Value::Dictionary();
};

}  // namespace engine
