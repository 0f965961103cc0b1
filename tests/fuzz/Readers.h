#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

/// The readers that take bytes from outside the game, each fed one input and its result checked
/// for the promises that its callers rely on. A broken promise throws Broken; a refusal is a
/// normal outcome.
namespace fuzz {

enum class Outcome { Read, Refused };

struct Broken : std::logic_error {
  using std::logic_error::logic_error;
};

struct Reader {
  /// Also the name of the folders of its seeds and its cases.
  std::string_view name;
  Outcome (*feed)(std::string_view input);
};

std::span<const Reader> Readers();

}  // namespace fuzz
