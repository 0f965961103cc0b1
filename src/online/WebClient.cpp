/*
 * Send numbers a call and starts a coroutine that waits for the transfer, then raises either the
 * complete or the failed event. The number stands in answering_ meanwhile, so a handler can ask
 * Answering whose reply it has.
 */
#include "online/WebClient.h"

namespace game {

RequestId WebClient::Send(Call call) {
  call.request.largestReply = kLargestReply;
  Run(&WebClient::Exchange, std::move(call), ++latest_);
  return latest_;
}

Routine WebClient::Exchange(Call call, RequestId id) {
  const http::Transfer transfer(call.request);
  co_await transfer.Finished();
  const http::Response& response = transfer.response();
  answering_ = id;
  if (response.ok()) {
    call.complete.Raise(response.body);
    if (!call.successLine.empty()) log::Info("{}{}", call.successLine, http::Quote(response.body));
  } else {
    if (!call.failureLine.empty()) log::Warning("{}{}", call.failureLine, response.error);
    call.failed.Raise(response.error);
  }
  answering_ = 0;
}

}  // namespace game
