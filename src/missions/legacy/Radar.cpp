/*
 * Gives each body tagged as flesh two blips, one that sits on the body and one that Update pins to
 * the rim, and puts one of the two on the radar layer at a time. The pairs are gathered once,
 * through a call that Awake defers, so a body that joins later gets none. Update does nothing
 * until StartRadar's wait is over, the game is in play and the minimap is switched on.
 */
#include "missions/legacy/Radar.h"

#include "engine/storage/Prefs.h"
#include "foundation/Layers.h"
#include "foundation/PrefKeys.h"
#include "foundation/Tags.h"
#include "missions/GUIManagerInGame.h"

namespace game {

void Radar::Awake() {
  Run(&Radar::StartRadar);
  After(0.0f, &Radar::createRadarObjects);
}

Routine Radar::StartRadar() {
  co_await Seconds(2.0f);
  startradar_ = true;
}

void Radar::createRadarObjects() {
  for (Object* body : scene::FindAllWithTag(tags::kFlesh)) {
    if (body->name() == "Bip01_Head1") continue;
    tracks_.push_back({AddBlip(*body, "radarObject"), AddBlip(*body, "borderObject")});
  }
}

Object& Radar::AddBlip(Object& tracked, std::string name) const {
  Object& blip = Instantiate(radarprefab, tracked.position()).SetName(std::move(name));
  blip.SetParent(&tracked);
  return blip;
}

void Radar::Update() {
  const Handle<GUIManagerInGame> hud = GUIManagerInGame::instance;
  const bool playing = hud && hud->stateGame == GUIManagerInGame::GAME;
  if (!startradar_ || !playing || prefs::GetInt(keys::kMinimap) != keys::kOn) return;
  for (const Track& track : tracks_) {
    // Either blip may have gone since the pair was made; that pair is skipped and the rest carry
    // on.
    if (!track.blip || !track.borderBlip) continue;
    const Vec3 offset = track.blip->position() - object().position();
    const bool near = Length(offset) <= switchDistance;
    track.blip->SetLayer(near ? layers::kRadar : layers::kInvisible);
    track.borderBlip->SetLayer(near ? layers::kInvisible : layers::kRadar);
    if (near) continue;
    // Only the direction of the offset is kept: with switchDistance 50, a body 80 units away gets
    // its border blip 50 units from the radar on the same line.
    track.borderBlip->SetPosition(object().position() + Normalized(offset) * switchDistance);
  }
}

void Radar::DestroypreviousRadarPrefabs() {
  for (Object* blip : scene::FindAllWithTag("radarprefab")) blip->Destroy();
}

}  // namespace game
