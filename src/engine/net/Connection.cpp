#include "engine/net/Connection.h"

#include <fmt/core.h>

#include "engine/math/Math.h"

namespace engine::http {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 8;
/// A server that says nothing for this long counts as gone.
constexpr long kSilenceSeconds = 30;

CURLM* Multi() {
  static CURLM* const multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
  return multi;
}

}  // namespace

Connection::Connection(const Request& request) : largestReply_(request.largestReply) {
  CURLM* multi = Multi();
  handle_ = curl_easy_init();
  // Without a scheme the library would guess one, and take "/path" or "name" for a host.
  if (request.url.find("://") == std::string::npos) {
    Finish(CURLE_URL_MALFORMAT);
    return;
  }
  if (!AddHeaders(request.headers)) {
    Finish(CURLE_BAD_FUNCTION_ARGUMENT);
    return;
  }
  curl_easy_setopt(handle_, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(handle_, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
  curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, kSilenceSeconds);
  curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  // Dropping a request must not wait for its name look-up.
  curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Connection::Receive);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
  if (request.method != "GET") {
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, request.body.data());
    if (request.method != "POST") {
      curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
  }
  curl_multi_add_handle(multi, handle_);
}

Connection::~Connection() {
  curl_multi_remove_handle(Multi(), handle_);
  curl_easy_cleanup(handle_);
  curl_slist_free_all(headers_);
}

void Connection::Pump() {
  int count = 0;
  curl_multi_perform(Multi(), &count);
  while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
    Connection* connection = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &connection);
    connection->Finish(message->data.result);
  }
}

float Connection::progress() const {
  curl_off_t received = 0;
  curl_off_t length = 0;
  curl_easy_getinfo(handle_, CURLINFO_SIZE_DOWNLOAD_T, &received);
  curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return length > 0 ? Clamp01(static_cast<float>(received) / static_cast<float>(length)) : 0.0f;
}

std::size_t Connection::Receive(char* bytes, std::size_t size, std::size_t count, void* self) {
  Connection& connection = *static_cast<Connection*>(self);
  std::string& body = connection.response_.body;
  if (body.size() + size * count > connection.largestReply_) return 0;
  body.append(bytes, size * count);
  return size * count;
}

bool Connection::AddHeaders(const Fields& headers) {
  for (const auto& [name, value] : headers) {
    // "Name;" is how the library spells a header with no value.
    const std::string line = value.empty() ? name + ";" : fmt::format("{}: {}", name, value);
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    headers_ = curl_slist_append(headers_, line.c_str());
  }
  curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
  return true;
}

void Connection::Finish(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  response_.status = static_cast<int>(status);
  finished_ = true;
  if (result != CURLE_OK) {
    // The library's detailed messages may quote the address, and with it a token.
    response_.error =
        result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
    response_.body.clear();
  }
}

}  // namespace engine::http
