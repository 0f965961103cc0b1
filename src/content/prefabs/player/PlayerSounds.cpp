/*
 * Gives the player's body its voice, footsteps and hit effects, with most sound names built from a
 * stem and a number. FPSPlayer must be on the body already, because the voice is written into it,
 * while footsteps and impacts bring components of their own.
 */
#include "content/prefabs/player/PlayerSounds.h"

#include "content/prefabs/effects/Impacts.h"
#include "foundation/Tags.h"
#include "player/body/Footsteps.h"
#include "player/character/FPSPlayer.h"
#include "player/weapons/WeaponEffects.h"

namespace game {

namespace {

/// "Sounds/<stem>1" and so on.
SoundList Takes(std::string_view stem, int count) {
  SoundList sounds;
  for (int take = 1; take <= count; ++take)
    sounds.emplace_back(fmt::format("Sounds/{}{}", stem, take));
  return sounds;
}

void AddVoice(FPSPlayer& player) {
  player.object().Add<AudioSource>();
  player.painLittle = {"Sounds/Player/Hurt1"};
  player.painBig = {"Sounds/Player/Hurt2"};
  player.die = "Sounds/Player/Death";
  player.armorSound = "Sounds/Player/Armor";
  player.jumpfx = "Sounds/Player/Jump";
}

void AddFootsteps(Object& body) {
  auto& steps = body.Add<Footsteps>();
  steps.playerObj = body;
  steps.volumeAmt = 0.55f;
  steps.defaultSteps = steps.dirtSteps = steps.proneSteps = Takes("Steps/Dirt", 4);
  steps.woodSteps = Takes("Steps/Wood", 4);
  steps.metalSteps = steps.climbSounds = Takes("Steps/Metal", 4);
  steps.stoneSteps = Takes("Steps/Stone", 4);
  steps.waterSounds = Takes("Steps/Water", 4);
  steps.dirtLand = "Sounds/Player/Land";
  // The first step doubles as the landing sound. front() needs a list that is not empty, so the
  // counts above must stay at 1 or more.
  steps.woodLand = steps.woodSteps.front();
  steps.metalLand = steps.metalSteps.front();
  steps.stoneLand = steps.stoneSteps.front();
  steps.waterLand = steps.waterSounds.front();
}

void AddImpacts(Object& body) {
  struct Row {
    std::string_view tag;
    Surface surface;
    float markWidth;
  };
  // A mark width of zero, as for water and flesh, means that bullets leave no mark.
  constexpr Row kRows[] = {
      {tags::kDirt, Surface::Dirt, 0.2f},    {tags::kStone, Surface::Stone, 0.16f},
      {tags::kMetal, Surface::Metal, 0.11f}, {tags::kWood, Surface::Wood, 0.14f},
      {tags::kGlass, Surface::Glass, 0.24f}, {tags::kWater, Surface::Water, 0.0f},
      {tags::kFlesh, Surface::Flesh, 0.0f},
  };

  auto& effects = body.Add<WeaponEffects>();
  effects.playerObj = body;
  for (const Row& row : kRows) {
    // The tag is the key of the entry and also part of its file names, so renaming a tag means
    // renaming its impact sounds and mark textures too.
    auto& [gun, melee] = effects.surfaces[std::string(row.tag)];
    gun = {ImpactEffect(row.surface), Takes(fmt::format("Impacts/{}", row.tag), 3)};
    if (row.markWidth > 0.0f) {
      gun.marks = {MarkPrefab(fmt::format("Effects/Mark{}", row.tag), row.markWidth)};
    }
    // Copied once the gun's entry is complete, then changed where a blade differs. Flesh thus ends
    // up with a slash mark though bullets leave none, and glass keeps the bullet's mark.
    melee = gun;
    if (row.surface == Surface::Flesh) melee.sounds = {"Sounds/Weapons/KnifeHit"};
    if (row.surface != Surface::Glass) melee.marks = {MarkPrefab("Effects/MarkSlash", 0.3f)};
  }
}

}  // namespace

void AddPlayerSoundsAndImpacts(Object& body) {
  AddVoice(body.Require<FPSPlayer>());
  AddFootsteps(body);
  AddImpacts(body);
}

}  // namespace game
