#pragma once

#include "foundation/Common.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

/// The tag of the toast that tells of grenades.
inline constexpr std::string_view kGrenadeToastTag = "GrenadeUp";

/// A short message that slides in. Its object carries an image and an animator with the boolean
/// "Picked", and has a text below it.
class PowerUpNotifier final : public Component {
 public:
  float notifyTimer = 2.0f;
  /// An objective's banner shows `images` with its message.
  bool isObjective = false;
  std::vector<Handle<Image>> images;
  /// A message is showing.
  bool isPicked = false;

  /// Shows a term, localized. One that is already showing makes way for it.
  void Picked(std::string_view notifyText);
  /// Shows a text as it is, at once.
  void ok(std::string notifyText);

  /// The toast with that tag; null when the HUD has none.
  static PowerUpNotifier* Find(std::string_view tag);
  /// Shows a term on the toast with that tag, if there is one.
  static void Notify(std::string_view tag, std::string_view term);

 private:
  void Update() override;
  Routine ShowNext(std::string text);
  void Show(bool shown, std::string text);

  float timer = 0.0f;
};

}  // namespace game
