/*
 * Holds the text and applies typed characters to it, while Show brings the label, placeholder and
 * focus mark in line after each change of text or focus.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Strings.h"
#include "engine/ui/text/Text.h"

namespace engine {

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  Show();
}

void InputField::SetFocused(bool focused) {
  focused_ = focused;
  Show();
  // Handlers get a copy, so one that sets the text does not change what the others receive.
  if (!focused) onEndEdit.Raise(std::string(text_));
}

void InputField::Enter(std::string_view typed) {
  if (typed.empty()) return;
  // Works on whole characters, so a backspace removes one of them and not a single byte.
  std::u32string characters = strings::Decode(text_);
  for (const char32_t c : strings::Decode(typed)) {
    const bool accepted = accepts == Accepts::Digits ? c >= '0' && c <= '9' : c >= ' ';
    // Worked out anew for each character: with a limit of 3, "abc" followed by a backspace and "d"
    // becomes "abd".
    const bool full = characterLimit > 0 && std::ssize(characters) >= characterLimit;
    if (c == '\b' && !characters.empty()) characters.pop_back();
    if (accepted && !full) characters.push_back(c);
  }
  const std::string edited = strings::Encode(characters);
  if (edited == text_) return;
  SetText(edited);
  onChange.Raise(edited);
}

void InputField::Show() {
  if (label) {
    label->text = text_;
    label->showsCaret = focused_;
  }
  if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
  if (focusMark) focusMark->SetActive(focused_);
}

}  // namespace engine
