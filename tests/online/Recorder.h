#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace game {

/// A server on a loopback port that keeps the bytes of every request and answers each with the
/// same raw bytes, whatever they are: an empty or a cut-off reply as readily as a good one.
class Recorder {
 public:
  static std::string Reply(int status, std::string_view body,
                           std::string_view type = "application/json");

  explicit Recorder(std::string reply = Reply(200, "{}"));
  ~Recorder();

  std::string address() const;
  int port() const { return port_; }
  void Answer(std::string reply);
  /// Only the request of that number, counted from 0, gets this reply.
  void Answer(std::size_t request, std::string reply);
  /// The reply to the request of that number, counted from 0, waits so long. Requests are served
  /// side by side, so it may come after the replies to later ones.
  void Delay(std::size_t request, double seconds);
  std::vector<std::string> requests() const;
  /// A port on which nothing listens.
  static int RefusingPort();

 private:
  void Serve();
  void Respond(int connection);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  mutable std::mutex mutex_;
  std::string reply_;
  std::vector<std::string> requests_;
  std::map<std::size_t, double> delays_;
  std::map<std::size_t, std::string> replies_;
  std::size_t accepted_ = 0;
  std::vector<std::thread> replying_;
  std::thread thread_;
};

/// The shown texts under the shown object at that path, each followed by "|"; "(hidden)" when it
/// is not shown.
std::string ShownTexts(std::string_view path);

/// Runs frames until the condition holds, for up to that many seconds of real time: replies take
/// the time that they take, however fast the frames go.
bool Await(const std::function<void()>& step, const std::function<bool()>& condition,
           double seconds = 20.0);

}  // namespace game
