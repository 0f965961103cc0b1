#pragma once

#include <string>
#include <string_view>

/// The token that signs every tournament request. The service checks it exactly as made here, odd
/// as the nonce and the digest are.
namespace game::WSSE {

/// The time in UTC.
std::string MakeCreated();
/// Not random: it is the local time of day.
std::string MakeNonceForPasswordDigest();
std::string BuildPassDigest(std::string_view nonce, std::string_view created,
                            std::string_view password);

/// The value of the "X-WSSE" header.
std::string MakeToken(std::string_view userName, std::string_view password);

}  // namespace game::WSSE
