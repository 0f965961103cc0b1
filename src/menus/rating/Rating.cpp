/*
 * Hands store pages and feedback mails to the device as addresses to open, choosing the page by
 * platform and building the mail from the device's facts.
 */
#include "menus/rating/Rating.h"

#include "engine/core/Strings.h"
#include "engine/net/Encoding.h"
#include "engine/platform/Device.h"
#include "foundation/GameState.h"

namespace game::rating {

void OpenForPlatform(std::string_view android, std::string_view ios, std::string_view other) {
  switch (engine::device::CurrentPlatform()) {
    case engine::device::Platform::Android:
      return engine::device::OpenUrl(android);
    case engine::device::Platform::Ios:
      return engine::device::OpenUrl(ios);
    case engine::device::Platform::Desktop:
      return engine::device::OpenUrl(other);
  }
}

// Form encoding turns a space into "+", which mail programs may show as a plus. A real plus is
// already "%2B" by then, so only spaces are replaced: "a b+c" becomes "a%20b%2Bc".
std::string EscapeForMail(std::string_view text) {
  return engine::strings::Replace(engine::encoding::FormEncode(text), "+", "%20");
}

// `appLines` follow the notice directly, so they need a leading line break of their own; when
// empty they leave no gap.
void SendFeedback(std::string_view appLines) {
  const engine::device::Facts& facts = engine::device::Describe();
  const std::string body = fmt::format(
      "\n\n\n\n________\n\nPlease Do Not Modify This{}\n\nModel: {}\n\nOS: {}\n\n________",
      appLines, facts.model, facts.operatingSystem);
  // Subject and body are escaped before they are joined, so that only the "?" and "&" written here
  // separate fields.
  engine::device::OpenUrl(fmt::format("mailto:{}?subject={}&body={}",
                                      GameState::GetInstance().supportEmail,
                                      EscapeForMail("FEEDBACK/SUGGESTION"), EscapeForMail(body)));
}

}  // namespace game::rating
