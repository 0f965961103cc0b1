#include "engine/net/Connection.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/math/Math.h"

namespace engine::http {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr int kMostRedirects = 8;
/// A server that says nothing for this long counts as gone.
constexpr long kSilenceSeconds = 30;

constexpr long kMovedPermanently = 301;
constexpr long kFound = 302;
constexpr long kSeeOther = 303;
constexpr long kTemporaryRedirect = 307;
constexpr long kPermanentRedirect = 308;

std::string trustedCertificates;

CURLM* Multi() {
  static CURLM* const multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
  return multi;
}

/// Scheme, host and port: who a request is for.
struct Origin {
  std::string scheme;
  std::string host;
  std::string port;

  bool operator==(const Origin&) const = default;
};

std::optional<Origin> OriginOf(const std::string& url) {
  CURLU* parts = curl_url();
  const auto part = [parts](CURLUPart which, unsigned flags) -> std::optional<std::string> {
    char* text = nullptr;
    if (curl_url_get(parts, which, &text, flags) != CURLUE_OK) return std::nullopt;
    std::string copy = strings::ToLower(text);
    curl_free(text);
    return copy;
  };
  std::optional<Origin> origin;
  if (curl_url_set(parts, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    const auto scheme = part(CURLUPART_SCHEME, 0);
    const auto host = part(CURLUPART_HOST, 0);
    const auto port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (scheme && host && port) origin = Origin{*scheme, *host, *port};
  }
  curl_url_cleanup(parts);
  return origin;
}

bool IsRedirect(long status) {
  return status == kMovedPermanently || status == kFound || status == kSeeOther ||
         status == kTemporaryRedirect || status == kPermanentRedirect;
}

}  // namespace

Connection::Connection(Request request) : request_(std::move(request)) {
  handle_ = curl_easy_init();
  if (Start()) curl_multi_add_handle(Multi(), handle_);
}

Connection::~Connection() {
  curl_multi_remove_handle(Multi(), handle_);
  curl_easy_cleanup(handle_);
  curl_slist_free_all(headers_);
}

bool Connection::Start() {
  // Without a scheme the library would guess one, and take "/path" or "name" for a host.
  if (request_.url.find("://") == std::string::npos) {
    Finish(CURLE_URL_MALFORMAT);
    return false;
  }
  if (!AddHeaders(request_.headers)) {
    Finish(CURLE_BAD_FUNCTION_ARGUMENT);
    return false;
  }
  curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kProtocols);
  // Redirects are taken here, one at a time, so that each is checked before anything is sent on.
  curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(handle_, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
  curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, kSilenceSeconds);
  curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, kSilenceSeconds);
  // A reply that says it is too long is refused before its body comes.
  curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(request_.largestReply));
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  // Dropping a request must not wait for its name look-up.
  curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Connection::Receive);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
  if (!trustedCertificates.empty()) {
    // The library would also look in the system's folder of certificates.
    curl_easy_setopt(handle_, CURLOPT_CAINFO, trustedCertificates.c_str());
    curl_easy_setopt(handle_, CURLOPT_CAPATH, nullptr);
  }
  if (request_.method != "GET") {
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
    curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, request_.body.data());
    if (request_.method != "POST") {
      curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }
  }
  return true;
}

void Connection::Pump() {
  int count = 0;
  curl_multi_perform(Multi(), &count);
  while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
    Connection* connection = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &connection);
    connection->Settle(message->data.result);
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
  const std::size_t largest = connection.request_.largestReply;
  if (body.size() + size * count > largest) return 0;
  if (body.empty()) {
    // Taken at once, a body that tells its length never needs twice its size while it grows.
    curl_off_t length = 0;
    curl_easy_getinfo(connection.handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length > 0 && static_cast<std::size_t>(length) <= largest) {
      body.reserve(static_cast<std::size_t>(length));
    }
  }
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

// The request's own headers (a signature, a client's id, a user's id) and its body (a token) are
// meant for the server that it was sent to. A redirect to the same scheme, host and port takes
// them along; one elsewhere goes as a bare GET, and one that must repeat the body elsewhere, or
// that would leave an encrypted connection for a plain one, fails the request.
void Connection::Settle(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  const char* location = nullptr;
  curl_easy_getinfo(handle_, CURLINFO_REDIRECT_URL, &location);
  if (result != CURLE_OK || !IsRedirect(status) || !location) return Finish(result);
  if (++redirects_ > kMostRedirects) return Finish(CURLE_TOO_MANY_REDIRECTS);

  const std::optional<Origin> from = OriginOf(request_.url);
  const std::optional<Origin> to = OriginOf(location);
  if (!from || !to || (to->scheme != "http" && to->scheme != "https")) {
    return Finish(CURLE_UNSUPPORTED_PROTOCOL);
  }
  if (from->scheme == "https" && to->scheme == "http") {
    return End("The reply sends a secure request on to an insecure address");
  }
  const bool keepsMethod = status == kTemporaryRedirect || status == kPermanentRedirect;
  const bool elsewhere = *from != *to;
  if (elsewhere && keepsMethod && request_.method != "GET") {
    return End("The reply sends the request on to another server");
  }

  request_.url = location;
  if (!keepsMethod && request_.method != "GET") {
    request_.method = "GET";
    request_.body.clear();
  }
  if (elsewhere) request_.headers.clear();
  response_ = {};
  curl_multi_remove_handle(Multi(), handle_);
  curl_easy_reset(handle_);
  curl_slist_free_all(std::exchange(headers_, nullptr));
  if (Start()) curl_multi_add_handle(Multi(), handle_);
}

void Connection::Finish(CURLcode result) {
  if (result == CURLE_OK) return End();
  // The library's detailed messages may quote the address, and with it a token.
  End(result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED
          ? "The reply is too large"
          : curl_easy_strerror(result));
}

void Connection::End(std::string error) {
  long status = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  response_.status = static_cast<int>(status);
  finished_ = true;
  if (!error.empty()) {
    response_.error = std::move(error);
    response_.body = {};
  }
}

void TrustOnly(std::string certificates) { trustedCertificates = std::move(certificates); }

}  // namespace engine::http
