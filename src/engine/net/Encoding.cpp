/*
 * Turns text and bytes into the forms that web requests need: percent and form encoding, query
 * strings, SHA-1 digests, hex and Base64. The functions keep no state; the form and query encoders
 * build on PercentEncode.
 */
#include "engine/net/Encoding.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include "engine/core/Strings.h"

namespace engine::encoding {
namespace {

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      // The cast keeps a negative char from being formatted as a negative number: the byte E9
      // becomes "%E9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string FormEncode(std::string_view text) {
  // Replacing afterwards is unambiguous, since a "%" in the text is "%25" by now and a "+" is
  // "%2B". So "a b+c" becomes "a+b%2Bc".
  return strings::Replace(PercentEncode(text), "%20", "+");
}

std::string Query(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string query;
  for (const auto& [name, value] : fields) {
    if (!query.empty()) query += '&';
    query += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return query;
}

std::string Sha1(std::string_view bytes) {
  std::string digest(SHA_DIGEST_LENGTH, '\0');
  SHA1(Bytes(bytes), bytes.size(), Buffer(digest));
  return digest;
}

std::string Hex(std::string_view bytes) {
  std::string digits;
  for (const char byte : bytes) digits += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return digits;
}

std::string Base64(std::string_view bytes) {
  // Four characters for every three bytes begun, and one for the zero that the library writes at
  // the end. Four bytes need 8 + 1; the resize then drops the zero.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  text = strings::Trim(text);
  std::string bytes(text.size(), '\0');
  // Counts three bytes for every four characters: "TQ==" gives 3, and the two padding signs bring
  // it down to 1. Malformed text gives a negative size.
  const int size = EVP_DecodeBlock(Buffer(bytes), Bytes(text), static_cast<int>(text.size()));
  if (size < 0) return std::nullopt;
  // The library decodes the padding too, as zeros.
  bytes.resize(size - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));
  return bytes;
}

}  // namespace engine::encoding
