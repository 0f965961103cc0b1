/*
 * Carries web requests from the call that makes them to the reply, a frame at a time. Begin puts a
 * shared state into the underWay list; Update moves the connections along and passes finished ones
 * to Deliver, which posts the reply to the application. Only that posted callback fills in the
 * response and sets done. The list, a Transfer and the posted callback share ownership of the
 * state, so each may go first.
 */
#include "engine/net/Http.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Strings.h"
#include "engine/net/Connection.h"
#include "engine/net/Encoding.h"

namespace engine::http {

struct Transfer::State {
  Request request;
  std::function<void(const Response&)> callback;
  // Null when a responder was set at the start, and again once the reply is delivered.
  std::unique_ptr<Connection> connection;
  Response response;
  // Set when the owning Transfer goes; the next Update drops the request.
  bool abandoned = false;
  bool done = false;
};

namespace {

using SharedState = std::shared_ptr<Transfer::State>;

constexpr int kFirstErrorStatus = 400;

std::vector<SharedState> underWay;
std::function<Response(const Request&)> responder;

// Header names are compared without regard to case, so a caller's "content-type" also keeps the
// default out.
Request Post(std::string url, std::string body, Fields headers, const char* contentType) {
  const bool typed = std::any_of(headers.begin(), headers.end(), [](const auto& header) {
    return strings::ToLower(header.first) == "content-type";
  });
  if (!typed) headers.emplace_back("Content-Type", contentType);
  return {std::move(url), std::move(headers), "POST", std::move(body)};
}

SharedState Begin(Request request, std::function<void(const Response&)> callback) {
  auto state =
      std::make_shared<Transfer::State>(Transfer::State{std::move(request), std::move(callback)});
  // The connection gets its own copy, which redirects may change; the one in the state stays for
  // the responder.
  if (!responder) state->connection = std::make_unique<Connection>(state->request);
  underWay.push_back(state);
  return state;
}

void Deliver(const SharedState& state, Response response) {
  // A transport error keeps its own text. An error status such as 404 becomes "HTTP status 404",
  // and the body stays for the caller to read.
  if (response.ok() && response.status >= kFirstErrorStatus) {
    response.error = fmt::format("HTTP status {}", response.status);
  }
  state->connection.reset();
  app::Post([state, response = std::move(response)]() mutable {
    state->response = std::move(response);
    state->done = true;
    if (state->callback) state->callback(state->response);
  });
}

}  // namespace

Request Get(std::string url, Fields headers) { return {std::move(url), std::move(headers)}; }

Request PostJson(std::string url, std::string json, Fields headers) {
  return Post(std::move(url), std::move(json), std::move(headers), "application/json");
}

Request PostForm(std::string url, const Fields& form, Fields headers) {
  return Post(std::move(url), encoding::Query(form), std::move(headers),
              "application/x-www-form-urlencoded");
}

std::string Quote(std::string_view body) {
  std::string quoted;
  // The limit counts the body's characters before escaping, so the quoted text can be longer: a
  // tab alone becomes the four characters "\x09".
  for (const char c : body.substr(0, kQuotedReply)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      quoted += "\\\\";
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (byte < ' ' || byte > '~') {
      quoted += fmt::format("\\x{:02x}", byte);
    } else {
      quoted += c;
    }
  }
  if (body.size() > kQuotedReply) quoted += fmt::format("... ({} bytes)", body.size());
  return quoted;
}

void Send(Request request, std::function<void(const Response&)> done) {
  Begin(std::move(request), std::move(done));
}

Transfer::Transfer(Request request) : state_(Begin(std::move(request), {})) {}

Transfer::~Transfer() { state_->abandoned = true; }

bool Transfer::done() const { return state_->done; }

float Transfer::progress() const {
  if (state_->connection) return state_->connection->progress();
  return state_->done ? 1.0f : 0.0f;
}

const Response& Transfer::response() const { return state_->response; }

// The routine reads this Transfer on every frame, so the Transfer must outlive it.
Routine Transfer::Finished() const {
  while (!done()) co_await NextFrame();
}

void Update() {
  std::erase_if(underWay, [](const SharedState& state) { return state->abandoned; });
  if (underWay.empty()) return;
  // With a responder alone at work, the network library is never even set up.
  if (std::any_of(underWay.begin(), underWay.end(),
                  [](auto& s) { return s->connection != nullptr; })) {
    Connection::Pump();
  }
  // The list is emptied first because a responder may itself send a request, which would grow the
  // list during the loop. Unfinished requests go back in.
  for (const SharedState& state : std::exchange(underWay, {})) {
    if (!state->connection) {
      // The error is for a request begun under a responder that has been removed since.
      Deliver(state, responder ? responder(state->request) : Response{.error = "No responder"});
    } else if (state->connection->finished()) {
      Deliver(state, state->connection->TakeResponse());
    } else {
      underWay.push_back(state);
    }
  }
}

void Shutdown() {
  // A Transfer may still hold the state, so clearing the list alone might leave its connection
  // open.
  for (const SharedState& state : underWay) state->connection.reset();
  underWay.clear();
}

void SetResponder(std::function<Response(const Request&)> answer) { responder = std::move(answer); }

}  // namespace engine::http
