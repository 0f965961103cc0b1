#include "engine/render/gl/Frame.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <optional>

#include "engine/core/Scene.h"
#include "engine/render/gl/CanvasBatch.h"
#include "engine/render/gl/EffectChain.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/SurfacePainter.h"
#include "engine/ui/Draw.h"
#include "engine/video/Video.h"

namespace engine::gl {
namespace {

void Clear(GLbitfield buffers, Color color = colors::kBlack) {
  glDepthMask(GL_TRUE);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(buffers);
}

/// The sliver of the depth range that a camera drawn over another takes.
constexpr float kOverDepth = 0.02f;

/// Whether `over` draws only onto `under`'s part of the screen, unhidden by anything of it.
bool DrawsOver(const Camera& over, const Camera& under) {
  return over.clear == ClearMode::Depth && !over.target && !under.target &&
         over.viewport.min == under.viewport.min && over.viewport.size == under.viewport.size;
}

void PaintWorldCanvases(const Surface& surface, Rect share, const DrawList& list,
                        const Camera& camera) {
  CanvasBatch canvas(surface, share, list.view.viewProjection);
  ui::DrawWorld(canvas, camera);
  canvas.Flush();
}

/// Draws a camera's view, and then that of `over` if it draws over this one. Then the solid things
/// of `over` are painted first, in front of all the rest in depth, so that the driver skips what
/// they hide; its other things come after the view below, as if it were drawn on its own.
void DrawCamera(const Camera& camera, const Surface& surface, const Camera* over = nullptr) {
  static SunShadows shadows;
  static const SunShadows kNoShadows;
  const bool toTexture = static_cast<bool>(camera.target);
  DrawList list(View(camera, toTexture));
  if (render::Quality() >= render::kHighQuality && !camera.orthographic) {
    list.shadowReach = SunShadows::kReach;
  }
  list.Gather();
  shadows.Draw(list);

  Rect share = camera.viewport;
  if (toTexture) share.min.y = 1.0f - share.max().y;
  surface.Use(share);
  const bool sky = camera.clear == ClearMode::Sky && !camera.orthographic;
  if (sky || camera.clear == ClearMode::Depth) {
    Clear(GL_DEPTH_BUFFER_BIT);
  } else if (camera.clear != ClearMode::Nothing) {
    Clear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT, camera.background);
  }
  std::optional<DrawList> top;
  if (over) {
    top.emplace(View(*over, false));
    top->Gather();
    SetDepthBand(0.0f, kOverDepth);
    PaintSurfaces(*top, kNoShadows, false, Things::Solid);
    SetDepthBand(kOverDepth, 1.0f);
  }
  PaintSurfaces(list, shadows, sky);
  PaintWorldCanvases(surface, share, list, camera);
  if (!over) return;
  SetDepthBand(0.0f, kOverDepth);
  PaintSurfaces(*top, kNoShadows, false, Things::Rest);
  PaintWorldCanvases(surface, share, *top, *over);
  SetDepthBand(0.0f, 1.0f);
}

bool FillsTheScreen(const Camera* camera) {
  return camera->clear <= ClearMode::Color && camera->viewport.min == Vec2() &&
         camera->viewport.size == Vec2(1.0f);
}

void DrawCameras(const Surface& screen) {
  static EffectChain effects;
  std::vector<Camera*> cameras;
  for (Camera* camera : Camera::All()) {
    if (camera->target) {
      DrawCamera(*camera, Surface::Of(camera->target));
      continue;
    }
    if (FillsTheScreen(camera)) cameras.clear();
    cameras.push_back(camera);
  }

  const int staged = effects.Begin(cameras, screen.size);
  if (cameras.empty() || !FillsTheScreen(cameras[0])) {
    (staged > 0 ? effects.stage() : screen).Use();
    Clear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
  }
  const int count = static_cast<int>(cameras.size());
  for (int i = 0; i < count; ++i) {
    const bool onStage = i < staged;
    const bool overNext =
        i + 1 < count && (i + 1 < staged) == onStage && DrawsOver(*cameras[i + 1], *cameras[i]);
    DrawCamera(*cameras[i], onStage ? effects.stage() : screen,
               overNext ? cameras[i + 1] : nullptr);
    if (overNext) ++i;
    if (i + 1 != staged) continue;
    effects.Finish(screen);
    if (i + 1 < count) Clear(GL_DEPTH_BUFFER_BIT);
  }
}

/// By now a new scene holds what it needs, and the last one's pictures can make room for its own.
bool ReleaseLastScene() {
  static bool due = [] {
    scene::Unloaded().Add([] { due = true; });
    return true;
  }();
  if (!std::exchange(due, false)) return false;
  render::ReleaseUnused();
  return true;
}

}  // namespace

void DrawFrame(const Surface& screen) {
  const bool released = ReleaseLastScene();
  Tally() = {};
  ForgetPoses();
  glDepthFunc(GL_LEQUAL);
  CanvasBatch canvas(screen);
  if (video::Playing()) {
    video::Draw(canvas);
  } else {
    DrawCameras(screen);
    ui::DrawScreen(canvas);
  }
  canvas.Flush();
  // A scene's models and a picture's pixels leave large holes that the allocator would keep.
  if (PicturesUploaded() || released) malloc_trim(0);
}

}  // namespace engine::gl
