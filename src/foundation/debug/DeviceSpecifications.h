#pragma once

#include <string>

#include "engine/ui/Immediate.h"
#include "foundation/Common.h"

namespace game {

/// Writes the machine's figures over the whole screen, for testers. The first one lasts across
/// scenes; any later one removes itself.
class DeviceSpecifications final : public ImmediateGui {
 public:
  static inline Handle<DeviceSpecifications> instance;

  gui::Style textStyle;
  float batteryLevel = -1.0f;
  std::string batteryStatus;
  std::string deviceModel;
  std::string deviceName;
  std::string graphicsDeviceName;
  std::string graphicsDeviceVendor;
  std::string graphicsDeviceVersion;
  std::string operatingSystem;
  std::string processorType;
  std::string deviceType;
  std::string graphicsDeviceType;
  bool graphicsMultiThreadedRendering = false;
  bool supportsShadows = false;
  int graphicsMemorySize = 0;
  int graphicsShaderLevel = 0;
  int processorCount = 0;
  int processorFrequency = 0;
  int systemMemorySize = 0;
  std::string operatingSystemFamily;

  /// What the overlay shows.
  std::string Describe() const;

 private:
  void Awake() override;
  void Update() override;
  void OnGui() override;
};

}  // namespace game
