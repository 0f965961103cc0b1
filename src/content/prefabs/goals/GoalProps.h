#pragma once

#include "foundation/Common.h"
#include "missions/objectives/Checkpoint.h"

// The things that missions are about. Each stands on the ground at `position`, in its parent's
// space. Levels get them, ready wired, from levels/Goals.h.
namespace game {

class BombScript;
class HostageScript;
class TargetAI;
class TargetScript;

/// Its beacon, trigger and blip are on.
Checkpoint& BuildCheckpoint(Object& parent, Vec3 position, Checkpoint::CheckpointType type,
                            float radius = 2.0f);
/// A checkpoint around a model that is taken by walking up to it.
Checkpoint& BuildPickupPoint(Object& parent, Vec3 position, Checkpoint::CheckpointType type,
                             std::string_view model);

HostageScript& BuildHostage(Object& parent, Vec3 position, float yaw, Vec3 safePoint);
/// On a crate, which stops the player just where he can defuse it.
BombScript& BuildBomb(Object& parent, Vec3 position, float yaw);
/// A blast without a body, for BombManager::playerDeathBomb.
Object& BuildLooseCharge(Object& parent);

/// A model whose children "Piece<n>" a blast breaks off. Bullets do nothing to them.
Object& BuildBreakable(Object& parent, Vec3 position, float yaw, std::string_view model);
/// Gives the object that enemies shoot at its health, with a bar `height` metres above it.
TargetScript& MakeProtected(Object& target, float hits, float height);
/// A pop-up target, as a new root.
TargetAI& BuildTrainingTarget(Vec3 position);

}  // namespace game
