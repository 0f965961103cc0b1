#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class DrawList;

/// Anything that cameras draw. Disabling it hides it and leaves its object active.
class Renderer : public Component {
 public:
  /// Those that are running, in no particular order.
  static const std::vector<Renderer*>& All();

  /// Adds what the list's camera can see of this.
  virtual void Submit(DrawList& list) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int slot_ = -1;
};

}  // namespace engine
