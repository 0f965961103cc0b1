#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// How far flesh and kit reach beyond the bones, as a share of the mesh's size.
constexpr float kBonePadding = 0.2f;
constexpr float kContactShadowReach = 45.0f;
/// How far past an edge of its range, as a share of that edge's distance, a renderer must be before
/// it changes between drawn and left out.
constexpr float kRangeMargin = 0.04f;

Bounds BoneBounds(const Skeleton& skeleton) {
  Bounds box;
  for (const Handle<Object>& bone : skeleton.bones) {
    if (bone) box.Include(bone->position());
  }
  return box;
}

}  // namespace

MeshRenderer::MeshRenderer(SharedMesh shape, SharedMaterial look)
    : MeshRenderer(std::move(shape), std::vector<SharedMaterial>{std::move(look)}) {}

MeshRenderer::MeshRenderer(SharedMesh shape, Material look)
    : MeshRenderer(std::move(shape), Share(std::move(look))) {}

MeshRenderer::MeshRenderer(SharedMesh shape, std::vector<SharedMaterial> looks)
    : mesh(std::move(shape)), materials_(std::move(looks)) {}

Material& MeshRenderer::material(int index) {
  SharedMaterial& look = materials_.at(index);
  if (look.use_count() != 1) look = Share(look ? *look : Material{});
  return *look;
}

void MeshRenderer::SetMaterial(SharedMaterial look, int index) {
  materials_.at(index) = std::move(look);
}

void MeshRenderer::SetMaterials(std::vector<SharedMaterial> looks) {
  materials_ = std::move(looks);
}

void MeshRenderer::SetAlpha(float alpha) {
  for (int i = 0; i < materialCount(); ++i) material(i).color.a = alpha;
}

Bounds MeshRenderer::bounds() const {
  if (!mesh) return {};
  const Bounds bones = BoneBounds(skeleton);
  if (bones.empty()) return Transformed(mesh->bounds, object().matrix());
  const float padding = Length(mesh->bounds.size() * object().scale()) * kBonePadding;
  return {bones.min - padding, bones.max + padding};
}

void MeshRenderer::Submit(DrawList& list) {
  if (!mesh || materials_.empty()) return;
  const bool skinned = !skeleton.bones.empty() && skeleton.bones.front();
  const float distance = list.view.ApparentDistance(skinned ? skeleton.bones.front()->position()
                                                            : object().position());
  if (!WithinRange(distance)) return;
  if (standIn && standIn->running() && castsShadow) {
    list.AddMesh(*this, bounds(), DrawList::Take::Seen);
    list.AddMesh(*standIn, standIn->bounds(), DrawList::Take::Shadow);
  } else {
    list.AddMesh(*this, bounds());
  }
  if (contactShadow && castsShadow && distance < kContactShadowReach) {
    SubmitContactShadow(list, distance);
  }
}

void MeshRenderer::OnDisable() {
  Renderer::OnDisable();
  // Its stand-in went on deciding meanwhile, so the plain edges hold again.
  range_ = Range::Unknown;
}

bool MeshRenderer::WithinRange(float distance) {
  const float margin = range_ == Range::Within    ? kRangeMargin
                       : range_ == Range::Outside ? -kRangeMargin
                                                  : 0.0f;
  const bool within = distance >= nearestDistance * (1.0f - margin) &&
                      distance < farthestDistance * (1.0f + margin);
  range_ = within ? Range::Within : Range::Outside;
  return within;
}

void MeshRenderer::SubmitContactShadow(DrawList& list, float distance) const {
  Vec3 center;
  Vec3 right;
  Vec3 ahead;
  if (const Bounds bones = BoneBounds(skeleton); !bones.empty()) {
    center = {bones.center().x, bones.min.y - 0.06f, bones.center().z};
    // A runner's feet leave the ground, but his object does not; a fallen body leaves its object.
    if (std::abs(center.y - object().position().y) < 0.35f) center.y = object().position().y;
    right = kRight * (bones.size().x * 0.5f + 0.4f);
    ahead = kForward * (bones.size().z * 0.5f + 0.4f);
  } else {
    if (object().up().y < 0.9f) return;
    const Bounds& box = mesh->bounds;
    const Vec3 half = box.size() * object().scale() * 0.68f + 0.15f;
    center = object().TransformPoint({box.center().x, box.min.y, box.center().z});
    right = object().right() * half.x;
    ahead = object().forward() * half.z;
  }
  const View& view = list.view;
  if (view.orthographic || view.eye.y < center.y || !view.Sees(center, Length(right + ahead))) {
    return;
  }
  // Drawn a little nearer the eye, the patch covers the same pixels but clears uneven ground.
  const float pull = std::max(1.0f - 0.25f / std::max(Distance(center, view.eye), 0.25f), 0.9f);
  const float fade = InverseLerp(kContactShadowReach, kContactShadowReach * 0.7f, distance);
  const float alpha = 0.5f * fade * (materials_[0] ? materials_[0]->color.a : 1.0f);
  list.BeginSprites({}, Shading::Unlit, center, DrawList::Stage::Marks);
  list.AddSprite(Lerp(view.eye, center, pull), right * pull, ahead * pull,
                 Color::Hex(0x05080F, alpha));
}

}  // namespace engine
