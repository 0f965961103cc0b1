#pragma once

#include "foundation/Common.h"

namespace engine {
class Image;
}

namespace game {

/// Fades a full-screen image of one colour in or out over a mission. Fades overlap; none is
/// cancelled by another.
class LevelLoadFade_New final : public Component {
 public:
  static inline Handle<LevelLoadFade_New> instance;

  Handle<Image> m_image;

  /// A fade-in uncovers the scene, and `fadeLength` is its speed: 0.25 lasts about 1.7 s.
  /// A fade-out covers it in `fadeLength` seconds. No scene is loaded.
  void FadeAndLoadLevel(Color color, float fadeLength, bool fadeIn);

 private:
  void Awake() override;
  Routine DoFadeIn(float speed);
  Routine DoFadeout(float seconds);
  void SetOpacity(float opacity);
};

}  // namespace game
