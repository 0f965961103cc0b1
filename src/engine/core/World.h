#pragma once

#include "engine/core/Object.h"

namespace engine {

/// Owns every object and drives the life cycle of the components. For the engine's own use.
class World {
 public:
  static Object& CreateObject(std::string name, Object* parent);
  static const std::vector<Object*>& Roots();
  /// Moves an object between child lists, and nothing else.
  static void Link(Object& object, Object* parent);
  /// Applies a change of an object's own switch, or of its parent.
  static void RefreshActivity(Object& object);

  static void Adopt(Component& component);
  /// Wakes, enables or disables a component, as its switches say.
  static void Settle(Component& component);
  static void BeginBuilding();
  static void EndBuilding();
  /// Ends a building that a throw cut short: what it made stays unwoken.
  static void AbandonBuilding();

  static void StartPending();
  static void RunPhysicsUpdates();
  static void RunUpdates();
  static void RunLateUpdates();
  static void AnnouncePause(bool paused);
  static void AnnounceQuit();

  static void Doom(Object& object, float afterSeconds);
  static void Doom(Component& component);
  static void DestroyDoomed();
  static void DestroyScene();
  static void DestroyEverything();

  /// Carries out the load that scene::Load asked for, if any.
  static void LoadRequestedScene();

 private:
  struct Member;
  struct PhaseList;

  static std::vector<Member> InCallOrder(const std::vector<Handle<Component>>& components);
  static void SpreadActivity(Object& object, std::vector<Handle<Component>>& affected);
  static void RunPhase(PhaseList& list, Component::Phase phase, void (Component::*callback)());
  static void Retire(const std::vector<Object*>& tops);
  static void Retire(Component& component);
  static void Destroy(const std::vector<Object*>& tops);
  static void Delete(Object& object);

  static PhaseList physicsList_;
  static PhaseList updateList_;
  static PhaseList lateList_;
};

}  // namespace engine
