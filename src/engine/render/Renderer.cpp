/*
 * Keeps the enabled renderers in one list, where each knows its slot and so can leave without a
 * search.
 */
#include "engine/render/Renderer.h"

namespace engine {
namespace {
std::vector<Renderer*> runningRenderers;
}

const std::vector<Renderer*>& Renderer::All() { return runningRenderers; }

void Renderer::OnEnable() {
  slot_ = static_cast<int>(runningRenderers.size());
  runningRenderers.push_back(this);
}

void Renderer::OnDisable() {
  if (slot_ < 0) return;
  // The last renderer fills the gap and learns its new slot. This also holds when this one is the
  // last.
  runningRenderers[slot_] = runningRenderers.back();
  runningRenderers[slot_]->slot_ = slot_;
  runningRenderers.pop_back();
  slot_ = -1;
}

}  // namespace engine
