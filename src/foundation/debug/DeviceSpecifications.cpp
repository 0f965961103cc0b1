/*
 * Shows the device's figures as text on the screen. Awake settles which object stays, Update
 * copies fresh readings into the fields every frame, and OnGui draws the text that Describe builds
 * from them. Describe reads only the fields, so before the first Update it gives their starting
 * values, such as -1 for the battery level.
 */
#include "foundation/debug/DeviceSpecifications.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/platform/Device.h"

namespace game {
namespace {

// fmt would print a bool in small letters, as "true" or "false".
std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

// Both phone platforms give the same word, so the text does not tell Android from iOS.
std::string_view PlatformName(device::Platform platform) {
  switch (platform) {
    case device::Platform::Android:
    case device::Platform::Ios:
      return "Handheld";
    case device::Platform::Desktop:
      break;
  }
  return "Desktop";
}

}  // namespace

void DeviceSpecifications::Awake() {
  // A second object finds the handle taken, destroys itself and returns, so it neither replaces
  // the handle nor is kept across scenes.
  if (instance && instance.get() != this) {
    object().Destroy();
    return;
  }
  instance = this;
  object().KeepAcrossScenes();
}

void DeviceSpecifications::Update() {
  // Level and status come from one reading, so the pair belongs together.
  const device::Battery battery = device::ReadBattery();
  batteryLevel = battery.level;
  batteryStatus = battery.status;
  const device::Facts& facts = device::Describe();
  deviceModel = facts.model;
  deviceName = facts.name;
  deviceType = PlatformName(device::CurrentPlatform());
  operatingSystem = facts.operatingSystem;
  operatingSystemFamily = facts.operatingSystemFamily;
  processorType = facts.processor;
  processorCount = facts.processorCount;
  processorFrequency = facts.processorMegahertz;
  systemMemorySize = facts.memoryMegabytes;
  const device::Graphics graphics = device::DescribeGraphics();
  graphicsDeviceName = graphics.name;
  graphicsDeviceVendor = graphics.vendor;
  graphicsDeviceVersion = graphics.version;
  graphicsDeviceType = graphics.type;
  graphicsMemorySize = graphics.memoryMegabytes;
  graphicsMultiThreadedRendering = graphics.multiThreaded;
  graphicsShaderLevel = graphics.shaderLevel;
  supportsShadows = graphics.supportsShadows;
}

std::string DeviceSpecifications::Describe() const {
  // Placeholders are filled by position, and the order is not that of the fields in the class. A
  // new figure needs its argument at the matching place; two swapped texts would show under each
  // other's labels without any error.
  return fmt::format(
      "batteryLevel : {} , batteryStatus : {}\n deviceModel : {} , deviceName : {} , deviceType : "
      "{}\n\n\n graphicsDeviceName : {}\n graphicsDeviceType : {}\n graphicsDeviceVendor : {}\n "
      "graphicsDeviceVersion : {}\n graphicsMemorySize : {}\n graphicsMultiThreadedRendering : {} "
      ", graphicsShaderLevel : {}\n\n operatingSystem : {} , operatingSystemFamily : {}\n\n "
      "processorCount : {} , processorFrequency : {} , processorType : {}\n\n supportsShadows : "
      "{}\n\n systemMemorySize : {}",
      batteryLevel, batteryStatus, deviceModel, deviceName, deviceType, graphicsDeviceName,
      graphicsDeviceType, graphicsDeviceVendor, graphicsDeviceVersion, graphicsMemorySize,
      TrueOrFalse(graphicsMultiThreadedRendering), graphicsShaderLevel, operatingSystem,
      operatingSystemFamily, processorCount, processorFrequency, processorType,
      TrueOrFalse(supportsShadows), systemMemorySize);
}

void DeviceSpecifications::OnGui() {
  // Asked for at each draw, so the label follows a change of screen size.
  const Vec2 screen = app::ScreenSize();
  gui::Label({{0.0f, 0.0f}, screen}, Describe(), textStyle);
}

}  // namespace game
