/*
 * Drives the game with random input and stops at the first thing that goes wrong. RunMonkey splits
 * the playing time into lives, each a child process on one shared data folder, and adds up the
 * reports that they send back as text. Within a life, Run keeps calling Act, which picks one
 * action; the action steps the session, and after each frame Watch counts it and checks for
 * errors, negative balances and dead ends. The frame count passes from one life to the next, so
 * time limits and log times refer to the whole run.
 */
#include "playtest/monkey/Monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/InputQueue.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/layout/Placement.h"
#include "foundation/PrefKeys.h"
#include "foundation/SceneNames.h"
#include "missions/GameController.h"
#include "player/MissionStatus.h"
#include "playtest/JsonString.h"
#include "playtest/OwnProcess.h"
#include "playtest/Session.h"

namespace playtest {
namespace {

// The game's own keys, the back key and the keys that move between and into fields.
constexpr Key kKeys[] = {
    Key::Escape, Key::Escape,    Key::Tab,         Key::Return,    Key::Space,      Key::Backspace,
    Key::W,      Key::A,         Key::S,           Key::D,         Key::R,          Key::G,
    Key::Q,      Key::E,         Key::C,           Key::F,         Key::P,          Key::M,
    Key::N,      Key::Z,         Key::K,           Key::H,         Key::Digit0,     Key::Digit1,
    Key::Digit2, Key::LeftShift, Key::LeftControl, Key::LeftAlt,   Key::Up,         Key::Down,
    Key::Left,   Key::Right,     Key::Home,        Key::End,       Key::PageUp,     Key::PageDown,
    Key::Delete, Key::F1,        Key::F2,          Key::MouseLeft, Key::MouseRight,
};
constexpr Key kModifiers[] = {Key::LeftShift, Key::LeftControl, Key::LeftAlt, Key::RightAlt};
constexpr Vec2 kScreens[] = {{1280, 720},  {1024, 768}, {1680, 720}, {800, 600}, {1920, 1080},
                             {2560, 1080}, {720, 1280}, {640, 360},  {1366, 768}};
constexpr std::string_view kTexts[] = {
    "a",         "Meadow",    "12345", "",    "'; DROP TABLE x;--",
    "Ünïcødé ✓", "../../etc", "%s%n",  "   ", "\t\n"};

/// What may never go below zero.
constexpr std::string_view kBalances[] = {game::keys::kTotalCash, game::keys::kTotalMedals,
                                          game::keys::kGrenades, game::keys::kHasArmor,
                                          game::keys::kArmorLevel};

/// A screen with nothing to touch for this long is one that no input leaves.
constexpr float kStuckSeconds = 90.0f;
// Looking for usable controls walks whole object trees, so it is done only on every 30th frame.
constexpr int kLookEvery = 30;
constexpr int kFingers = 4;

std::string PathOf(const Object& object) {
  return object.parent() ? PathOf(*object.parent()) + "/" + object.name() : object.name();
}

Vec2 MiddleOf(const Object& object) { return ui::PlacementOf(object).bounds().center(); }

/// The controls that a finger on their middle would work now.
std::vector<Object*> UsableControls() {
  std::vector<Object*> found;
  const Rect screen{{}, app::ScreenSize()};
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->space != Canvas::Space::Screen) continue;
    for (Object* object : canvas->object().Tree()) {
      if (!object->active()) continue;
      const Control* control = ui::ControlOf(object);
      // ControlOf may answer with a control that sits on another object, so only the control's own
      // object counts; otherwise one button would be listed again for its parts.
      if (!control || &control->object() != object || !control->usable()) continue;
      const Vec2 middle = MiddleOf(*object);
      if (!screen.Contains(middle)) continue;
      // A control whose middle is covered by something else is left out, because a tap there would
      // reach the thing in front.
      const Object* front = ui::ObjectAt(middle);
      if (front && ui::ControlOf(front) == control) found.push_back(object);
    }
  }
  return found;
}

/// What one run of the game, from its start to a restart, did.
struct Life {
  long long frames = 0;  ///< Counted from the first start.
  int taps = 0;
  int keys = 0;
  int errors = 0;
  bool restarts = false;  ///< Ended by a restart or a quit, rather than by time or a fault.
  std::string result = "pass";
  std::set<std::string> scenes;
};

