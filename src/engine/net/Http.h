#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

/// Web requests that never block a frame. A reply arrives at the start of a later frame, never
/// inside the call; also at time scale 0 and across scene loads. Certificates are checked.
namespace engine::http {

/// Names and values, in order.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct Request {
  std::string url;  ///< http or https. Anything else, or nothing, fails like a transport error.
  Fields headers;
  std::string method = "GET";
  std::string body;
  std::size_t largestReply = 256 << 20;  ///< Bytes; a longer reply fails.
};

Request Get(std::string url, Fields headers = {});
/// These two add the "Content-Type" header unless it is among the given ones.
Request PostJson(std::string url, std::string json, Fields headers = {});
Request PostForm(std::string url, const Fields& form, Fields headers = {});

struct Response {
  int status = 0;     ///< 0 when no reply came.
  std::string body;   ///< Already decompressed.
  std::string error;  ///< Set for an error status too. It never quotes the address.

  bool ok() const { return error.empty(); }
};

/// Sends and forgets: the callback comes whatever has happened to the caller.
void Send(Request request, std::function<void(const Response&)> done);

/// A request that lasts as long as this value, so one held by a routine ends with the routine.
///
///   const http::Transfer transfer(http::Get(url));
///   co_await transfer.Finished();
///   if (transfer.response().ok()) Show(transfer.response().body);
class Transfer {
 public:
  struct State;

  explicit Transfer(Request request);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool done() const;
  /// The share downloaded, from 0 to 1.
  float progress() const;
  /// Empty until done.
  const Response& response() const;
  Routine Finished() const;

 private:
  std::shared_ptr<State> state_;
};

/// Moves the requests along. Called once a frame, before the posted callbacks run.
void Update();
/// Drops every request, without replies.
void Shutdown();

/// Answers requests in place of the network, for tests. Replies still come in a later frame.
void SetResponder(std::function<Response(const Request&)> answer);

}  // namespace engine::http
