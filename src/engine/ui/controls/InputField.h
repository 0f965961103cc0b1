#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/Control.h"

namespace engine {

class Text;

/// One line of text, typed while the field is selected. Return or a tap elsewhere ends the typing.
class InputField final : public Control {
 public:
  enum class Accepts { Anything, Digits };

  Handle<Text> label;
  /// Optional: one is shown while the field is empty and at rest, the other while it is typed in.
  Handle<Object> placeholder;
  Handle<Object> focusMark;
  int characterLimit = 0;  ///< Of what is typed; 0 for none.
  Accepts accepts = Accepts::Anything;
  /// Only for what the player types.
  Event<const std::string&> onChange;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool focused() const { return focused_; }

  /// For the interface's own frame step.
  void SetFocused(bool focused);
  void Enter(std::string_view typed);

 private:
  void Awake() override { Show(); }
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
