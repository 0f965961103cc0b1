/*
 * Parses numbers, cuts and replaces text, and converts between UTF-8 and code points.
 * TakeCharacter reads one character and moves the view past it; Decode repeats this to the end,
 * and changing case and counting build on Decode. The functions share no state but the locale that
 * MapCharacters makes once.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>

namespace engine::strings {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a minus but no plus. "+5" becomes "5", while "+-5" is left whole and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // The number must reach the end of the text, so "12px" is refused, as are empty text and values
  // out of range.
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

std::string MapCharacters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  // Where the system has no "C.UTF-8" locale, the plain "C" rules take over.
  static const locale_t rules = unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
  std::u32string characters = Decode(text);
  // One character gives one character, so a letter whose other case needs two cannot be expanded.
  for (char32_t& character : characters) character = map(character, rules);
  return Encode(characters);
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // These bytes cannot begin a sequence: they are continuations, leads of overlong forms, or leads
  // of values past U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;

  const int following = lead < 0xE0 ? 1 : (lead < 0xF0 ? 2 : 3);
  // Keeps the lead's payload bits: 5, 4 or 3 of them. For the bytes C3 A9, 0xC3 leaves 3, and 3 <<
  // 6 | 0x29 gives U+00E9.
  char32_t character = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that does not fit stays in the text and is read next: E2 41 gives U+FFFD and then
    // "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // Refuses values written longer than needed, such as E0 80 80 for 0, as well as surrogates and
  // values past the Unicode range.
  return character < kSmallest[following] || character > 0x10FFFF || surrogate ? kReplacement
                                                                               : character;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const std::optional<float> value = Parse<float>(text);
  // from_chars also reads "inf" and "nan".
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view FromBool(bool value) { return value ? "True" : "False"; }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const std::size_t end = text.find(separator);
    // "a,,b" gives three pieces, and an empty text gives one empty piece.
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever, so the text then comes back unchanged. Replaced text is
  // not searched again: "aaa" with "aa" to "a" gives "aa".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return MapCharacters(text, towlower_l); }
std::string ToUpper(std::string_view text) { return MapCharacters(text, towupper_l); }

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t c : characters) {
    const int following = c < 0x80 ? 0 : (c < 0x800 ? 1 : (c < 0x10000 ? 2 : 3));
    // For U+20AC two bytes follow, so the lead is 0xE0 | 2, and the loop adds 82 and AC.
    text += static_cast<char>(kLeads[following] | c >> (6 * following));
    for (int i = following - 1; i >= 0; --i) {
      text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
    }
  }
  return text;
}

int CharacterCount(std::string_view text) { return static_cast<int>(Decode(text).size()); }

std::string Left(std::string_view text, int count) {
  std::string_view rest = text;
  for (int i = 0; i < count && !rest.empty(); ++i) TakeCharacter(rest);
  // Cuts the original bytes, so damaged sequences inside the part kept are not rewritten.
  return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace engine::strings
