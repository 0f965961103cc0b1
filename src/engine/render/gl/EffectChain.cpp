/*
 * Lets the leading cameras draw onto a stage texture, then puts that picture on the screen through
 * night vision, motion blur or plain enlarging. Begin picks the effects and sizes the stage for
 * the frame. Finish reads what Begin left, so it must follow once the staged cameras have drawn.
 */
#include "engine/render/gl/EffectChain.h"

#include <GLES3/gl3.h>

#include "engine/core/Time.h"
#include "engine/platform/Context.h"
#include "engine/render/Lighting.h"
#include "engine/render/gl/Geometry.h"

namespace engine::gl {
namespace {

/// On a larger screen than this a software driver draws the scene at kReducedPixels.
constexpr float kMostSoftwarePixels = 1600.0f * 1000.0f;
constexpr float kReducedPixels = 1366.0f * 768.0f;
constexpr float kMostBlur = 0.92f;

// Leaves `effect` as it was when none is running, so a later camera without one keeps an earlier
// camera's find.
template <class Effect>
bool TakeRunning(const Camera& camera, const Effect*& effect) {
  const auto effects = camera.object().GetAll<Effect>();
  const auto found = std::ranges::find_if(effects, &Effect::running);
  if (found != effects.end()) effect = *found;
  return found != effects.end();
}

void Cover(const Surface& surface, const Texture& picture, Blending blending) {
  Bind(picture, Unit::Texture, Edges::Clamp);
  surface.Use();
  SetBlending(blending);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // The draw reads no vertex buffer: three bare vertices make the one triangle.
  glBindVertexArray(0);
  DrawVertices(0, 3);
}

void Copy(const Surface& surface, const Texture& picture, float alpha) {
  static Program program("Effect");
  program.Use();
  program.Set("uColor", Vec4(kOne, alpha));
  Cover(surface, picture, alpha < 1.0f ? Blending::Alpha : Blending::Off);
}

}  // namespace

int EffectChain::Begin(const std::vector<Camera*>& cameras, Vec2 screenSize) {
  nightVision_ = nullptr;
  motionBlur_ = nullptr;
  const float pixels = screenSize.x * screenSize.y;
  const bool reduced = pixels > kMostSoftwarePixels && context::IsSoftware() && render::HasWindow();
  int staged = reduced ? static_cast<int>(cameras.size()) : 0;
  for (int i = 0; i < static_cast<int>(cameras.size()); ++i) {
    // Staging runs up to the last camera with an effect: if only the second of three has one, two
    // are staged and the third draws straight onto the screen.
    if (TakeRunning(*cameras[i], nightVision_)) staged = std::max(staged, i + 1);
    if (TakeRunning(*cameras[i], motionBlur_) && motionBlur_->amount > 0.0f) {
      staged = std::max(staged, i + 1);
    }
  }
  // Kept only while an effect runs: a player may never see one again.
  if (staged == 0) stage_ = {};
  if (staged == 0 || !motionBlur_) trace_ = {};
  // A 1920 by 1080 screen scales by about 0.71 each way, to roughly 1366 by 768.
  if (staged > 0) Fit(stage_, screenSize * (reduced ? std::sqrt(kReducedPixels / pixels) : 1.0f));
  return staged;
}

void EffectChain::Finish(const Surface& screen) {
  if (motionBlur_) {
    const bool fresh = Fit(trace_, stage_.size());
    const float frames = std::max(time::RealDelta() * 60.0f, 0.25f);
    // Raising to the frame count makes the trail fade alike at any frame rate down from 240: an
    // amount of 0.5 keeps 0.5 after 1/60 s and 0.25 after 1/30 s.
    const float kept = std::pow(Clamp(motionBlur_->amount, 0.0f, kMostBlur), frames);
    Copy(Surface::Of(trace_, Depth::No), stage_, fresh ? 1.0f : 1.0f - kept);
  }
  const Texture& picture = motionBlur_ ? trace_ : stage_;
  if (!nightVision_) return Copy(screen, picture, 1.0f);

  static Program program("Effect", {"NIGHT_VISION"});
  program.Use();
  program.Set("uColor", Vec4(Rgb(nightVision_->tint), 1.0f));
  program.Set("uNightVision",
              Vec3(nightVision_->gain, nightVision_->noise, nightVision_->vignette));
  program.Set("uTime", Repeat(time::RealNow(), 10.0f));
  Cover(screen, picture, Blending::Off);
}

}  // namespace engine::gl
