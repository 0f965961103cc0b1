#pragma once

#include "engine/navigation/NavAgent.h"
#include "foundation/Common.h"

namespace game {

/// Sends its agent on a walk when the scene starts.
class dummyTarg final : public Component {
 public:
  Handle<Object> target;
  Handle<NavAgent> agent;

 private:
  void Start() override { agent->SetDestination(target->position()); }
};

}  // namespace game
