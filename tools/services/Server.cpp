#include "services/Server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "engine/core/Strings.h"

namespace localServices {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr std::size_t kLargestBody = std::size_t{64} * 1024;

Call CallOf(const httplib::Request& request) {
  Call call{{request.params.begin(), request.params.end()}, {}, request.body};
  for (const auto& [name, value] : request.headers)
    call.headers[engine::strings::ToLower(name)] = value;
  return call;
}

}  // namespace

Server::Server(const Options& options)
    : tournament_(options.tournamentSeconds), http_(std::make_unique<httplib::Server>()) {
  tournament_.AddRoutes(routes_);
  leaderboard_.AddRoutes(routes_);
  booking_.AddRoutes(routes_);
  content_.AddRoutes(routes_);

  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex_);
    const auto route = routes_.find(request.method + " " + request.path);
    const Answer answer =
        route == routes_.end() ? Answer(404, "No such operation") : route->second(CallOf(request));
    response.status = answer.status;
    response.set_content(answer.body, answer.type);
  };
  http_->Get(".*", serve).Post(".*", serve);
  // An open connection would keep the server from stopping.
  http_->set_keep_alive_max_count(1).set_payload_max_length(kLargestBody);

  if (options.port == 0) {
    port_ = http_->bind_to_any_port(kHost);
  } else if (http_->bind_to_port(kHost, options.port)) {
    port_ = options.port;
  }
  if (port_ <= 0) throw std::runtime_error(fmt::format("Cannot listen on port {}", options.port));
  tournament_.pictureAddress = address() + "/tournament.png";
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  while (!http_->is_running()) std::this_thread::yield();
}

Server::~Server() {
  http_->stop();
  thread_.join();
}

std::string Server::address() const { return fmt::format("http://{}:{}", kHost, port_); }

std::map<std::string, std::string> Server::Settings() const {
  return {{"tournament.address", address()},
          {"tournament.wsseUserName", tournament_.userName},
          {"tournament.wssePassword", tournament_.password},
          {"tournament.wsseClientId", tournament_.clientId},
          {"leaderboard.server", fmt::format("http://{}", kHost)},
          {"leaderboard.port", std::to_string(port_)},
          {"booking.apiAddress", address()},
          {"booking.webAddress", address()},
          {"booking.authToken", booking_.token},
          {"booking.userId", "1"},
          {"booking.customerAddressId", "1"},
          {"content.downloadAddress", address() + "/LeaderBoard/downloadFile"},
          {"content.downloadToken", content_.token}};
}

void Server::EndTournament() {
  const std::lock_guard lock(mutex_);
  tournament_.End();
}

}  // namespace localServices
