#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"

namespace engine {
namespace {

std::vector<Canvas*> runningCanvases;

}  // namespace

Vec2 Canvas::size() const {
  return space == Space::World ? minimumSize : app::ScreenSize() / scale();
}

float Canvas::scale() const {
  if (space == Space::World) return 1.0f;
  const Vec2 fit = app::ScreenSize() / minimumSize;
  return std::max(std::min(fit.x, fit.y), 0.001f);
}

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> sorted = runningCanvases;
  std::ranges::stable_sort(sorted, {}, &Canvas::order);
  return sorted;
}

void Canvas::OnEnable() { runningCanvases.push_back(this); }

void Canvas::OnDisable() { std::erase(runningCanvases, this); }

}  // namespace engine
