#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// A platform's player profile, with its boards and achievements. Completions come at the start of
/// a later frame.
class GamesServices {
 public:
  using Completion = std::function<void(bool success)>;

  virtual ~GamesServices() = default;

  virtual void Initialize() = 0;
  virtual void SignIn(Completion done) = 0;
  virtual bool signedIn() const = 0;
  virtual void ShowLeaderboards() = 0;
  virtual void ShowAchievements() = 0;
  virtual void ReportScore(const std::string& board, std::int64_t score, Completion done) = 0;
  virtual void ReportProgress(const std::string& achievement, double percent, Completion done) = 0;
};

namespace services {

/// The provider of this build.
GamesServices& Games();

}  // namespace services
}  // namespace engine
