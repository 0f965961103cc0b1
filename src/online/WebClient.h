#pragma once

#include "engine/net/Http.h"
#include "foundation/Common.h"
#include "foundation/SharedState.h"

namespace game {

/// No service of ours answers with more. A longer reply fails rather than stalling a frame.
inline constexpr std::size_t kLargestReply = 1 << 20;

/// Tells the replies to a screen's latest request from those that it has replaced. 0 is none.
using RequestId = int;

/// The base of the clients that outlive scenes and report through pairs of static events.
class WebClient : public Component {
 public:
  /// Whether the event being raised belongs to that request.
  static bool Answering(RequestId request) { return request != 0 && request == answering_; }

 protected:
  struct Call {
    http::Request request;
    Event<std::string>& complete;  ///< With the reply's body.
    Event<std::string>& failed;    ///< With the error text.
    /// Console lines begin with these, unless they are empty.
    std::string successLine;
    std::string failureLine;
  };

  RequestId Send(Call call);

  template <class Client>
  static Client& FindOrMake(Handle<Client>& instance, std::string name) {
    if (instance) return *instance;
    Object& holder = scene::Create(std::move(name));
    holder.KeepAcrossScenes();
    return *(instance = holder.Add<Client>());
  }

 private:
  friend void sharedState::ResetOnline();

  Routine Exchange(Call call, RequestId id);

  static inline RequestId latest_ = 0;
  static inline RequestId answering_ = 0;
};

}  // namespace game
