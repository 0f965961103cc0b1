/*
 * Sets up rain, lightning and flares as objects driven by components. The rain has an object of
 * its own that follows the walker, and its drops are a child that the roof detector is given.
 * Lightning runs an endless routine that shows and hides a flash and brightens the shared sky tint
 * with it. A spawner makes flares through BuildFlare.
 */
#include "content/prefabs/effects/NightSky.h"

#include "content/prefabs/effects/Bursts.h"
#include "engine/render/Billboard.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "foundation/Layers.h"
#include "foundation/SoundSettings.h"
#include "missions/effects/Flares.h"
#include "missions/effects/Followers.h"
#include "missions/effects/Weather.h"
#include "player/Sounds.h"

namespace game {
namespace {

constexpr Color kFlareLight = Color::Hex(0xFFB4A0);

/// A double flash, and its thunder a moment later.
class Lightning final : public Component {
 public:
  Handle<Object> flash;
  Handle<AudioSource> thunder;

 private:
  void Start() override { Run(&Lightning::Strike); }

  // Two flashes of 0.08 and 0.2 seconds, each followed by 0.08 of dark. With the random wait the
  // thunder comes 0.38 to 1.28 seconds after the second flash ends.
  Routine Strike() {
    while (true) {
      co_await Seconds(random::Range(3.0f, 9.0f));
      // Turned while still dark, so the bolt does not swing in sight. It hangs 80 out from the
      // centre and 40 up, whatever the heading.
      object().SetRotation(Euler(0.0f, random::Range(0.0f, 360.0f), 0.0f));
      for (const float seconds : {0.08f, 0.2f}) {
        Shine(true);
        co_await Seconds(seconds);
        Shine(false);
        co_await Seconds(0.08f);
      }
      co_await Seconds(random::Range(0.3f, 1.2f));
      PlayEffect(thunder, "Sounds/World/Thunder");
    }
  }

  void Shine(bool on) {
    flash->SetActive(on);
    // The tint belongs to the whole scene, and plain white is taken as its resting value.
    environment().skyTint = colors::kWhite.Scaled(on ? 2.4f : 1.0f);
  }
};

void BuildFlare(Object& flare) {
  auto& torch = flare.Add<TorchFlare>();
  torch.halo = flare.Add<Light>(kFlareLight, 48.0f, 3.0f);
  torch.frequency = 9.0f;
  flare.Add<Billboard>("Effects/Flare", 4.0f, Shading::Additive).color = kFlareLight;
  ParticleSystem& trail = AddCloud(flare, "Smoke", 40, kFlareLight.WithAlpha(0.4f));
  // Swaps the single burst for a steady trail. At 9 a second for 3 seconds some 27 puffs are
  // alive, within the cap of 40 that AddBurst took from the count.
  trail.bursts.clear();
  trail.loop = true;
  trail.rate = 9.0f;
  trail.lifetime = 3.0f;
  auto& hiss = flare.Add<AudioSource>("Sounds/World/Flare");
  hiss.volume = 0.4f;
  hiss.playOnEnable = SoundEffectsOn();
}

}  // namespace

void BuildRain(Object& walker, float strength) {
  Object& weather = scene::Create("Rain");
  auto& follow = weather.Add<XYZFollow>();
  follow.target = walker;
  follow.yOffset = 1.2f;

  // Pitched nearly straight down. A drop covers 10.5 to 13.3 in its 0.7 seconds, enough to fall
  // past the walker from 8 above.
  auto& drops =
      weather.AddChild("Drops", kUp * 8.0f, Euler(84.0f, 70.0f, 0.0f)).Add<ParticleSystem>();
  drops.loop = drops.prewarm = true;
  drops.shape = ParticleSystem::Shape::Box;
  drops.boxSize = {20.0f, 20.0f, 1.0f};
  drops.rate = 700.0f * strength;
  // Full strength keeps about 700 * 0.7 = 490 drops alive; beyond a strength of about 1.2 this cap
  // holds the number down.
  drops.maxParticles = 600;
  drops.lifetime = 0.7f;
  drops.speed = {15.0f, 19.0f};
  drops.size = 0.09f;
  drops.facing = ParticleSystem::Facing::Velocity;
  drops.texture = Texture("Effects/Rain");
  drops.color = Color::Hex(0xC4D4E4, 0.6f);
  drops.object().Add<ParticleSystemRandomForce>();

  auto& roof = weather.Add<ChattDetector>();
  roof.rainObj = drops.object();
  roof.detectMask = MaskOf(layers::kWorld);
  roof.detectDelay = 0.5f;
  roof.doDetect = true;

  auto& patter = weather.Add<AudioSource>("Sounds/World/Rain");
  patter.loop = true;
  patter.volume = 0.5f * strength;
  patter.playOnEnable = SoundEffectsOn();
}

void BuildLightning(Vec3 centre) {
  Object& storm = scene::Create("Lightning", centre);
  Object& flash = storm.AddChild("Flash", {0.0f, 60.0f, 30.0f}).SetActive(false);
  flash.Add<Light>(Color::Hex(0xC8D8FF), 260.0f, 1.8f);
  auto& bolt = flash.AddChild("Bolt", {0.0f, -20.0f, 50.0f})
                   .Add<Billboard>("Effects/Lightning", 1.0f, Shading::Additive);
  bolt.size = {30.0f, 80.0f};
  bolt.upright = true;
  auto& lightning = storm.Add<Lightning>();
  lightning.flash = flash;
  lightning.thunder = storm.Add<AudioSource>();
}

void BuildFlareLauncher(Object& parent, Vec3 position, float interval) {
  auto& launcher = parent.AddChild("Flare Launcher", position).Add<FlareSpawner>();
  launcher.flarePrefab = {"Flare", BuildFlare};
  launcher.spawnDelay = interval;
}

}  // namespace game
