#pragma once

#include "foundation/Common.h"

namespace engine {
class Text;
}

namespace game {

/// One entry of the language menu.
class Language final : public Component {
 public:
  /// Despite the names, the current language shows unselectedImage and the others selectedImage.
  Handle<Object> unselectedImage;
  Handle<Object> selectedImage;
  Handle<Text> LanguageName;  ///< Holds the language's column name.
};

/// Marks the current language among the entries below it.
class ChangeLanguage final : public Component {
 public:
  void UpdateLanguage();

 private:
  void Start() override { UpdateLanguage(); }
};

/// Writes the current language's name into the label on its object.
class Setlanguangetext final : public Component {
 public:
  void Onlocalize();
};

/// Switches to the device's language on waking, whatever the player chose before. So it belongs
/// under the first run's language chooser, and nowhere else.
class DefaultLanguageSelector final : public Component {
 private:
  void Awake() override;
};

}  // namespace game
