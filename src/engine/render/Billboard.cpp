/*
 * Turns billboards and decals into one sprite each on the draw list, skipping those that are fully
 * clear or out of view.
 */
#include "engine/render/Billboard.h"

#include "engine/render/DrawList.h"

namespace engine {

void Billboard::Submit(DrawList& list) {
  const View& view = list.view;
  const Vec3 center = object().position();
  const Vec2 half = size * Vec2(object().scale()) * 0.5f;
  // Half the diagonal is the radius that holds the corners at any roll.
  if (color.a <= 0.0f || !view.Sees(center, Length(half))) return;
  const Quat turn = AngleAxis(roll, view.forward);
  // An upright picture ignores roll, and flattening the camera's right keeps it level when the
  // camera tilts.
  const Vec3 right = upright ? Normalized(Flat(view.right)) : turn * view.right;
  const Vec3 up = upright ? kUp : turn * view.up;
  list.BeginSprites(texture, shading, center,
                    onTop ? DrawList::Stage::OnTop : DrawList::Stage::Blended);
  list.AddSprite(center, right * half.x, up * half.y, color);
}

void Decal::Submit(DrawList& list) {
  const Vec3 center = object().position();
  const Vec3 scale = object().scale();
  // A decal lies in its object's x-z plane, so the scale along y plays no part.
  const Vec2 half = size * Vec2(scale.x, scale.z) * 0.5f;
  if (color.a <= 0.0f || !list.view.Sees(center, Length(half))) return;
  list.BeginSprites(texture, shading, center, DrawList::Stage::Marks);
  list.AddSprite(center, object().right() * half.x, object().forward() * half.y, color);
}

}  // namespace engine
