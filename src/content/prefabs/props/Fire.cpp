/*
 * Builds a hidden fire object with a smoke plume, a flame plume and a looping crackle. Both plumes
 * come from one helper that sets the shape they share; lifetime, speed, size and colour are then
 * set on each. Nothing shows or sounds until the returned object is activated.
 */
#include "content/prefabs/props/Fire.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/SoundSettings.h"

namespace game {
namespace {

// The child is turned so that its forward axis points up; kForward is the up hint because kUp
// would be parallel to that axis.
ParticleSystem& AddPlume(Object& fire, std::string name, float rate, const char* texture) {
  auto& plume =
      fire.AddChild(std::move(name), kZero, LookRotation(kUp, kForward)).Add<ParticleSystem>();
  plume.loop = true;
  plume.rate = rate;
  plume.radius = 0.2f;
  plume.coneAngle = 10.0f;
  plume.texture = Texture(texture);
  return plume;
}

}  // namespace

Object& AddFire(Object& parent, Vec3 position, float size) {
  Object& fire = parent.AddChild("Flame", position).SetActive(false).SetLocalScale(Vec3(size));

  ParticleSystem& smoke = AddPlume(fire, "Smoke", 5.0f, "Effects/Smoke");
  smoke.lifetime = {1.6f, 2.4f};
  smoke.speed = {1.0f, 1.5f};
  smoke.size = {0.7f, 1.0f};
  smoke.rotation = {0.0f, 360.0f};
  smoke.sizeOverLife = {{0.0f, 0.6f}, {1.0f, 2.0f}};
  smoke.colorOverLife = {{0.0f, Color::Hex(0x2A2622, 0.0f)},
                         {0.25f, Color::Hex(0x2A2622, 0.7f)},
                         {1.0f, Color::Hex(0x4A4846, 0.0f)}};

  ParticleSystem& flames = AddPlume(fire, "Flames", 22.0f, "Effects/Fire");
  flames.lifetime = {0.4f, 0.7f};
  flames.speed = {0.7f, 1.4f};
  flames.size = {0.6f, 0.9f};
  flames.rotation = {-12.0f, 12.0f};
  flames.sizeOverLife = {{0.0f, 0.7f}, {0.3f, 1.0f}, {1.0f, 0.4f}};
  flames.colorOverLife = {{0.0f, colors::kWhite}, {1.0f, colors::kFlame.WithAlpha(0.0f)}};
  flames.shading = Shading::Additive;

  auto& crackle = fire.Add<AudioSource>("Sounds/World/Fire");
  crackle.loop = crackle.positioned = true;
  // Read once, as the fire is built: a later change of the sound setting does not reach this
  // source.
  crackle.playOnEnable = SoundEffectsOn();
  return fire;
}

}  // namespace game
