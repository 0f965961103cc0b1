#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine::ui {

/// A line's characters, without the spaces at which it was broken.
struct LineSpan {
  int begin = 0;
  int end = 0;
  float width = 0.0f;
  bool splitsWord = false;
};

/// Breaks one paragraph at spaces, after hyphens and between ideographs; inside a word only when
/// that is wider than a line. `advances` holds each character's width.
std::vector<LineSpan> BreakLines(std::u32string_view text, std::span<const float> advances,
                                 float width);

}  // namespace engine::ui
