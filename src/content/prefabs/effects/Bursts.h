#pragma once

#include "engine/render/ParticleSystem.h"
#include "foundation/Common.h"

namespace game {

// The makings of effects. Each adds a child that throws out its particles once, along z.

ParticleSystem& AddBurst(Object& effect, std::string_view texture, int count);
/// Dust or smoke that swells, slows and thins out.
ParticleSystem& AddCloud(Object& effect, std::string_view texture, int count, Color color);
/// Bits that fly and fall.
ParticleSystem& AddChips(Object& effect, int count, Color color);
ParticleSystem& AddSparks(Object& effect, int count);
/// One bright spot for a moment.
ParticleSystem& AddGlint(Object& effect, float size, float seconds);

}  // namespace game
