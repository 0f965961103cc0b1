#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The machine that the game runs on.
namespace engine::device {

enum class Platform { Desktop, Android, Ios };

struct Facts {
  std::string model;
  std::string name;
  std::string operatingSystem;
  std::string operatingSystemFamily;
  std::string processor;
  int processorCount = 0;
  int processorMegahertz = 0;
  int memoryMegabytes = 0;
};

struct Battery {
  float level = -1.0f;  ///< From 0 to 1; -1 when there is none.
  std::string status;   ///< "Unknown", "Charging", "Discharging" or "Full".
};

/// What draws the pictures; all empty until the drawing has started.
struct Graphics {
  std::string name;
  std::string vendor;
  std::string version;
  std::string type;         ///< The interface, "OpenGLES3".
  int memoryMegabytes = 0;  ///< 0 where the driver does not say.
  int shaderLevel = 0;      ///< 35 for OpenGL ES 3.0.
  bool multiThreaded = false;
  bool supportsShadows = false;
};

const Facts& Describe();
Graphics DescribeGraphics();
Battery ReadBattery();
/// Since the system started this process, before any library was loaded.
double SecondsSinceLaunch();

/// 32 hex digits, drawn at random once for each data folder, so it tells others nothing about the
/// machine.
std::string UniqueId();

/// The English name of the user's language ("French"), or "Unknown".
std::string Language();
Platform CurrentPlatform();

/// Shows the text in a box on the user's display, for a player who started the game from a desktop
/// launcher and has no terminal to read, and returns once it is closed. It needs no window of the
/// game's, and returns at once where no display can be reached.
void ShowMessage(const std::string& title, const std::string& text);

/// Hands an http, https, mailto or store address to the user's own program, without a shell.
/// Anything else, such as an address that was never set, is only logged.
void OpenUrl(std::string_view url);

// Tests and the playtest bot stand in for the machine with these.

void SetLanguage(std::string name);
void SetPlatform(Platform platform);
/// Gets the addresses that OpenUrl accepts, which are then not opened.
void SetUrlOpener(std::function<void(std::string_view url)> opener);
/// Forgets the stand-ins above: the machine answers again.
void ForgetStandIns();

}  // namespace engine::device
