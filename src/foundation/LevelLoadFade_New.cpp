/*
 * Sets the image's colour, then starts a routine that changes only its alpha, one step a frame.
 * Both routines write that alpha through SetOpacity, so when two fades run at once the last write
 * in a frame is the one that stands.
 */
#include "foundation/LevelLoadFade_New.h"

#include "engine/core/Strings.h"
#include "engine/ui/graphics/Image.h"

namespace game {
namespace {

/// How much faster a fade-in runs when clear than when it sets out.
constexpr float kAcceleration = 20.0f;
/// Below this opacity a fade-in jumps to clear.
constexpr float kFaintest = 0.05f;

}  // namespace

void LevelLoadFade_New::Awake() {
  // The first object to wake keeps the handle.
  if (!instance) instance = this;
}

void LevelLoadFade_New::FadeAndLoadLevel(Color color, float fadeLength, bool fadeIn) {
  log::Info("FadeAndLoadLevel => fadeIn : {}", strings::FromBool(fadeIn));
  m_image->color = color;
  Run(fadeIn ? &LevelLoadFade_New::DoFadeIn : &LevelLoadFade_New::DoFadeout, fadeLength);
}

Routine LevelLoadFade_New::DoFadeIn(float speed) {
  float opacity = 1.0f;
  while (opacity > 0.0f) {
    // At opacity 1 the pace is 0, which would hold the fade there for good, so that case uses 1.
    // At 0.5 the pace is 20 - 10 = 10.
    const float pace = kAcceleration - kAcceleration * opacity;
    opacity = Lerp(opacity, 0.0f, (pace == 0.0f ? 1.0f : pace) * time::Delta() * speed);
    // Each step takes a share of what is left, so the opacity could shrink on and on without
    // reaching 0. This cut-off ends the loop.
    if (opacity < kFaintest) opacity = 0.0f;
    SetOpacity(opacity);
    co_await NextFrame();
  }
}

Routine LevelLoadFade_New::DoFadeout(float seconds) {
  SetOpacity(0.0f);
  for (float elapsed = 0.0f; elapsed < seconds;) {
    elapsed += time::Delta();
    // The last frame usually overshoots: with 1 second to fill, 0.99 + 0.03 gives 1.02, held to 1.
    SetOpacity(Clamp01(elapsed / seconds));
    co_await NextFrame();
  }
}

void LevelLoadFade_New::SetOpacity(float opacity) { m_image->color.a = opacity; }

}  // namespace game
