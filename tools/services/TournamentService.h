#pragma once

#include <vector>

#include "engine/core/Calendar.h"
#include "services/Service.h"

namespace localServices {

/// One tournament with a few rivals in it. It ranks what is pushed, and checks every token.
class TournamentService {
 public:
  explicit TournamentService(double seconds);

  const std::string userName = "local";
  const std::string password = MakeSecret();
  const std::string clientId = "1";
  std::string pictureAddress;

  void AddRoutes(Routes& routes);
  /// From now on the list is empty, and prizes can be claimed.
  void End() { end_ = engine::calendar::UtcNow(); }

 private:
  struct Entrant {
    std::string id;
    std::string name;
    int kills = 0;
    int headShots = 0;
    int seconds = 0;

    double points() const { return 10.0 * kills + 5.0 * headShots + seconds / 8.0; }
  };

  bool Signed(const Call& call) const;
  bool running() const { return engine::calendar::UtcNow() < end_; }
  Entrant* Find(const Call& call);
  Answer List(const Call& call);
  Answer Register(const Call& call);
  Answer UpdateContact(const Call& call);
  Answer Push(const Call& call);
  Answer Results(const Call& call);

  int id_;
  engine::DateTime end_;
  std::vector<Entrant> entrants_;
};

}  // namespace localServices
