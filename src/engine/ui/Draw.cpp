#include "engine/ui/Draw.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/Immediate.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/graphics/Brush.h"
#include "engine/ui/text/Fonts.h"

namespace engine::ui {
namespace {

constexpr float kFaintest = 0.004f;
constexpr float kWorldDetail = 1.5f;
constexpr Rect kEverywhere{Vec2{-1e6f}, Vec2{2e6f}};

/// What an object hands down to its children.
struct Inherited {
  Placement placement;
  Rect clip;
  Color tint;
  bool greyed = false;
};

bool Touches(Rect a, Rect b) {
  return a.min.x <= b.max().x && b.min.x <= a.max().x && a.min.y <= b.max().y &&
         b.min.y <= a.max().y;
}

void DrawTree(Brush& brush, const Object& object, Inherited state) {
  Look look{state.tint, state.greyed};
  bool clips = false;
  ForEachElement(object, [&](const Element& element) {
    element.Restyle(look);
    clips |= element.Clips();
  });
  if (look.tint.a < kFaintest) return;

  Placement& placement = state.placement;
  placement.transform = placement.transform * Affine::About(placement.size * 0.5f, Vec2{look.scale},
                                                            look.roll, look.offset);
  state.tint = look.tint;
  state.greyed = look.greyed;
  if (Touches(placement.bounds(), state.clip)) {
    brush.Aim(placement.transform, look.tint, look.greyed);
    ForEachElement(object, [&](Element& element) { element.Draw(brush, placement.size); });
  }

  const Rect outerClip = state.clip;
  if (clips) {
    state.clip = Intersection(outerClip, placement.bounds());
    brush.SetClip(state.clip);
  }
  for (const Object* child : object.children()) {
    if (!BelongsToParentCanvas(*child)) continue;
    DrawTree(brush, *child, {PlaceChild(*child, placement), state.clip, state.tint, state.greyed});
  }
  if (clips) brush.SetClip(outerClip);
}

void DrawScreenCanvas(Canvas2D& target, const Canvas& canvas) {
  Brush brush(target, canvas.scale(), true);
  DrawTree(brush, canvas.object(), {PlaceCanvas(canvas), {{}, app::ScreenSize()}});
  brush.Finish();
  brush.SetClip(std::nullopt);
}

}  // namespace

void DrawWorld(Canvas2D& target, const Camera& camera) {
  for (const Canvas* canvas : Canvas::All()) {
    const Object& object = canvas->object();
    if (canvas->space != Canvas::Space::World || !(camera.layers & MaskOf(object.layer())))
      continue;

    const Quat rotation = (canvas->facesCamera ? camera.object() : object).rotation();
    const Vec3 scale = object.scale() * canvas->metresPerUnit;
    const Vec3 toCorner = Vec3{canvas->size() * -0.5f, 0.0f};
    target.SetTransform(Compose(object.position(), rotation, scale) *
                        Compose(toCorner, kNoRotation, kOne));
    target.SetDepthTest(!canvas->seenThroughWalls);
    Brush brush(target, kWorldDetail, false);
    DrawTree(brush, object, {PlaceCanvas(*canvas), kEverywhere});
    brush.Finish();
  }
}

void DrawScreen(Canvas2D& target) {
  fonts::TrimPictures();
  Pointers::Get().FindHovered();
  const std::vector<Canvas*> canvases = Canvas::All();
  const auto drawCanvases = [&](bool inFrontOfGui) {
    for (const Canvas* canvas : canvases) {
      const bool due = (canvas->order > gui::kOrder) == inFrontOfGui;
      if (due && canvas->space == Canvas::Space::Screen) DrawScreenCanvas(target, *canvas);
    }
  };
  drawCanvases(false);
  gui::DrawRecorded(target);
  drawCanvases(true);
}

}  // namespace engine::ui
