#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"

namespace engine {

/// Loaded resources by path. One that nothing holds is kept while the same scene is built again,
/// so that a retry does not load it again. Another scene needs little of the last one, whose
/// leftovers would otherwise lie on top of all that it loads.
template <class T>
class ResourceCache {
 public:
  ResourceCache() {
    scene::Unloaded().Add([this] {
      ReleaseUnused();
      for (auto& [path, entry] : entries_) entry.recent = !entry.idle();
      if (!scene::Repeating()) ReleaseUnused();
    });
  }

  template <class Load>
  std::shared_ptr<T> Get(std::string_view path, Load load) {
    auto found = entries_.find(path);
    if (found == entries_.end()) found = entries_.emplace(path, Entry{load()}).first;
    found->second.recent = true;
    return found->second.resource;
  }

  void ReleaseUnused() {
    std::erase_if(entries_, [](const auto& e) { return !e.second.recent && e.second.idle(); });
  }

 private:
  struct Entry {
    std::shared_ptr<T> resource;
    bool recent = true;  ///< Used in the current scene.

    bool idle() const { return resource.use_count() <= 1; }
  };

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
