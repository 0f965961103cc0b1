/*
 * Answers HTTP requests with prepared raw bytes and gives tests the means to wait for the outcome.
 * One thread accepts connections and hands each to a thread of its own, which reads the request,
 * takes the next number, looks up the reply and delay for it, and closes the connection after
 * sending. The mutex guards replies, delays and recorded requests, so a test may change or read
 * them while the server runs.
 */
#include "online/Recorder.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "engine/ui/Hand.h"
#include "engine/ui/text/Text.h"

namespace game {
namespace {

// Also the longest that Serve sits in one poll before it looks at stopping_ again.
constexpr int kPollMilliseconds = 20;

// Port 0 in the zeroed address lets the system choose a free port, which getsockname then reads
// back. The socket is bound but does not accept connections until the caller calls listen.
int Listen(int& port) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in where{};
  where.sin_family = AF_INET;
  where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof where;
  if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&where), size) != 0 ||
      getsockname(socket, reinterpret_cast<sockaddr*>(&where), &size) != 0) {
    throw std::runtime_error("no loopback port");
  }
  port = ntohs(where.sin_port);
  return socket;
}

/// The head, and as much of the body as it announces.
std::string ReadRequest(int connection) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const std::size_t head = bytes.find("\r\n\r\n");
    if (head != std::string::npos) {
      std::size_t length = 0;
      const std::size_t field = bytes.find("Content-Length: ");
      // The 16 skips "Content-Length: " itself. A match beyond the head belongs to the body and is
      // ignored.
      if (field != std::string::npos && field < head) length = std::stoul(bytes.substr(field + 16));
      if (bytes.size() >= head + 4 + length) return bytes;
    }
    const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

std::string Recorder::Reply(int status, std::string_view body, std::string_view type) {
  return fmt::format(
      "HTTP/1.1 {} Whatever\r\nContent-Type: {}\r\nContent-Length: {}\r\n"
      "Connection: close\r\n\r\n{}",
      status, type, body.size(), body);
}

Recorder::Recorder(std::string reply) : reply_(std::move(reply)) {
  listener_ = Listen(port_);
  listen(listener_, 8);
  thread_ = std::thread(&Recorder::Serve, this);
}

// The thread still polls the listener, so it is joined before the close. Serve joins the replying
// threads in turn, so destruction also waits out any delay still running.
Recorder::~Recorder() {
  stopping_ = true;
  thread_.join();
  close(listener_);
}

std::string Recorder::address() const { return fmt::format("http://127.0.0.1:{}", port_); }

void Recorder::Answer(std::string reply) {
  const std::lock_guard lock(mutex_);
  reply_ = std::move(reply);
}

std::vector<std::string> Recorder::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

int Recorder::RefusingPort() {
  int port = 0;
  close(Listen(port));
  return port;
}

void Recorder::Answer(std::size_t request, std::string reply) {
  const std::lock_guard lock(mutex_);
  replies_[request] = std::move(reply);
}

void Recorder::Delay(std::size_t request, double seconds) {
  const std::lock_guard lock(mutex_);
  delays_[request] = seconds;
}

void Recorder::Serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection >= 0) replying_.emplace_back(&Recorder::Respond, this, connection);
  }
  for (std::thread& each : replying_) each.join();
}

void Recorder::Respond(int connection) {
  std::string request = ReadRequest(connection);
  std::string reply;
  double delay = 0.0;
  {
    const std::lock_guard lock(mutex_);
    // Numbers follow the order in which requests were read to the end, not accepted. Numbering and
    // recording under one lock keeps requests()[n] the request that got reply n.
    const std::size_t number = accepted_++;
    if (const auto found = delays_.find(number); found != delays_.end()) delay = found->second;
    const auto own = replies_.find(number);
    reply = own != replies_.end() ? own->second : reply_;
    requests_.push_back(std::move(request));
  }
  // The request is already recorded and the lock released, so a test can see it, and other
  // requests can be answered, while this reply waits.
  std::this_thread::sleep_for(std::chrono::duration<double>(delay));
  for (std::size_t sent = 0; sent < reply.size();) {
    // MSG_NOSIGNAL turns a client that has hung up into an error return instead of a SIGPIPE that
    // would end the process.
    const ssize_t wrote = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
    if (wrote <= 0) break;
    sent += static_cast<std::size_t>(wrote);
  }
  shutdown(connection, SHUT_RDWR);
  close(connection);
}

std::string ShownTexts(std::string_view path) {
  engine::Object* shown = engine::Hand::Find(path);
  if (!shown) return "(hidden)";
  std::string texts;
  for (engine::Text* text : shown->GetAllInChildren<engine::Text>()) texts += text->text + "|";
  return texts;
}

bool Await(const std::function<void()>& step, const std::function<bool()>& condition,
           double seconds) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the first step and again after the last, so one that already
  // holds runs no frame.
  while (!condition()) {
    if (Clock::now() > end) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace game
