#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

/// What a camera draws on.
enum class ClearMode {
  Sky,
  Color,
  Depth,  ///< Over the earlier cameras' picture, hidden by nothing in it.
  Nothing,
};

/// Looks along its object's z. Screen points are pixels from the bottom left.
class Camera final : public Component {
 public:
  static constexpr std::string_view kMainTag = "MainCamera";

  ~Camera() override;

  /// Lower orders draw first.
  float order = 0.0f;
  LayerMask layers = kAllLayers;
  ClearMode clear = ClearMode::Sky;
  Color background = colors::kBlack;
  /// Vertical; it counts as no less than 1 and no more than 179.
  float fieldOfView = 60.0f;
  float nearPlane = 0.1f;
  float farPlane = 500.0f;
  bool orthographic = false;
  /// Half the height that an orthographic camera sees.
  float orthographicSize = 5.0f;
  /// The share of the screen, or of the target, that it fills.
  Rect viewport{{0.0f, 0.0f}, {1.0f, 1.0f}};
  /// From Texture::Target; empty for the screen.
  Texture target;
  /// An orthographic camera never shows fog.
  bool fog = true;

  /// The camera on a shown object tagged kMainTag: an enabled one if there is one. May be null.
  static Camera* Main();
  /// The running cameras, in drawing order.
  static std::vector<Camera*> All();

  Rect pixelRect() const;
  float aspect() const;
  Mat4 viewMatrix() const;
  Mat4 projectionMatrix() const;

  /// The z of a screen or viewport point is its distance in front of the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  /// From the near plane, with a direction of length 1.
  Ray ScreenRay(Vec2 point) const;
  Ray ViewportRay(Vec2 point) const;

 private:
  void OnAttach() override;
};

}  // namespace engine
