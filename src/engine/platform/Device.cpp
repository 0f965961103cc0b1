/*
 * Answers questions about the machine and hands messages and addresses to the user's desktop. The
 * hardware facts are gathered once and kept, while battery and language are asked for again on
 * each call. Language, CurrentPlatform and OpenUrl look first at three file-wide overrides, which
 * the Set functions fill and ForgetStandIns empties. The random id lives in the data folder and
 * outlasts the run once it has been written.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

namespace engine::device {
namespace {

constexpr std::size_t kIdLength = 32;
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kOpenedSchemes[] = {"http://", "https://", "mailto:", "market://",
                                               "itms-apps://"};
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},  {"de", "German"},  {"en", "English"},  {"es", "Spanish"},
    {"fa", "Persian"}, {"fr", "French"},  {"ja", "Japanese"}, {"pt", "Portuguese"},
    {"ru", "Russian"}, {"tr", "Turkish"}, {"zh", "Chinese"}};

// While these three are empty, the machine itself is asked.
std::optional<std::string> chosenLanguage;
std::optional<Platform> chosenPlatform;
std::function<void(std::string_view)> urlOpener;

/// The rest of the first line of a system file that starts with `label`, without its separator.
std::string ReadFact(const std::string& file, std::string_view label, std::string_view fallback) {
  // An empty label matches every line, so the first line with any content wins. A labelled line
  // with nothing after its separator is passed over. For "model name", the search starts at
  // character 10 and skips the tab, colon and space before the value.
  for (const std::string& line : strings::Split(files::Read(file).value_or(""), '\n')) {
    if (!line.starts_with(label)) continue;
    const std::size_t start = line.find_first_not_of(" \t:=", label.size());
    if (start != std::string::npos) return strings::Replace(line.substr(start), "\"", "");
  }
  return std::string(fallback);
}

Facts Survey() {
  utsname system{};
  uname(&system);
  // Kept as text until parsed; the cast below then drops the fraction, so "2399.8" gives 2399.
  const std::string megahertz = ReadFact("/proc/cpuinfo", "cpu MHz", "0");
  return {
      .model = ReadFact("/sys/class/dmi/id/product_name", "", "PC"),
      .name = system.nodename,
      .operatingSystem = ReadFact("/etc/os-release", "PRETTY_NAME", system.sysname),
      .operatingSystemFamily = SDL_GetPlatform(),
      .processor = ReadFact("/proc/cpuinfo", "model name", system.machine),
      .processorCount = SDL_GetCPUCount(),
      .processorMegahertz = static_cast<int>(strings::ParseFloat(megahertz).value_or(0.0f)),
      .memoryMegabytes = SDL_GetSystemRAM(),
  };
}

}  // namespace

const Facts& Describe() {
  // Surveyed on the first call, and the reference stays good afterwards, so callers may hold on to
  // it.
  static const Facts facts = Survey();
  return facts;
}

double SecondsSinceLaunch() {
  // The start is counted in clock ticks since boot, after the command and its state.
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The command stands in parentheses and may hold spaces or a ')' of its own, so the fields are
  // counted from the last one. Two characters on begins field 3, the state.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  // Reads past fields 3 to 21, which leaves the stream at field 22, the start time.
  for (int i = 3; i < 22 && fields >> field;) ++i;
  unsigned long long startTicks = 0;
  if (!(fields >> startTicks)) return 0.0;
  // This clock also counts time spent asleep, as the start time does. With 100 ticks a second, a
  // start at 5000 and a clock at 52.5 s give 2.5 s.
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double started =
      static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

Battery ReadBattery() {
  int percent = -1;
  const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
  // SDL leaves the charge at -1 when it cannot tell, and that passes through as the level -1.
  Battery battery{percent < 0 ? -1.0f : static_cast<float>(percent) / 100.0f, "Unknown"};
  if (state == SDL_POWERSTATE_CHARGING) battery.status = "Charging";
  if (state == SDL_POWERSTATE_ON_BATTERY) battery.status = "Discharging";
  if (state == SDL_POWERSTATE_CHARGED) battery.status = "Full";
  return battery;
}

std::string UniqueId() {
  // Drawn once, so that the id holds for this run even when it cannot be saved.
  static const std::string fresh = [] {
    // Its range divides evenly by 16, so the remainder favours no digit.
    std::random_device source;
    std::string id;
    while (id.size() < kIdLength) id += kHexDigits[source() % kHexDigits.size()];
    return id;
  }();
  const std::string file = files::InDataFolder("device-id");
  std::string stored = files::Read(file).value_or("");
  // Anything but exactly 32 lowercase hex digits, such as a file cut short, is replaced by the
  // fresh id.
  if (stored.size() == kIdLength && stored.find_first_not_of(kHexDigits) == std::string::npos) {
    return stored;
  }
  files::Write(file, fresh);
  return fresh;
}

std::string Language() {
  if (chosenLanguage) return *chosenLanguage;
  // SDL allocates the list in one piece, so one SDL_free releases it. Its first entry is the
  // language the user prefers most.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  if (!locales || !locales->language) return "Unknown";
  for (const auto& [code, name] : kLanguages) {
    if (code == locales->language) return std::string(name);
  }
  return "Unknown";
}

Platform CurrentPlatform() {
  if (chosenPlatform) return *chosenPlatform;
  const std::string_view name = SDL_GetPlatform();
  if (name == "Android") return Platform::Android;
  return name == "iOS" ? Platform::Ios : Platform::Desktop;
}

void ShowMessage(const std::string& title, const std::string& text) {
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
  // The null parent is what lets this work before the game has a window.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void OpenUrl(std::string_view url) {
  const auto opens = [url](std::string_view scheme) { return url.starts_with(scheme); };
  if (std::none_of(std::begin(kOpenedSchemes), std::end(kOpenedSchemes), opens)) {
    log::Warning("Nothing to open: the address is unset, or not a web, mail or store address.");
  } else if (urlOpener) {
    urlOpener(url);
  } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
    log::Warning("Cannot open an address: {}", SDL_GetError());
  }
}

void SetLanguage(std::string name) { chosenLanguage = std::move(name); }

void SetPlatform(Platform platform) { chosenPlatform = platform; }

void SetUrlOpener(std::function<void(std::string_view url)> opener) {
  urlOpener = std::move(opener);
}

void ForgetStandIns() {
  chosenLanguage.reset();
  chosenPlatform.reset();
  urlOpener = {};
}

}  // namespace engine::device
