#pragma once

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Render.h"

namespace sheets {

/// A grid of captioned screenshots.
class Sheet {
 public:
  /// Also makes the screen the size of a cell.
  Sheet(int cellWidth, int cellHeight, int columns);

  /// Photographs the scene as it stands into the next cell.
  void Shoot(const std::string& caption);
  /// Throws when nothing was shot.
  void Save(const std::string& file) const;

 private:
  int columns_;
  std::vector<engine::render::Picture> cells_;
};

/// Replaces the scene at once.
void Open(engine::scene::Builder builder);

}  // namespace sheets
