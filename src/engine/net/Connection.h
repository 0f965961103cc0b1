#pragma once

#include <curl/curl.h>

#include "engine/net/Http.h"

namespace engine::http {

/// One request on the wire, with the redirects that it may take. All connections share a libcurl
/// multi handle.
class Connection {
 public:
  explicit Connection(Request request);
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
  /// Puts the request on the wire; false when it cannot be sent at all.
  bool Start();
  bool AddHeaders(const Fields& headers);
  /// After a reply: takes the redirect that it asks for, if it may be taken.
  void Settle(CURLcode result);
  void Finish(CURLcode result);
  /// With an error text, or without one for a reply.
  void End(std::string error = {});

  Request request_;
  CURL* handle_ = nullptr;
  curl_slist* headers_ = nullptr;
  int redirects_ = 0;
  Response response_;
  bool finished_ = false;
};

}  // namespace engine::http
