/*
 * Plays the sound and spray of an impact and leaves a mark on the surface. Both public methods
 * look up the struck object's tag through ImpactOn, which picks the gun or the melee set by the
 * weapon in hand. Marks are refused on people, water and other surfaces that TakesMarks rules out.
 */
#include "player/weapons/WeaponEffects.h"

#include "enemies/hazards/BreakableObject.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "player/weapons/FadeOutDecals.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

namespace {

constexpr float kMarkLift = 0.025f;
constexpr float kMarkLife = 30.0f;

bool TakesMarks(const Object& struck) {
  constexpr LayerMask kUnmarked = MaskOf(layers::kReactiveProp, layers::kHead, layers::kEnemyBody);
  constexpr std::string_view kUnmarkedTags[] = {tags::kHostage, "NoHitMark", "PickUp", tags::kFlesh,
                                                tags::kWater};
  const Vec3 scale = struck.localScale();
  // A scale with a zero in it must be refused, because BulletMarks divides by the scale.
  return !(kUnmarked & MaskOf(struck.layer())) && scale.x * scale.y * scale.z != 0.0f &&
         std::ranges::count(kUnmarkedTags, struck.tag()) == 0;
}

}  // namespace

const WeaponEffects::Impact* WeaponEffects::ImpactOn(const Object& struck) const {
  auto surface = surfaces.find(struck.tag());
  if (surface == surfaces.end()) surface = surfaces.find(tags::kDirt);
  // Reached when neither the tag nor dirt is listed; callers then show nothing.
  if (surface == surfaces.end()) return nullptr;
  return heldWeapon().melee() ? &surface->second.melee : &surface->second.gun;
}

void WeaponEffects::ImpactEffects(const RayHit& hit) {
  const Impact* impact = ImpactOn(hit.object());
  if (!impact) return;
  const WeaponBehavior& weapon = heldWeapon();
  // Pellets of one shot can each play a sound, so weapons with two or more projectiles play them
  // at 0.35.
  const float hitVolumeAmt = weapon.projectileCount >= 2 ? 0.35f : (weapon.semiAuto ? 1.0f : 0.8f);
  PlayEffectAt(AnyOf(impact->sounds), hit.point, hitVolumeAmt);
  if (impact->effect) {
    Instantiate(impact->effect, hit.point + hit.normal * kMarkLift,
                FromToRotation(kForward, hit.normal));
  }
}

void WeaponEffects::BulletMarks(const RayHit& hit) {
  Object& struck = hit.object();
  const Impact* impact = ImpactOn(struck);
  if (!impact || impact->marks.empty() || !TakesMarks(struck)) return;

  Object& mark = Instantiate(random::Pick(impact->marks), hit.point + hit.normal * kMarkLift,
                             FromToRotation(kUp, hit.normal));
  FadeOutDecals* fading = mark.Get<FadeOutDecals>();
  if (fading && struck.Get<BreakableObject>())
    fading->hitMesh = struck.GetInChildren<MeshRenderer>();

  // The holder undoes the scale of what was struck.
  Object& holder = struck.AddChild("Mark Holder").SetLocalScale(kOne / struck.localScale());
  // The mark is a child of the holder and goes with it after 30 seconds.
  holder.Destroy(kMarkLife);
  // Read before the change of parent, which can alter the local scale, and put back afterwards. On
  // a crate scaled 2, 1, 1 the holder is scaled 0.5, 1, 1, so the mark keeps its proportions.
  Vec3 scale = mark.localScale();
  if (!heldWeapon().melee()) scale += Flat(kOne) * random::Range(-0.25f, 0.25f);
  mark.SetParent(&holder);
  mark.SetLocalScale(scale);
  mark.TurnAround(hit.point, hit.normal, random::Range(-50, 50));
}

}  // namespace game
