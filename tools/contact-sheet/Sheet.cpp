/*
 * Collects screenshots in memory and joins them into one picture. Sheet's constructor fixes the
 * screen size, Shoot draws the current scene with a temporary Caption and keeps the capture, and
 * Save copies the cells line by line into a grid. Open swaps in the scene to be shot.
 */
#include "contact-sheet/Sheet.h"

#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/core/Application.h"
#include "engine/ui/Immediate.h"

namespace sheets {

using namespace engine;

namespace {

class Caption final : public ImmediateGui {
 public:
  explicit Caption(std::string text) : text_(std::move(text)) {}

  void OnGui() override {
    gui::Style style{.backgroundColor = colors::kBlack.WithAlpha(0.45f)};
    style.text.size = 15.0f;
    if (!text_.empty()) gui::Label({{}, {app::ScreenSize().x, 20.0f}}, " " + text_, style);
  }

 private:
  std::string text_;
};

}  // namespace

Sheet::Sheet(int cellWidth, int cellHeight, int columns) : columns_(columns) {
  app::SetScreenSize({cellWidth, cellHeight});
}

void Sheet::Shoot(const std::string& caption) {
  Object& label = scene::Create("Caption");
  label.Add<Caption>(caption);
  runtime::Frame(0.0f);
  runtime::Frame(0.0f);
  cells_.push_back(render::Capture());
  // Otherwise this caption would show in the next cell too.
  label.Destroy();
}

void Sheet::Save(const std::string& file) const {
  if (cells_.empty()) throw std::runtime_error("Nothing matches");
  const int count = static_cast<int>(cells_.size());
  const int width = cells_[0].width;
  const int height = cells_[0].height;
  // Seven cells in six columns give a sheet 6 cells wide and 2 high; three cells give one only 3
  // wide. The check above guarantees at least one cell, and columns_ must not be 0.
  render::Picture sheet{width * std::min(count, columns_), height * ((count - 1) / columns_ + 1)};
  sheet.rgba.resize(std::size_t{4} * sheet.width * sheet.height);
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < height; ++y) {
      const std::size_t row = static_cast<std::size_t>(i / columns_) * height + y;
      std::copy_n(
          &cells_[i].rgba[std::size_t{4} * y * width], 4 * width,
          &sheet.rgba[4 * (row * sheet.width + static_cast<std::size_t>(i % columns_) * width)]);
    }
  }
  sheet.Save(file);
}

void Open(scene::Builder builder) {
  scene::Register("Sheet", std::move(builder));
  scene::Load("Sheet");
  runtime::LoadRequestedScene();
}

}  // namespace sheets
