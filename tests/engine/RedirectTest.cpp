// Where a request's own headers and body may go after a redirect, and how long a reply may be,
// against real servers on two loopback ports, one of them encrypted.
#include <fmt/core.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/resource.h>

#include <mutex>
#include <thread>

#include "engine/net/Http.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr std::size_t kChunk = std::size_t{1} << 20;

/// What one server was sent: request lines and their headers, lower-cased names.
struct Seen {
  std::string line;
  httplib::Headers headers;
  std::string body;
};

/// A self-signed certificate for 127.0.0.1 and its key, as PEM files in `folder`.
void MakeCertificate(const std::string& folder) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  for (const auto& [id, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
  }
  X509_sign(certificate, key, EVP_sha256());
  FILE* out = std::fopen((folder + "/certificate.pem").c_str(), "w");
  PEM_write_X509(out, certificate);
  std::fclose(out);
  out = std::fopen((folder + "/key.pem").c_str(), "w");
  PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(out);
  X509_free(certificate);
  EVP_PKEY_free(key);
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class RedirectTest : public EngineTest {
 public:
  ~RedirectTest() override {
    http::TrustOnly({});
    for (auto& [server, thread] : running_) {
      server->stop();
      thread.join();
    }
  }

 protected:
  RedirectTest() {
    http::SetResponder({});
    MakeCertificate(dataFolder());
    http::TrustOnly(dataFolder() + "/certificate.pem");
    secure_ = std::make_unique<httplib::SSLServer>((dataFolder() + "/certificate.pem").c_str(),
                                                   (dataFolder() + "/key.pem").c_str());
    home = Start(home_, "http");
    away = Start(away_, "http");
    secure = Start(*secure_, "https");
  }

  /// Every path answers what it was sent, and "/go?to=ADDRESS&status=N" leads there.
  std::string Start(httplib::Server& server, std::string_view scheme) {
    const auto answer = [this](const httplib::Request& in, httplib::Response& out) {
      {
        const std::lock_guard lock(mutex_);
        seen_.push_back({in.method + " " + in.path, in.headers, in.body});
      }
      if (in.path == "/go") {
        out.status = std::stoi(in.get_param_value("status"));
        out.set_header("Location", in.get_param_value("to"));
        return;
      }
      out.set_content(in.method + " " + in.get_header_value("X-WSSE") + " " + in.body,
                      "text/plain");
    };
    server.Get("/endless", [](const httplib::Request&, httplib::Response& out) {
      // A bounded stream, far longer than the client takes.
      out.set_chunked_content_provider("text/plain", [](std::size_t sent, httplib::DataSink& sink) {
        if (sent >= 4 * http::kLargestReply) {
          sink.done();
          return true;
        }
        const std::string chunk(kChunk, 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    server.Get("/declared", [](const httplib::Request&, httplib::Response& out) {
      out.set_content_provider(
          http::kLargestReply + 1, "text/plain",
          [](std::size_t /*offset*/, std::size_t length, httplib::DataSink& sink) {
            const std::string chunk(std::min(length, kChunk), 'x');
            return sink.write(chunk.data(), chunk.size());
          });
    });
    // Registered last, since the first pattern that matches serves.
    server.Get(".*", answer).Post(".*", answer);
    // An open connection would keep the server from stopping.
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    running_.emplace_back(&server, std::thread([&server] { server.listen_after_bind(); }));
    while (!server.is_running()) std::this_thread::yield();
    return fmt::format("{}://127.0.0.1:{}", scheme, port);
  }

  static std::string Go(const std::string& from, const std::string& to, int status) {
    return fmt::format("{}/go?status={}&to={}", from, status, to);
  }

  http::Response Fetch(http::Request request) {
    request.headers.emplace_back("X-WSSE", "UsernameToken Username=\"me\"");
    request.headers.emplace_back("x-hw-user-id", "\"device\"");
    request.headers.emplace_back("Connection", "close");
    std::optional<http::Response> reply;
    http::Send(std::move(request), [&](const http::Response& response) { reply = response; });
    while (!reply) Step();
    return *reply;
  }

  std::vector<Seen> Received(std::string_view path) {
    const std::lock_guard lock(mutex_);
    std::vector<Seen> matching;
    for (const Seen& seen : seen_) {
      if (seen.line.ends_with(path)) matching.push_back(seen);
    }
    return matching;
  }

  std::string home;
  std::string away;
  std::string secure;

 private:
  httplib::Server home_;
  httplib::Server away_;
  std::unique_ptr<httplib::SSLServer> secure_;
  std::vector<std::pair<httplib::Server*, std::thread>> running_;
  std::mutex mutex_;
  std::vector<Seen> seen_;
};

TEST_F(RedirectTest, ARedirectToTheSameServerKeepsTheRequestsHeaders) {
  for (const int status : {301, 302, 303, 307, 308}) {
    EXPECT_EQ(Fetch(http::Get(Go(home, home + "/same", status))).body,
              R"(GET UsernameToken Username="me" )")
        << status;
  }
  // Only the two that say so repeat a POST with its body; the others ask for the new address.
  EXPECT_EQ(Fetch(http::PostJson(Go(home, home + "/same", 307), R"({"token":"t"})")).body,
            R"(POST UsernameToken Username="me" {"token":"t"})");
  EXPECT_EQ(Fetch(http::PostJson(Go(home, home + "/same", 302), R"({"token":"t"})")).body,
            R"(GET UsernameToken Username="me" )");
  EXPECT_EQ(Fetch(http::Get(Go(secure, secure + "/same", 302))).body,
            R"(GET UsernameToken Username="me" )");
}

TEST_F(RedirectTest, ARedirectToAnotherServerGoesWithoutTheRequestsHeadersOrBody) {
  for (const int status : {301, 302, 303, 307, 308}) {
    EXPECT_EQ(Fetch(http::Get(Go(home, away + "/bare", status))).body, "GET  ") << status;
  }
  // Another port of the same host is another server.
  EXPECT_EQ(Fetch(http::PostJson(Go(home, away + "/bare", 302), R"({"token":"t"})")).body, "GET  ");
  EXPECT_EQ(Fetch(http::Get(Go(home, secure + "/bare", 302))).body, "GET  ");
  for (const Seen& seen : Received("/bare")) {
    EXPECT_FALSE(seen.headers.count("X-WSSE"));
    EXPECT_FALSE(seen.headers.count("x-hw-user-id"));
    EXPECT_EQ(seen.body, "");
  }
  EXPECT_EQ(Received("/bare").size(), 7u);
}

TEST_F(RedirectTest, ARedirectThatWouldCarryTheBodyElsewhereOrLeaveEncryptionFails) {
  for (const http::Request& request :
       {http::PostJson(Go(home, away + "/never", 307), R"({"token":"t"})"),
        http::PostJson(Go(home, away + "/never", 308), R"({"token":"t"})"),
        http::Get(Go(secure, away + "/never", 302)), http::Get(Go(secure, home + "/never", 307)),
        http::Get(Go(home, "file:///etc/hosts", 302)),
        http::Get(Go(home, Go(home, Go(secure, home + "/never", 302), 302), 302))}) {
    const http::Response response = Fetch(request);
    EXPECT_FALSE(response.ok()) << request.url;
    EXPECT_EQ(response.body, "") << request.url;
  }
  EXPECT_TRUE(Received("/never").empty());
}

TEST_F(RedirectTest, TheTestServersCertificateIsTrustedOnlyWhileTheTestSaysSo) {
  EXPECT_EQ(Fetch(http::Get(secure + "/plain")).body, R"(GET UsernameToken Username="me" )");
  http::TrustOnly({});
  const http::Response refused = Fetch(http::Get(secure + "/plain"));
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.body, "");
  // Refused in the handshake, before the request was sent.
  EXPECT_EQ(Received("/plain").size(), 1u);
}

TEST_F(RedirectTest, AReplyLongerThanTheLimitFailsWithoutBeingKept) {
  [[maybe_unused]] const long before = PeakKilobytes();
  for (const char* path : {"/endless", "/declared"}) {
    const http::Response response = Fetch(http::Get(home + path));
    EXPECT_EQ(response.error, "The reply is too large") << path;
    EXPECT_EQ(response.body, "") << path;
  }
  // The endless reply sends four times the limit: only about the limit may have been held. The
  // address sanitizer keeps freed memory aside to catch its later use, so there the peak also
  // holds every buffer that the growing reply left behind, and says nothing of this.
#ifndef __SANITIZE_ADDRESS__
  EXPECT_LT((PeakKilobytes() - before) * 1024, static_cast<long>(2 * http::kLargestReply));
#endif

  http::Request small = http::Get(home + "/endless");
  small.largestReply = 3 * kChunk;
  EXPECT_FALSE(Fetch(small).ok());
  EXPECT_EQ(Fetch(http::Get(home + "/plain")).body, "GET UsernameToken Username=\"me\" ");
}

}  // namespace
}  // namespace engine
