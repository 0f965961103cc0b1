/*
 * Fills each line greedily until a character no longer fits, and then goes back to the last place
 * where MayBreakBetween allows a break. If the line has none, the word is cut and the line marked,
 * which TextBlock::Wrap takes as a reason to shrink the text.
 */
#include "engine/ui/text/LineBreaks.h"

#include <numeric>

namespace engine::ui {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"、。，．：；！？）」』】・ー…ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;!?)%";
constexpr std::u32string_view kNeverLast = U"（「『【(";

bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // The break comes before the space, which BreakLines then skips at the start of the next line.
  if (after == ' ') return true;
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  if (kNeverLast.find(before) != std::u32string_view::npos) return false;
  // A hyphen before a digit allows no break, so "3-4" stays whole.
  const bool hyphen = before == '-' && (after < '0' || after > '9');
  return hyphen || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

std::vector<LineSpan> BreakLines(std::u32string_view text, std::span<const float> advances,
                                 float width) {
  const int length = static_cast<int>(text.size());
  std::vector<LineSpan> lines;
  int begin = 0;
  // The body runs once even for an empty text, so a blank paragraph still takes up a line.
  do {
    int end = begin;
    int lastBreak = begin;
    for (float used = 0.0f; end < length; ++end) {
      if (end > begin && MayBreakBetween(text[end - 1], text[end])) lastBreak = end;
      used += advances[end];
      // A line takes at least one character, however narrow it is, or the loop would not advance.
      // Characters without width stay with the one before them.
      if (used > width && end > begin && advances[end] > 0.0f) break;
    }
    const bool splitsWord = end < length && lastBreak == begin;
    if (end < length && !splitsWord) end = lastBreak;
    // Summed afresh, because the loop also counted characters beyond the break.
    const float used = std::accumulate(advances.begin() + begin, advances.begin() + end, 0.0f);
    lines.push_back({begin, end, used, splitsWord});
    begin = end;
    while (begin < length && text[begin] == ' ') ++begin;
  } while (begin < length);
  return lines;
}

}  // namespace engine::ui