/// Plays one run of the game in this process, on the data folder that the runs before it left.
/// A life as lines: the counts, the result, then a scene a line.
std::string Save(const Life& life) {
  // Load reads the fields back in this same order, so the two must change together. A life might
  // read "5400 210 60 0 1", then "pass", then one scene name a line.
  std::string text = fmt::format("{} {} {} {} {}\n{}\n", life.frames, life.taps, life.keys,
                                 life.errors, life.restarts ? 1 : 0, life.result);
  for (const std::string& scene : life.scenes) text += scene + "\n";
  return text;
}

std::optional<Life> Load(const std::string& text) {
  std::istringstream lines(text);
  Life life;
  int restarts = 0;
  // An empty or broken report gives no Life at all, which RunMonkey takes as a crash.
  if (!(lines >> life.frames >> life.taps >> life.keys >> life.errors >> restarts)) return {};
  life.restarts = restarts != 0;
  // Skips the line break after the numbers; without this the result would be read as an empty
  // line.
  lines.ignore(1);
  if (!std::getline(lines, life.result)) return {};
  for (std::string scene; std::getline(lines, scene);) life.scenes.insert(scene);
  return life;
}

// One life of the game: it owns the session, the fingers and the random source. The hands hold a
// pointer to this object, so it must stay where it was built.
class Monkey {
 public:
  // The random source depends on the seed and the number of the life alone: seed 1 and life 2 give
  // 1000005. Each life thus makes its own choices, and the same seed starts it from the same
  // sequence again.
  Monkey(const MonkeyOptions& options, std::string folder, int life, long long frames,
         long long lastFrame)
      : options_(options),
        luck_(options.seed * 1000003 + life),
        folder_(std::move(folder)),
        lifeNumber_(life),
        lastFrame_(lastFrame) {
    life_.frames = frames;
    // Starts level with the frame count. Left at zero, a life that begins late in the run would
    // look stuck in its first frame.
    livelyAt_ = frames;
    hands_.reserve(kFingers);
    // The session does not exist yet; each hand looks it up when it steps, so no hand may be used
    // before Run has made it.
    for (int i = 0; i < kFingers; ++i) hands_.emplace_back([this] { session_->Step(); });
  }

  Life Run() {
    // Set before the session is made, so that errors logged while the game starts are heard too.
    // Only the first is kept, and Watch turns it into the result after the next frame.
    log::SetListener([this](log::Level level, std::string_view line) {
      if (level == log::Level::Error && firstError_.empty()) firstError_ = line;
    });
    session_ = std::make_unique<Session>(folder_, options_.seed + lifeNumber_, 0, screen_);
    session_->afterFrame = [this] { Watch(); };
    session_->Open(game::scenes::kSplash);
    while (life_.frames < lastFrame_ && passed() && !life_.restarts) Act();
    // Closed before the errors are counted, so that those logged on the way out are in the number.
    session_.reset();
    life_.errors = log::ErrorCount();
    return life_;
  }

