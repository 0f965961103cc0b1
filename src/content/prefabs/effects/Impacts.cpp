/*
 * Turns a kind of surface into a short particle effect, and a texture into a fading decal.
 * ImpactEffect captures the surface, AddImpact picks the mix of clouds, chips, sparks and glints
 * when the prefab is built, and the object then destroys itself after a second. MarkPrefab stands
 * apart and leaves its decal to FadeOutDecals.
 */
#include "content/prefabs/effects/Impacts.h"

#include "content/prefabs/effects/Bursts.h"
#include "engine/render/Billboard.h"
#include "player/weapons/FadeOutDecals.h"

namespace game {

namespace {

// Longer than the 0.8 seconds that AddCloud's puffs may live; a slower layer would be cut off.
constexpr float kImpactLife = 1.0f;

void AddSplash(Object& effect) {
  ParticleSystem& spray = AddCloud(effect, "Splash", 4, Color::Hex(0xE6F2F5, 0.9f));
  spray.speed = {2.0f, 5.0f};
  spray.coneAngle = 8.0f;
  spray.drag = 1.0f;
  spray.gravity = 1.0f;
  ParticleSystem& ripple = AddCloud(effect, "Ring", 1, Color::Hex(0xE6F2F5, 0.6f));
  ripple.facing = ParticleSystem::Facing::Level;
  // With no speed the ring widens on the spot, from 0.33 to 1.43 by AddCloud's growth.
  ripple.speed = 0.0f;
  ripple.size = 1.1f;
}

void AddWound(Object& effect) {
  ParticleSystem& mist = AddCloud(effect, "Blood", 3, colors::kWhite);
  mist.lifetime = {0.25f, 0.4f};
  mist.speed = {0.5f, 1.8f};
  mist.coneAngle = 45.0f;
  mist.gravity = 0.4f;
}

void AddImpact(Object& effect, Surface surface) {
  switch (surface) {
    case Surface::Dirt:
      AddCloud(effect, "Dust", 4, Color::Hex(0xC2A67E, 0.85f));
      AddChips(effect, 6, Color::Hex(0x5E4730));
      break;
    case Surface::Stone:
      AddCloud(effect, "Dust", 3, Color::Hex(0xD8D2C6, 0.8f));
      AddChips(effect, 5, Color::Hex(0x9A958C));
      AddSparks(effect, 2);
      break;
    case Surface::Metal:
      AddCloud(effect, "Smoke", 1, Color::Hex(0xB8BCC0, 0.45f));
      AddSparks(effect, 9);
      AddGlint(effect, 0.45f, 0.08f);
      break;
    case Surface::Wood:
      AddCloud(effect, "Dust", 2, Color::Hex(0xD1B588, 0.7f));
      AddChips(effect, 7, Color::Hex(0xC99F62));
      break;
    case Surface::Glass:
      AddChips(effect, 9, Color::Hex(0xD5F0F5));
      // The returned reference lets white replace AddGlint's warm tint.
      AddGlint(effect, 0.25f, 0.06f).color = colors::kWhite;
      break;
    case Surface::Water:
      AddSplash(effect);
      break;
    case Surface::Flesh:
      AddWound(effect);
      break;
  }
}

}  // namespace

Prefab ImpactEffect(Surface surface) {
  return {"Impact", [surface](Object& effect) {
            AddImpact(effect, surface);
            effect.Destroy(kImpactLife);
          }};
}

Prefab MarkPrefab(std::string_view texture, float width) {
  // Captures the texture rather than the string view, whose characters may be gone by the time the
  // prefab is built.
  return {"Mark", [picture = Texture(texture), width](Object& mark) {
            mark.Add<Decal>(picture, width);
            mark.Add<FadeOutDecals>();
          }};
}

}  // namespace game
