#pragma once

#include "engine/ui/Element.h"
#include "foundation/Common.h"
#include "missions/hud/MapMarker.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A chart of the walkable ground around the player, with his heading at the top, and a blip for
/// every MapMarker. Enemies and goals beyond its edge stay on the rim.
class MiniMap final : public Element {
 public:
  /// Turns with the player; `chart` is its child.
  Handle<Object> dial;
  Handle<Image> chart;
  Handle<Text> levelName;
  /// Makes one more blip, and gives a blip the look of its kind.
  std::function<Image&()> addBlip;
  std::function<void(Image&, MapMarker::Kind)> paintBlip;
  float unitsPerMetre = 2.0f;
  float rim = 70.0f;  ///< Units from the middle to the farthest blip.

  void SetLevelName(std::string name);

  /// The chart is made only once somebody looks at it.
  void Draw(ui::Brush& brush, Vec2 size) override;

 private:
  void LateUpdate() override;
  void PlaceBlips(const Object& viewer);

  std::vector<Handle<Image>> blips_;
  Vec2 chartCenter_;  ///< The world's x and z.
  bool charted_ = false;
};

}  // namespace game
