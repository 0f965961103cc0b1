#include "online/tournament/WSSE.h"

#include <fmt/core.h>

#include "engine/core/Calendar.h"
#include "engine/core/Strings.h"
#include "engine/net/Encoding.h"

namespace game::WSSE {
namespace {

using namespace engine;

/// A message with the padding that SHA-1 itself would give it.
std::string Padded(std::string message) {
  constexpr std::size_t kBlock = 64;
  constexpr std::size_t kLengthBytes = 8;
  const std::uint64_t bits = 8 * message.size();
  message += '\x80';
  while (message.size() % kBlock != kBlock - kLengthBytes) message += '\0';
  for (int shift = 56; shift >= 0; shift -= 8) message += static_cast<char>(bits >> shift);
  return message;
}

}  // namespace

std::string MakeCreated() {
  const DateTime now = calendar::UtcNow();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", now.year, now.month, now.day, now.hour,
                     now.minute, now.second);
}

std::string MakeNonceForPasswordDigest() {
  const DateTime now = calendar::LocalNow();
  return encoding::Base64(
      fmt::format("{:02}:{:02}:{:02}Z000001", now.hour, now.minute, now.second));
}

std::string BuildPassDigest(std::string_view nonce, std::string_view created,
                            std::string_view password) {
  const std::string stamp = encoding::FromBase64(nonce).value_or("").append(created);
  const std::string message = (Padded(stamp) + stamp).append(password);
  return strings::ToLower(encoding::Base64(encoding::Sha1(message)));
}

std::string MakeToken(std::string_view userName, std::string_view password) {
  const std::string created = MakeCreated();
  const std::string nonce = MakeNonceForPasswordDigest();
  return fmt::format(R"(UsernameToken Username="{}",PasswordDigest="{}",Nonce="{}",Created="{}")",
                     userName, BuildPassDigest(nonce, created, password), nonce, created);
}

}  // namespace game::WSSE
