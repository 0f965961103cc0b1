/*
 * Shows the ground and the blips around the player. The first Draw builds the chart, and
 * LateUpdate turns the dial, shifts the chart and has PlaceBlips lay out the markers, using a pool
 * of images that grows as needed and is handed out anew on each pass.
 */
#include "missions/hud/MiniMap.h"

#include "engine/navigation/NavMesh.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "missions/GameController.h"
#include "missions/hud/GroundChart.h"

namespace game {

void MiniMap::SetLevelName(std::string name) {
  if (levelName) levelName->text = std::move(name);
}

void MiniMap::Draw(ui::Brush& /*brush*/, Vec2 /*size*/) {
  if (std::exchange(charted_, true)) return;
  const GroundChart ground = GroundChart::Of(navigation::Triangles());
  chart->sprite = ground.picture;
  chart->frame().sizeDelta = ground.area.size * unitsPerMetre;
  chartCenter_ = ground.area.center();
  // Places the new chart at once, as the last placement did not know its centre.
  LateUpdate();
}

void MiniMap::LateUpdate() {
  const Object& viewer = *GameController::instance->player1;
  const Vec3 position = viewer.position();
  dial->SetLocalEulerAngles({0.0f, 0.0f, Yaw(viewer.forward())});
  chart->frame().position = (chartCenter_ - Vec2{position.x, position.z}) * unitsPerMetre;
  PlaceBlips(viewer);
}

void MiniMap::PlaceBlips(const Object& viewer) {
  const Quat toView = Euler(0.0f, -Yaw(viewer.forward()), 0.0f);
  std::size_t used = 0;
  for (const MapMarker* marker : MapMarker::All()) {
    const Vec3 offset = toView * (marker->object().position() - viewer.position()) * unitsPerMetre;
    // The larger axis counts, so the rim is a square: with a rim of 70, an offset of (140, 35) is
    // pulled in to (70, 17.5).
    const float reach = std::max(std::abs(offset.x), std::abs(offset.z));
    const bool minor =
        marker->kind == MapMarker::Kind::Hazard || marker->kind == MapMarker::Kind::Supply;
    if (reach > rim && minor) continue;

    if (used == blips_.size()) blips_.emplace_back(addBlip());
    Image& blip = *blips_[used++];
    blip.object().SetActive(true);
    blip.frame().position = Vec2{offset.x, offset.z} * (reach > rim ? rim / reach : 1.0f);
    paintBlip(blip, marker->kind);
  }
  for (; used < blips_.size(); ++used) blips_[used]->object().SetActive(false);
}

}  // namespace game
