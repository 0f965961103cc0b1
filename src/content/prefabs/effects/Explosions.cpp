/*
 * Assembles a blast from particle layers, a brief lamp and a scorch mark. The prefab's build
 * function pitches a child by -90 degrees, so that bursts thrown along z rise, and scales it with
 * the size. Smoke, fire and shrapnel hang on that child, while the lamp and the scorch belong to
 * the unscaled root and take the size as a number.
 */
#include "content/prefabs/effects/Explosions.h"

#include "content/prefabs/effects/Bursts.h"
#include "content/prefabs/effects/Impacts.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Light.h"
#include "player/explosions/BlastScorch.h"

namespace game {

namespace {

// Must outlast the slowest layer: smoke lives up to 2.8 seconds, and the clods end by 0.12 + 1.5 =
// 1.62.
constexpr float kEffectLife = 5.0f;

// The large particles are few and brief, as each may fill much of the screen.
void AddFireball(Object& effect) {
  ParticleSystem& fire = AddBurst(effect, "Explosion", 5);
  fire.columns = fire.rows = 4;
  fire.shape = ParticleSystem::Shape::Hemisphere;
  fire.radius = 0.6f;
  fire.lifetime = {0.7f, 1.1f};
  fire.speed = {2.5f, 6.0f};
  fire.size = {3.0f, 4.2f};
  fire.spin = {-30.0f, 30.0f};
  fire.drag = 4.0f;
  fire.force = kUp * 3.0f;
  fire.sizeOverLife = Curve<float>({{0.0f, 0.45f}, {0.3f, 1.0f}, {1.0f, 1.15f}}, Ease::Out);
  AddGlint(effect, 7.0f, 0.14f);
}

void AddSmoke(Object& effect) {
  ParticleSystem& column = AddCloud(effect, "Smoke", 5, Color::Hex(0x4A4540, 0.7f));
  column.radius = 0.6f;
  column.lifetime = {1.9f, 2.8f};
  column.speed = {1.5f, 6.0f};
  column.size = {2.4f, 3.2f};
  column.spin = {-20.0f, 20.0f};
  column.drag = 1.8f;
  column.force = {0.5f, 0.8f, 0.2f};
  const Color clear = colors::kWhite.WithAlpha(0.0f);
  // Smoke stays clear at first so that the fireball shows. A puff that lives 2.8 seconds begins to
  // appear at 0.22 and is thickest at 0.78.
  column.colorOverLife = {{0.08f, clear}, {0.28f, colors::kWhite}, {1.0f, clear}};

  ParticleSystem& skirt = AddCloud(effect, "Dust", 8, Color::Hex(0xA8916F, 0.55f));
  skirt.shape = ParticleSystem::Shape::Ring;
  skirt.radius = 0.5f;
  skirt.lifetime = {0.7f, 1.1f};
  // The fast start is braked by the drag of 4.5 that AddCloud has set.
  skirt.speed = {10.0f, 15.0f};
  skirt.size = {1.3f, 1.8f};
}

void AddShrapnel(Object& effect) {
  ParticleSystem& sparks = AddSparks(effect, 28);
  sparks.lifetime = {0.4f, 1.0f};
  sparks.speed = {8.0f, 20.0f};
  sparks.size = {0.1f, 0.2f};
  sparks.coneAngle = 75.0f;
  sparks.drag = 1.2f;

  ParticleSystem& clods = AddChips(effect, 14, Color::Hex(0x3A2F24));
  clods.delay = 0.12f;
  clods.radius = 0.8f;
  clods.lifetime = {0.9f, 1.5f};
  clods.speed = {5.0f, 11.0f};
  clods.size = {0.3f, 0.6f};
  clods.coneAngle = 45.0f;
}

void AddFlashOfLight(Object& root, float size) {
  constexpr float kLength = 0.35f;
  Object& lamp = root.AddChild("Light", kUp * size);
  Light& light = lamp.Add<Light>(colors::kFlame, 11.0f * size, 2.5f);
  ClipPlayer& clips = lamp.Add<ClipPlayer>();
  // The first key repeats the intensity given to the light above; change both together, or the
  // lamp jumps as the clip starts.
  clips.Add(Clip("Fade", kLength).Field(light, light.intensity, {{0.0f, 2.5f}, {kLength, 0.0f}}));
  clips.playOnEnable = true;
  lamp.Destroy(kLength);
}

}  // namespace

Prefab ExplosionEffect(float size) {
  return {"Explosion", [size](Object& root) {
            Object& upwards = root.AddChild("Particles", kUp * (0.9f * size), Euler(-90, 0, 0));
            upwards.SetLocalScale(kOne * (1.3f * size));
            AddSmoke(upwards);
            AddFireball(upwards);
            AddShrapnel(upwards);
            AddFlashOfLight(root, size);
            // A size of 2 leaves a mark 5.2 wide.
            root.Add<BlastScorch>().mark = MarkPrefab("Effects/Scorch", 2.6f * size);
            root.Destroy(kEffectLife);
          }};
}

}  // namespace game
