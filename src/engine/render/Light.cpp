/*
 * Lists the running lights, which join when enabled and leave when disabled.
 */
#include "engine/render/Light.h"

namespace engine {
namespace {
std::vector<Light*> runningLights;
}

// This is the live list, so no light may be switched while a caller walks it.
const std::vector<Light*>& Light::All() { return runningLights; }
void Light::OnEnable() { runningLights.push_back(this); }
void Light::OnDisable() { std::erase(runningLights, this); }

}  // namespace engine
