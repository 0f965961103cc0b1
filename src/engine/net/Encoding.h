#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::encoding {

/// RFC 3986: all but letters, digits and "-._~" becomes an upper-case %XX.
std::string PercentEncode(std::string_view text);
/// The same, but a blank becomes "+".
std::string FormEncode(std::string_view text);
/// "a=1&b=2", with names and values percent-encoded.
std::string Query(const std::vector<std::pair<std::string, std::string>>& fields);

/// The 20 bytes of the digest.
std::string Sha1(std::string_view bytes);
/// Lower-case.
std::string Hex(std::string_view bytes);
std::string Base64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace engine::encoding
