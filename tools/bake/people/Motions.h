#pragma once

#include "bake/figure/Figure.h"

// The motions refer to the figure, which must stay where it is.
namespace bake::people {

enum class Role { Rifleman, Bazooka, Bomber, Gunner, Sniper, Boss, Hostage };

/// Where a gunner's mounted gun turns.
inline constexpr engine::Vec3 kGunPivot{0.0f, 120.0f, 80.0f};

void AddMotions(figure::Figure& figure, Role role);

}  // namespace bake::people
