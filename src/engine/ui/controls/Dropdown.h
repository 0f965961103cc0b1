#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Sprite.h"

namespace engine {

class Text;

/// One choice from a list that opens on a tap. The list's rows are named "Option 0" and so on.
class Dropdown final : public Control {
 public:
  /// Shows the choice, and lends its style to the rows.
  Handle<Text> caption;
  Sprite listSprite;
  Color listColor = colors::kBlack;
  Color chosenColor = colors::kYellow;
  float rowHeight = 56.0f;
  /// Only when the player picks another entry; never for a value set in code.
  Event<int> onChange;

  const std::vector<std::string>& options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int value() const { return value_; }
  /// Clamped to the entries; 0 when there are none.
  void SetValue(int value);
  bool open() const { return static_cast<bool>(list_); }

 private:
  void OnClick() override;
  void OnDisable() override { Close(); }
  void AddRows(Object& content);
  void Choose(int index);
  void Close();

  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Object> list_;
};

}  // namespace engine
