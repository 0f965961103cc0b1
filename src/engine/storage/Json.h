#pragma once

#include "engine/storage/Value.h"

namespace engine::json {

/// Nothing when the text is not JSON, or is nested absurdly deep.
std::optional<Value> Parse(std::string_view text);
/// Compact and pure ASCII: other characters become lower-case \u escapes.
std::string Write(const Value& value);

}  // namespace engine::json
