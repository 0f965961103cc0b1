/*
 * Records what the clients draw in a frame, and paints it later in the same order. Record empties
 * the items and runs each running client's OnGui, whose calls append items already placed on the
 * screen; DrawRecorded only reads them. Buttons answer during recording, from the current touches
 * and from the landings that Pointers keeps, so Pointers has to be updated first. The scale is
 * shared, and is set back before each client so that one cannot affect the next.
 */
#include "engine/ui/Immediate.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/graphics/Brush.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {
namespace {

constexpr float kPressedShade = 0.75f;

struct Item {
  ui::Placement placement;
  std::string text;
  gui::Style style;
};

std::vector<Handle<ImmediateGui>> clients;
std::vector<Item> items;
Vec2 pixelsPerUnit{1.0f};

// Turns the area over, as the screen counts y from the bottom. On a screen 1000 high at one pixel
// per unit, an area from y 100 to 150 gets its lower corner at 850. The size stays in units
// because the transform scales it.
ui::Placement PlacementOf(Rect area) {
  const Vec2 corner{area.min.x * pixelsPerUnit.x,
                    app::ScreenSize().y - area.max().y * pixelsPerUnit.y};
  return {ui::Affine::About({}, pixelsPerUnit, 0.0f, corner), area.size};
}

}  // namespace

void ImmediateGui::OnAttach() { clients.emplace_back(*this); }

namespace gui {

void SetVirtualSize(Vec2 size) { pixelsPerUnit = app::ScreenSize() / size; }

void Label(Rect area, std::string_view text, const Style& style) {
  items.push_back({PlacementOf(std::move(area)), std::string(text), style});
}

void Picture(Rect area, const Sprite& sprite, Color color) {
  Label(std::move(area), {}, {.background = sprite, .backgroundColor = color});
}

bool Button(Rect area, std::string_view text, const Style& style) {
  Label(std::move(area), text, style);
  // Label has just added this item. The reference holds only until another item is added.
  Item& item = items.back();
  for (const Touch& touch : input::Touches()) {
    if (!item.placement.Contains(touch.position)) continue;
    // The finger must also have landed here, so one that slides on from elsewhere neither shades
    // nor works the button.
    if (!item.placement.Contains(ui::Pointers::Get().LandingOf(touch.id))) continue;
    if (touch.phase == TouchPhase::Ended) return true;
    item.style.backgroundColor = style.backgroundColor.Scaled(kPressedShade);
  }
  return false;
}

void Record() {
  items.clear();
  // The items are already cleared, so while the game is held nothing old is drawn.
  if (app::Held()) return;
  std::erase(clients, nullptr);
  // Runs over a copy, since OnGui may attach another client and so change the list. Each handle is
  // checked again in the loop because an earlier client may have destroyed a later one.
  for (const Handle<ImmediateGui>& client : std::vector(clients)) {
    if (!client || !client->running() || !client->started()) continue;
    pixelsPerUnit = Vec2{1.0f};
    Guarded(client.get(), [&] { client->OnGui(); });
  }
}

void DrawRecorded(Canvas2D& target) {
  // Items come in the same order frame after frame, so each mostly finds its text already shaped.
  static std::vector<ui::TextBlock> blocks;
  blocks.resize(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    ui::Brush brush(target, item.placement.transform.y.y, true);
    brush.Aim(item.placement.transform, colors::kWhite, false);
    Image(item.style.background, item.style.backgroundColor).Draw(brush, item.placement.size);
    blocks[i].Set(item.text, item.style.text, item.placement.size);
    blocks[i].Draw(brush, {}, item.style.textColor);
    brush.Finish();
  }
}

void Reset() {
  items.clear();
  clients.clear();
  pixelsPerUnit = Vec2{1.0f};
}

}  // namespace gui
}  // namespace engine
