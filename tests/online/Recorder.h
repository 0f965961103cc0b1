#pragma once

#include <atomic>
#include <functional>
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
  std::vector<std::string> requests() const;
  /// A port on which nothing listens.
  static int RefusingPort();

 private:
  void Serve();

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_ = false;
  mutable std::mutex mutex_;
  std::string reply_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

/// Runs frames until the condition holds, for up to that many seconds of real time: replies take
/// the time that they take, however fast the frames go.
bool Await(const std::function<void()>& step, const std::function<bool()>& condition,
           double seconds = 20.0);

}  // namespace game
