/*
 * Builds one-shot particle systems as children of an effect object. AddBurst lays down a shared
 * base, one burst at time zero with a fade at the end, and the other four call it and then
 * overwrite the fields that make dust, chips, sparks or a glint. They return the live system by
 * reference, so a caller can go on tuning it.
 */
#include "content/prefabs/effects/Bursts.h"

namespace game {

ParticleSystem& AddBurst(Object& effect, std::string_view texture, int count) {
  auto& particles = effect.AddChild(std::string(texture)).Add<ParticleSystem>();
  particles.texture = fmt::format("Effects/{}", texture);
  particles.bursts = {{0.0f, count}};
  particles.maxParticles = count;
  particles.duration = 0.05f;
  particles.rotation = {0.0f, 360.0f};
  // Full colour up to 0.6 of a particle's life, then a fade to clear.
  particles.colorOverLife = {{0.6f, colors::kWhite}, {1.0f, colors::kWhite.WithAlpha(0.0f)}};
  return particles;
}

ParticleSystem& AddCloud(Object& effect, std::string_view texture, int count, Color color) {
  ParticleSystem& cloud = AddBurst(effect, texture, count);
  cloud.color = color;
  cloud.shading = Shading::Lit;
  cloud.lifetime = {0.45f, 0.8f};
  cloud.speed = {0.6f, 3.2f};
  cloud.size = {0.55f, 0.9f};
  cloud.spin = {-50.0f, 50.0f};
  cloud.coneAngle = 16.0f;
  cloud.drag = 4.5f;
  // A puff of size 0.9 starts at 0.27 and ends at 1.17.
  cloud.sizeOverLife = Curve<float>({{0.0f, 0.3f}, {1.0f, 1.3f}}, Ease::Out);
  cloud.colorOverLife = {{0.15f, colors::kWhite}, {1.0f, colors::kWhite.WithAlpha(0.0f)}};
  return cloud;
}

ParticleSystem& AddChips(Object& effect, int count, Color color) {
  ParticleSystem& chips = AddBurst(effect, "Debris", count);
  chips.color = color;
  chips.shading = Shading::Lit;
  chips.lifetime = {0.4f, 0.7f};
  chips.speed = {1.5f, 4.5f};
  chips.size = {0.08f, 0.16f};
  chips.spin = {-400.0f, 400.0f};
  chips.coneAngle = 38.0f;
  chips.gravity = 1.1f;
  return chips;
}

ParticleSystem& AddSparks(Object& effect, int count) {
  ParticleSystem& sparks = AddBurst(effect, "Spark", count);
  sparks.shading = Shading::Additive;
  sparks.facing = ParticleSystem::Facing::Velocity;
  sparks.stretch = 0.03f;
  sparks.lifetime = {0.15f, 0.4f};
  sparks.speed = {3.0f, 8.0f};
  sparks.size = {0.04f, 0.08f};
  // Replaces AddBurst's random turn, which would set the stretched streaks at an angle to their
  // flight.
  sparks.rotation = 0.0f;
  sparks.coneAngle = 65.0f;
  sparks.gravity = 0.9f;
  return sparks;
}

ParticleSystem& AddGlint(Object& effect, float size, float seconds) {
  ParticleSystem& glint = AddBurst(effect, "Glow", 1);
  glint.shading = Shading::Additive;
  glint.color = Color::Hex(0xFFD9A0);
  glint.lifetime = seconds;
  glint.speed = 0.0f;
  glint.size = size;
  return glint;
}

}  // namespace game
