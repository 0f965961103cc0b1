#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"

namespace engine {

/// A list of handlers, called in order of subscription. A handler with an owner ends with it.
///
///   pause.onClick.Add(hud, &Hud::Pause);
///   tab.onClick.Add(map, &Map::OpenChapter, 2);
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(Handler handler) { entries_.push_back({nullptr, false, {}, std::move(handler)}); }
  void Add(Component& owner, Handler handler) {
    entries_.push_back({owner, true, {}, std::move(handler)});
  }
  /// The method gets the bound arguments, and then the event's own if it takes them.
  template <class Owner, class Method, class Class, class... Bound>
  void Add(Owner& owner, Method Class::*method, Bound... bound) {
    auto call = [self = &owner, method, bound...]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<decltype(method), Owner*, Bound..., Args...>) {
        (self->*method)(bound..., args...);
      } else {
        (self->*method)(bound...);
      }
    };
    entries_.push_back({owner, true, method, std::move(call)});
  }

  void Remove(const Component& owner, MethodKey method) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == &owner && e.key == method; });
  }
  /// Every handler of that owner.
  void Remove(const Component& owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == &owner; });
  }
  void Clear() { entries_.clear(); }

  bool HasSubscribers() const {
    for (const Entry& entry : entries_) {
      if (!entry.orphaned()) return true;
    }
    return false;
  }

  /// Calls those subscribed at this moment; they may subscribe and unsubscribe meanwhile.
  void Raise(Args... args) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.orphaned(); });
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
      if (!entry.orphaned()) Guarded(entry.owner.get(), [&] { entry.handler(args...); });
    }
  }

 private:
  struct Entry {
    Handle<Component> owner;
    bool owned = false;
    MethodKey key;
    Handler handler;

    bool orphaned() const { return owned && !owner; }
  };

  std::vector<Entry> entries_;
};

}  // namespace engine
