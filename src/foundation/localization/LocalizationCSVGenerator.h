#pragma once

#include "foundation/Common.h"

namespace game {

/// An author's tool that, on waking, rewrites the localization table with just the terms that the
/// open scene's labels use. Keep it out of shipped scenes.
class LocalizationCSVGenerator final : public Component {
 public:
  std::string path = GetPath();

  /// The shipped table's own file.
  static std::string GetPath();

 private:
  void Awake() override;
};

}  // namespace game
