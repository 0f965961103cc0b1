/*
 * Drives the HTTP client against a real server, and checks the text encodings and the filter on
 * opened addresses without one. The HttpTest fixture serves from a thread of its own, while Fetch
 * steps the engine on the test's thread until the reply has come. The NetworkTest cases put a
 * responder or an opener of their own in place and look at what reached it.
 */
#include <httplib.h>

#include <thread>

#include "engine/core/Time.h"
#include "engine/net/Encoding.h"
#include "engine/net/Http.h"
#include "engine/platform/Device.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Talks to a real server on the loopback interface.
class HttpTest : public EngineTest {
 public:
  // Stopping makes the listening call return, so the join can finish; a thread still joinable when
  // destroyed would end the process.
  ~HttpTest() override {
    server_.stop();
    thread_.join();
  }

 protected:
  HttpTest() {
    using httplib::Request, httplib::Response;
    server_.Post("/echo", [](const Request& in, Response& out) {
      out.set_content(in.get_header_value("X-Key") + " " + in.get_param_value("name"),
                      "text/plain");
    });
    server_.Get("/long", [](const Request&, Response& out) {
      out.set_content(std::string(100000, 'x'), "text/plain");
    });
    server_.Get("/to-file",
                [](const Request&, Response& out) { out.set_redirect("file:///etc/hosts"); });
    // The port is bound here, before the thread starts, so the address is known and no fixed port
    // can clash.
    base = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  http::Response Fetch(http::Request request) {
    request.headers.emplace_back("Connection", "close");
    std::optional<http::Response> reply;
    // The handler writes to a local by reference, so Fetch must not return before it has run. The
    // loop below sees to that.
    http::Send(std::move(request), [&](const http::Response& response) { reply = response; });
    EXPECT_FALSE(reply) << "answered inside the call";
    while (!reply) Step();
    return *reply;
  }

  std::string base;

 private:
  httplib::Server server_;
  std::thread thread_;
};

TEST_F(HttpTest, RepliesArriveWhileTheGameIsPaused) {
  // With game time at a standstill, replies must still come through Step.
  time::SetScale(0.0f);
  EXPECT_EQ(Fetch(http::PostForm(base + "/echo", {{"name", "a&b é"}}, {{"X-Key", "k"}})).body,
            "k a&b é");
  EXPECT_EQ(Fetch(http::Get(base + "/long")).body, std::string(100000, 'x'));
}

TEST_F(HttpTest, FailuresHaveAnErrorThatKeepsTheAddressSecret) {
  http::Request tooLong = http::Get(base + "/long?secret");
  // The path answers 100000 bytes, so a limit of 1000 is passed long before the end.
  tooLong.largestReply = 1000;
  for (const http::Request& request :
       {http::Get(base + "/missing?secret"), http::Get(""), http::Get("/api?secret"),
        http::Get("file:///etc/hosts"), http::Get(base + "/to-file"), tooLong,
        http::Get("http://127.0.0.1:1/secret"), http::Get(base + "/long", {{"A", "b\r\nC: d"}})}) {
    const http::Response response = Fetch(request);
    EXPECT_FALSE(response.ok()) << request.url;
    EXPECT_EQ(response.error.find("secret"), std::string::npos);
  }
}

using NetworkTest = EngineTest;

TEST_F(NetworkTest, ADroppedTransferIsNeverSent) {
  std::vector<std::string> sent;
  http::SetResponder([&](const http::Request& request) {
    sent.push_back(request.url);
    return http::Response{200, "hello"};
  });
  const http::Transfer kept(http::Get("http://kept"));
  { const http::Transfer dropped(http::Get("http://dropped")); }
  // Building a transfer only queues it: nothing is answered until the next Step, which is why the
  // one destroyed above never reaches the responder.
  EXPECT_FALSE(kept.done());
  Step();
  EXPECT_EQ(kept.response().body, "hello");
  EXPECT_EQ(sent, std::vector<std::string>{"http://kept"});
}

TEST_F(NetworkTest, EncodingsMatchTheirStandards) {
  EXPECT_EQ(encoding::Hex(encoding::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // The é is two bytes in UTF-8, C3 and A9, and each is escaped by itself.
  EXPECT_EQ(encoding::PercentEncode("a b+~é*"), "a%20b%2B~%C3%A9%2A");
  // A form writes a space as a plus, so a real plus must become %2B, and the percent sign of a
  // literal %20 becomes %25.
  EXPECT_EQ(encoding::FormEncode("a b+%20"), "a+b%2B%2520");
  for (const auto& [bytes, text] :
       http::Fields{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(encoding::Base64(bytes), text);
    EXPECT_EQ(encoding::FromBase64(text), bytes);
  }
  EXPECT_FALSE(encoding::FromBase64("a*=="));
}

TEST_F(NetworkTest, OnlyWebMailAndStoreAddressesAreOpened) {
  std::vector<std::string> opened;
  device::SetUrlOpener([&](std::string_view url) { opened.emplace_back(url); });
  for (const char* url :
       {"", "--help", "/bin/sh", "file:///etc/hosts", "https://a.example", "mailto:a"}) {
    device::OpenUrl(url);
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"https://a.example", "mailto:a"}));
}

}  // namespace
}  // namespace engine
