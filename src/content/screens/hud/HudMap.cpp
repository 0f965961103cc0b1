// The minimap, and the objectives under it.
#include "content/screens/hud/HudParts.h"
#include "missions/hud/MiniMap.h"
#include "missions/objectives/ObjectivesManager.h"

namespace game {
namespace {

using namespace kit;

constexpr float kMapSide = 168.0f;
constexpr float kNameHeight = 26.0f;
constexpr Vec2 kRowSize{264.0f, 42.0f};

// Handed to the minimap as its paintBlip callback, so a blip gets its colour and its size from the
// same table row.
void PaintBlip(Image& blip, MapMarker::Kind kind) {
  struct Look {
    Color color;
    float size = 0.0f;
  };
  // Indexed by the numeric value of MapMarker::Kind, so the rows must keep the order of that enum.
  // A new kind needs a row here, or the lookup reads past the end.
  static constexpr Look kLooks[] = {{Color::Hex(0xFF4A3C), 11.0f},
                                    {kAmber, 15.0f},
                                    {kArmorBlue, 14.0f},
                                    {Color::Hex(0xFF8A3C), 7.0f},
                                    {kGood, 8.0f}};
  const Look& look = kLooks[static_cast<int>(kind)];
  blip.color = look.color;
  blip.frame().sizeDelta = Vec2{look.size};
}

void AddMiniMap(Hud& hud, Object& parent) {
  // The plate is 168 wide and 194 high: the square map plus 26 for the level name below it.
  const Place place = TopLeft(Vec2{kHudMargin}, {kMapSide, kMapSide + kNameHeight});
  Object& plate = AddCard(parent, "MiniMap", place, kNight.WithAlpha(0.92f));
  auto& map = plate.Add<MiniMap>();
  Object& window = AddBox(plate, "Window", TopStrip(kMapSide).Inset(5, 5, 5, 1));
  // Clipping keeps the chart and the blips inside the window when they move past its edge.
  window.Add<Group>().clips = true;
  // The chart is a child of the dial and follows its movement. The blips hang from the window
  // instead, so turning the dial does not turn them.
  map.dial = AddBox(window, "Dial", Center({}, {}));
  map.chart = AddColor(*map.dial, "Chart", Center({}, {}), Color::Hex(0x8FB0B8));
  Object& blips = AddBox(window, "Blips");
  // Captures the blips box by reference. The box is below the plate that carries the map, so it
  // lives as long as the plate's tree does. Blips are made without a size, which PaintBlip
  // supplies.
  map.addBlip = [&blips]() -> Image& {
    return AddPicture(blips, "Blip", Center({}, {}), "UI/Disc");
  };
  map.paintBlip = PaintBlip;
  // Half the side less 12, so 84 - 12 = 72. The window, inset by 5, reaches 79 to the left and
  // right of its centre.
  map.rim = kMapSide * 0.5f - 12.0f;
  AddPicture(window, "Self", Center({}, {18, 18}), "UI/Arrow", kPaper);

  AddColor(plate, "Rule", BottomStrip(1, kNameHeight).Inset(5, 0), kSteel);
  map.levelName =
      AddText(plate, "Name", BottomStrip(kNameHeight).Inset(10, 2), "", Capitals(15, kAmber));
  hud.manager.miniMap = plate;
}

/// The box and the tick are the toggle, with the row's plate, so that an unused row shows nothing.
ObjectivesManager::Objectives AddObjectiveRow(Object& list, std::string_view term) {
  Image& plate = AddPicture(list, "Objective", Sized(kRowSize.x, kRowSize.y), "UI/FadeRight",
                            kNight.WithAlpha(0.7f));
  plate.fit = Image::Fit::Stretch;
  // Rows start hidden, so an objective that is not in use leaves no plate behind.
  Object& row = plate.object().SetActive(false);
  const Place box = Left({6, 0}, {22, 22});
  Toggle& toggle = row.Add<Toggle>();
  toggle.whenOff = AddIcon(row, "Open", box, "check_box_outline_blank", kAmber).object();
  toggle.whenOn = AddIcon(row, "Done", box, "check_box", kGood).object();
  // Set once both icons are assigned, so the toggle has them when it applies the open state.
  toggle.SetOnQuietly(false);
  Type type = kBody.Sized(17).Left().Shadowed();
  type.style.lineSpacing = 1.05f;
  Text& label = AddText(row, "Text", Fill().Inset(34, 2, 4, 2), "", type);
  // The term is copied into a string, so the entry does not depend on the storage behind the
  // caller's view.
  return {.objective = std::string(term), .inMapObjective = label, .inMapComplete = toggle};
}

}  // namespace

void AddMapAndObjectives(Hud& hud, const std::vector<std::string_view>& objectives) {
  Object& briefing = AddUnscopedBox(hud, "Briefing");
  // The briefing only informs, so touches pass through it to what lies behind.
  briefing.Add<Group>().catchesTouches = false;
  AddMiniMap(hud, briefing);
  // The list starts 8 below the map plate: 18 + 168 + 26 + 8 = 220 from the top.
  const Vec2 corner{kHudMargin, kHudMargin + kMapSide + kNameHeight + 8.0f};
  Object& list = AddColumn(briefing, "Objectives", TopLeft(corner, {kRowSize.x, 140}), 3.0f);
  list.Require<LineLayout>().alignment = {0.0f, 1.0f};
  // Rows are appended in the order of the given terms, which is also their order in the column.
  for (const std::string_view term : objectives) {
    hud.objectives.missionObjectives.push_back(AddObjectiveRow(list, term));
  }
}

}  // namespace game
