#pragma once

#include <string>

#include "engine/ui/Immediate.h"
#include "foundation/Common.h"

namespace game {

/// Logs every key that goes down and shows the last one in a corner.
class KeyCodeDebugger final : public ImmediateGui {
 public:
  std::string lastKey = "none";

 private:
  void Update() override;
  void OnGui() override;
};

}  // namespace game
