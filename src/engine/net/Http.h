#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

/// Web requests that never block a frame. A reply arrives at the start of a later frame, never
/// inside the call; also at time scale 0 and across scene loads. Certificates are checked.
/// A redirect to the same scheme, host and port is followed as it is; one to another server goes
/// as a bare GET, without the request's headers and body, and fails where it would have to repeat
/// the body there. One from https to http fails.
namespace engine::http {

/// Bytes. Well above the largest reply that the game takes, a mission's content bundle, whose
/// biggest place alone is some 5 MB; a longer reply fails without being kept.
inline constexpr std::size_t kLargestReply = std::size_t{64} << 20;
/// Characters of a reply's body that a console line quotes.
inline constexpr std::size_t kQuotedReply = 300;

/// Names and values, in order.
using Fields = std::vector<std::pair<std::string, std::string>>;

struct Request {
  std::string url;  ///< http or https. Anything else, or nothing, fails like a transport error.
  Fields headers;
  std::string method = "GET";
  std::string body;
  std::size_t largestReply = kLargestReply;  ///< Bytes; a longer reply fails.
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

/// The start of a reply's body for the console: at most kQuotedReply characters, anything but
/// printable ASCII escaped, and the length when it is cut.
std::string Quote(std::string_view body);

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
/// Trusts the certificates of this PEM file in place of the system's, for tests. Empty undoes it.
void TrustOnly(std::string certificates);

}  // namespace engine::http