 private:
  // Gives 0 to below - 1, so below must be at least 1.
  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(luck_); }
  float Share() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(luck_); }
  template <class T, std::size_t N>
  const T& Any(const T (&items)[N]) {
    return items[Roll(static_cast<int>(N))];
  }

  void Say(std::string_view what) {
    if (options_.verbose) {
      fmt::print("{:8.2f} {:<12} {}\n", life_.frames * Session::kFrame, scene::CurrentName(), what);
    }
  }

  void Fail(std::string why) {
    // The first fault stays; what follows from it does not replace it.
    if (passed()) life_.result = std::move(why);
  }

  /// After every frame.
  void Watch() {
    // Frames are counted here and nowhere else, so every action that steps the session uses up
    // playing time.
    ++life_.frames;
    if (!firstError_.empty()) Fail("error: " + firstError_);
    for (const std::string_view key : kBalances) {
      if (const int value = prefs::GetInt(key); value < 0) {
        Fail(fmt::format("negative {}: {}", key, value));
      }
    }
    const std::string& name = scene::CurrentName();
    if (name != sceneName_) {
      sceneName_ = name;
      life_.scenes.insert(name);
      // A new scene gets the full waiting time before it can count as stuck.
      livelyAt_ = life_.frames;
      Say("opened");
    }
    if (life_.frames % kLookEvery == 0 && !UsableControls().empty()) livelyAt_ = life_.frames;
    if ((life_.frames - livelyAt_) * Session::kFrame > kStuckSeconds) {
      Fail(fmt::format("stuck: nothing to touch in \"{}\" for {:.0f} s", name, kStuckSeconds));
    }
  }

  void Act() {
    // A quit asked for by the game ends this life like a restart, and the next one starts from the
    // saved files.
    if (app::QuitRequested()) {
      Say("quit");
      life_.restarts = true;
      return;
    }
    // During play a third of the actions are fights; the others fall through to the general mix.
    if (GameController::instance && status::Playing() && Roll(3) == 0) {
      Fight();
      return;
    }
    // In thousandths: 420 taps on controls, 70 taps anywhere, 80 drags, 40 with several fingers,
    // 150 keys, 8 resizes, 8 focus changes, 2 restarts and 222 waits. Each bound is the sum of the
    // shares before it, so changing one share shifts the later ones.
    const int roll = Roll(1000);
    if (roll < 420) {
      TapControl();
    } else if (roll < 490) {
      Tap(RandomPoint());
    } else if (roll < 570) {
      Drag();
    } else if (roll < 610) {
      Fingers();
    } else if (roll < 760) {
      Keys();
    } else if (roll < 768) {
      Resize();
    } else if (roll < 776) {
      Focus();
    } else if (roll < 778) {
      Restart();
    } else {
      Wait();
    }
  }

  Vec2 RandomPoint() { return app::ScreenSize() * Vec2{Share(), Share()}; }

  /// Mostly a control that has been touched least on this screen, and above all one that has just
  /// appeared, so that every way out is tried and what a tap opens is followed.
  Object* PickControl() {
    std::vector<Object*> controls = UsableControls();
    if (controls.empty()) return nullptr;
    std::vector<std::string> paths;
    std::vector<double> weights;
    for (const Object* control : controls) {
      paths.push_back(sceneName_ + "|" + PathOf(*control));
      // A control absent at the latest pick weighs eight times as much, and each earlier pick
      // lowers the weight. New and untouched gives 8, new but picked three times gives 2, and
      // already shown and picked three times gives 0.25, so nothing drops to zero.
      const double fresh = shown_.contains(paths.back()) ? 1.0 : 8.0;
      weights.push_back(fresh / (1.0 + touched_[paths.back()]));
    }
    const std::size_t picked =
        std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(luck_);
    ++touched_[paths[picked]];
    // Replaced rather than added to, so a control that goes away and comes back counts as new
    // again.
    shown_ = {paths.begin(), paths.end()};
    return controls[picked];
  }

  void TapControl() {
    Object* control = PickControl();
    if (!control) {
      Tap(RandomPoint());
      return;
    }
    // Asked before the tap, since the tap may close the screen and take the control with it.
    const bool field = control->Get<InputField>() != nullptr;
    Say("tap " + PathOf(*control));
    Tap(MiddleOf(*control));
    if (field && Roll(2) == 0) {
      const std::string_view text = Any(kTexts);
      // Up to 11 backspaces go first, so that the text sometimes replaces what the field holds and
      // sometimes follows it.
      input::PushText(std::string(Roll(12), '\b').append(text));
      Say(fmt::format("type {}", JsonString(text)));
      session_->Step();
      if (Roll(2) == 0) Hit(Key::Return);
    }
  }

  void Tap(Vec2 point) {
    Hand& hand = hands_[0];
    hand.PressAt(point);
    // One tap in four is held, for up to 39 frames; the others are released at once.
    for (int hold = Roll(4) == 0 ? Roll(40) : 0; hold > 0; --hold) session_->Step();
    hand.Release();
    ++life_.taps;
  }

  void Drag() {
    Object* control = Roll(2) == 0 ? PickControl() : nullptr;
    const Vec2 from = control ? MiddleOf(*control) : RandomPoint();
    // Up to 300 pixels either way on each axis, so a drag may end beyond the edge of the screen.
    const Vec2 to = from + Vec2{Share() - 0.5f, Share() - 0.5f} * 600.0f;
    Say(fmt::format("drag {} by {:.0f},{:.0f}", control ? PathOf(*control) : "anywhere",
                    to.x - from.x, to.y - from.y));
    Hand& hand = hands_[0];
    hand.PressAt(from);
    hand.MoveTo(to, 2 + Roll(40));
    for (int hold = Roll(3) == 0 ? Roll(90) : 0; hold > 0; --hold) session_->Step();
    hand.Release();
    ++life_.taps;
  }

  /// Several fingers at once, lifted in any order.
  void Fingers() {
    // Gives 2 to kFingers, which keeps the index within the hands made in the constructor.
    const int count = 2 + Roll(kFingers - 1);
    Say(fmt::format("{} fingers", count));
    for (int i = 0; i < count; ++i) {
      Object* control = Roll(2) == 0 ? PickControl() : nullptr;
      hands_[i].PressAt(control ? MiddleOf(*control) : RandomPoint());
    }
    for (int moves = Roll(20); moves > 0; --moves) {
      Hand& hand = hands_[Roll(count)];
      hand.MoveTo(hand.position() + Vec2{Share() - 0.5f, Share() - 0.5f} * 200.0f, 1 + Roll(5));
    }
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i) order[i] = i;
    // Shuffled with the same random source, so the order of lifting also follows from the seed.
    std::shuffle(order.begin(), order.end(), luck_);
    for (const int i : order) hands_[i].Release();
    life_.taps += count;
  }

  /// A thumb on the walking side and another on the aiming side, both moving.
  void Fight() {
    const Vec2 screen = app::ScreenSize();
    Say("fight");
    // The first thumb lands at 10 to 30% of the width and 10 to 40% of the height, the second at
    // 55 to 95% and 20 to 80%, so the two never start on the same side.
    hands_[0].PressAt(screen * Vec2{0.1f + 0.2f * Share(), 0.1f + 0.3f * Share()});
    hands_[1].PressAt(screen * Vec2{0.55f + 0.4f * Share(), 0.2f + 0.6f * Share()});
    for (int moves = 1 + Roll(30); moves > 0; --moves) {
      Hand& hand = hands_[Roll(2)];
      hand.MoveTo(hand.position() + Vec2{Share() - 0.5f, Share() - 0.5f} * 120.0f, 1 + Roll(6));
    }
    hands_[1].Release();
    hands_[0].Release();
    life_.taps += 2;
  }

  void Hit(Key key) {
    hands_[0].Hit(key);
    ++life_.keys;
  }

  void Keys() {
    const Key key = Any(kKeys);
    // Of seven rolls, one holds the key, one adds a modifier, one uses the mouse instead, and four
    // press the key plainly.
    const int how = Roll(7);
    if (how == 0) {
      // Held, as for walking.
      const int frames = 1 + Roll(120);
      Say(fmt::format("hold {} for {} frames", KeyName(key), frames));
      input::PushKey(key, true);
      for (int i = 0; i < frames; ++i) session_->Step();
      input::PushKey(key, false);
      // One more frame, so that the release is played out before the next action begins.
      session_->Step();
      ++life_.keys;
    } else if (how == 1) {
      const Key modifier = Any(kModifiers);
      Say(fmt::format("{}+{}", KeyName(modifier), KeyName(key)));
      // The modifier goes down before the key and comes up after it, so it is held for the whole
      // press.
      input::PushKey(modifier, true);
      Hit(key);
      input::PushKey(modifier, false);
      session_->Step();
    } else if (how == 2) {
      // The mouse, as on a desktop: it looks around and turns the wheel.
      const Vec2 point = RandomPoint();
      const Vec2 delta = Vec2{Share() - 0.5f, Share() - 0.5f} * 400.0f;
      // From -4 to 4, so the wheel turns both ways and sometimes not at all.
      const float notches = static_cast<float>(Roll(9) - 4);
      Say(fmt::format("mouse by {:.0f},{:.0f}, wheel {}", delta.x, delta.y, notches));
      input::PushMouseMove(point, delta);
      input::PushWheel(notches);
      session_->Step();
    } else {
      Say(fmt::format("key {}", KeyName(key)));
      Hit(key);
    }
  }

  void Resize() {
    screen_ = Any(kScreens);
    Say(fmt::format("screen {}x{}", screen_.x, screen_.y));
    app::SetScreenSize(screen_);
    session_->Step();
  }

  /// The window loses the focus, maybe while a finger is down, and later gets it back.
  void Focus() {
    const bool fingerDown = Roll(2) == 0;
    Say(fingerDown ? "focus lost under a finger" : "focus lost");
    if (fingerDown) hands_[0].PressAt(RandomPoint());
    input::PushReleaseAll();
    app::SetInBackground(true);
    for (int frames = 1 + Roll(60); frames > 0; --frames) session_->Step();
    app::SetInBackground(false);
    session_->Step();
    // The queue has already let go of everything, but the hand still believes that it is down;
    // releasing it readies it for the next action.
    if (fingerDown) hands_[0].Release();
  }

  void Restart() {
    Say("restart");
    // Only marks the end: Run leaves its loop, and RunMonkey starts the next life on the same
    // folder.
    life_.restarts = true;
  }

  void Wait() {
    // One wait in ten is long, 60 to 659 frames, enough to outlast slow changes; the others take 1
    // to 30. Either ends as soon as a fault is found.
    const int frames = Roll(10) == 0 ? 60 + Roll(600) : 1 + Roll(30);
    for (int i = 0; i < frames && passed(); ++i) session_->Step();
  }

  bool passed() const { return life_.result == "pass"; }

  MonkeyOptions options_;
  std::mt19937_64 luck_;
  std::string folder_;
  int lifeNumber_;
  long long lastFrame_;
  std::unique_ptr<Session> session_;
  std::vector<Hand> hands_;
  Vec2 screen_{1280.0f, 720.0f};
  Life life_;

  long long livelyAt_ = 0;
  std::string sceneName_;
  // Picks by scene and path, kept for this life only.
  std::map<std::string, int> touched_;
  std::set<std::string> shown_;  ///< At the latest pick.
  std::string firstError_;
};

}  // namespace

