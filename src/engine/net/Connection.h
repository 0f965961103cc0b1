#pragma once

#include <curl/curl.h>

#include "engine/net/Http.h"

namespace engine::http {

/// One request on the wire. All connections share a libcurl multi handle.
class Connection {
 public:
  explicit Connection(const Request& request);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  /// Does whatever work is ready on every connection, without waiting.
  static void Pump();

  bool finished() const { return finished_; }
  float progress() const;
  Response TakeResponse() { return std::move(response_); }

 private:
  static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* self);
  bool AddHeaders(const Fields& headers);
  void Finish(CURLcode result);

  CURL* handle_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::size_t largestReply_;
  Response response_;
  bool finished_ = false;
};

}  // namespace engine::http
