#pragma once

#include "foundation/Common.h"

namespace engine {
class Camera;
}

namespace game {

/// Hovers over its target, and stays behind when that is gone.
class XYZFollow final : public Component {
 public:
  Handle<Object> target;
  bool allowYRotation = false;
  bool detachParent = false;
  float yOffset = 0.75f;

 private:
  void Start() override;
  void Update() override;
};

/// Follows its target at a height of its own, and goes when that does.
class XZFollow final : public Component {
 public:
  Handle<Object> target;
  bool allowRotation = false;

 private:
  void Update() override;
};

/// Keeps a sign in the world square to the camera.
class FaceCamera final : public Component {
 public:
  Handle<Camera> m_Camera;  ///< The main camera, taken at the start and whenever it is gone.

 private:
  void Start() override;
  void Update() override;
};

/// Leaves its parent as soon as it wakes.
class nullParent final : public Component {
 private:
  void Awake() override { object().SetParent(nullptr); }
};

}  // namespace game