std::string MonkeyResult::Json() const {
  // The result may quote a log line, so JsonString writes it, quotes included.
  return fmt::format(
      R"({{"seconds":{:.1f},"taps":{},"keys":{},"scenes":{},"restarts":{},"errors":{},"result":{}}})",
      seconds, taps, keys, scenes, restarts, errors, JsonString(result));
}

MonkeyResult RunMonkey(const MonkeyOptions& options) {
  // Outlives all the lives, so each one finds the files that the one before it saved.
  const TemporaryFolder folder;
  MonkeyResult total;
  std::set<std::string> scenes;
  const long long lastFrame = static_cast<long long>(options.minutes * 60.0f / Session::kFrame);
  long long frames = 0;
  // Each run of the game is a process of its own, as it is for a player, so that a restart begins
  // from the saved files alone and a crash is caught.
  for (int life = 0; frames < lastFrame && total.passed(); ++life) {
    const OwnProcess ended = RunInOwnProcess([&] {
      // Begins with the frames so far, so that a life ended by an exception still reports a valid
      // count, though its own frames, taps and keys are lost.
      Life lived{.frames = frames};
      try {
        lived = Monkey(options, folder.path(), life, frames, lastFrame).Run();
      } catch (const std::exception& error) {
        lived.result = fmt::format("crash: {}", error.what());
      }
      return Save(lived);
    });
    const std::optional<Life> lived = Load(ended.report);
    const std::string fault = ended.Fault();
    const std::string when = fmt::format("in the run that began at {:.1f} s",
                                         static_cast<double>(frames) * Session::kFrame);
    // Without a report the process died before it could save one. The totals then stay as the
    // earlier lives left them.
    if (!lived) {
      total.result = fmt::format("crash: the game's process {} {}",
                                 fault.empty() ? "sent no report" : fault, when);
      break;
    }
    frames = lived->frames;
    total.taps += lived->taps;
    total.keys += lived->keys;
    total.errors += lived->errors;
    total.restarts += lived->restarts ? 1 : 0;
    total.result = lived->result;
    // A life may report a pass and still end badly while its process shuts down; that counts as a
    // fault too, but never hides one that the life itself reported.
    if (total.passed() && !fault.empty())
      total.result = fmt::format("the game's process {} {}", fault, when);
    scenes.insert(lived->scenes.begin(), lived->scenes.end());
  }
  total.seconds = static_cast<double>(frames) * Session::kFrame;
  // A scene seen in several lives counts once.
  total.scenes = static_cast<int>(scenes.size());
  return total;
}

}  // namespace playtest
