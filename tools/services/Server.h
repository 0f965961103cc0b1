#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include "services/BookingService.h"
#include "services/ContentService.h"
#include "services/LeaderboardService.h"
#include "services/TournamentService.h"

namespace httplib {
class Server;
}

namespace localServices {

/// All the services on one loopback port, for as long as this lives. Nothing is stored.
class Server {
 public:
  struct Options {
    int port = 0;  ///< 0 for any that is free.
    double tournamentSeconds = 2 * 86400.0;
  };

  /// Throws std::runtime_error when the port is taken.
  explicit Server(const Options& options);
  ~Server();

  std::string address() const;
  /// What the game must be told to reach them, by settings key. The secrets are new in every run.
  std::map<std::string, std::string> Settings() const;
  void EndTournament();

 private:
  TournamentService tournament_;
  LeaderboardService leaderboard_;
  BookingService booking_;
  ContentService content_;

  Routes routes_;
  std::mutex mutex_;
  std::unique_ptr<httplib::Server> http_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace localServices
