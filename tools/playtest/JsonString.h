#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Json.h"

namespace playtest {

/// A text as a JSON string, in its quotes, for the lines of JSON that the commands print.
inline std::string JsonString(std::string_view text) {
  return engine::json::Write(engine::Value(text));
}

}  // namespace playtest
